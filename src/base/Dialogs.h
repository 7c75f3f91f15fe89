// The one door through which the program talks to the user outside its windows: message boxes and
// questions, save dialogs, opening an address in the browser and starting a program. The client
// installs Qt's dialogs (common/Dialogs.h) at start-up; tests install a scripted implementation
// (ScriptedDialogs.h) so nothing blocks. No widgets here, so the model can ask its questions too.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <exception>
#include <memory>

namespace dudodu {

enum class TMsgButton { Ok, Cancel, Yes, No };
enum class TMsgIcon { None, Stop, Question, Warning, Information };

struct TMessage {
    QString text;
    QString caption;
    QList<TMsgButton> buttons{TMsgButton::Ok}; // in the order shown; the first is the default
    TMsgIcon icon = TMsgIcon::None;
};

struct TSaveRequest {
    QString caption;
    QString fileName; // suggested name or path
    QString filter;   // Qt form, e.g. "HTM (*.htm *.html)"
    bool confirmOverwrite = true;
};

class TDialogs {
  public:
    virtual ~TDialogs() = default;
    // Shows a message and returns the button pressed.
    virtual TMsgButton message(const TMessage& message) = 0;
    // The chosen file, or empty text when the user cancelled.
    virtual QString saveFileName(const TSaveRequest& request) = 0;
    // Hands an address to the browser; the outcome is not checked.
    virtual void openUrl(const QUrl& url) = 0;
    virtual void startProgram(const QString& program, const QStringList& arguments) = 0;
};

// The application's dialogs. Until an implementation is installed, messages are only logged and
// answered with their default (first) button, save dialogs are cancelled.
TDialogs& Dialogs();
// Installs an implementation and returns the one it replaces.
std::unique_ptr<TDialogs> SetDialogs(std::unique_ptr<TDialogs> dialogs);

// The word a button answers with: "OK", "CANCEL", "YES" or "NO".
QString AnswerWord(TMsgButton button);

// A message box built from style words (any case, found as substrings): buttons from "OK",
// "CANCEL", "YES"; icons "?" question, "X" or "HAND" stop, "!" or "#" information. Returns the answer
// word: "OK", "YES", "NO" or "CANCEL".
QString AskBox(const QString& style, const QString& text, const QString& caption);
// A message box with the given buttons; returns the one pressed.
TMsgButton MsgBox(const QString& text, const QString& caption, QList<TMsgButton> buttons = {TMsgButton::Ok},
                  TMsgIcon icon = TMsgIcon::None);
// A plain message under the application's title.
void ShowMessage(const QString& text);
// The default display of an error that ended a handler.
void ShowException(const std::exception& error);

} // namespace dudodu
