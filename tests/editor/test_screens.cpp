// Pictures of the editor at 1024x768 for a person to look at: set DUDODU_EDITOR_SHOTS to a folder
// and run under a display (Xvfb); skipped otherwise.
#include "EditorRig.h"
#include "base/ScriptedDialogs.h"

#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

TEST(EditorScreens, OfficeAndDepartmentAt1024x768) {
    const QString folder = qEnvironmentVariable("DUDODU_EDITOR_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "DUDODU_EDITOR_SHOTS not set";
    TScopedScriptedDialogs dialogs;
    for (const char* account : {"office", "CS__"}) {
        test::EditorRig rig(QString::fromLatin1(account), QStringLiteral("讀寫"));
        ASSERT_EDITOR_RIG(rig);
        rig.main->show();
        rig.main->resize(1024, 768);
        const auto shoot = [&](const QString& name) {
            QTest::qWait(150);
            rig.main->grab().save(QDir(folder).filePath(QString::fromLatin1(account) + '_' + name + ".png"));
        };
        for (const char* code : {"CS__1004A", "CS__3002A", "CS__5006A"}) {
            ASSERT_TRUE(rig.open(QString::fromLatin1(code)));
            shoot(QString::fromLatin1(code));
        }
        if (rig.main->LoginState().FIsCurriculumOffice) {
            rig.editor().bbADDNEWClick();
            shoot(QStringLiteral("blank"));
        }
    }
}

} // namespace
} // namespace dudodu
