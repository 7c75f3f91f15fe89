// Rolling the largest demo department's semester forward from the same semester a year before: the
// plan read (offerings with teachers, rooms and curriculum links, the codes the semester has), then
// every ticked offering through the room checks and the insert with its rentals - on the embedded
// connection and through dudodu-server over loopback TLS (the server a child process), optionally
// behind a latency proxy.
//
//   bench_rollforward [--embedded-only] [--rtt-ms 0,20] [--office] [--free-rooms]
//
// The department's offerings of the new semester are deleted first on each run's own copy, so that
// the roll has them all to bring; editing is opened for the department account (the default, held
// to its department's rows; --office rolls as the curriculum office). The demo gives the rooms of each
// semester out anew, so most of the year before's rooms are taken by other departments and those
// offerings are refused after their checks; --free-rooms takes the other offerings out of the
// semester's rooms first, so that every offering goes through the whole insert with its rentals.
//
// Prints the seconds of the plan and of the roll, the offerings created, skipped and refused, and
// how many progress steps were reported.
#include "BenchDemo.h"
#include "BenchWrites.h"
#include "LatencyProxy.h"
#include "ServerHarness.h"
#include "db/DataModule.h"
#include "db/EmbeddedConnection.h"
#include "db/TlsConnection.h"
#include "model/OfferingBatches.h"
#include "model/RollForward.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace dudodu;

namespace {

// The department's offerings of the semester go, with their rows, as a delete of each would take them.
void ClearSemester(const QString& folder, const bench::Department& d, bool freeRooms) {
    QString error;
    auto engine = engine::Engine::open(folder, &error);
    if (!engine) qFatal("open: %s", qPrintable(error));
    const auto found =
        engine->execute(QStringLiteral("select RSUBJ_SERNO, SUBJECT_GROUP from VELM_DBASE..SEMESUBJECT where "
                                       "DEPARTMENT='%1' and YEAR=%2 and SEMESTER=%3")
                            .arg(d.code)
                            .arg(d.year)
                            .arg(d.semester));
    if (!found.ok()) qFatal("%s", qPrintable(found.error));
    for (const auto& row : found.results.value(0).rows) {
        const auto deleted = engine->execute(DeleteOfferingBatch(row[0].toLongLong(), row[1].toLongLong()));
        if (!deleted.ok()) qFatal("%s", qPrintable(deleted.error));
    }
    if (!freeRooms) return;
    const auto freed = engine->execute(
        QStringLiteral("delete VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP in (select SUBJECT_GROUP from "
                       "VELM_DBASE..SEMESUBJECT where YEAR=%1 and SEMESTER=%2)")
            .arg(d.year)
            .arg(d.semester));
    if (!freed.ok()) qFatal("%s", qPrintable(freed.error));
}

struct Figures {
    double planSeconds = 0, rollSeconds = 0;
    int planned = 0, created = 0, skipped = 0, refused = 0, failed = 0, steps = 0;
    QString firstRefusal;
};

Figures measure(std::unique_ptr<TConnection> connection, const bench::Department& d, const QString& account) {
    TDM dm(std::move(connection));
    if (!dm.Connect(account, QStringLiteral("demo1234")))
        qFatal("login refused: %s", qPrintable(dm.ConnectError()));
    Figures f;
    QElapsedTimer clock;
    clock.start();
    TRollPlan plan = PlanRollForward(dm.query1(), dm.q_tmp(), d.code, d.year, d.semester);
    f.planSeconds = double(clock.nsecsElapsed()) / 1e9;
    f.planned = int(plan.items.size());
    TRollSettings settings;
    settings.userId = account;
    settings.curriculumOffice = account == QLatin1String("office");
    settings.progress = [&f](int, int) { ++f.steps; };
    clock.restart();
    const auto outcomes = RollForward(plan, dm.q_tmp(), settings);
    f.rollSeconds = double(clock.nsecsElapsed()) / 1e9;
    for (const TRollOutcome& o : outcomes) {
        switch (o.kind) {
        case TRollOutcome::Kind::Created:
            ++f.created;
            break;
        case TRollOutcome::Kind::Skipped:
            ++f.skipped;
            break;
        case TRollOutcome::Kind::Refused:
            ++f.refused;
            if (f.firstRefusal.isEmpty()) f.firstRefusal = o.subjectId + QStringLiteral(": ") + o.why;
            break;
        case TRollOutcome::Kind::Failed:
            ++f.failed;
            f.firstRefusal = QStringLiteral("FAILED ") + o.subjectId + QStringLiteral(": ") + o.why;
            break;
        case TRollOutcome::Kind::NotReached:
            break;
        }
    }
    return f;
}

void print(const char* where, const Figures& f) {
    std::printf("%-16s %7.2f %7.2f %7.2f %8d %8d %8d %8d %7d %6d\n", where, f.planSeconds, f.rollSeconds,
                f.planSeconds + f.rollSeconds, f.planned, f.created, f.skipped, f.refused, f.failed, f.steps);
    if (!f.firstRefusal.isEmpty())
        std::printf("%-16s first not created: %s\n", "", qPrintable(f.firstRefusal));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption embeddedOnlyOption(QStringLiteral("embedded-only"),
                                                QStringLiteral("Skip the rolls through dudodu-server."));
    const QCommandLineOption rttOption(
        QStringLiteral("rtt-ms"), QStringLiteral("Round-trip times of the latency proxy, comma-separated."),
        QStringLiteral("MS"), QStringLiteral("0,20"));
    const QCommandLineOption officeOption(QStringLiteral("office"),
                                          QStringLiteral("Roll as the curriculum office."));
    const QCommandLineOption freeRoomsOption(
        QStringLiteral("free-rooms"), QStringLiteral("Free the semester's rooms of other offerings first."));
    parser.addOptions({embeddedOnlyOption, rttOption, officeOption, freeRoomsOption});
    parser.process(app);

    QTemporaryDir temp;
    const QString demo = bench::demoFolder(temp);
    const bench::Department d = bench::largestDepartment(demo);
    const QString account = parser.isSet(officeOption) ? QStringLiteral("office") : d.code;
    int runs = 0;
    // Each roll gets a fresh copy: the one before has filled the semester.
    const auto prepared = [&] {
        const QString folder = bench::copyDatabase(demo, temp.filePath(QStringLiteral("run%1").arg(++runs)));
        ClearSemester(folder, d, parser.isSet(freeRoomsOption));
        bench::PrepareWrites(folder, d.year, d.semester);
        bench::OpenEditing(folder);
        return folder;
    };

    std::printf("roll forward of %s %d-%d into %d-%d as %s\n", qPrintable(d.code), d.year - 1, d.semester,
                d.year, d.semester, qPrintable(account));
    std::printf("%-16s %7s %7s %7s %8s %8s %8s %8s %7s %6s\n", "", "plan s", "roll s", "total s", "planned",
                "created", "skipped", "refused", "failed", "steps");
    print("embedded", measure(std::make_unique<TEmbeddedConnection>(prepared()), d, account));
    if (parser.isSet(embeddedOnlyOption)) return 0;
    for (const QString& rttText : parser.value(rttOption).split(u',', Qt::SkipEmptyParts)) {
        const int rtt = rttText.toInt();
        bench::ServerHarness::Options options;
        options.database = prepared();
        bench::ServerHarness server(options);
        std::unique_ptr<bench::LatencyProxy> proxy;
        if (rtt > 0) proxy = std::make_unique<bench::LatencyProxy>(server.port, rtt);
        const quint16 port = proxy ? proxy->port() : server.port;
        const QByteArray label = QStringLiteral("server rtt %1ms").arg(rtt).toUtf8();
        print(label.constData(),
              measure(std::make_unique<TTlsConnection>(QStringLiteral("127.0.0.1"), port, server.certificate),
                      d, account));
    }
    return 0;
}
