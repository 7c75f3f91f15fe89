// The combined-class tab over the busiest semester: the clash query end to end through its handler
// (the slot query, the per-slot reads, the folding, the grid laid out), and joining three single
// offerings with two rentals each into one group and separating them again.
//
//   bench_combine [--runs 5] [--embedded-only] [--rtt-ms 20,40]
//
// Prints the clash rows and the time per query, per join and per separation (median, fastest,
// slowest) on the embedded connection, through dudodu-server over loopback TLS (the server a child
// process) and, with --rtt-ms, through a latency proxy in front of the server (half the round-trip
// time each way). Uses the demo database in $DUDODU_BENCH_DB (copied, never changed), or creates one
// at scale 1.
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
#include "model/Combining.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace dudodu;

namespace {

// Three single offerings of the semester with two rentals each.
QStringList threeWithTwoRentals(const QString& folder, const bench::Semester& s) {
    QString error;
    auto engine = engine::Engine::open(folder, &error);
    if (!engine) qFatal("open %s: %s", qPrintable(folder), qPrintable(error));
    // Picks offerings of the semester with status 2 that head their own group (SUBJECT_GROUP
    // equals their serial), share that group with no other offering and have exactly two rentals
    // in the rent master; ordering by serial gives the same three on the same database.
    const auto r = engine->execute(
        QStringLiteral(
            "select top 3 RSUBJ_SERNO from VELM_DBASE..SEMESUBJECT s where YEAR=%1 and SEMESTER=%2 "
            "and status=2 and SUBJECT_GROUP=RSUBJ_SERNO and not exists (select 1 from "
            "VELM_DBASE..SEMESUBJECT o where o.SUBJECT_GROUP=s.RSUBJ_SERNO and "
            "o.RSUBJ_SERNO<>s.RSUBJ_SERNO) and (select count(*) from GADEP..RMR_Rent_master m where "
            "m.SUBJECT_GROUP=s.RSUBJ_SERNO)=2 order by RSUBJ_SERNO")
            .arg(s.year)
            .arg(s.semester));
    if (!r.ok() || r.results.isEmpty() || r.results[0].rows.size() < 3)
        qFatal("fewer than three offerings with two rentals: %s", qPrintable(r.error));
    QStringList serials;
    for (const QVariantList& row : r.results[0].rows)
        serials << row[0].toString();
    return serials;
}

struct Times {
    double median = 0, fastest = 0, slowest = 0;
};

// Sorts its own copy; the median is the element at size/2, so with four runs [1,2,3,4] it gives 3,
// the upper middle value. The list must not be empty, which main's minimum of one run ensures.
Times summarize(QList<double> list) {
    std::sort(list.begin(), list.end());
    return {list[list.size() / 2], list.first(), list.last()};
}

struct Figures {
    int clashes = 0;
    Times query, join, separate;
};

Figures measure(std::unique_ptr<TConnection> connection, const bench::Semester& s, const QStringList& serials,
                int runs, const TScopedScriptedDialogs& dialogs) {
    // The data module takes over the connection; the login form is driven by the main window's
    // connect press through the hook set below.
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
    // The year and semester are filled in again after the connect press, so the inspection form
    // opened below reads the benchmark's semester whatever connecting left in these fields.
    main.findChild<QLineEdit*>(QStringLiteral("edSYEAR"))->setText(QString::number(s.year));
    main.findChild<QLineEdit*>(QStringLiteral("edSEME"))->setText(QString::number(s.semester));
    // Messages shown while logging in are dropped here, so the check after the runs only sees
    // those raised by the clash queries, joins and separations.
    dialogs->clear();
    TfrmINSPECTION inspection(dm, main);
    // Routes the main window's inspection button to this local form, so that the button click
    // opens it.
    main.onOpenInspection = [&] { inspection.Open(); };
    main.bbINSPECTIONClick();
    inspection.resize(1280, 800);

    Figures figures;
    QList<double> queries, joins, separations;
    // Each query's time includes one event pass, so the clash grid's drawing is counted too.
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        inspection.BitBtn1Click();
        QApplication::processEvents(); // drawn before it counts as done
        queries << double(clock.nsecsElapsed()) / 1e6;
    }
    // The clash count is read after the last run; every run queries the same semester.
    figures.clashes = inspection.astadsCollision.recordCount();
    // Each run joins the three and then separates them, so the next run starts again from three
    // single offerings; join and separation are timed apart by restarting the clock.
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        const TCombineOutcome joined = JoinOfferingsToGroup(dm.query1(), serials);
        joins << double(clock.nsecsElapsed()) / 1e6;
        // A refusal or failure stops the whole benchmark; the check comes after the time is taken,
        // so it does not enter the figures.
        if (!joined.refusal.isEmpty() || !joined.failure.isEmpty())
            qFatal("join: %s%s", qPrintable(joined.refusal), qPrintable(joined.failure));
        clock.restart();
        const TCombineOutcome separated = SeparateOfferings(dm.query1(), serials, s.year, s.semester);
        separations << double(clock.nsecsElapsed()) / 1e6;
        if (!separated.refusal.isEmpty() || !separated.failure.isEmpty())
            qFatal("separation: %s%s", qPrintable(separated.refusal), qPrintable(separated.failure));
    }
    // Any dialog captured during the measured steps aborts, as a message means the work did not go
    // through silently.
    if (!dialogs->shown().isEmpty())
        qFatal("unexpected message: %s", qPrintable(dialogs->last().message.text));
    figures.query = summarize(queries);
    figures.join = summarize(joins);
    figures.separate = summarize(separations);
    return figures;
}

void print(const char* where, const Figures& f) {
    // The widths match the two header lines in main: a 16-wide label, a 7-wide clash count and
    // nine 8-wide figures.
    std::printf("%-16s %7d %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f\n", where, f.clashes,
                f.query.median, f.query.fastest, f.query.slowest, f.join.median, f.join.fastest,
                f.join.slowest, f.separate.median, f.separate.fastest, f.separate.slowest);
    // Flushed so each row shows as soon as its connection is done, before the slower proxy rows
    // run.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    // Defaults to the offscreen platform so the windows can be built without a display; a platform
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs per connection."),
                                        QStringLiteral("N"), QStringLiteral("5"));
    const QCommandLineOption embeddedOnlyOption(QStringLiteral("embedded-only"),
                                                QStringLiteral("Skip the runs through dudodu-server."));
    const QCommandLineOption rttOption(QStringLiteral("rtt-ms"),
                                       QStringLiteral("Round-trip times of a latency proxy to run through."),
                                       QStringLiteral("MS,MS,..."));
    parser.addOptions({runsOption, embeddedOnlyOption, rttOption});
    parser.process(app);
    // A missing or non-numeric value turns into 0 and then 1, so every list handed to summarize
    // has at least one entry.
    const int runs = std::max(1, parser.value(runsOption).toInt());

    TScopedScriptedDialogs dialogs;
    QTemporaryDir temp;
    // The demo database is copied into temp/work because the joins and separations write to it;
    // the folder in $DUDODU_BENCH_DB stays untouched.
    const QString folder =
        bench::copyDatabase(bench::demoFolder(temp), temp.filePath(QStringLiteral("work")));
    // The semester and the three serials are chosen once on the copy and shared by every
    // connection, so each row measures the same work.
    const bench::Semester s = bench::busiestSemester(folder);
    const QStringList serials = threeWithTwoRentals(folder, s);
    std::printf("semester %d-%d, %d offerings; joining %s; %d runs each\n", s.year, s.semester, s.offerings,
                qPrintable(serials.join(u',')), runs);
    std::printf("%-16s %7s %26s %26s %26s\n", "", "", "clash query ms", "join 3 ms", "separate 3 ms");
    std::printf("%-16s %7s %8s %8s %8s %8s %8s %8s %8s %8s %8s\n", "connection", "clashes", "median",
                "fastest", "slowest", "median", "fastest", "slowest", "median", "fastest", "slowest");
    bench::forEachConnection(folder, parser.isSet(embeddedOnlyOption), parser.value(rttOption),
                             [&](const char* label, std::unique_ptr<TConnection> connection) {
                                 // Each connection is moved into measure and its row printed
                                 // before the next connection is made.
                                 print(label, measure(std::move(connection), s, serials, runs, dialogs));
                             });
    return 0;
}
