// The classroom picker on the busiest room of the largest demo department: showing it for an
// offering whose first list holds that room (campus, buildings, rooms, slots and the taken-slot tint)
// and choosing another room of the building (its taken slots read again).
//
//   bench_pickers [--runs 20]
//
// Prints, for each of the two steps on the embedded connection, the statements sent and the time
// (median, fastest, slowest). Uses the demo database in $DUDODU_BENCH_DB (only read), or creates one
// at scale 1.
#include "BenchDemo.h"
#include "BenchLogin.h"
#include "app/LoginForm.h"
#include "base/ScriptedDialogs.h"
#include "db/DataModule.h"
#include "db/EmbeddedConnection.h"
#include "db/RecordingConnection.h"
#include "forms/main/KursplanForm.h"
#include "forms/pickers/ClassRoomPicker.h"
#include "model/OfferingRecord.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>

using namespace dudodu;

namespace {

// Runs the SQL on the engine and returns the first row of its first result. An error, no result
// set or an empty one ends the program with the error and the SQL, so callers may index the row
// without checks.
QVariantList firstRow(engine::Engine& engine, const QString& sql) {
    const engine::BatchResult r = engine.execute(sql);
    if (!r.ok() || r.results.isEmpty() || r.results[0].rows.isEmpty())
        qFatal("no row: %s\n%s", qPrintable(r.error), qPrintable(sql));
    return r.results[0].rows[0];
}

// One measured step over all runs. `statements` is overwritten each run, so the printed count is
// the last run's.
struct Step {
    QList<double> times;
    int statements = 0;
    // Sorts the times in place and takes element size/2 as the median: with 20 runs that is index
    // 10. It needs at least one time, which `runs >= 1` in `main` gives.
    void print(const char* what) {
        std::sort(times.begin(), times.end());
        std::printf("%-34s %3d statements   median %7.2f ms   fastest %7.2f ms   slowest %7.2f ms\n", what,
                    statements, times[times.size() / 2], times.first(), times.last());
    }
};

} // namespace

int main(int argc, char** argv) {
    // Set before `QApplication` is built, because the platform is chosen at construction. The
    // offscreen platform lets the forms be shown without a display, and a platform already set in
    // the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Showings measured."),
                                        QStringLiteral("n"), QStringLiteral("20"));
    parser.addOption(runsOption);
    parser.process(app);
    // A value of zero or one that does not parse (`toInt` gives 0) still yields one run, so
    // `Step::print` always has a median.
    const int runs = std::max(1, parser.value(runsOption).toInt());

    QTemporaryDir temp;
    const QString folder = bench::demoFolder(temp);
    QString error;
    auto engine = engine::Engine::open(folder, &error);
    if (!engine) qFatal("open %s: %s", qPrintable(folder), qPrintable(error));
    const bench::Department d = bench::largestDepartment(*engine);
    // The filter uses the alias `s` for SEMESUBJECT and is spliced into each query below.
    const QString semester = QStringLiteral("s.YEAR=%1 and s.SEMESTER=%2").arg(d.year).arg(d.semester);
    // The department's busiest room, one of its offerings there, and another room of that building.
    const QVariantList busiest = firstRow(
        *engine, QStringLiteral("select top 1 c.room_id_no, count(*) from VELM_DBASE..SEMECLASSROOM c join "
                                "VELM_DBASE..SEMESUBJECT s on c.SUBJECT_GROUP=s.SUBJECT_GROUP where "
                                "s.DEPARTMENT='%1' and %2 and c.room_id_no>0 group by c.room_id_no order by "
                                "count(*) desc")
                     .arg(d.code, semester));
    // Room id of the first row, the room with the most slot rows of the department's offerings
    // this semester.
    const int room = busiest[0].toInt();
    // The offering with the lowest SUBJECT_GROUP that uses that room, with the room's name and
    // location from the room master.
    const QVariantList holder =
        firstRow(*engine, QStringLiteral(
                              "select top 1 s.SUBJECT_GROUP, r.room_name, r.location from "
                              "VELM_DBASE..SEMECLASSROOM c join VELM_DBASE..SEMESUBJECT s on "
                              "c.SUBJECT_GROUP=s.SUBJECT_GROUP join GADEP..RMR_Room_master r on "
                              "r.room_id_no=c.room_id_no where s.DEPARTMENT='%1' and %2 and c.room_id_no=%3 "
                              "order by s.SUBJECT_GROUP")
                              .arg(d.code, semester)
                              .arg(room));
    const int group = holder[0].toInt();
    // That offering's slots in the room become "weekday=classno" items, for example weekday 3 and
    // class 6 give "3=6". A failed query yields no rows through `value(0)`, so the list stays
    // empty.
    const engine::BatchResult slotRows =
        engine->execute(QStringLiteral("select weekday, classno from VELM_DBASE..SEMECLASSROOM where "
                                       "SUBJECT_GROUP=%1 and room_id_no=%2 order by weekday, classno")
                            .arg(group)
                            .arg(room));
    QStringList slotItems;
    for (const QVariantList& row : slotRows.results.value(0).rows)
        slotItems << row[0].toString() + u'=' + row[1].toString();
    // Counts slot rows in that room over every department's offerings this semester; it is used
    // only for the printed header.
    const int roomsInSemester =
        firstRow(*engine, QStringLiteral("select count(*) from VELM_DBASE..SEMECLASSROOM c "
                                         "join VELM_DBASE..SEMESUBJECT s on "
                                         "c.SUBJECT_GROUP=s.SUBJECT_GROUP where %1 and "
                                         "c.room_id_no=%2")
                              .arg(semester)
                              .arg(room))[0]
            .toInt();
    // The direct engine is released before the measured connection opens the same folder.
    engine.reset();
    std::printf("department %s %d-%d, %d offerings; room %d (%s) holds %d slot rows this semester, %d of "
                "offering group %d\n",
                qPrintable(d.code), d.year, d.semester, d.offerings, room, qPrintable(holder[1].toString()),
                roomsInSemester, int(slotItems.size()), group);

    TScopedScriptedDialogs dialogs;
    // The recording connection wraps the embedded one. `counter` keeps a raw pointer after
    // ownership moves into `dm`, and is valid while `dm` lives.
    auto counting = std::make_unique<TRecordingConnection>(std::make_unique<TEmbeddedConnection>(folder));
    TRecordingConnection* counter = counting.get();
    TDM dm(std::move(counting));
    TfrmKURSPLAN main(dm);
    TfrmLOGIN login(dm);
    bench::LogInAsOfficeOnConnect(main, login);
    main.btCONNECTClick();
    if (!dm.DBCON().isActive()) qFatal("office login refused");
    // Clearing here leaves only messages raised by the measured steps for the check at the end.
    dialogs->clear(); // the connect phase's notice
    main.findChild<QLineEdit*>(QStringLiteral("edSYEAR"))->setText(QString::number(d.year));
    main.findChild<QLineEdit*>(QStringLiteral("edSEME"))->setText(QString::number(d.semester));
    TCourseEditor& editor = main.Editor();
    editor.FinishLoad();
    // The offering carries only its group and department. The editor takes ownership of it.
    auto offering = std::make_unique<TRULE_SUBJECT>(TRULE_SUBJECT::FromDatabase);
    offering->FSubjectGroup = group;
    offering->FDepartment = d.code;
    editor.SetCurrentSubject(std::move(offering));

    TfrmCLASSROOM picker(dm);
    QComboBox* rooms = picker.findChild<QComboBox*>(QStringLiteral("cbCLASSROOM"));
    Step open, choose;
    for (int i = 0; i < runs; ++i) {
        // The first list is rebuilt each run, so every showing starts from the busiest room and
        // its slots, whatever the previous run left in the editor.
        RoomChoice stored = editor.roomChoice();
        TCLASSROOMList& list = stored.lists[0];
        list.FRoomIdNo = room;
        list.FRoomName = holder[1].toString();
        list.FLocation = holder[2].toInt();
        // Cleared before appending, so slots never pile up across runs.
        list.clear();
        list.append(slotItems);
        editor.applyRoomChoice(stored);

        // Only batches sent after this count are charged to the step.
        qsizetype before = counter->batches().size();
        QElapsedTimer clock;
        clock.start();
        picker.SetEditor(&editor);
        picker.show(); // runs FormShow
        // Events queued by the showing are handled inside the timed interval.
        QApplication::processEvents();
        open.times << double(clock.nsecsElapsed()) / 1e6;
        open.statements = int(counter->batches().size() - before);
        // The showing must have selected the stored room, or the measurement would not be of the
        // busiest room.
        if (rooms->currentText() != list.FRoomName) qFatal("room not selected");

        // Index 0 moves to 1 and any other index moves to 0, so the choice always differs from the
        // selected room. This assumes the combo holds at least two rooms.
        const int other = rooms->currentIndex() == 0 ? 1 : 0;
        before = counter->batches().size();
        clock.restart();
        rooms->setCurrentIndex(other);
        // The change handler is called directly as part of the timed step.
        picker.cbCLASSROOMChange();
        QApplication::processEvents();
        choose.times << double(clock.nsecsElapsed()) / 1e6;
        choose.statements = int(counter->batches().size() - before);
        if (picker.choice().lists[0].FRoomIdNo == room) qFatal("room not changed");
        picker.bbRETURNClick();
    }
    // A message box shown during any run fails the benchmark.
    if (!dialogs->shown().isEmpty())
        qFatal("unexpected message: %s", qPrintable(dialogs->last().message.text));
    open.print("open on the busiest room");
    choose.print("choose another room");
    return 0;
}
