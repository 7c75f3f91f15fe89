/*
 * Answers each message from a queue of answer words and each save dialog from a queue of file
 * names. Everything shown or requested is appended to lists a test reads afterwards.
 * TScopedScriptedDialogs installs one for a scope.
 */
#include "base/ScriptedDialogs.h"

namespace dudodu {

void TScriptedDialogs::clear() {
    m_answers.clear();
    m_fileNames.clear();
    m_shown.clear();
    m_saveRequests.clear();
    m_urls.clear();
    m_programs.clear();
    m_problems.clear();
}

const TScriptedDialogs::Shown& TScriptedDialogs::last() const {
    static const Shown none{{QStringLiteral("(no message was shown)"),
                             QStringLiteral("(no message was shown)"),
                             {},
                             TMsgIcon::None},
                            TMsgButton::Ok};
    return m_shown.isEmpty() ? none : m_shown.last();
}

TMsgButton TScriptedDialogs::message(const TMessage& message) {
    TMsgButton answer = message.buttons.value(0, TMsgButton::Ok);
    if (!m_answers.isEmpty()) {
        // An answer is used up by the next message even when it matches none of its buttons; the
        // mismatch goes into problems and the default button answers.
        const QString word = m_answers.dequeue();
        bool offered = false;
        for (TMsgButton button : message.buttons) {
            if (AnswerWord(button) == word) {
                answer = button;
                offered = true;
            }
        }
        if (!offered)
            m_problems.append(QStringLiteral("answer %1 not offered by \"%2\"").arg(word, message.text));
    }
    m_shown.append({message, answer});
    return answer;
}

QString TScriptedDialogs::saveFileName(const TSaveRequest& request) {
    // Recorded even when no file is queued; the empty name then stands for cancel.
    m_saveRequests.append(request);
    return m_fileNames.isEmpty() ? QString() : m_fileNames.dequeue();
}

void TScriptedDialogs::startProgram(const QString& program, const QStringList& arguments) {
    m_programs.append(QStringList{program} + arguments);
}

TScopedScriptedDialogs::TScopedScriptedDialogs() {
    auto dialogs = std::make_unique<TScriptedDialogs>();
    // The raw pointer is taken before ownership moves to the installation.
    m_dialogs = dialogs.get();
    m_previous = SetDialogs(std::move(dialogs));
}

TScopedScriptedDialogs::~TScopedScriptedDialogs() {
    SetDialogs(std::move(m_previous));
}

} // namespace dudodu
