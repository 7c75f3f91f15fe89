// The configuration of dudodu-server, read from an INI file:
//
//   [server]
//   listen=0.0.0.0            address to listen on (any address when empty)
//   port=443                  0 picks a free port (tests)
//   certificate=server.crt    PEM certificate chain, relative paths from the file's folder
//   key=server.key            PEM private key
//   max_frame_bytes=16777216  largest request a logged-in session may send
//   max_pipelined=1024        requests a logged-in session may send ahead of their replies (a burst of
//                             reads); they run one after another, beyond them the session ends
//   max_pipelined_bytes=16777216  the bytes those requests may take (at least one whole frame)
//   idle_timeout_s=900        a session without a complete request for this long is closed
//   login_timeout_s=15        a connection that has not logged in by then is closed
//   compress_threshold=8192   replies larger than this are compressed
//   max_reply_rows=1000000    rows one batch may return (all its result sets); beyond, it fails
//   max_reply_bytes=268435456 about the memory those rows may take; beyond, the batch fails
//   max_sessions=200          sessions open at once (a connection beyond them is refused)
//   max_sessions_per_account=8  sessions of one account open at once; a login beyond them is refused
//   max_batches_per_account=4 batches of one account running at once; its others wait their turn
//   handshake_timeout_s=5     a connection that has not finished its TLS handshake by then is closed
//   max_pending_logins=128    connections in their handshake or not logged in yet, from anywhere
//   max_pending_per_address=64  the same, from one address
//   write_wait_s=60           embedded: how long a batch that writes waits for the batches writing
//                             before it (in arrival order); past it, it stops without writing;
//                             max_batch_s bounds the wait too
//   max_batch_s=30            how long one batch may run, its waits included; past it, it stops and
//                             a transaction it left open is rolled back
//   max_batch_bytes=1048576   the longest batch text (UTF-8); a longer one is refused before it runs
//   max_batch_statements=10000  statements in one batch (those in blocks and ifs too); more: refused
//   max_value_bytes=4194304   embedded: the longest text or blob a statement may build
//   io_threads=0              threads serving the sessions' sockets; 0 for one per core
//   batch_threads=0           threads running logins and batches in arrival order; 0 for one per core
//   log=                      log file; empty for standard error
//   audit_log=audit.log       the write audit (AuditLog.h); relative to the accounts folder
//   audit_max_bytes=67108864  past this the audit log is renamed to audit.log.1 and begun anew
//   audit_keep=9              renamed audit logs kept (audit.log.1 .. audit.log.9)
//   audit_batch_chars=8192    a batch's text is recorded up to this many characters
//
//   [database]
//   backend=embedded          embedded | odbc
//   folder=/var/lib/dudodu    embedded: the folder of the four database files
//   odbc=DRIVER=FreeTDS;SERVER=db.example.edu;PORT=1433;TDS_Version=7.4;UID=...;PWD=...
//   accounts=                 folder whose account store (accounts.sqlite) checks logins; defaults to
//                             folder
//   odbc_office=              odbc: connection strings whose SQL Server logins hold the database
//   odbc_system_user=         roles of deploy/sqlserver-grants.sql, one per kind of user; a session
//   odbc_department=          works through the one of its kind (odbc when empty)
#pragma once

#include <QHostAddress>
#include <QString>
#include <optional>

namespace dudodu::server {

struct ServerConfig {
    enum class Backend { Embedded, Odbc };

    QHostAddress listen = QHostAddress::Any;
    quint16 port = 443;
    QString certificateFile;
    QString keyFile;
    qsizetype maxFrameBytes = 16 * 1024 * 1024;
    int maxPipelined = 1024;
    qsizetype maxPipelinedBytes = 16 * 1024 * 1024;
    int idleTimeoutMs = 15 * 60 * 1000;
    int loginTimeoutMs = 15 * 1000;
    qsizetype compressThreshold = 8 * 1024;
    int maxSessions = 200;
    int maxSessionsPerAccount = 8;
    int maxBatchesPerAccount = 4;
    qint64 maxReplyRows = 1000 * 1000;
    qint64 maxReplyBytes = 256 * 1024 * 1024;
    int handshakeTimeoutMs = 5 * 1000;
    int maxPendingLogins = 128;
    int maxPendingPerAddress = 64;
    int writeWaitMs = 60 * 1000;
    int maxBatchMs = 30 * 1000;
    qsizetype maxBatchBytes = 1024 * 1024;
    int maxBatchStatements = 10000;
    int maxValueBytes = 4 * 1024 * 1024;
    int ioThreads = 0;
    int batchThreads = 0;
    QString logFile;
    QString auditFile;
    qint64 auditMaxBytes = 64 * 1024 * 1024;
    int auditKeep = 9;
    int auditBatchChars = 8192;

    Backend backend = Backend::Embedded;
    QString databaseFolder;
    QString odbcConnection;
    QString odbcOffice, odbcSystemUser, odbcDepartment;
    QString accountsFolder;

    // Reads the file; relative paths are taken from its folder. Nothing and the reason when a value
    // is missing or malformed.
    static std::optional<ServerConfig> load(const QString& file, QString* error);
};

} // namespace dudodu::server
