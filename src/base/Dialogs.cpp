/*
 * Keeps the one installed TDialogs in a function-level static. Dialogs() fills it with a logging
 * fallback on first use, and SetDialogs swaps it out. All the message helpers end in
 * Dialogs().message, so whichever implementation is installed at the time answers them.
 */
#include "base/Dialogs.h"

#include "base/Text.h"

#include <QCoreApplication>
#include <QDebug>

namespace dudodu {

namespace {

// Stands in until the program installs its dialogs: nothing may block or crash for want of them.
class TNoDialogs : public TDialogs {
  public:
    TMsgButton message(const TMessage& message) override {
        qWarning().noquote() << "message without dialogs:" << message.caption << message.text;
        // Answers with the first offered button, or Ok when the list is empty, so model code
        // asking a question gets its default answer.
        return message.buttons.value(0, TMsgButton::Ok);
    }
    QString saveFileName(const TSaveRequest&) override { return {}; }
    void openUrl(const QUrl& url) override { qWarning() << "no dialogs to open" << url; }
    void startProgram(const QString& program, const QStringList&) override {
        qWarning() << "no dialogs to start" << program;
    }
};

// A function-level static is built on first use, so a call made during another file's static
// set-up still finds it.
std::unique_ptr<TDialogs>& installed() {
    static std::unique_ptr<TDialogs> dialogs;
    return dialogs;
}

} // namespace

TDialogs& Dialogs() {
    auto& dialogs = installed();
    if (!dialogs) dialogs = std::make_unique<TNoDialogs>();
    return *dialogs;
}

std::unique_ptr<TDialogs> SetDialogs(std::unique_ptr<TDialogs> dialogs) {
    // The previous one may be null if nothing was installed and Dialogs() never ran; installing
    // null makes the next Dialogs() call create the fallback again.
    std::swap(installed(), dialogs);
    return dialogs;
}

QString AnswerWord(TMsgButton button) {
    switch (button) {
    case TMsgButton::Ok:
        return QStringLiteral("OK");
    case TMsgButton::Cancel:
        return QStringLiteral("CANCEL");
    case TMsgButton::Yes:
        return QStringLiteral("YES");
    case TMsgButton::No:
        return QStringLiteral("NO");
    }
    // Reached only by values outside the enumeration.
    return QStringLiteral("OK");
}

QString AskBox(const QString& style, const QString& text, const QString& caption) {
    const QString words = style.toUpper();
    const bool ok = words.contains(QLatin1String("OK"));
    const bool cancel = words.contains(QLatin1String("CANCEL"));
    const bool yes = words.contains(QLatin1String("YES"));

    // The style values of a Windows message box add up: OK+Cancel = 1, Yes+No = 4, Yes+No+Cancel = 3.
    int buttonStyle = 0;
    if (ok && cancel) buttonStyle += 1;
    // "OK,CANCEL" gives 1, "YES,NO" gives 4 and "YES,NO,CANCEL" gives 3. "OK,CANCEL,YES" sums 1+3
    // to 4 and shows Yes/No, and "CANCEL" alone stays 0 and shows only Ok.
    if (yes) buttonStyle += cancel ? 3 : 4;
    QList<TMsgButton> buttons;
    switch (buttonStyle) {
    case 1:
        buttons = {TMsgButton::Ok, TMsgButton::Cancel};
        break;
    case 3:
        buttons = {TMsgButton::Yes, TMsgButton::No, TMsgButton::Cancel};
        break;
    case 4:
        buttons = {TMsgButton::Yes, TMsgButton::No};
        break;
    default:
        buttons = {TMsgButton::Ok};
        break;
    }

    // Icon values add up as well: stop 0x10, question 0x20, exclamation 0x30, information 0x40.
    int iconStyle = 0;
    if (words.contains(QLatin1Char('?'))) iconStyle += 0x20;
    if (words.contains(QLatin1Char('X'))) iconStyle += 0x10;
    if (words.contains(QLatin1String("HAND"))) iconStyle += 0x10;
    if (words.contains(QLatin1Char('!'))) iconStyle += 0x40;
    if (words.contains(QLatin1Char('#'))) iconStyle += 0x40;
    TMsgIcon icon = TMsgIcon::None;
    // Markers that sum to an unlisted value, such as ? with ! giving 0x60, show no icon.
    switch (iconStyle) {
    case 0x10:
        icon = TMsgIcon::Stop;
        break;
    case 0x20:
        icon = TMsgIcon::Question;
        break;
    case 0x30:
        icon = TMsgIcon::Warning;
        break;
    case 0x40:
        icon = TMsgIcon::Information;
        break;
    default:
        break;
    }
    return AnswerWord(MsgBox(text, caption, buttons, icon));
}

TMsgButton MsgBox(const QString& text, const QString& caption, QList<TMsgButton> buttons, TMsgIcon icon) {
    return Dialogs().message({text, caption, std::move(buttons), icon});
}

void ShowMessage(const QString& text) {
    MsgBox(text, QCoreApplication::applicationName());
}

void ShowException(const std::exception& error) {
    MsgBox(ErrorText(error), QCoreApplication::applicationName(), {TMsgButton::Ok}, TMsgIcon::Stop);
}

} // namespace dudodu
