// Writing one new offering as the save does: TRULE_SUBJECT::InsertOffering of an offering with three
// rooms of three slots each over an 18-week rental window - the duplicate check, the rental window,
// the serial and one rent number per run drawn, the batch composed and executed once with its
// rentals - on the embedded connection and through dudodu-server over loopback TLS.
//
//   bench_offering_write [--inserts 20] [--embedded-only] [--boundary ROUNDS]
//
// Prints the time per insert (median, fastest, slowest), the statements sent, the batch's size and
// the rows it writes. --boundary: as well, ROUNDS rounds through the server alternating the
// department's own account CS__ (held to its rows by the row boundary) and the office (not held),
// the one first in one round, the other in the next. Runs on a copy of the demo database in
// $DUDODU_BENCH_DB, or of one made at scale 1.
#include "BenchDemo.h"
#include "BenchWrites.h"
#include "ServerHarness.h"
#include "base/ScriptedDialogs.h"
#include "db/DataSet.h"
#include "db/EmbeddedConnection.h"
#include "db/RecordingConnection.h"
#include "db/TlsConnection.h"
#include "model/OfferingBatches.h"
#include "model/OfferingRecord.h"
#include "model/OfferingWrite.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

using namespace dudodu;

namespace {

constexpr int kYear = 115, kSemester = 2;

// The window as the main window would give it: an ordinary timetable, no collisions to leave out.
class TBenchWriteContext : public OfferingWriteContext {
  public:
    explicit TBenchWriteContext(TQueryDataSet& query) : m_query(query) {}
    QString YearText() const override { return QString::number(kYear); }
    QString SemesterText() const override { return QString::number(kSemester); }
    QString LimitText() const override { return QStringLiteral("60"); }
    QStringList TeacherLines() const override { return {}; }
    bool IsCurriculumOffice() const override { return true; }
    int CurrentSerial() const override { return 0; }
    QStringList& RentalConflicts() override { return m_conflicts; }
    TQueryDataSet& Query() override { return m_query; }
    bool TermSelected() const override { return false; }
    QString TermIdText() const override { return QStringLiteral("0"); }
    QString SuiText() const override { return QStringLiteral("SU"); }
    int ClassScheduleIndex() const override { return 0; }
    QStringList FeaturedItems() const override { return {QStringLiteral("永續發展課程")}; }
    QStringList FeaturedSubItems() const override { return {}; }

  private:
    TQueryDataSet& m_query;
    QStringList m_conflicts;
};

// Offering number i: a new subject code, two teachers, rooms 1-3 of the room master with three
// slots each (one run broken by a gap, so four runs and four rentals).
void Fill(TRULE_SUBJECT& r, int i, const QList<int>& rooms, const QString& account) {
    r.FYear = kYear;
    r.FSemester = kSemester;
    r.FSubjectId = QStringLiteral("BEN_%1A").arg(i, 4, 10, QLatin1Char('0'));
    r.FSubjectIdSec = r.FSubjectId.left(8) + QLatin1Char('0');
    r.FDepyrCode = r.FCrsDepyrCode = r.FBelongDepyrCode = QStringLiteral("CS__115B1");
    r.FDepartment = r.FBelong = QStringLiteral("CS__");
    r.FMust = QStringLiteral("選");
    r.FSubjMode = QStringLiteral("0");
    r.FLimit = 60;
    r.FSName = QStringLiteral("效能測試課程");
    r.FCredit = r.FHour = 3;
    r.FWorkPlace = QStringLiteral("學一");
    r.FCrUserId = account;
    r.FTeachers->append({QStringLiteral("1001=甲"), QStringLiteral("1002=乙")});
    const QStringList times[3] = {{"1=3", "1=4", "1=5"}, {"3=6", "3=7", "3=9"}, {"5=1", "5=2", "5=3"}};
    for (int k = 0; k < 3; ++k) {
        TCLASSROOMList& list = *r.FClassRooms[size_t(k)];
        list.FRoomIdNo = rooms.at(k);
        list.FRoomName = QStringLiteral("R%1").arg(rooms.at(k));
        list.FLocation = 1;
        list.append(times[k]);
    }
}

struct Figures {
    double median = 0, fastest = 0, slowest = 0;
    int statements = 0;
    qsizetype batchBytes = 0;
    int batchRows = 0;
    QList<double> times; // sorted
};

Figures measure(std::unique_ptr<TConnection> connection, int inserts, int firstNumber,
                const QList<int>& rooms, const QString& account = QStringLiteral("office")) {
    TRecordingConnection recorder(std::move(connection));
    TQueryDataSet q_tmp(recorder, QStringLiteral("q_tmp"));
    TQueryDataSet query1(recorder, QStringLiteral("query1"));
    TBenchWriteContext context(query1);
    QList<double> times;
    Figures figures;
    for (int i = 0; i < inserts; ++i) {
        TRULE_SUBJECT record(TRULE_SUBJECT::NewBlank);
        record.FQuery = &q_tmp;
        Fill(record, firstNumber + i, rooms, account);
        const qsizetype before = recorder.batches().size();
        QElapsedTimer clock;
        clock.start();
        if (const TWriteOutcome outcome = record.InsertOffering(context); !outcome)
            qFatal("not written: %s", qPrintable(outcome.text));
        times << double(clock.nsecsElapsed()) / 1e6;
        figures.statements = int(recorder.batches().size() - before);
        const QString batch = recorder.batches().last();
        figures.batchBytes = batch.toUtf8().size();
        figures.batchRows = int(batch.count(QStringLiteral("insert "), Qt::CaseInsensitive)) -
                            int(batch.count(QStringLiteral("insert into [VELM_DBASE].[dbo].[SEMESUBCDIO]")));
    }
    std::sort(times.begin(), times.end());
    figures.median = times[times.size() / 2];
    figures.fastest = times.first();
    figures.slowest = times.last();
    figures.times = times;
    return figures;
}

void print(const char* where, const Figures& f) {
    std::printf("%-14s %8.1f %8.1f %8.1f %11d %12lld %10d\n", where, f.median, f.fastest, f.slowest,
                f.statements, qlonglong(f.batchBytes), f.batchRows);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption insertsOption(QStringLiteral("inserts"),
                                           QStringLiteral("Inserts per connection."), QStringLiteral("N"),
                                           QStringLiteral("20"));
    const QCommandLineOption embeddedOnlyOption(QStringLiteral("embedded-only"),
                                                QStringLiteral("Skip the inserts through dudodu-server."));
    const QCommandLineOption boundaryOption(
        QStringLiteral("boundary"),
        QStringLiteral("Rounds through the server as CS__ and as the office, alternating."),
        QStringLiteral("ROUNDS"), QStringLiteral("0"));
    parser.addOptions({insertsOption, embeddedOnlyOption, boundaryOption});
    parser.process(app);
    const int inserts = std::max(1, parser.value(insertsOption).toInt());

    TScopedScriptedDialogs dialogs; // a message box must never wait for a click here
    QTemporaryDir temp;
    const QString folder =
        bench::copyDatabase(bench::demoFolder(temp), temp.filePath(QStringLiteral("work")));
    const QList<int> rooms = bench::PrepareWrites(folder, kYear, kSemester);
    std::unique_ptr<bench::ServerHarness> server;
    if (!parser.isSet(embeddedOnlyOption)) {
        bench::ServerHarness::Options options;
        options.database = folder;
        server = std::make_unique<bench::ServerHarness>(options);
    }

    std::printf("insert of an offering, 3 rooms x 3 slots (4 runs), window %s; %d inserts each\n",
                bench::kWindowText, inserts);
    std::printf("%-14s %8s %8s %8s %11s %12s %10s\n", "", "median", "fastest", "slowest", "statements",
                "batch bytes", "batch rows");
    auto embedded = std::make_unique<TEmbeddedConnection>(folder);
    embedded->open(QStringLiteral("office"), QStringLiteral("demo1234"));
    if (!embedded->isActive()) qFatal("office login refused: %s", qPrintable(embedded->lastError()));
    print("embedded ms", measure(std::move(embedded), inserts, 0, rooms));
    if (server) {
        auto tls = server->connect();
        if (!tls) qFatal("office login refused");
        print("loopback ms", measure(std::move(tls), inserts, 1000, rooms));
    }
    const int rounds = parser.value(boundaryOption).toInt();
    if (server && rounds > 0) {
        // The same inserts of CS__ offerings, by the department itself and by the office in turns.
        const QString accounts[2] = {QStringLiteral("CS__"), QStringLiteral("office")};
        QList<double> times[2];
        int next = 2000;
        for (int round = 0; round < rounds; ++round) {
            for (int k = 0; k < 2; ++k) {
                const int which = (round + k) % 2;
                auto tls = server->connect(accounts[which]);
                if (!tls) qFatal("%s login refused", qPrintable(accounts[which]));
                times[which] << measure(std::move(tls), inserts, next, rooms, accounts[which]).times;
                next += inserts;
            }
        }
        for (int which = 0; which < 2; ++which) {
            std::sort(times[which].begin(), times[which].end());
            std::printf("%-14s %8.1f %8.1f %8.1f   (%lld inserts over %d rounds)\n",
                        which == 0 ? "CS__ bound ms" : "office ms", times[which][times[which].size() / 2],
                        times[which].first(), times[which].last(), qlonglong(times[which].size()), rounds);
        }
    }
    if (!dialogs->shown().isEmpty()) {
        // Ends normally, so that the server child is stopped.
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(dialogs->last().message.text));
        return 1;
    }
    return 0;
}
