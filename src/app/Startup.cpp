/*
 * Runs the client from start to exit. It parses the command line and chooses the connection from
 * options and settings. It creates the demo database behind a progress dialog when needed, checks
 * an embedded folder, opens the connection and builds the windows around one TDM. CreateWindows
 * wires the main window's callbacks to the other windows through raw pointers into the TWindows it
 * returns, so that object must outlive the event loop. With --screenshot, one window is pictured
 * after half a second and the program quits.
 */
#include "app/Startup.h"

#include "app/Application.h"
#include "app/ConnectionChoice.h"
#include "app/Settings.h"
#include "common/Helpers.h"

#include <QCommandLineParser>
#include <QDir>
#include <QLabel>
#include <QProgressDialog>
#include <QSettings>
#include <QTimer>
#include <cstdio>

namespace dudodu {

namespace {

int startFailed(const QString& text) {
    std::fprintf(stderr, "dudodu: %s\n", qPrintable(text));
    // Each start failure goes both to standard error and to a message box, and the caller exits
    // with 1.
    MsgBox(text, QStringLiteral("dudodu"), {TMsgButton::Ok}, TMsgIcon::Stop);
    return 1;
}

bool createDemoWithProgress(const QString& folder, QString* error) {
    QProgressDialog dialog;
    dialog.setWindowTitle(QStringLiteral("dudodu"));
    // Without a cancel button, the creation cannot be stopped from the dialog.
    dialog.setCancelButton(nullptr);
    // Fractions map in thousandths. The callback caps the value at 999 (1.0 gives 1000, capped to
    // 999), so the dialog does not close itself on reaching the maximum while creation still runs.
    dialog.setRange(0, 1000);
    // Shown at once instead of after Qt's usual delay.
    dialog.setMinimumDuration(0);
    dialog.setMinimumWidth(480);
    const QString heading = QStringLiteral("正在建立示範資料庫 (creating the demo database)\n%1\n\n")
                                .arg(QDir::toNativeSeparators(folder));
    dialog.setLabelText(heading);
    dialog.show();
    return EnsureDemoDatabase(
        folder,
        [&](double fraction, const QString& text) {
            dialog.setLabelText(heading + text);
            dialog.setValue(qBound(0, int(fraction * 1000), 999));
            // Runs pending events so the dialog repaints while the creation works on this thread.
            QCoreApplication::processEvents();
        },
        error);
}

} // namespace

std::unique_ptr<TWindows> CreateWindows(std::unique_ptr<TConnection> connection) {
    auto windows = std::make_unique<TWindows>();
    // The TDM is made first because every form below is built on it.
    windows->DM = std::make_unique<TDM>(std::move(connection));
    windows->frmKURSPLAN = std::make_unique<TfrmKURSPLAN>(*windows->DM);
    windows->frmLOGIN = std::make_unique<TfrmLOGIN>(*windows->DM);
    // The main window runs the login modally and takes its result, which also resets the login for
    // the next time.
    windows->frmKURSPLAN->showLogin = [login = windows->frmLOGIN.get()] {
        login->exec();
        return login->takeResult();
    };
    windows->frmCLASSROOM = std::make_unique<TfrmCLASSROOM>(*windows->DM);
    windows->frmTeacher = std::make_unique<TfrmTeacher>(*windows->DM);
    windows->frmRULE = std::make_unique<TfrmRULE>(*windows->DM);
    windows->frmRULE->SetMainWindow(windows->frmKURSPLAN.get());
    windows->frmKURSPLAN->onShowRuleView = [rule = windows->frmRULE.get()] { rule->ShowEmbedded(); };
    windows->frmINSPECTION = std::make_unique<TfrmINSPECTION>(*windows->DM, *windows->frmKURSPLAN);
    windows->frmKURSPLAN->onOpenInspection = [inspection = windows->frmINSPECTION.get()] {
        inspection->Open();
    };
    // The update window made here is used below only for the screenshot; the login builds its own
    // when it offers an update.
    windows->f_update_prog = std::make_unique<Tf_update_prog>();
    windows->frmBelong = std::make_unique<TfrmBelong>(*windows->DM);
    windows->frmCrs = std::make_unique<TfrmCrs>(*windows->DM);
    windows->Formfeatures = std::make_unique<TFormfeatures>(*windows->DM);
    // The callback holds the TWindows pointer, so every picker it reaches must still exist
    // whenever the main window asks for one.
    windows->frmKURSPLAN->onOpenPicker = [w = windows.get()](TfrmKURSPLAN::TPicker kind) {
        // The room and teacher pickers are modal; the editor takes their choice when they close.
        if (kind == TfrmKURSPLAN::TPicker::ClassRoom) {
            w->frmCLASSROOM->Execute(w->frmKURSPLAN->Editor());
            return;
        }
        if (kind == TfrmKURSPLAN::TPicker::Teacher) {
            w->frmTeacher->Execute(w->frmKURSPLAN->Editor());
            return;
        }
        // The unit and featured-course pickers are not modal and stay loaded between showings.
        TCourseEditor& editor = w->frmKURSPLAN->Editor();
        if (kind == TfrmKURSPLAN::TPicker::Belong) w->frmBelong->Open(editor);
        if (kind == TfrmKURSPLAN::TPicker::SyllabusUnit) w->frmCrs->Open(editor);
        if (kind == TfrmKURSPLAN::TPicker::Features) w->Formfeatures->Open(editor);
    };
    return windows;
}

int RunClient(TApplication& app) {
    app.InstallQtTranslations(); // Qt's own buttons and menus in Traditional Chinese too
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("dudodu - department course-offering client"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption serverOption(
        QStringLiteral("server"), QStringLiteral("Where the data is: embedded:DIR or tls://HOST:PORT."),
        QStringLiteral("setting"));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"), QStringLiteral("Save a picture of the main window to FILE and quit."),
        QStringLiteral("FILE"));
    const QCommandLineOption screenshotOfOption(
        QStringLiteral("screenshot-of"),
        QStringLiteral("With --screenshot: picture this window (frmLOGIN or f_update_prog) instead."),
        QStringLiteral("WINDOW"));
    const QCommandLineOption updateUrlOption(
        QStringLiteral("update-url"),
        QStringLiteral(
            "Where the updater is published (an address ending in \"/\"); else the \"%1\" setting.")
            .arg(QLatin1String(settings::kUpdateUrl.key)),
        QStringLiteral("URL"));
    const QCommandLineOption reportSiteOption(
        QStringLiteral("report-site"),
        QStringLiteral("The web report site (scheme and host) the report buttons open; else the \"%1\" "
                       "setting; with neither, the reports are built here.")
            .arg(QLatin1String(settings::kReportSite.key)),
        QStringLiteral("URL"));
    parser.addOption(serverOption);
    parser.addOption(reportSiteOption);
    parser.addOption(screenshotOption);
    parser.addOption(screenshotOfOption);
    parser.addOption(updateUrlOption);
    // process() prints and exits by itself for --help, --version and unknown options.
    parser.process(app);

    const auto store = OpenClientSettings();
    const QSettings& settings = *store;
    QString error;
    // An empty or missing --server value falls through to the setting and then to the demo folder.
    const auto choice = ChooseConnection(parser.value(serverOption), settings, DefaultDemoFolder(), &error);
    if (!choice) return startFailed(error);
    if (choice->demo && !createDemoWithProgress(choice->setting.folder, &error))
        return startFailed(QStringLiteral("The demo database could not be created: ") + error);
    // Only an embedded folder, including a demo folder just created, is checked before connecting.
    if (choice->setting.kind == TConnectionSetting::Kind::Embedded &&
        !CheckDatabaseFolder(choice->setting.folder, &error))
        return startFailed(error);
    auto connection = createConnection(choice->setting, &error);
    if (!connection) return startFailed(error);

    // Each busy period of the connection shows the wait cursor. The indicator is cleared after the
    // event loop ends, while the windows still exist.
    TConnection::setBusyIndicator([](bool busy) {
        if (busy)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    });
    const auto windows = CreateWindows(std::move(connection));
    // A given option wins over the setting, even when its value is empty.
    windows->frmLOGIN->setUpdateBaseUrl(parser.isSet(updateUrlOption)
                                            ? parser.value(updateUrlOption)
                                            : ReadSetting(settings, settings::kUpdateUrl));
    // Trimmed like the setting, so an option of blanks leaves reportSite empty.
    windows->frmKURSPLAN->reportSite = parser.isSet(reportSiteOption)
                                           ? parser.value(reportSiteOption).trimmed()
                                           : ReadSetting(settings, settings::kReportSite);
    windows->frmKURSPLAN->show();

    if (parser.isSet(screenshotOption)) {
        const QString file = parser.value(screenshotOption);
        QWidget* target = windows->frmKURSPLAN.get();
        const QString of = parser.value(screenshotOfOption);
        // Any other name, when given, ends the start with an error.
        if (of == QLatin1String("frmLOGIN")) {
            target = windows->frmLOGIN.get();
        } else if (of == QLatin1String("f_update_prog")) {
            // With an empty address and server version, the update window is pictured with only
            // the client's version.
            windows->f_update_prog->setUpdate(QString(), TConnection::applicationVersion(), QString());
            target = windows->f_update_prog.get();
        } else if (!of.isEmpty()) {
            return startFailed(QStringLiteral("No window named %1").arg(of));
        }
        if (target != windows->frmKURSPLAN.get()) target->show(); // not modal: the picture is all
        // Half a second lets the shown window lay out and paint before grab. file and app are
        // captured by reference and stay alive because exec runs inside this function.
        QTimer::singleShot(500, &app, [&, target] {
            if (!target->grab().save(file))
                std::fprintf(stderr, "dudodu: cannot write %s\n", qPrintable(file));
            // The program exits with 0 whether or not the picture was written.
            app.exit(0);
        });
    }
    const int code = app.exec();
    // No busy callback reaches the cursor once the event loop has ended.
    TConnection::setBusyIndicator({});
    return code;
}

} // namespace dudodu
