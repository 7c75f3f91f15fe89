// dudodu-server: runs the middleware, or one administration command, on a configuration file.
#include "dudodu/Version.h"
#include "server/Admin.h"
#include "server/AuditLog.h"
#include "server/Server.h"
#include "server/ServerLog.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

using namespace dudodu::server;

namespace {

// The two ends of the socket pair that main creates once the server has started. onSignal writes
// into end 1 and main's notifier reads end 0; both stay -1 until socketpair succeeds.
int signalPipe[2] = {-1, -1};

// The signal handler only writes one byte, because write is async-signal-safe and Qt calls are
// not. The byte wakes the event loop, and the quitting happens there.
void onSignal(int) {
    const char byte = 1;
    // The result is discarded because nothing can be reported from inside a handler. A single
    // pending byte is already enough to make the loop quit.
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// Reads a password from standard input, without echo when it is a terminal.
QString readPassword(const QString& prompt) {
    // Echo is switched off only for a terminal. A password piped in from a file or a script is
    // read the same way, and tcgetattr is never called on a non-terminal.
    const bool terminal = ::isatty(STDIN_FILENO);
    // Value-initialised so the later restore has defined contents. It is only read back when
    // terminal is true.
    termios saved{};
    if (terminal) {
        std::fprintf(stderr, "%s", qPrintable(prompt));
        ::tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        // Only ECHO is cleared and canonical mode stays on, so getline still receives a whole
        // edited line that ends at Enter.
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    // The first line of input is the password. getline drops its newline, and at end of input the
    // line is empty.
    std::string line;
    std::getline(std::cin, line);
    // The saved settings are restored before anything else is printed. The newline that the hidden
    // echo swallowed is written to stderr.
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fprintf(stderr, "\n");
    }
    return QString::fromStdString(line);
}

// Prefixes the message with the program name, prints it to stderr and returns exit status 1, so
// each error path in main is a single return fail(...).
int fail(const QString& text) {
    std::fprintf(stderr, "dudodu-server: %s\n", qPrintable(text));
    return 1;
}

} // namespace

// Exactly one mode runs, and the order of the checks decides precedence: --make-certificate first,
// then the account options, then --audit. The server itself starts only when none of them is set.
int main(int argc, char* argv[]) {
    // Whatever the shell's umask: the key, the log, the account store, the databases and the
    // journals SQLite writes beside them are the server's user's alone.
    ::umask(077);
    // A server needs no GLib main loop; Qt's own event dispatcher costs less per socket event.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    // The application object has to exist before parser.process, which reads its arguments and
    // handles --help and --version itself.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dudodu-server"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(dudodu::kProgramVersion));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The dudodu middleware: TLS sessions that log in with an account and run SQL batches "
                       "on the database.\n"
                       "Passwords for the account commands are read from standard input."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption configOption(QStringLiteral("config"), QStringLiteral("The configuration file."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption certOption(
        QStringLiteral("make-certificate"),
        QStringLiteral("Write a self-signed certificate and key to the files the "
                       "configuration names (a test installation)."));
    const QCommandLineOption hostOption(
        QStringLiteral("host"), QStringLiteral("A host name or address the certificate is for (repeatable)."),
        QStringLiteral("NAME"));
    const QCommandLineOption daysOption(QStringLiteral("days"),
                                        QStringLiteral("Validity of the certificate."), QStringLiteral("N"),
                                        QStringLiteral("825"));
    const QCommandLineOption addOption(QStringLiteral("add-account"), QStringLiteral("Add an account."),
                                       QStringLiteral("NAME"));
    const QCommandLineOption resetOption(QStringLiteral("reset-password"),
                                         QStringLiteral("Set a new password for an account."),
                                         QStringLiteral("NAME"));
    const QCommandLineOption disableOption(QStringLiteral("disable-account"),
                                           QStringLiteral("Disable an account."), QStringLiteral("NAME"));
    const QCommandLineOption enableOption(QStringLiteral("enable-account"),
                                          QStringLiteral("Enable a disabled account."),
                                          QStringLiteral("NAME"));
    const QCommandLineOption auditOption(
        QStringLiteral("audit"),
        QStringLiteral("Show the write audit (every batch that wrote), oldest first."));
    const QCommandLineOption accountOption(QStringLiteral("account"),
                                           QStringLiteral("With --audit: only batches of this account."),
                                           QStringLiteral("NAME"));
    const QCommandLineOption departmentOption(
        QStringLiteral("department"),
        QStringLiteral("With --audit: only batches of sessions that may change this department's rows (the "
                       "curriculum office's included)."),
        QStringLiteral("CODE"));
    const QCommandLineOption sinceOption(QStringLiteral("since"),
                                         QStringLiteral("With --audit: from this time on (ISO 8601, e.g. "
                                                        "2026-12-13 or 2026-12-13T09:30; local time unless "
                                                        "a zone is given)."),
                                         QStringLiteral("TIME"));
    const QCommandLineOption untilOption(
        QStringLiteral("until"), QStringLiteral("With --audit: up to this time."), QStringLiteral("TIME"));
    parser.addOptions({configOption, certOption, hostOption, daysOption, addOption, resetOption,
                       disableOption, enableOption, auditOption, accountOption, departmentOption, sinceOption,
                       untilOption});
    // On --help, --version or an unknown option, process prints its text and ends the program
    // here.
    parser.process(app);

    // Every mode needs the configuration, including certificate creation, because the
    // configuration names the certificate and key files.
    if (!parser.isSet(configOption)) return fail(QStringLiteral("--config FILE is required (see --help)."));
    QString error;
    const auto config = ServerConfig::load(parser.value(configOption), &error);
    if (!config) return fail(error);

    if (parser.isSet(certOption)) {
        bool ok = false;
        // toInt with ok rejects text that is not a number, such as "30d" (ok is false). "0" parses
        // to 0, and the check below rejects it.
        const int days = parser.value(daysOption).toInt(&ok);
        if (!ok || days < 1) return fail(QStringLiteral("--days needs a positive number."));
        if (!makeSelfSignedCertificate(config->certificateFile, config->keyFile, parser.values(hostOption),
                                       days, &error))
            return fail(error);
        // certificateFile is printed twice because clients point their ca parameter at that same
        // file.
        std::printf("Wrote %s and %s. Clients trust it with tls://HOST:PORT?ca=%s\n",
                    qPrintable(config->certificateFile), qPrintable(config->keyFile),
                    qPrintable(config->certificateFile));
        return 0;
    }
    // The account options in the order they are checked. The first one that is set runs and
    // returns, so "--add-account A --disable-account B" only adds A.
    const std::pair<const QCommandLineOption*, AccountCommand> accountCommands[] = {
        {&addOption, AccountCommand::Add},
        {&resetOption, AccountCommand::ResetPassword},
        {&disableOption, AccountCommand::Disable},
        {&enableOption, AccountCommand::Enable}};
    for (const auto& [option, command] : accountCommands) {
        if (!parser.isSet(*option)) continue;
        const QString account = parser.value(*option);
        QString password;
        // Only Add and ResetPassword ask for a password. Disable and Enable pass an empty QString.
        if (command == AccountCommand::Add || command == AccountCommand::ResetPassword)
            password = readPassword(QStringLiteral("Password for %1: ").arg(account));
        if (!runAccountCommand(config->accountsFolder, command, account, password, &error))
            return fail(error);
        // names().first() is the option's long name, e.g. "Done: add-account NAME".
        std::printf("Done: %s %s\n", qPrintable(option->names().first()), qPrintable(account));
        return 0;
    }

    if (parser.isSet(auditOption)) {
        AuditFilter filter;
        filter.account = parser.value(accountOption).trimmed();
        filter.department = parser.value(departmentOption).trimmed();
        // Pairs --since and --until with the filter field each one fills, so both are parsed by
        // the same code. An option that is not set leaves its field untouched.
        for (const auto& [option, time] :
             {std::pair{&sinceOption, &filter.since}, std::pair{&untilOption, &filter.until}}) {
            if (!parser.isSet(*option)) continue;
            *time = QDateTime::fromString(parser.value(*option).trimmed(), Qt::ISODateWithMs);
            // Text that ISODateWithMs cannot parse gives an invalid QDateTime. The error names the
            // option that held it.
            if (!time->isValid())
                return fail(QStringLiteral("--%1 needs a time such as 2026-12-13T09:30.")
                                .arg(option->names().first()));
        }
        // This check comes after the times are parsed, so a malformed --since is reported even
        // when no audit_log is configured.
        if (config->auditFile.isEmpty()) return fail(QStringLiteral("The configuration sets no audit_log."));
        // readAudit calls the lambda once per matching entry, and each entry is printed as one
        // UTF-8 line.
        const bool read = readAudit(
            config->auditFile, config->auditKeep, filter,
            [](const QJsonObject& entry) {
                std::printf("%s\n", formatAuditEntry(entry).toUtf8().constData());
            },
            &error);
        return read ? 0 : fail(error);
    }

    // Only server mode gets this far. The log is opened before the server so start failures can be
    // logged.
    ServerLog log(config->logFile);
    if (!log.isOpen()) return fail(QStringLiteral("Cannot open the log file %1.").arg(config->logFile));
    // The log is restricted to the owner explicitly, on top of the umask, for a file that already
    // existed with wider permissions.
    if (!config->logFile.isEmpty())
        QFile::setPermissions(config->logFile, QFile::ReadOwner | QFile::WriteOwner);
    // Server keeps references to config and log. Both live in main until after server.stop below.
    Server server(*config, log);
    if (!server.start(&error)) return fail(error);

    // SIGINT/SIGTERM end the sessions cleanly through the event loop.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return fail(QStringLiteral("socketpair failed"));
    // The read end is watched by the event loop. activated fires on the loop's thread once
    // onSignal has written its byte.
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        char byte;
        // Reading drains the byte so the notifier does not fire again for it. quit then makes
        // app.exec return.
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
        QCoreApplication::quit();
    });
    // The handlers are installed only after socketpair has succeeded, so onSignal never writes to
    // -1.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // With SIGPIPE ignored, writing to a peer that has closed its socket returns an error instead
    // of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    const int code = app.exec();
    // The server is stopped after the loop has ended, for a signal or any other quit, while app
    // and log still exist.
    server.stop();
    return code;
}
