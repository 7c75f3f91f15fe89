// Loading a department's offerings into the main window's grid, end to end through LoadCourseList:
// the department-year lists, the offering query, and per offering its record with teachers, rooms
// and curriculum link, the grid rows drawn. The window is logged in through the real login window.
//
//   bench_course_load [--sizes 50,150,300] [--loads 10] [--embedded-only] [--rtt-ms 0,20,40]
//
// First the largest department of the demo database as it is, then the same department made to hold
// each of the given numbers of offerings (by dropping offerings or adding copies). Prints the
// statements sent per load and the time per load (median, fastest, slowest) on the embedded
// connection and through dudodu-server over loopback TLS (the server a child process), each with
// the reads sent ahead and one by one, alternating.
//
// With --rtt-ms, the department as generated is also loaded through a latency proxy in front of the
// server (127.0.0.1, half the round-trip time each way; 0 goes direct), with the reads sent ahead
// and one by one, and an offering in the middle of the grid is opened in the editor.
// Uses the demo database in $DUDODU_BENCH_DB (copied, never changed), or creates one at scale 1.
#include "BenchDemo.h"
#include "BenchLogin.h"
#include "LatencyProxy.h"
#include "ServerHarness.h"
#include "app/LoginForm.h"
#include "base/ScriptedDialogs.h"
#include "common/Helpers.h"
#include "common/HtmlGrid.h"
#include "db/DataModule.h"
#include "db/EmbeddedConnection.h"
#include "db/RecordingConnection.h"
#include "db/TlsConnection.h"
#include "demo/DemoData.h"
#include "engine/Engine.h"
#include "engine/EngineInternal.h"
#include "forms/main/CourseGrid.h"
#include "forms/main/KursplanForm.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

using namespace dudodu;

namespace {

using bench::Department;

void exec(sqlite3* db, const QString& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK)
        qFatal("%s\n%s", message, qPrintable(sql));
}

qint64 scalar(sqlite3* db, const QString& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        qFatal("%s\n%s", sqlite3_errmsg(db), qPrintable(sql));
    const qint64 value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    return value;
}

// The columns of a table, with the given ones replaced by expressions: for copying rows.
QString columnList(sqlite3* db, const QString& table, const QMap<QString, QString>& replaced, bool names) {
    const QStringList parts = table.split(u'.');
    sqlite3_stmt* statement = nullptr;
    const QString sql = QStringLiteral("pragma %1.table_info(%2)").arg(parts[0], parts[1]);
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
    QStringList columns;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const QString name =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
        const QString quoted = u'"' + name + u'"';
        columns << (names ? quoted : replaced.value(name.toUpper(), quoted));
    }
    sqlite3_finalize(statement);
    return columns.join(u',');
}

// Makes the department hold exactly n offerings of its year and semester: the last ones by serial
// are dropped with their teachers and rooms, or copies of the first ones (with their teachers and
// rooms, under new serials, groups and subject codes) are added.
void resizeDepartment(sqlite3* db, const Department& d, int n) {
    const QString where =
        QStringLiteral("DEPARTMENT='%1' and YEAR=%2 and SEMESTER=%3").arg(d.code).arg(d.year).arg(d.semester);
    exec(db, QStringLiteral("begin"));
    int have = int(scalar(db, "select count(*) from VELM_DBASE.SEMESUBJECT where " + where));
    if (have > n) {
        exec(db, QStringLiteral("create temp table dropped as select RSUBJ_SERNO, SUBJECT_GROUP from "
                                "VELM_DBASE.SEMESUBJECT where %1 order by RSUBJ_SERNO desc limit %2")
                     .arg(where)
                     .arg(have - n));
        for (const char* table : {"SEMETEACHER", "SEMECLASSROOM"})
            exec(db, QStringLiteral("delete from VELM_DBASE.%1 where SUBJECT_GROUP in (select SUBJECT_GROUP "
                                    "from temp.dropped)")
                         .arg(QLatin1String(table)));
        exec(db, QStringLiteral("delete from VELM_DBASE.SEMESUBJECT where RSUBJ_SERNO in (select RSUBJ_SERNO "
                                "from temp.dropped)"));
        exec(db, QStringLiteral("drop table temp.dropped"));
    }
    const int originals = int(scalar(db, "select count(*) from VELM_DBASE.SEMESUBJECT where " + where +
                                             " and SUBJECT_ID not like '%#%'"));
    const int rounds = int(scalar(db, "select count(*) from VELM_DBASE.SEMESUBJECT where " + where +
                                          " and SUBJECT_ID like '%#%'"));
    for (int round = rounds + 1; have < n; ++round) {
        // Copies are marked in their subject code, so that only the department's own offerings are
        // copied again; new serials and groups start above every one in use.
        const int take = std::min(originals, n - have);
        const qint64 serials =
            scalar(db, QStringLiteral("select max(RSUBJ_SERNO) from VELM_DBASE.SEMESUBJECT"));
        qint64 groups = 0;
        for (const char* table : {"SEMESUBJECT", "SEMETEACHER", "SEMECLASSROOM"})
            groups =
                std::max(groups, scalar(db, QStringLiteral("select max(SUBJECT_GROUP) from VELM_DBASE.%1")
                                                .arg(QLatin1String(table))));
        exec(db, QStringLiteral("create temp table copied as select RSUBJ_SERNO, SUBJECT_GROUP from "
                                "VELM_DBASE.SEMESUBJECT where %1 and SUBJECT_ID not like '%#%' order by "
                                "RSUBJ_SERNO limit %2")
                     .arg(where)
                     .arg(take));
        const QMap<QString, QString> subject{
            {"RSUBJ_SERNO", QStringLiteral("RSUBJ_SERNO+%1").arg(serials)},
            {"SUBJECT_GROUP", QStringLiteral("SUBJECT_GROUP+%1").arg(groups)},
            {"SUBJECT_ID", QStringLiteral("SUBJECT_ID||'#%1'").arg(round)}};
        exec(db,
             QStringLiteral("insert into VELM_DBASE.SEMESUBJECT (%1) select %2 from VELM_DBASE.SEMESUBJECT "
                            "where RSUBJ_SERNO in (select RSUBJ_SERNO from temp.copied)")
                 .arg(columnList(db, "VELM_DBASE.SEMESUBJECT", {}, true),
                      columnList(db, "VELM_DBASE.SEMESUBJECT", subject, false)));
        if (sqlite3_changes(db) != take) qFatal("copied %d offerings of %d", sqlite3_changes(db), take);
        const QMap<QString, QString> group{{"SUBJECT_GROUP", QStringLiteral("SUBJECT_GROUP+%1").arg(groups)}};
        for (const char* name : {"VELM_DBASE.SEMETEACHER", "VELM_DBASE.SEMECLASSROOM"}) {
            const QString table = QLatin1String(name);
            exec(db, QStringLiteral("insert into %1 (%2) select %3 from %1 where SUBJECT_GROUP in (select "
                                    "SUBJECT_GROUP from temp.copied)")
                         .arg(table, columnList(db, table, {}, true), columnList(db, table, group, false)));
        }
        exec(db, QStringLiteral("drop table temp.copied"));
        have += take;
    }
    exec(db, QStringLiteral("commit"));
}

struct Figures {
    double median = 0, fastest = 0, slowest = 0;
    int statements = 0, rows = 0;
    int waits = 0;     // round trips per load
    double openMs = 0; // median time to open an offering in the editor
    int openStatements = 0, openWaits = 0;
};

// Logs the office in on a window over connection, then loads the department `loads` times (and
// opens the middle offering `opens` times), with the reads sent ahead or one by one.
Figures measure(std::unique_ptr<TConnection> connection, const Department& d, int loads,
                const TScopedScriptedDialogs& dialogs, bool readAhead, int opens = 0) {
    // The recording connection counts the statements a load sends.
    auto counting = std::make_unique<TRecordingConnection>(std::move(connection));
    TRecordingConnection* counter = counting.get();
    TDM dm(std::move(counting));
    TfrmKURSPLAN main(dm);
    TfrmLOGIN login(dm);
    bench::LogInAsOfficeOnConnect(main, login);
    main.resize(1280, 800);
    main.show();
    main.btCONNECTClick(); // the first press connects and reads the design year
    if (!dm.DBCON().isActive()) qFatal("office login refused");
    dialogs->clear(); // the connect phase's notice
    QComboBox* departments = main.findChild<QComboBox*>(QStringLiteral("cbLoginDepID"));
    int index = -1;
    for (int i = 0; i < departments->count() && index < 0; ++i)
        if (ComboItemCode(departments, i) == d.code) index = i;
    if (index < 0) qFatal("department %s not listed", qPrintable(d.code));
    departments->setCurrentIndex(index);
    main.findChild<QLineEdit*>(QStringLiteral("edSYEAR"))->setText(QString::number(d.year));
    main.findChild<QLineEdit*>(QStringLiteral("edSEME"))->setText(QString::number(d.semester));
    main.findChild<QLineEdit*>(QStringLiteral("edcrsyear"))->setText(QString::number(d.year));
    dm.DBCON().setReadAheadEnabled(readAhead);

    const auto median = [](QList<double> list) {
        std::sort(list.begin(), list.end());
        return list[list.size() / 2];
    };
    QList<double> times;
    Figures figures;
    for (int i = 0; i < loads; ++i) {
        counter->clear();
        QElapsedTimer clock;
        clock.start();
        if (!main.LoadCourseList()) qFatal("load refused");
        QApplication::processEvents(); // the grid is drawn before the load counts as done
        times << double(clock.nsecsElapsed()) / 1e6;
        figures.statements = int(counter->batches().size());
        figures.waits = counter->exchanges();
    }
    QList<double> openTimes;
    for (int i = 0; i < opens; ++i) {
        main.CourseGrid().setRow(main.CourseGrid().RowCount() / 2);
        counter->clear();
        QElapsedTimer clock;
        clock.start();
        main.Editor().SG2DblClick();
        QApplication::processEvents();
        openTimes << double(clock.nsecsElapsed()) / 1e6;
        figures.openStatements = int(counter->batches().size());
        figures.openWaits = counter->exchanges();
    }
    if (!openTimes.isEmpty()) figures.openMs = median(openTimes);
    if (!dialogs->shown().isEmpty())
        qFatal("unexpected message: %s", qPrintable(dialogs->last().message.text));
    figures.rows = main.CourseGrid().RowCount() - 1;
    std::sort(times.begin(), times.end());
    figures.median = times[times.size() / 2];
    figures.fastest = times.first();
    figures.slowest = times.last();
    return figures;
}

// One line: a connection's figures with the reads sent ahead, then one by one.
void print(const char* what, int offerings, const char* where, const Figures& ahead,
           const Figures& oneByOne) {
    std::printf("%-13s %9d %-14s %6d %10d %6d %6d %9.1f %7.1f %7.1f %9.1f %7.1f %7.1f\n", what, offerings,
                where, ahead.rows, ahead.statements, ahead.waits, oneByOne.waits, ahead.median, ahead.fastest,
                ahead.slowest, oneByOne.median, oneByOne.fastest, oneByOne.slowest);
    std::fflush(stdout);
}

// Both ways, alternating, so that a busy moment of the machine falls on both alike.
std::pair<Figures, Figures> measureBoth(const std::function<std::unique_ptr<TConnection>()>& connect,
                                        const Department& d, int loads, const TScopedScriptedDialogs& dialogs,
                                        int opens = 0) {
    Figures ahead, oneByOne;
    QList<double> aheadTimes, oneTimes, aheadOpens, oneOpens;
    for (int round = 0; round < 2; ++round) {
        const int n = round == 0 ? (loads + 1) / 2 : loads / 2;
        if (n == 0) continue;
        const Figures a = measure(connect(), d, n, dialogs, true, opens);
        const Figures b = measure(connect(), d, n, dialogs, false, opens);
        ahead = a;
        oneByOne = b;
        aheadTimes << a.median;
        oneTimes << b.median;
        aheadOpens << a.openMs;
        oneOpens << b.openMs;
    }
    // The medians of the rounds, one round for each half of the loads.
    const auto mid = [](QList<double> list) {
        std::sort(list.begin(), list.end());
        return list.size() == 2 ? (list[0] + list[1]) / 2 : list[0];
    };
    ahead.median = mid(aheadTimes);
    oneByOne.median = mid(oneTimes);
    ahead.openMs = mid(aheadOpens);
    oneByOne.openMs = mid(oneOpens);
    return {ahead, oneByOne};
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption sizesOption(QStringLiteral("sizes"), QStringLiteral("Department sizes to load."),
                                         QStringLiteral("N,N,..."), QStringLiteral("50,150,300"));
    const QCommandLineOption loadsOption(QStringLiteral("loads"), QStringLiteral("Loads per size."),
                                         QStringLiteral("L"), QStringLiteral("10"));
    const QCommandLineOption embeddedOnlyOption(QStringLiteral("embedded-only"),
                                                QStringLiteral("Skip the loads through dudodu-server."));
    const QCommandLineOption rttOption(QStringLiteral("rtt-ms"),
                                       QStringLiteral("Round-trip times of a latency proxy to load through."),
                                       QStringLiteral("MS,MS,..."));
    parser.addOptions({sizesOption, loadsOption, embeddedOnlyOption, rttOption});
    parser.process(app);
    const int loads = std::max(1, parser.value(loadsOption).toInt());

    TScopedScriptedDialogs dialogs; // a message box must never wait for a click here
    QTemporaryDir temp;
    const QString folder =
        bench::copyDatabase(bench::demoFolder(temp), temp.filePath(QStringLiteral("work")));
    const Department d = bench::largestDepartment(folder);
    // The server serves the same folder, so that both connections load the same department.
    std::unique_ptr<bench::ServerHarness> server;
    if (!parser.isSet(embeddedOnlyOption)) {
        bench::ServerHarness::Options options;
        options.database = folder;
        server = std::make_unique<bench::ServerHarness>(options);
    }
    const auto embedded = [&] { return std::make_unique<TEmbeddedConnection>(folder); };
    const auto loopback = [&] {
        return std::make_unique<TTlsConnection>(QStringLiteral("127.0.0.1"), server->port,
                                                server->certificate);
    };
    const auto run = [&](const char* what, int offerings) {
        const auto [aheadE, oneE] = measureBoth(embedded, d, loads, dialogs);
        print(what, offerings, "embedded", aheadE, oneE);
        if (!server) return;
        const auto [aheadT, oneT] = measureBoth(loopback, d, loads, dialogs);
        print(what, offerings, "loopback TLS", aheadT, oneT);
    };

    std::printf("department %s %d-%d, %d offerings; %d loads each way\n", qPrintable(d.code), d.year,
                d.semester, d.offerings, loads);
    std::printf("%-13s %9s %-14s %6s %10s %13s %25s %25s\n", "", "", "", "", "", "waits", "read ahead ms",
                "one by one ms");
    std::printf("%-13s %9s %-14s %6s %10s %6s %6s %9s %7s %7s %9s %7s %7s\n", "", "offerings", "connection",
                "rows", "statements", "ahead", "1by1", "median", "fastest", "slowest", "median", "fastest",
                "slowest");
    if (server && parser.isSet(rttOption)) {
        for (const QString& rttText : parser.value(rttOption).split(u',', Qt::SkipEmptyParts)) {
            const int rtt = rttText.toInt();
            std::unique_ptr<bench::LatencyProxy> proxy;
            if (rtt > 0) proxy = std::make_unique<bench::LatencyProxy>(server->port, rtt);
            const quint16 port = proxy ? proxy->port() : server->port;
            const auto slow = [&] {
                return std::make_unique<TTlsConnection>(QStringLiteral("127.0.0.1"), port,
                                                        server->certificate);
            };
            // One by one at 40 ms takes half a minute a load: fewer loads there.
            const int slowLoads = rtt >= 10 ? std::min(loads, 4) : loads;
            const auto [ahead, oneByOne] = measureBoth(slow, d, slowLoads, dialogs, 5);
            const QByteArray label = QStringLiteral("rtt %1 ms").arg(rtt).toUtf8();
            print("as generated", d.offerings, label.constData(), ahead, oneByOne);
            std::printf("%-13s %9s %-14s opening an offering: %d statements, %d waits ahead, %d one by one; "
                        "%.1f ms ahead, %.1f ms one by one\n",
                        "", "", label.constData(), ahead.openStatements, ahead.openWaits, oneByOne.openWaits,
                        ahead.openMs, oneByOne.openMs);
            std::fflush(stdout);
        }
    }
    run("as generated", d.offerings);
    for (const QString& size : parser.value(sizesOption).split(u',', Qt::SkipEmptyParts)) {
        const int n = size.toInt();
        {
            QString error;
            auto engine = engine::Engine::open(folder, &error);
            if (!engine) qFatal("open: %s", qPrintable(error));
            resizeDepartment(engine::RawHandle(*engine), d, n);
        }
        run("resized", n);
    }
    return 0;
}
