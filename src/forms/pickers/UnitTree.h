// The department-year tree both tree pickers (TfrmBelong, TfrmCrs) build from their year query: one
// node per unit, each owning its TNodedata. The rows come ordered by level, parent, kind order and
// unit order; the first row is the only root, every later row goes under the node of its parent.
#pragma once

#include "common/NodeData.h"

#include <QString>
#include <QTreeWidgetItem>
#include <memory>

class QTreeWidget;

namespace dudodu {

class TQueryDataSet;

// Frees a node's unit and counts the units alive, so that tests see every reload free the last.
struct TUnitDataDeleter {
    void operator()(TNodedata* unit) const;
};
using TUnitDataPtr = std::unique_ptr<TNodedata, TUnitDataDeleter>;

// A tree node with the unit it owns; the unit goes with the node.
class TUnitNode : public QTreeWidgetItem {
  public:
    TUnitNode(const QString& label, TUnitDataPtr unit);

    const TNodedata* Data() const { return m_unit.get(); }
    void FreeData() { m_unit.reset(); }

  private:
    TUnitDataPtr m_unit;
};

// The unit of a node; nullptr for none (or one already freed).
const TNodedata* UnitOf(const QTreeWidgetItem* item);
// How many units the tree nodes of the program hold at this moment.
int LiveUnitCount();

// Frees the unit of every node, from the last node to the first, then empties the tree.
void ClearUnitNodes(QTreeWidget* tree);
// The first node in tree order (depth first, as shown when all are expanded) whose unit has the
// depyr_id parentId; nullptr when none has.
QTreeWidgetItem* FindUnitParent(QTreeWidget* tree, int parentId);

// Runs sql on query (the year query of a tree picker) and builds the tree from its rows. A failing
// statement raises the gateway's error and leaves the tree as it was. syllabusUnits: each unit also
// takes its depyr_code as its syllabus-unit code (TfrmCrs). No rows leave the tree empty.
void LoadUnitTree(QTreeWidget* tree, TQueryDataSet& query, const QString& sql, bool syllabusUnits);

// The tree control of both pickers: indent 19, no header, one selected node at a time.
QTreeWidget* MakeUnitTree(QWidget* parent);

} // namespace dudodu
