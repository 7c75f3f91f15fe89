/*
 * Presents the dialog seam's messages, save-file prompts, URL opening and program starts through
 * Qt. Seam buttons and icons are mapped onto QMessageBox values, and the pressed Qt button is
 * mapped back to the seam button. Message text is shown as plain text with its line breaks
 * normalised. Each dialog is parented to the window active at the time of the call.
 */
#include "common/Dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>

namespace dudodu {

namespace {

// Any value outside the four handled buttons falls back to Ok.
QMessageBox::StandardButton standardButton(TMsgButton button) {
    switch (button) {
    case TMsgButton::Ok:
        return QMessageBox::Ok;
    case TMsgButton::Cancel:
        return QMessageBox::Cancel;
    case TMsgButton::Yes:
        return QMessageBox::Yes;
    case TMsgButton::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// None and any unhandled value both end as NoIcon.
QMessageBox::Icon messageIcon(TMsgIcon icon) {
    switch (icon) {
    case TMsgIcon::None:
        break;
    case TMsgIcon::Stop:
        return QMessageBox::Critical;
    case TMsgIcon::Question:
        return QMessageBox::Question;
    case TMsgIcon::Warning:
        return QMessageBox::Warning;
    case TMsgIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Messages are written with Windows line ends, some as "\n\r"; show each break once.
QString displayText(QString text) {
    // "\r\n" is replaced first so that a pair becomes one break; the stray '\r' of a "\n\r" pair
    // is then removed, so "a\n\rb" becomes "a\nb".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.remove(QLatin1Char('\r'));
    return text;
}

} // namespace

TMsgButton TQtDialogs::message(const TMessage& message) {
    QMessageBox box(messageIcon(message.icon), message.caption, displayText(message.text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    // Plain text keeps markup-like characters in a message from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    for (TMsgButton button : message.buttons)
        box.addButton(standardButton(button));
    // The first button listed is the default one, answered by Enter.
    if (!message.buttons.isEmpty()) box.setDefaultButton(standardButton(message.buttons.first()));
    const auto pressed = QMessageBox::StandardButton(box.exec());
    for (TMsgButton button : message.buttons) {
        if (standardButton(button) == pressed) return button;
    }
    // Closed without a button: the box's escape answer.
    if (message.buttons.contains(TMsgButton::Cancel)) return TMsgButton::Cancel;
    if (message.buttons.contains(TMsgButton::No)) return TMsgButton::No;
    // With neither Cancel nor No, the answer is the first button listed, or Ok when the list is
    // empty.
    return message.buttons.value(0, TMsgButton::Ok);
}

QString TQtDialogs::saveFileName(const TSaveRequest& request) {
    QFileDialog::Options options;
    // Qt asks before overwriting by default, so only the opposite request needs a flag.
    if (!request.confirmOverwrite) options |= QFileDialog::DontConfirmOverwrite;
    // Qt returns an empty string when the user cancels.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), request.caption, request.fileName,
                                        request.filter, nullptr, options);
}

void TQtDialogs::openUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

void TQtDialogs::startProgram(const QString& program, const QStringList& arguments) {
    // The program runs independently of this process and does not end with it.
    QProcess::startDetached(program, arguments);
}

} // namespace dudodu
