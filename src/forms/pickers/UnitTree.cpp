/*
 * Builds and clears the department-year tree of the two pickers. LoadUnitTree first reads every
 * row of the year query into TUnitRow records, and only then clears the old nodes and places each
 * row under the node whose depyr_id equals its parent column. Each TUnitNode owns its TNodedata
 * through TUnitDataPtr. NewUnit raises g_liveUnits and the deleter lowers it, so LiveUnitCount
 * tells how many units the nodes still hold. ClearUnitNodes frees the units before the widget
 * deletes its items.
 */
#include "forms/pickers/UnitTree.h"

#include "common/Widgets.h"
#include "db/DataSet.h"
#include "model/StringList.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <vector>

namespace dudodu {

namespace {

// Units made by NewUnit and not yet freed by TUnitDataDeleter; LiveUnitCount reads it.
int g_liveUnits = 0;

// One row of the year query, read before the old tree goes.
struct TUnitRow {
    TUnitDataPtr unit;
    // Both names are kept beside the unit, because the label is chosen only when the row is
    // placed: the first row takes depName1 whatever its class.
    QString depName1;
    QString depAbbrev;
};

QString Text(const TQueryDataSet& query, const char* field) {
    return query.fieldByName(QLatin1String(field)).asString();
}

int Number(const TQueryDataSet& query, const char* field) {
    return query.fieldByName(QLatin1String(field)).asInteger();
}

// Units must be made here for the count to balance, since the deleter lowers it for every unit it
// frees.
TUnitDataPtr NewUnit() {
    ++g_liveUnits;
    return TUnitDataPtr(new TNodedata);
}

// Units of the evening and in-service classes and the "00" classes show their abbreviation.
bool ShowsAbbreviation(const QString& s1Class) {
    // Exact matches only: "WS" shows dep_abbrev, while "W" or "ws" shows dep_name1.
    return s1Class == QLatin1String("WS") || s1Class == QLatin1String("TA") || s1Class == QLatin1String("00");
}

} // namespace

void TUnitDataDeleter::operator()(TNodedata* unit) const {
    --g_liveUnits;
    delete unit;
}

TUnitNode::TUnitNode(const QString& label, TUnitDataPtr unit)
    : QTreeWidgetItem(QStringList{label}), m_unit(std::move(unit)) {}

// dynamic_cast gives nullptr for an item that is not a TUnitNode, and Data gives nullptr after
// FreeData.
const TNodedata* UnitOf(const QTreeWidgetItem* item) {
    const auto* node = dynamic_cast<const TUnitNode*>(item);
    return node ? node->Data() : nullptr;
}

int LiveUnitCount() {
    return g_liveUnits;
}

// All items are gathered in depth-first order before any is touched, then freed from last to
// first, so children lose their units before their parents do; clear() then deletes items that
// hold no units.
void ClearUnitNodes(QTreeWidget* tree) {
    std::vector<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        nodes.push_back(*it);
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
        if (auto* unitNode = dynamic_cast<TUnitNode*>(*node)) unitNode->FreeData();
    tree->clear();
}

// A linear depth-first scan where the first match wins when two units share a depyr_id; nodes
// whose unit was freed are passed over.
QTreeWidgetItem* FindUnitParent(QTreeWidget* tree, int parentId) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const TNodedata* unit = UnitOf(*it);
        if (unit && unit->depyr_id == parentId) return *it;
    }
    return nullptr;
}

void LoadUnitTree(QTreeWidget* tree, TQueryDataSet& query, const QString& sql, bool syllabusUnits) {
    // Rows are read in full before ClearUnitNodes. A failing statement therefore leaves the old
    // tree in place, and the units already made are freed with the vector.
    std::vector<TUnitRow> rows;
    ForEachRow(&query, sql, [&](const TQueryDataSet& row) {
        TUnitRow unitRow{NewUnit(), Text(row, "dep_name1"), Text(row, "dep_abbrev")};
        TNodedata& unit = *unitRow.unit;
        unit.year = Number(row, "year");
        unit.depyr_id = Number(row, "depyr_id1");
        unit.parent = Number(row, "parent");
        unit.location = Number(row, "location");
        unit.s1_class = Text(row, "s1_class");
        unit.dep_level = Number(row, "dep_level");
        unit.d_type = Text(row, "d_type");
        unit.depyr_code = Text(row, "depyr_code");
        unit.dep_code = Text(row, "dep_code");
        // Without syllabusUnits, crs_depyr_code keeps the value TNodedata starts with.
        if (syllabusUnits) unit.crs_depyr_code = unit.depyr_code;
        rows.push_back(std::move(unitRow));
    });

    ClearUnitNodes(tree);
    bool first = true;
    for (TUnitRow& row : rows) {
        const TNodedata& unit = *row.unit;
        if (first) {
            // The first row is the root, whatever its parent and class.
            first = false;
            tree->addTopLevelItem(new TUnitNode(row.depName1, std::move(row.unit)));
            continue;
        }
        const QString label = ShowsAbbreviation(unit.s1_class) ? row.depAbbrev : row.depName1;
        const bool appended = unit.d_type == QLatin1String("C") || unit.d_type == QLatin1String("D");
        // Only nodes placed so far are searched, so a row whose parent comes later in the rows (or
        // is missing) goes to the top level. Example: root id 1, then A(C), B(D), X(E), all with
        // parent 1, gives the children X, A, B.
        QTreeWidgetItem* parent = FindUnitParent(tree, unit.parent);
        auto* node = new TUnitNode(label, std::move(row.unit));
        // Colleges and departments keep the query order; every other kind is put first, so that
        // such siblings show in the reverse of the query order.
        if (parent && appended)
            parent->addChild(node);
        else if (parent)
            parent->insertChild(0, node);
        else if (appended)
            tree->addTopLevelItem(node);
        else
            tree->insertTopLevelItem(0, node);
    }
    // The item at top-level index 0 is the root, unless an orphan of a kind other than C or D was
    // inserted ahead of it.
    if (QTreeWidgetItem* firstNode = tree->topLevelItem(0)) firstNode->setExpanded(true);
}

QTreeWidget* MakeUnitTree(QWidget* parent) {
    auto* tree = Named(new QTreeWidget(parent), "tr");
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    tree->setIndentation(19);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    return tree;
}

} // namespace dudodu
