/*
 * Reads the server's INI file into a ServerConfig and rejects it with one reason when a value is
 * malformed or a required one is missing. Numbers go through readNumber, which keeps the default
 * for an absent key. Their reads are chained so that the first bad one stops the rest. Settings
 * given in seconds become milliseconds, and paths are resolved against the file's own folder. The
 * reason string `why` only ever holds the first failure, because every later check first tests
 * that it is still empty, and it is reported together with the file name.
 */
#include "server/ServerConfig.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace dudodu::server {

namespace {

// A positive whole number, or the default when the key is absent.
template <typename T>
bool readNumber(const QSettings& ini, const QString& key, T* value, qint64 min, QString* error) {
    // An absent key leaves *value at the default the caller put there and counts as success.
    if (!ini.contains(key)) return true;
    bool ok = false;
    // Whitespace is trimmed before the base-10 parse, so " 8 " reads as 8, while "1.5" or "8k"
    // fail.
    const qint64 number = ini.value(key).toString().trimmed().toLongLong(&ok);
    // The upper bound is the target type's own maximum: for the quint16 port, 70000 is refused
    // because it exceeds 65535.
    if (!ok || number < min || number > std::numeric_limits<T>::max()) {
        *error = QStringLiteral("%1 = \"%2\" is not a whole number of at least %3")
                     .arg(key, ini.value(key).toString())
                     .arg(min);
        return false;
    }
    *value = T(number);
    return true;
}

} // namespace

std::optional<ServerConfig> ServerConfig::load(const QString& file, QString* error) {
    if (!QFileInfo(file).isFile()) {
        *error = QStringLiteral("The configuration file %1 does not exist.").arg(file);
        return std::nullopt;
    }
    const QSettings ini(file, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        *error = QStringLiteral("The configuration file %1 cannot be read.").arg(file);
        return std::nullopt;
    }
    // Relative paths are taken from here, for example certificate=server.crt in
    // /etc/dudodu/server.ini becomes /etc/dudodu/server.crt.
    const QDir base = QFileInfo(file).absoluteDir();
    auto path = [&](const QString& key) {
        const QString value = ini.value(key).toString().trimmed();
        // An empty value stays empty, so the checks below can still tell a missing path. An
        // absolute value keeps its location, and cleanPath folds away "." and ".." segments.
        return value.isEmpty() ? value : QDir::cleanPath(base.absoluteFilePath(value));
    };

    ServerConfig c;
    QString why;
    const QString listen = ini.value(QStringLiteral("server/listen")).toString().trimmed();
    // A bad address is recorded here, and the `why.isEmpty()` test in the number chain then skips
    // every number read.
    if (!listen.isEmpty() && !c.listen.setAddress(listen))
        why = QStringLiteral("listen = \"%1\" is not an address").arg(listen);
    // These start from the defaults in whole seconds, so that an absent key converts back to the
    // same milliseconds: 15000 ms gives 15 s, which gives 15000 ms again.
    int idleSeconds = c.idleTimeoutMs / 1000, loginSeconds = c.loginTimeoutMs / 1000,
        handshakeSeconds = c.handshakeTimeoutMs / 1000, writeWaitSeconds = c.writeWaitMs / 1000,
        batchSeconds = c.maxBatchMs / 1000;
    // The && chain stops at the first readNumber that fails, leaving its reason in `why` and the
    // later keys unread.
    if (why.isEmpty() && readNumber(ini, QStringLiteral("server/port"), &c.port, 0, &why) &&
        readNumber(ini, QStringLiteral("server/max_frame_bytes"), &c.maxFrameBytes, 1024, &why) &&
        readNumber(ini, QStringLiteral("server/max_pipelined"), &c.maxPipelined, 1, &why) &&
        readNumber(ini, QStringLiteral("server/max_pipelined_bytes"), &c.maxPipelinedBytes, 1024, &why) &&
        readNumber(ini, QStringLiteral("server/idle_timeout_s"), &idleSeconds, 1, &why) &&
        readNumber(ini, QStringLiteral("server/login_timeout_s"), &loginSeconds, 1, &why) &&
        readNumber(ini, QStringLiteral("server/compress_threshold"), &c.compressThreshold, 0, &why) &&
        readNumber(ini, QStringLiteral("server/max_sessions"), &c.maxSessions, 1, &why) &&
        readNumber(ini, QStringLiteral("server/max_sessions_per_account"), &c.maxSessionsPerAccount, 1,
                   &why) &&
        readNumber(ini, QStringLiteral("server/max_batches_per_account"), &c.maxBatchesPerAccount, 1, &why) &&
        readNumber(ini, QStringLiteral("server/max_reply_rows"), &c.maxReplyRows, 1, &why) &&
        readNumber(ini, QStringLiteral("server/max_reply_bytes"), &c.maxReplyBytes, 1024, &why) &&
        readNumber(ini, QStringLiteral("server/handshake_timeout_s"), &handshakeSeconds, 1, &why) &&
        readNumber(ini, QStringLiteral("server/max_pending_logins"), &c.maxPendingLogins, 1, &why) &&
        readNumber(ini, QStringLiteral("server/max_pending_per_address"), &c.maxPendingPerAddress, 1, &why) &&
        readNumber(ini, QStringLiteral("server/io_threads"), &c.ioThreads, 0, &why) &&
        readNumber(ini, QStringLiteral("server/batch_threads"), &c.batchThreads, 0, &why) &&
        readNumber(ini, QStringLiteral("server/write_wait_s"), &writeWaitSeconds, 1, &why) &&
        readNumber(ini, QStringLiteral("server/audit_max_bytes"), &c.auditMaxBytes, 1024, &why) &&
        readNumber(ini, QStringLiteral("server/audit_keep"), &c.auditKeep, 1, &why) &&
        readNumber(ini, QStringLiteral("server/audit_batch_chars"), &c.auditBatchChars, 1, &why) &&
        readNumber(ini, QStringLiteral("server/max_batch_s"), &batchSeconds, 1, &why) &&
        readNumber(ini, QStringLiteral("server/max_batch_bytes"), &c.maxBatchBytes, 1024, &why) &&
        readNumber(ini, QStringLiteral("server/max_batch_statements"), &c.maxBatchStatements, 1, &why) &&
        readNumber(ini, QStringLiteral("server/max_value_bytes"), &c.maxValueBytes, 1024, &why)) {
        // The product is capped at int's maximum: idle_timeout_s=3000000 would be 3e9 ms, so it
        // becomes 2147483647.
        c.idleTimeoutMs = int(qMin<qint64>(qint64(idleSeconds) * 1000, std::numeric_limits<int>::max()));
        c.loginTimeoutMs = int(qMin<qint64>(qint64(loginSeconds) * 1000, std::numeric_limits<int>::max()));
        c.handshakeTimeoutMs =
            int(qMin<qint64>(qint64(handshakeSeconds) * 1000, std::numeric_limits<int>::max()));
        c.writeWaitMs = int(qMin<qint64>(qint64(writeWaitSeconds) * 1000, std::numeric_limits<int>::max()));
        c.maxBatchMs = int(qMin<qint64>(qint64(batchSeconds) * 1000, std::numeric_limits<int>::max()));
    }
    // Paths and the backend are still read after a number error, but any recorded reason still
    // makes load return nothing.
    c.certificateFile = path(QStringLiteral("server/certificate"));
    c.keyFile = path(QStringLiteral("server/key"));
    c.logFile = path(QStringLiteral("server/log"));
    c.databaseFolder = path(QStringLiteral("database/folder"));
    c.odbcConnection = ini.value(QStringLiteral("database/odbc")).toString().trimmed();
    c.odbcOffice = ini.value(QStringLiteral("database/odbc_office")).toString().trimmed();
    c.odbcSystemUser = ini.value(QStringLiteral("database/odbc_system_user")).toString().trimmed();
    c.odbcDepartment = ini.value(QStringLiteral("database/odbc_department")).toString().trimmed();
    c.accountsFolder = path(QStringLiteral("database/accounts"));
    // Without its own key, the account store lives in the database folder; when both are empty,
    // the check further down refuses the file.
    if (c.accountsFolder.isEmpty()) c.accountsFolder = c.databaseFolder;
    {
        // An absent key means audit.log, while a key set to empty leaves auditFile empty, which
        // Server::start treats as no audit log.
        const QString audit =
            ini.value(QStringLiteral("server/audit_log"), QStringLiteral("audit.log")).toString().trimmed();
        // A relative name is joined to the accounts folder, for example /var/lib/dudodu/audit.log.
        c.auditFile = audit.isEmpty() || c.accountsFolder.isEmpty()
                          ? audit
                          : QDir(c.accountsFolder).absoluteFilePath(audit);
    }

    const QString backend =
        ini.value(QStringLiteral("database/backend"), QStringLiteral("embedded")).toString();
    // The match ignores case, so "ODBC" also selects the ODBC backend.
    if (backend.compare(QLatin1String("embedded"), Qt::CaseInsensitive) == 0)
        c.backend = Backend::Embedded;
    else if (backend.compare(QLatin1String("odbc"), Qt::CaseInsensitive) == 0)
        c.backend = Backend::Odbc;
    else if (why.isEmpty())
        why = QStringLiteral("backend = \"%1\" is neither embedded nor odbc").arg(backend);

    // The requirements are checked in order, and only the first unmet one is reported.
    if (why.isEmpty() && (c.certificateFile.isEmpty() || c.keyFile.isEmpty()))
        why = QStringLiteral("[server] needs certificate and key");
    if (why.isEmpty() && c.backend == Backend::Embedded && c.databaseFolder.isEmpty())
        why = QStringLiteral("[database] needs folder for the embedded backend");
    if (why.isEmpty() && c.backend == Backend::Odbc && c.odbcConnection.isEmpty())
        why = QStringLiteral("[database] needs odbc (an ODBC connection string) for the odbc backend");
    if (why.isEmpty() && c.accountsFolder.isEmpty())
        why = QStringLiteral("[database] needs accounts (the folder of the account store)");
    if (!why.isEmpty()) {
        *error = QStringLiteral("%1: %2.").arg(file, why);
        return std::nullopt;
    }
    return c;
}

} // namespace dudodu::server
