// The server's record of every batch that wrote: when, who (account, address, session, kind and the
// departments it may change), what (the batch text, cut to a length), how many rows, and whether it
// was committed or rolled back. One JSON object per line in a file of its own (mode 0600, appended
// to only, renamed aside by size), apart from the operational log, which never holds SQL.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <functional>

namespace dudodu::server {

struct AuditEntry {
    QDateTime time; // UTC
    QString account;
    QString address;
    quint64 session = 0;
    QString kind;
    QStringList departments; // whose rows it may change; empty: any (the curriculum office)
    qint64 rows = 0;
    bool rolledBack = false;
    bool failed = false; // the batch reported an error
    QString batch;
};

class AuditLog {
  public:
    // file: the log; past maxBytes it is renamed to file.1 (file.1 to file.2, ... up to file.keep,
    // the oldest dropped) and a new one begun. Batches longer than batchChars are cut there.
    AuditLog(const QString& file, qint64 maxBytes, int keep, int batchChars);
    ~AuditLog();
    AuditLog(const AuditLog&) = delete;
    AuditLog& operator=(const AuditLog&) = delete;

    // False with the reason when the file cannot be opened for appending.
    bool open(QString* error);
    // Thread-safe. False when the line could not be written.
    bool record(const AuditEntry& entry);

    static QJsonObject toJson(const AuditEntry& entry, int batchChars);

  private:
    bool openFile(QString* error);
    void rotate();

    QString m_file;
    qint64 m_maxBytes;
    int m_keep;
    int m_batchChars;
    QMutex m_mutex;
    int m_fd = -1;
    qint64 m_size = 0;
};

// What the administrator's command shows: entries of an account, of sessions that may change a
// department's rows (the office's sessions may change any), from and until a time.
struct AuditFilter {
    QString account;
    QString department;
    QDateTime since, until; // invalid: open
    bool matches(const QJsonObject& entry) const;
};

// Reads the log and its renamed predecessors, oldest first, and hands every matching entry to
// show. False with the reason when a file exists but cannot be read.
bool readAudit(const QString& file, int keep, const AuditFilter& filter,
               const std::function<void(const QJsonObject&)>& show, QString* error);
// One entry as the command prints it: a heading line, then the batch indented.
QString formatAuditEntry(const QJsonObject& entry);

} // namespace dudodu::server
