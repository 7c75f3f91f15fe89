// The application object: shows every error that ends an event handler in the default error display
// (the dialog seam) instead of letting it unwind through Qt, and speaks Traditional Chinese in Qt's
// own texts (standard buttons, context menus) as in the program's.
#pragma once

#include <QApplication>

class QTranslator;

namespace dudodu {

class TApplication : public QApplication {
  public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;
    bool notify(QObject* receiver, QEvent* event) override;

    // Loads Qt's zh_TW catalogue (Debian qt6-translations-l10n) once; false, with a note on standard
    // error, when it is not installed (Qt's texts then stay English).
    bool InstallQtTranslations();

  private:
    QTranslator* m_qtTranslator = nullptr; // owned through the Qt parent
};

} // namespace dudodu
