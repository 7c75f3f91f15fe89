/*
 * Drives AskBox, ShowMessage, ShowException and the save-file request through
 * TScopedScriptedDialogs. It replaces the dialogs for its scope, answers from a queue of scripted
 * replies and records every message and request shown. A table test maps AskBox style words,
 * matched without regard to case, to the buttons and icon displayed and the word returned. Other
 * tests check the answer queue, answers the box did not offer, nested scopes and how exceptions
 * are shown.
 */
#include "base/Errors.h"
#include "base/ScriptedDialogs.h"
#include "common/Helpers.h"

#include <gtest/gtest.h>

namespace dudodu {
namespace {

using B = TMsgButton;
using I = TMsgIcon;

// One AskBox call: the style string passed, the buttons and icon expected on the shown message,
// and the word AskBox must return.
struct AskCase {
    QString style;
    QList<TMsgButton> buttons;
    TMsgIcon icon;
    QString answer; // scripted; empty = the default button
    QString result;
};

TEST(AskBoxTest, StyleWordsChooseButtonsIconAndAnswer) {
    // Words that name no button, such as STOP or a lone CANCEL, fall back to a single OK; OK
    // combined with YES gives Yes and No, and X with ? picks the warning icon.
    const AskCase cases[] = {
        {"YES|NO", {B::Yes, B::No}, I::None, "NO", "NO"},
        {"YES|NO", {B::Yes, B::No}, I::None, "YES", "YES"},
        {"yes|no|?", {B::Yes, B::No}, I::Question, "", "YES"},
        {"OK", {B::Ok}, I::None, "", "OK"},
        {"STOP", {B::Ok}, I::None, "", "OK"},
        {"", {B::Ok}, I::None, "", "OK"},
        {"OK|CANCEL", {B::Ok, B::Cancel}, I::None, "CANCEL", "CANCEL"},
        {"CANCEL", {B::Ok}, I::None, "", "OK"},
        {"YES|NO|CANCEL", {B::Yes, B::No, B::Cancel}, I::None, "CANCEL", "CANCEL"},
        {"OK|YES|NO|CANCEL", {B::Yes, B::No}, I::None, "NO", "NO"},
        {"OK|YES", {B::Yes, B::No}, I::None, "", "YES"},
        {"OK|X", {B::Ok}, I::Stop, "", "OK"},
        {"OK|HAND", {B::Ok}, I::Stop, "", "OK"},
        {"OK|!", {B::Ok}, I::Information, "", "OK"},
        {"OK|#", {B::Ok}, I::Information, "", "OK"},
        {"YES|NO|?|X", {B::Yes, B::No}, I::Warning, "", "YES"}, // 0x20 + 0x10 is the exclamation icon
    };
    for (const AskCase& c : cases) {
        SCOPED_TRACE(c.style.toStdString() + " answered " + c.answer.toStdString());
        TScopedScriptedDialogs dialogs;
        // With nothing queued the box returns its default button, which in these rows is the first
        // one offered.
        if (!c.answer.isEmpty()) dialogs->setNextAnswer(c.answer);
        EXPECT_EQ(AskBox(c.style, QStringLiteral("您確定要中斷連線 ?"), QStringLiteral("確認")), c.result);
        ASSERT_EQ(dialogs->shown().size(), 1);
        const TMessage& shown = dialogs->last().message;
        EXPECT_EQ(shown.buttons, c.buttons);
        EXPECT_EQ(shown.icon, c.icon);
        EXPECT_EQ(shown.text, QStringLiteral("您確定要中斷連線 ?"));
        EXPECT_EQ(shown.caption, QStringLiteral("確認"));
        // Every scripted answer in the table is on its box, so none may be recorded as a problem.
        EXPECT_TRUE(dialogs->problems().isEmpty());
    }
}

TEST(ScriptedDialogsTest, AnswersInOrderAndReportsAnswersNotOffered) {
    TScopedScriptedDialogs dialogs;
    dialogs->setNextAnswer("no");
    dialogs->setNextAnswer("CANCEL");
    // Queued answers are used in order and matched without regard to case: "no" yields NO.
    EXPECT_EQ(AskBox("YES|NO", "first", "c"), "NO");
    EXPECT_EQ(AskBox("OK", "second", "c"), "OK"); // CANCEL is not on an OK box
    // The unoffered CANCEL is still consumed and logged as one problem, while the box falls back
    // to its default.
    EXPECT_EQ(dialogs->problems().size(), 1);
    EXPECT_EQ(dialogs->pendingAnswers(), 0);

    dialogs->setNextFileName(QStringLiteral("/tmp/IM___98_1.htm"));
    EXPECT_EQ(Dialogs().saveFileName({"save", "IM___98_1.htm", "HTM (*.htm *.html)"}),
              QStringLiteral("/tmp/IM___98_1.htm"));
    EXPECT_EQ(Dialogs().saveFileName({"save", "x.htm", ""}), QString()); // nothing scripted: cancelled
    // Both save requests are recorded, the cancelled one included.
    EXPECT_EQ(dialogs->saveRequests().size(), 2);
}

TEST(ScriptedDialogsTest, TheScopeRestoresThePreviousDialogs) {
    TScopedScriptedDialogs outer;
    // Nothing shown yet: last() is a stand-in that says so, for a test to fail on, not a crash.
    EXPECT_EQ(outer->last().message.text, QStringLiteral("(no message was shown)"));
    {
        // The inner scope takes over the dialogs and hands back the outer ones when it ends, so
        // the inner message never reaches outer.
        TScopedScriptedDialogs inner;
        ShowMessage(QStringLiteral("inner"));
        EXPECT_EQ(inner->shown().size(), 1);
    }
    ShowMessage(QStringLiteral("outer"));
    ASSERT_EQ(outer->shown().size(), 1);
    EXPECT_EQ(outer->last().message.text, QStringLiteral("outer"));
}

TEST(ShowExceptionTest, ShowsTheErrorTextWithAStopIcon) {
    TScopedScriptedDialogs dialogs;
    // A TDBError and a plain std::exception both show their own text; the first is also checked
    // for the stop icon.
    ShowException(TDBError(QStringLiteral("無法新增開課資料: [SUBJ] 重複")));
    ShowException(std::runtime_error("plain failure"));
    ASSERT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(dialogs->shown()[0].message.text, QStringLiteral("無法新增開課資料: [SUBJ] 重複"));
    EXPECT_EQ(dialogs->shown()[0].message.icon, TMsgIcon::Stop);
    EXPECT_EQ(dialogs->shown()[1].message.text, QStringLiteral("plain failure"));
}

} // namespace
} // namespace dudodu
