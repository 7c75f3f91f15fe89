// Small pieces the inspection tabs share: a year/semester pair with its labels, a row of controls.
#pragma once

#include "common/Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace dudodu::inspection {

// A row of the given widgets, left aligned; nullptr stands for stretch.
inline QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets) {
        if (widget)
            row->addWidget(widget);
        else
            row->addStretch(1);
    }
    row->addStretch(1);
    return row;
}

inline QLabel* Caption(QWidget* parent, const QString& text) {
    return new QLabel(text, parent);
}

// A year or semester edit, narrow.
inline QLineEdit* SemesterEdit(QWidget* parent, const char* name, int width) {
    QLineEdit* edit = MakeEdit(parent, name, 4);
    edit->setFixedWidth(width);
    return edit;
}

} // namespace dudodu::inspection
