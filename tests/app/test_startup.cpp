/*
 * Tests start-up. ChooseConnection picks the connection from the command line, then from the
 * stored settings, then from a demo folder. CreateWindows builds the data module and each window
 * once, with its caption, and only the main window ends the program when closed. Each of the three
 * maintenance buttons opens its own picker. An exception thrown out of an event handler ends as
 * one message with the Stop icon, instead of leaving sendEvent.
 */
#include "app/Settings.h"
#include "common/FindControl.h"
#include "db/FakeConnection.h"

#include "app/ConnectionChoice.h"
#include "app/Startup.h"
#include "base/Errors.h"
#include "base/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

// Each case shows one step of the order. Empty command line and settings fall back to the demo
// folder as an embedded database with demo set. A stored server gives a Tls setting. An embedded
// command line overrides the configured settings.
TEST(ConnectionChoiceTest, CommandLineThenSettingsThenTheDemoDatabase) {
    QTemporaryDir dir;
    QSettings empty(dir.filePath("empty.ini"), QSettings::IniFormat);
    QSettings configured(dir.filePath("configured.ini"), QSettings::IniFormat);
    configured.setValue(QLatin1String(settings::kServer.key), QStringLiteral("tls://db.example.edu:8443"));
    const QString demo = dir.filePath("demo");

    struct Case {
        const char* name;
        QString commandLine;
        const QSettings* settings;
        bool demo;
        TConnectionSetting::Kind kind;
        QString where;
    };
    const Case cases[] = {
        {"nothing set", "", &empty, true, TConnectionSetting::Kind::Embedded, demo},
        {"settings", "", &configured, false, TConnectionSetting::Kind::Tls, "db.example.edu"},
        {"command line wins", "embedded:" + dir.filePath("other"), &configured, false,
         TConnectionSetting::Kind::Embedded, dir.filePath("other")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const auto choice = ChooseConnection(c.commandLine, *c.settings, demo, &error);
        ASSERT_TRUE(choice) << error.toStdString();
        EXPECT_EQ(choice->demo, c.demo);
        EXPECT_EQ(choice->setting.kind, c.kind);
        // A Tls case is compared by host and the embedded cases by folder, because each kind keeps
        // its place in a different field.
        EXPECT_EQ(c.kind == TConnectionSetting::Kind::Tls ? choice->setting.host : choice->setting.folder,
                  c.where);
    }

    QString error;
    // A command line of an unknown kind yields no choice, and the reason is written into error.
    EXPECT_FALSE(ChooseConnection(QStringLiteral("ftp://x"), empty, demo, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(StartupTest, CreatesTheDataModuleAndEveryWindowOnce) {
    const auto windows = CreateWindows(std::make_unique<test::TFakeConnection>());
    ASSERT_TRUE(windows->DM);
    // The main window must use the data module that the windows object owns, compared by address
    // rather than by value.
    EXPECT_EQ(&windows->frmKURSPLAN->DM(), windows->DM.get());
    const std::pair<QWidget*, QString> captions[] = {
        {windows->frmLOGIN.get(), "dudodu Login to:fake"}, {windows->frmCLASSROOM.get(), "上課教室維護"},
        {windows->frmTeacher.get(), "教師基本資料維護"},   {windows->frmRULE.get(), "課規"},
        {windows->frmINSPECTION.get(), "科目檢核"},        {windows->f_update_prog.get(), "檔案更新"},
        {windows->frmBelong.get(), "支援開課系所"},        {windows->frmCrs.get(), "課綱連結對應單位"},
        {windows->Formfeatures.get(), "特色課程"},
    };
    for (const auto& [window, caption] : captions) {
        ASSERT_TRUE(window);
        EXPECT_EQ(window->windowTitle(), caption);
        // Only the main window's close ends the program.
        EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose)) << caption.toStdString();
    }
    // The main window is the only one checked to keep WA_QuitOnClose, so closing a picker or
    // editor leaves the program running.
    EXPECT_TRUE(windows->frmKURSPLAN->testAttribute(Qt::WA_QuitOnClose));
}

TEST(StartupTest, EachMaintainButtonOpensItsPicker) {
    const auto windows = CreateWindows(std::make_unique<test::TFakeConnection>());
    TfrmKURSPLAN& main = *windows->frmKURSPLAN;
    const std::pair<QPushButton*, QDialog*> pickers[] = {
        {test::Find<QPushButton>(main, "bbBelong"), windows->frmBelong.get()},
        {test::Find<QPushButton>(main, "BitBtn2"), windows->frmCrs.get()},
        {test::Find<QPushButton>(main, "BitBtn3"), windows->Formfeatures.get()}};
    for (const auto& [button, picker] : pickers) {
        EXPECT_EQ(button->text(), QStringLiteral("維護"));
        // The button is enabled first because QAbstractButton::click does nothing on a disabled
        // button.
        button->setEnabled(true);
        button->click();
        EXPECT_TRUE(picker->isVisible()) << picker->windowTitle().toStdString();
        // After each click, every other picker must still be hidden, so each button opens only its
        // own picker.
        for (const auto& other : pickers) {
            if (other.second != picker) {
                EXPECT_FALSE(other.second->isVisible()) << other.second->windowTitle().toStdString();
            }
        }
        // The picker is closed before the next round, so the next round's check that the others
        // are hidden starts from all closed.
        picker->close();
    }
}

// A widget whose handler fails the way handlers of the windows do.
class FailingWidget : public QWidget {
  protected:
    // Only QEvent::User throws, with a database error's message; every other event goes to QWidget
    // so the widget still works normally.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw TDBError(QStringLiteral("無法刪除開課資料: locked"));
        return QWidget::event(event);
    }
};

TEST(StartupTest, AnErrorEndingAHandlerReachesTheDefaultErrorDisplay) {
    TScopedScriptedDialogs dialogs;
    FailingWidget widget;
    QEvent event(QEvent::User);
    // No exception reaches the sender. It must instead appear exactly once as a message, with its
    // text unchanged and the Stop icon.
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&widget, &event));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->last().message.text, QStringLiteral("無法刪除開課資料: locked"));
    EXPECT_EQ(dialogs->last().message.icon, TMsgIcon::Stop);
}

} // namespace
} // namespace dudodu
