// The editor's whole save of a new offering through the real main window: bbADDNEW, the controls
// filled (two teachers, three rooms of three slots each), btSaveEdit with its checks, the room
// checks' statements, the questions answered by scripted dialogs, the insert batch with an 18-week
// window of rentals and the new grid row - on the embedded connection and through dudodu-server over
// loopback TLS (the server a child process).
//
//   bench_save [--saves 20] [--embedded-only] [--department-account]
//
// With --department-account the department's own account saves instead of the office, held to the
// rows of its department (editing opened on the copy).
//
// Prints the time per save (median, fastest, slowest), the statements it sent and the questions it
// asked. Runs on a copy of the demo database in $DUDODU_BENCH_DB, or of one made at scale 1, in its
// largest department.
#include "BenchDemo.h"
#include "BenchLogin.h"
#include "BenchWrites.h"
#include "ServerHarness.h"
#include "app/LoginForm.h"
#include "base/ScriptedDialogs.h"
#include "common/Helpers.h"
#include "db/DataModule.h"
#include "db/EmbeddedConnection.h"
#include "db/RecordingConnection.h"
#include "db/TlsConnection.h"
#include "forms/main/CourseEditor.h"
#include "forms/main/CourseGrid.h"
#include "forms/main/KursplanForm.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cstdio>

using namespace dudodu;

namespace {

struct Figures {
    double median = 0, fastest = 0, slowest = 0;
    int statements = 0, questions = 0;
};

template <typename T> T* Control(const QWidget& window, const char* name) {
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    if (!control) qFatal("no control %s", name);
    return control;
}

// Offering i on the blank editor, in rooms[0..2] with three slots each.
void Fill(TfrmKURSPLAN& main, int i, const QList<int>& rooms) {
    TCourseEditor& e = main.Editor();
    Control<QLineEdit>(e, "edSUBJECT_ID")->setText(QStringLiteral("BEN_%1A").arg(i, 4, 10, QLatin1Char('0')));
    Control<QLineEdit>(e, "edS_NAME")->setText(QStringLiteral("效能測試課程"));
    Control<QLineEdit>(e, "edE_NAME")->setText(QStringLiteral("Benchmark course"));
    Control<QLineEdit>(e, "edCREDIT")->setText(QStringLiteral("3"));
    Control<QLineEdit>(e, "edHOUR")->setText(QStringLiteral("3"));
    Control<QLineEdit>(e, "edLAB")->setText(QStringLiteral("0"));
    QComboBox* level = Control<QComboBox>(e, "cbWORK_PLACE");
    level->setCurrentIndex(level->findText(QStringLiteral("學二")));
    Control<QComboBox>(e, "cbCLASSTYPE")->setCurrentIndex(0);
    Control<QComboBox>(e, "cbCrsDepyr_code")->setCurrentIndex(0);
    Control<QComboBox>(e, "cbTerm_id")->setCurrentIndex(0);
    Control<QRadioButton>(e, "rbEval")->setChecked(true);
    Control<QComboBox>(e, "cbSALARYID")->setCurrentIndex(0);
    Control<QComboBox>(e, "cbEVALID")->setCurrentIndex(1);
    e.SetTeacherLines({QStringLiteral("1001=甲"), QStringLiteral("1002=乙")});
    const QStringList times[3] = {{"1=3", "1=4", "1=5"}, {"3=2", "3=3", "3=4"}, {"5=1", "5=2", "5=3"}};
    RoomChoice chosen = e.roomChoice();
    for (int k = 0; k < 3; ++k) {
        TCLASSROOMList& list = chosen.lists[k];
        list.clear();
        list.FRoomIdNo = rooms.at(k);
        list.FRoomName = QStringLiteral("R%1").arg(rooms.at(k));
        list.FLocation = 1;
        list.append(times[k]);
    }
    e.applyRoomChoice(chosen);
}

Figures measure(std::unique_ptr<TConnection> connection, const bench::Department& d, int saves, int first,
                const QList<int>& rooms, TScopedScriptedDialogs& dialogs, const QString& account) {
    auto counting = std::make_unique<TRecordingConnection>(std::move(connection));
    TRecordingConnection* counter = counting.get();
    TDM dm(std::move(counting));
    TfrmKURSPLAN main(dm);
    TfrmLOGIN login(dm);
    bench::LogInOnConnect(main, login, account);
    main.resize(1280, 800);
    main.show();
    main.btCONNECTClick();
    if (!dm.DBCON().isActive()) qFatal("%s login refused", qPrintable(account));
    QComboBox* departments = Control<QComboBox>(main, "cbLoginDepID");
    for (int i = 0; i < departments->count(); ++i)
        if (ComboItemCode(departments, i) == d.code) departments->setCurrentIndex(i);
    Control<QLineEdit>(main, "edSYEAR")->setText(QString::number(d.year));
    Control<QLineEdit>(main, "edSEME")->setText(QString::number(d.semester));
    Control<QLineEdit>(main, "edcrsyear")->setText(QString::number(d.year));
    main.cbLoginDepIDChange();
    main.btCONNECTClick(); // the second press loads the department with the editor's lists
    if (main.CourseGrid().RowCount() < 2) qFatal("load refused");
    dialogs->clear();

    QList<double> times;
    Figures figures;
    for (int i = 0; i < saves; ++i) {
        main.Editor().bbADDNEWClick();
        Fill(main, first + i, rooms);
        const qsizetype before = counter->batches().size();
        const qsizetype asked = dialogs->shown().size();
        const int rows = main.CourseGrid().RowCount();
        QElapsedTimer clock;
        clock.start();
        main.Editor().btSaveEditClick();
        QApplication::processEvents(); // the new row is drawn before the save counts as done
        times << double(clock.nsecsElapsed()) / 1e6;
        if (main.CourseGrid().RowCount() != rows + 1)
            qFatal("not saved: %s",
                   dialogs->shown().isEmpty() ? "" : qPrintable(dialogs->last().message.text));
        figures.statements = int(counter->batches().size() - before);
        figures.questions = int(dialogs->shown().size() - asked);
    }
    std::sort(times.begin(), times.end());
    figures.median = times[times.size() / 2];
    figures.fastest = times.first();
    figures.slowest = times.last();
    return figures;
}

void print(const char* where, const Figures& f) {
    std::printf("%-14s %8.1f %8.1f %8.1f %11d %10d\n", where, f.median, f.fastest, f.slowest, f.statements,
                f.questions);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption savesOption(QStringLiteral("saves"), QStringLiteral("Saves per connection."),
                                         QStringLiteral("N"), QStringLiteral("20"));
    const QCommandLineOption embeddedOnlyOption(QStringLiteral("embedded-only"),
                                                QStringLiteral("Skip the saves through dudodu-server."));
    const QCommandLineOption departmentOption(QStringLiteral("department-account"),
                                              QStringLiteral("Save as the department's own account."));
    parser.addOptions({savesOption, embeddedOnlyOption, departmentOption});
    parser.process(app);
    const int saves = std::max(1, parser.value(savesOption).toInt());

    TScopedScriptedDialogs dialogs; // questions get their default answer; nothing waits for a click
    QTemporaryDir temp;
    const QString folder =
        bench::copyDatabase(bench::demoFolder(temp), temp.filePath(QStringLiteral("work")));
    const bench::Department d = bench::largestDepartment(folder);
    const QList<int> rooms = bench::PrepareWrites(folder, d.year, d.semester);
    const QString account = parser.isSet(departmentOption) ? d.code : QStringLiteral("office");
    if (account != QLatin1String("office")) bench::OpenEditing(folder);
    std::unique_ptr<bench::ServerHarness> server;
    if (!parser.isSet(embeddedOnlyOption)) {
        bench::ServerHarness::Options options;
        options.database = folder;
        server = std::make_unique<bench::ServerHarness>(options);
    }

    std::printf(
        "save of a new offering in %s %d-%d as %s, 3 rooms x 3 slots, 18-week window; %d saves each\n",
        qPrintable(d.code), d.year, d.semester, qPrintable(account), saves);
    std::printf("%-14s %8s %8s %8s %11s %10s\n", "", "median", "fastest", "slowest", "statements",
                "questions");
    try {
        print("embedded ms",
              measure(std::make_unique<TEmbeddedConnection>(folder), d, saves, 0, rooms, dialogs, account));
        if (server)
            print("loopback ms", measure(std::make_unique<TTlsConnection>(QStringLiteral("127.0.0.1"),
                                                                          server->port, server->certificate),
                                         d, saves, 1000, rooms, dialogs, account));
    } catch (const std::exception& error) {
        // Ends normally, so that the server child is stopped.
        std::fprintf(stderr, "save refused: %s\n", error.what());
        return 1;
    }
    return 0;
}
