// Small factories for the controls of the windows: each control gets its described name as its
// objectName, so that tests and screenshots find it; and the wrapper that connects a handler so that
// an error ending it is shown through the dialog seam.
#pragma once

#include "base/Dialogs.h"
#include "model/OfferingView.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <exception>
#include <utility>

namespace dudodu {

template <typename Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

inline QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, bool enabled = true,
                               bool visible = true) {
    auto* button = Named(new QPushButton(caption, parent), name);
    button->setEnabled(enabled);
    button->setVisible(visible);
    return button;
}

inline QFrame* MakePanel(QWidget* parent, const char* name) {
    auto* panel = Named(new QFrame(parent), name);
    panel->setFrameShape(QFrame::StyledPanel);
    return panel;
}

inline QLineEdit* MakeEdit(QWidget* parent, const char* name, int maxLength = 0) {
    auto* edit = Named(new QLineEdit(parent), name);
    if (maxLength > 0) edit->setMaxLength(maxLength);
    return edit;
}

// A read-only edit box shows the window colour behind its text, as the platform shows a box that
// cannot be typed in; an editable one the usual base colour.
inline void SetReadOnlyLook(QLineEdit* edit, bool readOnly) {
    edit->setReadOnly(readOnly);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base,
                     QGuiApplication::palette().color(readOnly ? QPalette::Window : QPalette::Base));
    edit->setPalette(palette);
}

// Runs a handler; an error that ends it is shown in the default error display instead of unwinding
// through Qt's event loop.
template <typename Handler> void RunGuarded(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

// A slot for connect(): the handler run through RunGuarded, with whatever the signal passes dropped.
template <typename Handler> auto Guarded(Handler handler) {
    return [handler = std::move(handler)](auto&&...) { RunGuarded(handler); };
}

// A list box seen from the model: it shows the lines it is given.
// The lines of a list box, first to last.
inline QStringList ListBoxLines(const QListWidget* box) {
    QStringList lines;
    for (int i = 0; i < box->count(); ++i)
        lines << box->item(i)->text();
    return lines;
}

class TListBoxLines : public TLinesView {
  public:
    explicit TListBoxLines(QListWidget* box) : m_box(box) {}
    void ShowLines(const QStringList& lines) override {
        m_box->clear();
        m_box->addItems(lines);
    }
    QListWidget* box() const { return m_box; }

  private:
    QListWidget* m_box; // not owned
};

} // namespace dudodu
