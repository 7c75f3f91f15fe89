// The picker rig with the two department-year tree pickers and the featured-course picker wired to
// the editor's buttons bbBelong, BitBtn2 and BitBtn3 the way start-up wires them (shown, not modal).
#pragma once

#include "PickerRig.h"
#include "forms/pickers/FeaturesPicker.h"
#include "forms/pickers/TreePickers.h"
#include "forms/pickers/UnitTree.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace dudodu::test {

class TreeRig : public PickerRig {
  public:
    explicit TreeRig(const QString& fixtureSql = {}) : PickerRig(QStringLiteral("office"), fixtureSql) {
        if (!window.problem.isEmpty()) return;
        belong = std::make_unique<TfrmBelong>(*window.dm);
        crs = std::make_unique<TfrmCrs>(*window.dm);
        features = std::make_unique<TFormfeatures>(*window.dm);
        window.main->onOpenPicker = [this](TPicker kind) {
            if (kind == TPicker::Belong) belong->Open(editor());
            if (kind == TPicker::SyllabusUnit) crs->Open(editor());
            if (kind == TPicker::Features) features->Open(editor());
        };
    }
    ~TreeRig() {
        // The pickers go before the main window whose editor they point to.
        features.reset();
        crs.reset();
        belong.reset();
    }

    // Presses one of the editor's buttons as the user does.
    void press(const char* button) const {
        auto* control = Find<QPushButton>(*window.main, button);
        control->setEnabled(true);
        control->click();
    }

    std::unique_ptr<TfrmBelong> belong;
    std::unique_ptr<TfrmCrs> crs;
    std::unique_ptr<TFormfeatures> features;
};

inline QTreeWidget* Tree(const QWidget& picker) {
    return Find<QTreeWidget>(picker, "tr");
}

inline int NodeCount(const QTreeWidget* tree) {
    int count = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        ++count;
    return count;
}

// The tree as text: one line per node in tree order, indented by two blanks per level.
inline QStringList Outline(const QTreeWidget* tree) {
    QStringList lines;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
        int depth = 0;
        for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            ++depth;
        lines << QString(depth * 2, QLatin1Char(' ')) + (*it)->text(0);
    }
    return lines;
}

// The first node in tree order whose unit has the department-year code; nullptr when none has.
inline QTreeWidgetItem* NodeOfCode(const QTreeWidget* tree, const QString& depyrCode) {
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
        const TNodedata* unit = UnitOf(*it);
        if (unit && unit->depyr_code == depyrCode) return *it;
    }
    return nullptr;
}

// Makes a node the one the user selected.
inline void SelectNode(QTreeWidget* tree, QTreeWidgetItem* node) {
    tree->setCurrentItem(node);
    node->setSelected(true);
}

} // namespace dudodu::test
