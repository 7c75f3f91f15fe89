#include "app/PlaceholderWindows.h"

namespace dudodu {

namespace {

// Names the window and keeps it from holding the program open: only the main window's close ends it.
void setUp(QWidget* window, const char* name, const QString& caption, QSize size = {480, 360}) {
    window->setObjectName(QLatin1String(name));
    window->setWindowTitle(caption);
    window->resize(size);
    window->setAttribute(Qt::WA_QuitOnClose, false);
}

} // namespace

TfrmINSPECTION::TfrmINSPECTION(QWidget* parent) : QWidget(parent) {
    setUp(this, "frmINSPECTION", QStringLiteral("科目檢核"));
}

} // namespace dudodu
