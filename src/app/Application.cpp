/*
 * Sets the application's name and version from the connection class and installs the Qt dialogs as
 * the error display. It loads Qt's own Traditional Chinese catalogue once, on request. Any
 * standard exception that escapes an event handler is shown instead of leaving Qt's event loop.
 */
#include "app/Application.h"

#include "common/Dialogs.h"
#include "common/Helpers.h"
#include "db/Connection.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

namespace dudodu {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(TConnection::applicationName());
    setApplicationVersion(TConnection::applicationVersion());
    // The dialog seam is set before any window exists, so messages shown during start already go
    // through the Qt dialogs.
    SetDialogs(std::make_unique<TQtDialogs>());
}

TApplication::~TApplication() = default;

bool TApplication::InstallQtTranslations() {
    // A later call keeps the translator loaded by the first one and loads nothing more.
    if (m_qtTranslator) return true;
    auto* translator = new QTranslator(this);
    // qtbase holds the texts of the widgets the program uses (message box buttons, line edit menus).
    const QLocale taiwan(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
    if (!translator->load(taiwan, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        std::fprintf(stderr, "dudodu: Qt's zh_TW translations are not installed (qt6-translations-l10n); "
                             "Qt's own texts stay English.\n");
        // A translator that failed to load is deleted at once and m_qtTranslator stays null, so a
        // later call tries again.
        delete translator;
        return false;
    }
    installTranslator(translator);
    m_qtTranslator = translator;
    return true;
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
    }
    // Reached only after an exception was shown; the event then counts as not handled.
    return false;
}

} // namespace dudodu
