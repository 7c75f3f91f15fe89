// The inspection window's offering check for "全部系所" over the busiest semester, end to end through
// its handler (the statement, the copy into the in-memory table, the grid laid out), and the
// workbook export of its result.
//
//   bench_inspection [--runs 5] [--embedded-only] [--rtt-ms 20,40]
//
// Prints the rows and the time per check and per export (median, fastest, slowest) on the embedded
// connection, through dudodu-server over loopback TLS (the server a child process) and, with
// --rtt-ms, through a latency proxy in front of the server (half the round-trip time each way).
// Uses the demo database in $DUDODU_BENCH_DB (copied, never changed), or creates one at scale 1.
#include "BenchConnections.h"
#include "BenchDemo.h"
#include "BenchLogin.h"
#include "ServerHarness.h"
#include "app/LoginForm.h"
#include "base/ScriptedDialogs.h"
#include "db/DataModule.h"
#include "db/EmbeddedConnection.h"
#include "db/TlsConnection.h"
#include "forms/inspection/InspectionForm.h"
#include "forms/main/KursplanForm.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace dudodu;

namespace {

struct Times {
    double median = 0, fastest = 0, slowest = 0;
};

Times summarize(QList<double> list) {
    std::sort(list.begin(), list.end());
    return {list[list.size() / 2], list.first(), list.last()};
}

struct Figures {
    int rows = 0;
    qint64 bytes = 0;
    Times check, exported;
};

Figures measure(std::unique_ptr<TConnection> connection, const bench::Semester& s, int runs,
                const TScopedScriptedDialogs& dialogs, const QString& exportPath) {
    TDM dm(std::move(connection));
    TfrmKURSPLAN main(dm);
    TfrmLOGIN login(dm);
    bench::LogInAsOfficeOnConnect(main, login);
    main.resize(1280, 800);
    main.show();
    main.findChild<QLineEdit*>(QStringLiteral("edSYEAR"))->setText(QString::number(s.year));
    main.findChild<QLineEdit*>(QStringLiteral("edSEME"))->setText(QString::number(s.semester));
    main.btCONNECTClick();
    if (!dm.DBCON().isActive()) qFatal("office login refused");
    main.findChild<QLineEdit*>(QStringLiteral("edSYEAR"))->setText(QString::number(s.year));
    main.findChild<QLineEdit*>(QStringLiteral("edSEME"))->setText(QString::number(s.semester));
    dialogs->clear();
    TfrmINSPECTION inspection(dm, main);
    main.onOpenInspection = [&] { inspection.Open(); };
    main.bbINSPECTIONClick();
    auto* departments = inspection.findChild<QComboBox*>(QStringLiteral("cbLoginDepID"));
    departments->setCurrentIndex(departments->findText(QStringLiteral("全部系所")));

    Figures figures;
    QList<double> checks, exports;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        inspection.bbINQUERYClick();
        QApplication::processEvents(); // drawn before it counts as done
        checks << double(clock.nsecsElapsed()) / 1e6;
    }
    figures.rows = inspection.astaDSET.recordCount();
    for (int i = 0; i < runs; ++i) {
        dialogs->setNextFileName(exportPath);
        QElapsedTimer clock;
        clock.start();
        inspection.bbSaveToXLSClick();
        exports << double(clock.nsecsElapsed()) / 1e6;
    }
    figures.bytes = QFileInfo(exportPath).size();
    if (!dialogs->shown().isEmpty())
        qFatal("unexpected message: %s", qPrintable(dialogs->last().message.text));
    figures.check = summarize(checks);
    figures.exported = summarize(exports);
    return figures;
}

void print(const char* where, const Figures& f) {
    std::printf("%-16s %6d %9.1f %8.1f %8.1f %9.1f %8.1f %8.1f %9lld\n", where, f.rows, f.check.median,
                f.check.fastest, f.check.slowest, f.exported.median, f.exported.fastest, f.exported.slowest,
                static_cast<long long>(f.bytes));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"),
                                        QStringLiteral("Checks and exports per connection."),
                                        QStringLiteral("N"), QStringLiteral("5"));
    const QCommandLineOption embeddedOnlyOption(QStringLiteral("embedded-only"),
                                                QStringLiteral("Skip the checks through dudodu-server."));
    const QCommandLineOption rttOption(
        QStringLiteral("rtt-ms"), QStringLiteral("Round-trip times of a latency proxy to check through."),
        QStringLiteral("MS,MS,..."));
    parser.addOptions({runsOption, embeddedOnlyOption, rttOption});
    parser.process(app);
    const int runs = std::max(1, parser.value(runsOption).toInt());

    TScopedScriptedDialogs dialogs;
    QTemporaryDir temp;
    const QString folder =
        bench::copyDatabase(bench::demoFolder(temp), temp.filePath(QStringLiteral("work")));
    const QString exportPath = temp.filePath(QStringLiteral("check.xlsx"));
    const bench::Semester s = bench::busiestSemester(folder);
    std::printf("semester %d-%d, %d offerings; %d runs each\n", s.year, s.semester, s.offerings, runs);
    std::printf("%-16s %6s %28s %28s %9s\n", "", "", "check ms", "export ms", "");
    std::printf("%-16s %6s %9s %8s %8s %9s %8s %8s %9s\n", "connection", "rows", "median", "fastest",
                "slowest", "median", "fastest", "slowest", "bytes");
    bench::forEachConnection(folder, parser.isSet(embeddedOnlyOption), parser.value(rttOption),
                             [&](const char* label, std::unique_ptr<TConnection> connection) {
                                 print(label, measure(std::move(connection), s, runs, dialogs, exportPath));
                             });
    return 0;
}
