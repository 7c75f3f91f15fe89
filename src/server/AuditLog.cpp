/*
 * Appends audit entries as compact JSON lines to a file opened with POSIX calls, rotates it by
 * size and reads the rotated set back for the administrator. record turns the entry into one line
 * outside the lock, then under m_mutex reopens the file if needed, rotates when the line would
 * pass maxBytes and writes it in full. m_size is the file's length from fstat at open plus every
 * line written since, so rotation needs no stat per entry. readAudit walks the files oldest first
 * through an AuditFilter, and formatAuditEntry renders one entry as text.
 */
#include "server/AuditLog.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dudodu::server {

// keep is at least 1, so a rotation always has file.1 to rename into.
AuditLog::AuditLog(const QString& file, qint64 maxBytes, int keep, int batchChars)
    : m_file(file), m_maxBytes(maxBytes), m_keep(qMax(1, keep)), m_batchChars(batchChars) {}

AuditLog::~AuditLog() {
    if (m_fd >= 0) ::close(m_fd);
}

bool AuditLog::open(QString* error) {
    QMutexLocker lock(&m_mutex);
    return openFile(error);
}

// Called with m_mutex held. O_APPEND puts every write at the end of the file; O_CLOEXEC keeps the
// descriptor out of child processes.
bool AuditLog::openFile(QString* error) {
    const QByteArray path = QFile::encodeName(m_file);
    // Created 0600 whatever the umask, and an older file made wider is narrowed.
    m_fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_fd < 0 || ::fchmod(m_fd, S_IRUSR | S_IWUSR) != 0) {
        if (error)
            *error = QStringLiteral("Cannot open the audit log %1: %2")
                         .arg(m_file, QString::fromLocal8Bit(std::strerror(errno)));
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
        return false;
    }
    struct stat info {};
    // Counting starts from the existing length, so a reopened log goes on toward maxBytes.
    m_size = ::fstat(m_fd, &info) == 0 ? qint64(info.st_size) : 0;
    return true;
}

// With keep 3: file.3 is removed, file.2 becomes file.3, file.1 becomes file.2, the log becomes
// file.1, and a new empty log is opened. Failing renames are ignored; a failed reopen leaves m_fd
// at -1, and record then returns false.
void AuditLog::rotate() {
    ::close(m_fd);
    m_fd = -1;
    QFile::remove(m_file + u'.' + QString::number(m_keep));
    for (int i = m_keep - 1; i >= 1; --i)
        QFile::rename(m_file + u'.' + QString::number(i), m_file + u'.' + QString::number(i + 1));
    QFile::rename(m_file, m_file + QStringLiteral(".1"));
    openFile(nullptr);
}

// A batchChars of 0 or less keeps the whole batch. A 5000-character batch with batchChars 2000
// stores its first 2000 characters and batch_chars 5000. rolledBack takes precedence over failed
// in the outcome.
QJsonObject AuditLog::toJson(const AuditEntry& e, int batchChars) {
    QJsonObject o;
    o[QStringLiteral("time")] = e.time.toUTC().toString(Qt::ISODateWithMs);
    o[QStringLiteral("account")] = e.account;
    o[QStringLiteral("address")] = e.address;
    o[QStringLiteral("session")] = qint64(e.session);
    o[QStringLiteral("kind")] = e.kind;
    o[QStringLiteral("departments")] = QJsonArray::fromStringList(e.departments);
    o[QStringLiteral("rows")] = e.rows;
    o[QStringLiteral("outcome")] = e.rolledBack ? QStringLiteral("rolled back")
                                   : e.failed   ? QStringLiteral("committed, with errors")
                                                : QStringLiteral("committed");
    o[QStringLiteral("batch")] = batchChars > 0 ? e.batch.left(batchChars) : e.batch;
    if (batchChars > 0 && e.batch.size() > batchChars) o[QStringLiteral("batch_chars")] = e.batch.size();
    return o;
}

bool AuditLog::record(const AuditEntry& entry) {
    // Compact JSON escapes the newlines inside strings, so each entry stays one line.
    const QByteArray line = QJsonDocument(toJson(entry, m_batchChars)).toJson(QJsonDocument::Compact) + '\n';
    QMutexLocker lock(&m_mutex);
    // Retries the open here when an earlier open or rotation failed.
    if (m_fd < 0 && !openFile(nullptr)) return false;
    // m_size > 0 keeps an empty file from being rotated again and again: a line longer than
    // maxBytes goes into a fresh file. With maxBytes 1000, m_size 950 and an 80-byte line, the log
    // rotates first.
    if (m_maxBytes > 0 && m_size > 0 && m_size + line.size() > m_maxBytes) rotate();
    if (m_fd < 0) return false;
    qsizetype done = 0;
    // write may return fewer bytes than asked, so the loop continues from done; EINTR is retried.
    // On failure the part already written stays in the file and m_size is not advanced.
    while (done < line.size()) {
        const ssize_t n = ::write(m_fd, line.constData() + done, size_t(line.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    m_size += line.size();
    return true;
}

// The account is compared regardless of case. An entry without departments (a session that may
// change any) matches every department filter. since and until are inclusive, and an unreadable
// time fails only when a bound is set.
bool AuditFilter::matches(const QJsonObject& e) const {
    if (!account.isEmpty() &&
        e.value(QStringLiteral("account")).toString().compare(account, Qt::CaseInsensitive))
        return false;
    if (!department.isEmpty()) {
        const QJsonArray departments = e.value(QStringLiteral("departments")).toArray();
        if (!departments.isEmpty() && !departments.contains(department)) return false;
    }
    if (since.isValid() || until.isValid()) {
        const QDateTime time =
            QDateTime::fromString(e.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
        if (!time.isValid() || (since.isValid() && time < since) || (until.isValid() && time > until))
            return false;
    }
    return true;
}

bool readAudit(const QString& file, int keep, const AuditFilter& filter,
               const std::function<void(const QJsonObject&)>& show, QString* error) {
    // Built as file.keep down to file.1, then file, so entries come out oldest first; missing
    // files are skipped.
    QStringList files;
    for (int i = qMax(1, keep); i >= 1; --i)
        files << file + u'.' + QString::number(i);
    files << file;
    for (const QString& name : files) {
        if (!QFileInfo::exists(name)) continue;
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("Cannot read %1: %2").arg(name, f.errorString());
            return false;
        }
        while (!f.atEnd()) {
            const QJsonDocument line = QJsonDocument::fromJson(f.readLine());
            // A line that is not a JSON object, such as a partly written last line, is skipped
            // silently.
            if (line.isObject() && filter.matches(line.object())) show(line.object());
        }
    }
    return true;
}

// An entry without departments shows "*"; each line of the batch is indented by four spaces, and a
// cut batch ends with its full length.
QString formatAuditEntry(const QJsonObject& e) {
    QStringList departments;
    for (const QJsonValue& d : e.value(QStringLiteral("departments")).toArray())
        departments << d.toString();
    QString text =
        QStringLiteral("%1 account=%2 addr=%3 session=%4 kind=\"%5\" departments=%6 rows=%7 %8")
            .arg(e.value(QStringLiteral("time")).toString(), e.value(QStringLiteral("account")).toString(),
                 e.value(QStringLiteral("address")).toString())
            .arg(e.value(QStringLiteral("session")).toInteger())
            .arg(e.value(QStringLiteral("kind")).toString(),
                 departments.isEmpty() ? QStringLiteral("*") : departments.join(u','))
            .arg(e.value(QStringLiteral("rows")).toInteger())
            .arg(e.value(QStringLiteral("outcome")).toString());
    for (const QString& line : e.value(QStringLiteral("batch")).toString().split(u'\n'))
        text += QStringLiteral("\n    ") + line;
    if (e.contains(QStringLiteral("batch_chars")))
        text += QStringLiteral("\n    ... (%1 characters in all)")
                    .arg(e.value(QStringLiteral("batch_chars")).toInteger());
    return text;
}

} // namespace dudodu::server
