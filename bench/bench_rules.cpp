// The curriculum-rule view and class expansion, end to end through the real windows:
//
//   bench_rules [--clicks 10] [--expansions 5] [--embedded-only] [--rtt-ms 20]
//
// Clicking the rule view's largest node (the class with the most programme-rule subjects of the
// design year): the rule statement, then every subject's prerequisites and spheres, the grid drawn.
// Timed on the embedded connection and, unless --embedded-only, through dudodu-server over loopback
// TLS and through a latency proxy for each --rtt-ms (half the round trip each way). Prints the
// statements and round trips of one click and the median, fastest and slowest click.
//
// Expanding an offering with 2 rooms of 3 slots each into 3 sections (embedded): both questions
// answered, every section inserted with its rooms, teachers and rentals, the grid rows drawn.
//
// Uses the demo database in $DUDODU_BENCH_DB (copied, never changed), or creates one at scale 1.
#include "BenchConnections.h"
#include "BenchDemo.h"
#include "BenchLogin.h"
#include "ServerHarness.h"
#include "app/LoginForm.h"
#include "base/ScriptedDialogs.h"
#include "common/Helpers.h"
#include "common/HtmlGrid.h"
#include "db/DataModule.h"
#include "db/EmbeddedConnection.h"
#include "db/RecordingConnection.h"
#include "db/TlsConnection.h"
#include "engine/Engine.h"
#include "forms/main/ClassExpand.h"
#include "forms/main/CourseGrid.h"
#include "forms/main/KursplanForm.h"
#include "forms/pickers/RulePicker.h"
#include "forms/pickers/UnitTree.h"
#include "model/OfferingRecord.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cstdio>

using namespace dudodu;

namespace {

// One row of largestNode's query, in select order: the depyr code, its department code, the rule
// year, and how many programme-rule relation rows that depyr has in that year.
struct Node {
    QString depyrCode, department;
    int year = 0, subjects = 0;
};

// Runs the statement and returns the first row of its first result. A failed statement, no result
// or no rows stops the program with the engine's error and the statement, so callers index the
// returned row without checks.
QVariantList firstRow(engine::Engine& engine, const QString& sql) {
    const engine::BatchResult r = engine.execute(sql);
    if (!r.ok() || r.results.isEmpty() || r.results.first().rows.isEmpty())
        qFatal("%s\n%s", qPrintable(r.error), qPrintable(sql));
    return r.results.first().rows.first();
}

// The class or group of the design year with the most programme-rule subjects.
Node largestNode(const QString& folder) {
    QString error;
    auto engine = engine::Engine::open(folder, &error);
    if (!engine) qFatal("open: %s", qPrintable(error));
    // Takes the latest rule_year over all programme rules, counts relation rows per depyr in that
    // year, and keeps the one with the highest count. The order is on the count alone, so which of
    // two tied depyrs is returned is not fixed by the statement.
    const QVariantList row = firstRow(
        *engine,
        QStringLiteral("select top 1 a.depyr_code, d.dep_code, a.rule_year, count(*) from "
                       "VELM_DBASE..rule_program_basic a join VELM_DBASE..rule_program_relation b on "
                       "a.program_id=b.program_id join ACADEMIC..tbZT_DEPYEAR d on d.depyr_code="
                       "a.depyr_code where a.rule_year=(select max(rule_year) from "
                       "VELM_DBASE..rule_program_basic) group by a.depyr_code, d.dep_code, a.rule_year "
                       "order by count(*) desc"));
    return {row[0].toString(), row[1].toString(), row[2].toInt(), row[3].toInt()};
}

// Takes the list by value, so sorting leaves the caller's list alone. For an even size it returns
// the upper middle: with 4 times it returns index 2, the third fastest. The list must not be
// empty; main always supplies at least one run.
double median(QList<double> list) {
    std::sort(list.begin(), list.end());
    return list[list.size() / 2];
}

// A main window logged in as the office over connection, the department's list loaded.
struct Window {
    // Points at the recording connection that dm owns, so it stays valid only as long as dm.
    TRecordingConnection* counter;
    // The members are built in this order, so dm exists before main and login, which are both
    // constructed from it.
    TDM dm;
    TfrmKURSPLAN main;
    TfrmLOGIN login;
    std::unique_ptr<TfrmRULE> rule;

    // Delegates to the private constructor, which wraps the connection in a recording connection
    // so every statement the windows send is counted.
    Window(std::unique_ptr<TConnection> connection, const QString& department, int year, int semester)
        : Window(std::make_unique<TRecordingConnection>(std::move(connection))) {
        // The login hook is set before the first connect press, which performs the login.
        bench::LogInAsOfficeOnConnect(main, login);
        main.resize(1280, 800);
        main.show();
        main.btCONNECTClick();
        if (!dm.DBCON().isActive()) qFatal("office login refused");
        QComboBox* departments = main.findChild<QComboBox*>(QStringLiteral("cbLoginDepID"));
        // Picks the department by the code stored in the combo, not by its visible text. The loop
        // stops at the first match.
        int index = -1;
        for (int i = 0; i < departments->count() && index < 0; ++i)
            if (ComboItemCode(departments, i) == department) index = i;
        if (index < 0) qFatal("department %s not listed", qPrintable(department));
        departments->setCurrentIndex(index);
        main.findChild<QLineEdit*>(QStringLiteral("edSYEAR"))->setText(QString::number(year));
        main.findChild<QLineEdit*>(QStringLiteral("edSEME"))->setText(QString::number(semester));
        // After the department, year and semester are set, the change handler runs, then the
        // second press loads that department.
        main.cbLoginDepIDChange();
        main.btCONNECTClick();
        main.btCONNECTTag = 1;
        // The rule view is created only after the main window is loaded. It shares dm and is given
        // the main window.
        rule = std::make_unique<TfrmRULE>(dm);
        rule->SetMainWindow(&main);
    }
    // Destroys the rule view first, while the main window and dm it points into still exist.
    ~Window() { rule.reset(); }

  private:
    explicit Window(std::unique_ptr<TRecordingConnection> recording)
        : counter(recording.get()), dm(std::move(recording)), main(dm), login(dm) {}
};

// Times are in milliseconds. The statement and wait counts are those of the last click only, and
// rows is the count of the rule grid's data rows.
struct ClickFigures {
    double median = 0, fastest = 0, slowest = 0;
    int statements = 0, waits = 0, rows = 0;
};

ClickFigures clickLargest(std::unique_ptr<TConnection> connection, const Node& node, int semester,
                          int clicks) {
    Window w(std::move(connection), node.department, node.year, semester);
    // Setting the spin box alone does not rebuild the tree; btYEARClick builds it for the design
    // year.
    w.rule->findChild<QSpinBox*>(QStringLiteral("sp_years"))->setValue(node.year);
    w.rule->btYEARClick();
    QTreeWidget* tree = w.rule->findChild<QTreeWidget*>(QStringLiteral("tr"));
    QTreeWidgetItem* item = nullptr;
    // Items for which UnitOf gives null are skipped. The first item whose unit carries the node's
    // depyr code is selected.
    for (QTreeWidgetItemIterator it(tree); *it && !item; ++it)
        if (UnitOf(*it) && UnitOf(*it)->depyr_code == node.depyrCode) item = *it;
    if (!item) qFatal("node %s not in the tree", qPrintable(node.depyrCode));
    tree->setCurrentItem(item);
    item->setSelected(true);
    ClickFigures figures;
    QList<double> times;
    for (int i = 0; i < clicks; ++i) {
        // Cleared before each click, so the counts read afterwards cover that click alone. Each
        // pass overwrites them, so the figures keep the last click.
        w.counter->clear();
        QElapsedTimer clock;
        clock.start();
        w.rule->trClick();
        // Queued work such as drawing the grid is run inside the timed span.
        QApplication::processEvents();
        times << double(clock.nsecsElapsed()) / 1e6;
        figures.statements = int(w.counter->batches().size());
        figures.waits = w.counter->exchanges();
    }
    // Row 0 is not counted, just as expandOnce scans rows from 1.
    figures.rows = w.rule->findChild<THtmlGrid*>(QStringLiteral("sg1new"))->RowCount() - 1;
    std::sort(times.begin(), times.end());
    figures.median = times[times.size() / 2];
    figures.fastest = times.first();
    figures.slowest = times.last();
    return figures;
}

// Gives the department's first offering 2 rooms of 3 slots and a new code for each run.
qint64 prepareSource(const QString& folder, const bench::Department& d, int run) {
    QString error;
    auto engine = engine::Engine::open(folder, &error);
    if (!engine) qFatal("open: %s", qPrintable(error));
    // Chooses the offering with the lowest serial in the department's year and semester.
    const QVariantList row = firstRow(
        *engine, QStringLiteral("select top 1 RSUBJ_SERNO, SUBJECT_GROUP from VELM_DBASE..SEMESUBJECT where "
                                "DEPARTMENT='%1' and YEAR=%2 and SEMESTER=%3 order by RSUBJ_SERNO")
                     .arg(d.code)
                     .arg(d.year)
                     .arg(d.semester));
    const qint64 serial = row[0].toLongLong();
    const qint64 group = row[1].toLongLong();
    // The condition a<b yields two distinct rooms, with the smaller id first.
    const QVariantList rooms =
        firstRow(*engine, QStringLiteral("select top 1 a.ROOM_ID_NO, b.ROOM_ID_NO from "
                                         "GADEP..RMR_Room_master a, GADEP..RMR_Room_master b where "
                                         "a.ROOM_ID_NO<b.ROOM_ID_NO"));
    // The run number is padded to six digits, so run 3 gives code BR000003A. Each run therefore
    // saves under a new code. The group's existing classrooms are deleted before the six new rows
    // go in.
    QString batch =
        QStringLiteral("update VELM_DBASE..SEMESUBJECT set SUBJECT_ID='BR%1A', S_NAME='擴班測試%1' "
                       "where RSUBJ_SERNO=%2;\n"
                       "delete VELM_DBASE..SEMECLASSROOM where SUBJECT_GROUP=%3;\n")
            .arg(run, 6, 10, QLatin1Char('0'))
            .arg(serial)
            .arg(group);
    // This writes 2 rooms times 3 slots, so 6 rows. Room r is named R0 or R1 and meets on weekday
    // r+1 in classes 2, 3 and 4. For example, the second room gets weekday 2, classes 2 to 4.
    for (int r = 0; r < 2; ++r)
        for (int slot = 0; slot < 3; ++slot)
            batch +=
                QStringLiteral("insert VELM_DBASE..SEMECLASSROOM (SUBJECT_GROUP,room_id_no,classroom,weekday,"
                               "classno,location) values (%1,%2,'R%3',%4,%5,1);\n")
                    .arg(group)
                    .arg(rooms[r].toLongLong())
                    .arg(r)
                    .arg(r + 1)
                    .arg(slot + 2);
    const engine::BatchResult result = engine->execute(batch);
    if (!result.ok()) qFatal("%s", qPrintable(result.error));
    return serial;
}

double expandOnce(const QString& folder, const bench::Department& d, int run,
                  const TScopedScriptedDialogs& dialogs) {
    // Each run first edits the copy through its own engine, then opens a fresh window over an
    // embedded connection to the same folder.
    const qint64 serial = prepareSource(folder, d, run);
    Window w(std::make_unique<TEmbeddedConnection>(folder), d.code, d.year, d.semester);
    TCourseGrid& grid = w.main.CourseGrid();
    int row = -1;
    // The source is found by the serial prepareSource returned, not by its grid position.
    for (int r = 1; r < grid.RowCount() && row < 0; ++r)
        if (grid.RowSubject(r) && grid.RowSubject(r)->FRsubjSerno == serial) row = r;
    if (row < 0) qFatal("source offering not listed");
    grid.setRow(row);
    w.main.Editor().SG2DblClick();
    w.main.ClassExpand().btAddClassClick();
    w.main.ClassExpand().findChild<QLineEdit*>(QStringLiteral("edEXTENDNUM"))->setText(QStringLiteral("3"));
    // Answers left from the previous run are dropped. Then one YES is queued for each of the two
    // questions the expansion asks.
    dialogs->clear();
    dialogs->setNextAnswer(QStringLiteral("YES"));
    dialogs->setNextAnswer(QStringLiteral("YES"));
    const int rows = grid.RowCount();
    QElapsedTimer clock;
    clock.start();
    w.main.ClassExpand().bbExpandClassClick();
    QApplication::processEvents();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    // The expansion counts only if exactly 3 rows were added. Otherwise the program stops and
    // reports how many appeared.
    if (grid.RowCount() != rows + 3) qFatal("expansion stored %d sections", grid.RowCount() - rows);
    return ms;
}

// The columns follow the header printed in main: rows, statements, waits, median, fastest,
// slowest.
void print(const char* where, const ClickFigures& f) {
    std::printf("%-14s %6d %10d %6d %9.1f %7.1f %7.1f\n", where, f.rows, f.statements, f.waits, f.median,
                f.fastest, f.slowest);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    // Runs without a display unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption clicksOption(QStringLiteral("clicks"), QStringLiteral("Clicks per connection."),
                                          QStringLiteral("N"), QStringLiteral("10"));
    const QCommandLineOption expansionsOption(QStringLiteral("expansions"),
                                              QStringLiteral("Expansions timed."), QStringLiteral("N"),
                                              QStringLiteral("5"));
    const QCommandLineOption embeddedOnlyOption(QStringLiteral("embedded-only"),
                                                QStringLiteral("Skip the clicks through dudodu-server."));
    const QCommandLineOption rttOption(
        QStringLiteral("rtt-ms"), QStringLiteral("Round-trip times of a latency proxy to click through."),
        QStringLiteral("MS,MS,..."), QStringLiteral("20"));
    parser.addOptions({clicksOption, expansionsOption, embeddedOnlyOption, rttOption});
    parser.process(app);
    // The value is raised to at least 1, so an unreadable or zero count (toInt gives 0) still
    // makes one click.
    const int clicks = std::max(1, parser.value(clicksOption).toInt());

    TScopedScriptedDialogs dialogs; // a message box must never wait for a click here
    QTemporaryDir temp;
    // The demo database is copied into the temporary folder's work directory. Every window and
    // engine here uses only the copy, which goes away with temp.
    const QString folder =
        bench::copyDatabase(bench::demoFolder(temp), temp.filePath(QStringLiteral("work")));
    // The largest department supplies the semester for the clicks and the offering for the
    // expansions.
    const bench::Department d = bench::largestDepartment(folder);
    const Node node = largestNode(folder);
    std::printf("largest node %s (%s) of %d: %d subjects; %d clicks each\n", qPrintable(node.depyrCode),
                qPrintable(node.department), node.year, node.subjects, clicks);
    std::printf("%-14s %6s %10s %6s %9s %7s %7s\n", "connection", "rows", "statements", "waits", "median",
                "fastest", "slowest");
    // The lambda runs once per connection the helper opens. Each connection gets its own logged-in
    // window and a row of figures.
    bench::forEachConnection(folder, parser.isSet(embeddedOnlyOption), parser.value(rttOption),
                             [&](const char* label, std::unique_ptr<TConnection> connection) {
                                 print(label, clickLargest(std::move(connection), node, d.semester, clicks));
                             });

    QList<double> times;
    // Runs are numbered from 1, and at least one always happens, so median and first/last have
    // values. Each run number gives prepareSource a new offering code.
    for (int run = 1; run <= std::max(1, parser.value(expansionsOption).toInt()); ++run)
        times << expandOnce(folder, d, run, dialogs);
    std::sort(times.begin(), times.end());
    std::printf(
        "expanding %s's first offering (2 rooms x 3 slots) into 3 sections, embedded: median %.1f ms, "
        "fastest %.1f, slowest %.1f (%lld runs)\n",
        qPrintable(d.code), median(times), times.first(), times.last(), qint64(times.size()));
    return 0;
}
