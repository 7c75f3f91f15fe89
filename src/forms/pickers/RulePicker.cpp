/*
 * Shows the course rules of a year beside a tree of classes and groups, and passes a
 * double-clicked rule subject to the course editor. btYEARClick fills the tree for the year in
 * sp_years. trClick disables the tree, sends the node's statements ahead, then fills the new-rule
 * grid sg1new and the old-rule grid sg1 by department kind and node kind. Each filled grid row
 * owns a TRULE_SUBJECT record built from its rule row. sg1newDblClick copies that record, together
 * with the row's cells, into the editor and returns to the course view. m_main must be set for
 * most handlers to act; without it they return early.
 */
#include "forms/pickers/RulePicker.h"

#include "base/Dialogs.h"
#include "base/Errors.h"
#include "common/HtmlGrid.h"
#include "common/NodeData.h"
#include "common/Widgets.h"
#include "db/DataModule.h"
#include "db/ReadAhead.h"
#include "forms/main/CourseEditor.h"
#include "forms/main/CourseGrid.h"
#include "forms/main/KursplanForm.h"
#include "forms/pickers/UnitTree.h"
#include "model/OfferingRecord.h"
#include "model/RuleSql.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dudodu {

// One result row of a rule statement, read whole before the grid is touched.
struct TfrmRULE::TRuleRow {
    // Values are kept as text; callers look them up with lower-case names, and a missing field
    // reads as an empty string, or as 0 through Int.
    QHash<QString, QString> fields; // by lower-case field name

    QString operator[](const char* name) const { return fields.value(QLatin1String(name)); }
    // Non-numeric or missing text gives 0, since QString::toInt returns 0 on failure.
    int Int(const char* name) const { return fields.value(QLatin1String(name)).trimmed().toInt(); }
};

namespace {

const char* const kHeaders[] = {"科目代碼", "科目名稱", "英文科目名稱", "修別",    "學分數",
                                "級別",     "先修科目", "通識領域",     "課程分類"};
// Must match the length of kHeaders and kColumnWidths, which SetHeaders indexes up to this count.
constexpr int kHeaderCount = 9;

// Kinds of node that carry rules: bachelor, master, doctoral classes and study groups.
bool CarriesRules(const TNodedata& node) {
    return node.d_type == QLatin1String("B") || node.d_type == QLatin1String("M") ||
           node.d_type == QLatin1String("P") || node.d_type == QLatin1String("G");
}

// Segment k (from 1) of an old rule's CONTENT: the text between separators k-1 and k; empty when
// the k-th separator is missing.
QString ContentSegment(const QString& content, int k) {
    // Example: "甲[]3[]乙" splits into three parts; k=2 gives "3", while k=3 gives empty because
    // there is no third separator, even though a third part exists.
    const QStringList parts = content.split(QStringLiteral("[]"));
    if (parts.size() <= k) return {};
    return parts.at(k - 1).trimmed();
}

// Wide enough for a whole subject code and a two-line name.
const int kColumnWidths[] = {96, 150, 220, 56, 56, 64, 150, 110, 110};

void SetHeaders(THtmlGrid* grid) {
    // Bounded by ColCount, so a grid of 8 columns gets only the first eight headers and widths.
    for (int col = 0; col < std::min(grid->ColCount(), kHeaderCount); ++col) {
        grid->setCells(col, 0, QString::fromUtf8(kHeaders[col]));
        grid->setColWidths(col, kColumnWidths[col]);
    }
}

THtmlGrid* MakeRuleGrid(QWidget* parent, const char* name, bool wholeRows) {
    auto* grid = Named(new THtmlGrid(parent), name);
    // The old-rule grid keeps a ninth column that is read but not shown.
    grid->setColCount(kHeaderCount);
    grid->setFixedFirstColumn(true);
    grid->setSelectionBehavior(wholeRows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetHeaders(grid);
    return grid;
}

// The rows of a rule statement; a failing statement raises the gateway's error.
template <typename Row> QList<Row> ReadRows(TQueryDataSet& query, const QString& sql) {
    QList<Row> rows;
    ForEachRow(&query, sql, [&rows](const TQueryDataSet& q) {
        Row row;
        for (int i = 0; i < q.fieldCount(); ++i) {
            // Field names are lower-cased so TRuleRow lookups do not depend on the case the
            // database returns.
            const QString name = q.fieldNames().at(i).toLower();
            // Of two columns with one name the first counts.
            if (!row.fields.contains(name)) row.fields.insert(name, q.field(i).asString());
        }
        rows.append(row);
    });
    return rows;
}

} // namespace

TfrmRULE::TfrmRULE(TDM& dm, QWidget* parent) : QWidget(parent), m_dm(dm) {
    setObjectName(QStringLiteral("frmRULE"));
    setWindowTitle(QStringLiteral("課規"));
    resize(900, 600);
    setAttribute(Qt::WA_QuitOnClose, false);
    createControls();
}

// Rows with records are cleared before the tree's node data, while both widgets still exist.
TfrmRULE::~TfrmRULE() {
    ClearRuleGrid(sg1);
    ClearRuleGrid(sg1new);
    ClearUnitNodes(trView);
}

void TfrmRULE::createControls() {
    sp_years = Named(new QSpinBox(this), "sp_years");
    sp_years->setRange(0, 9999); // a year is digits only: it names a table
    // The default year stays until ShowEmbedded first takes the main window's year.
    sp_years->setValue(97);
    btYEAR = MakeButton(this, "btYEAR", QStringLiteral("年度查詢"));
    bbRETURN = MakeButton(this, "bbRETURN", QStringLiteral("回上一頁"));
    cbDEP_ID = Named(new QComboBox(this), "cbDEP_ID");
    // Hidden copy of the main window's department list; FormShow refills it and LoadProgramRules
    // reads its current code.
    cbDEP_ID->setVisible(false);
    trView = MakeUnitTree(this);
    pc = Named(new QTabWidget(this), "pc");
    tsNEWRULE = Named(new QWidget(pc), "tsNEWRULE");
    tsOLDRULE = Named(new QWidget(pc), "tsOLDRULE");
    sg1new = MakeRuleGrid(tsNEWRULE, "sg1new", true);
    sg1new->setColCount(8);
    sg1 = MakeRuleGrid(tsOLDRULE, "sg1", false);
    sg1->setColumnHidden(8, true);
    // Each tab holds only its grid, filling the tab edge to edge.
    for (auto [tab, grid] : {std::pair{tsNEWRULE, sg1new}, std::pair{tsOLDRULE, sg1}}) {
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(grid);
    }
    pc->addTab(tsNEWRULE, QStringLiteral("學程化課規"));
    pc->addTab(tsOLDRULE, QStringLiteral("課規"));
    pc->setCurrentWidget(tsNEWRULE);

    auto* top = new QHBoxLayout;
    top->addWidget(sp_years);
    top->addWidget(btYEAR);
    top->addStretch(1);
    top->addWidget(bbRETURN);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(trView);
    split->addWidget(pc);
    split->setStretchFactor(1, 1);
    split->setSizes({280, 720});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(split, 1);

    connect(btYEAR, &QPushButton::clicked, this, Guarded([this] { btYEARClick(); }));
    connect(bbRETURN, &QPushButton::clicked, this, Guarded([this] { bbRETURNClick(); }));
    connect(trView, &QTreeWidget::itemClicked, this, Guarded([this] { trClick(); }));
    connect(trView, &QTreeWidget::itemCollapsed, this, Guarded([this] { trCollapsing(); }));
    // Both grids go to the same handler, which uses the grid it is given to tell old rules from
    // new.
    for (THtmlGrid* grid : {sg1new, sg1})
        connect(grid, &THtmlGrid::cellDoubleClicked, this, Guarded([this, grid] { sg1newDblClick(grid); }));
}

void TfrmRULE::ShowEmbedded() {
    if (!m_main) return;
    // sp_yearsTag makes this first-time work happen once: take the main window's year if it is a
    // number, connect once if the main window has not, and load the tree. Later showings only swap
    // the view in and refresh the departments.
    if (sp_yearsTag == 0) {
        bool number = false;
        const int year = m_main->YearText().trimmed().toInt(&number);
        if (number) sp_years->setValue(year);
        sp_yearsTag = 1;
        if (m_main->btCONNECTTag == 0) {
            m_main->btCONNECTClick();
            m_main->btCONNECTTag = 1;
        }
        btYEARClick();
    }
    m_main->ShowRuleView(this);
    FormShow();
}

void TfrmRULE::FormShow() {
    if (!m_main) return;
    // The choice made before refilling is kept by its text; when that text is empty or gone, the
    // main window's current department is used.
    const QString kept = cbDEP_ID->currentText();
    const QComboBox* deps = m_main->DepartmentCombo();
    cbDEP_ID->clear();
    for (int i = 0; i < deps->count(); ++i)
        AddCodedItem(cbDEP_ID, deps->itemText(i), ComboItemCode(deps, i));
    int index = kept.isEmpty() ? -1 : cbDEP_ID->findText(kept);
    if (index < 0) index = deps->currentIndex();
    cbDEP_ID->setCurrentIndex(index);
}

void TfrmRULE::FormClose() {
    if (m_main) m_main->ShowCourseView();
}

void TfrmRULE::bbRETURNClick() {
    FormClose();
}

void TfrmRULE::btYEARClick() {
    // Recorded before the check, so a later pick carries whatever text the year box held at the
    // last query.
    m_ruleYearText = sp_years->text();
    bool number = false;
    const int year = m_ruleYearText.trimmed().toInt(&number);
    if (!number) {
        AskBox(QStringLiteral("STOP"), QStringLiteral("學年必須是數字 !"), QStringLiteral("錯誤"));
        return;
    }
    QString filter;
    if (m_main)
        filter = RuleTreeFilter(m_main->IsGCGroupDep(), m_main->LoginState().FIsCurriculumOffice,
                                m_main->IsTeacherEduDep(), m_main->LoginState().FEditableDeps,
                                m_main->CurrentDepCode());
    // The filter narrows the tree to what the login and the current department may see; without
    // m_main it stays empty.
    LoadUnitTree(trView, m_dm.query1(), RuleTreeSql(year, filter), false);
}

void TfrmRULE::trCollapsing() {
    trView->clearSelection();
}

const TNodedata* TfrmRULE::SelectedNode() const {
    const QTreeWidgetItem* item = trView->currentItem();
    // A current item that is not selected, for example after trCollapsing, counts as no node.
    return item && item->isSelected() ? UnitOf(item) : nullptr;
}

void TfrmRULE::SetTabShown(QWidget* tab, bool shown) {
    pc->setTabVisible(pc->indexOf(tab), shown);
}

// Builds the same statements, in the same order, as trClick's loads go on to run for this node, so
// they can be sent ahead; an empty list means trClick loads nothing.
QStringList TfrmRULE::NodeFirstReads(const TNodedata& node) const {
    if (!m_main || !CarriesRules(node)) return {};
    const QString dep = m_main->CurrentDepCode();
    const bool early = sp_years->value() < 102;
    QStringList reads;
    if (m_main->IsGCGroupDep()) {
        reads << GeneralEducationRulesSql(node.year, node.depyr_code);
        if (dep == QLatin1String("LB__")) reads << OldRulesSql(node.year, node.depyr_code);
    } else if (m_main->IsTeacherEduDep()) {
        reads << TeacherTrainingRulesSql(node.year, node.depyr_code);
        if (dep == QLatin1String("TH__") && early) reads << OldRulesSql(node.year, node.depyr_code);
    } else {
        if (early) reads << OldRulesSql(node.year, node.depyr_code);
        reads << ProgramRulesSql(node.year, node.depyr_code);
        if (node.d_type == QLatin1String("G")) reads << RuleParentKindSql(node.year, node.depyr_code);
    }
    return reads;
}

void TfrmRULE::trClick() {
    const TNodedata* selected = SelectedNode();
    if (!selected || !m_main) return;
    // The node is copied because the loads below may touch the tree and its items.
    const TNodedata node = *selected;
    // The tree is off while a node loads, and on again however the load ends.
    trView->setEnabled(false);
    struct Enable {
        QTreeWidget* tree;
        ~Enable() { tree->setEnabled(true); }
    } enable{trView};
    // The node's statements do not depend on each other: one round trip for all of them.
    TReadAhead ahead(m_dm.DBCON());
    ahead.send(NodeFirstReads(node));

    const QString dep = m_main->CurrentDepCode();
    const bool early = sp_years->text().trimmed().toInt() < 102;
    const bool programmeKind = node.d_type == QLatin1String("M") || node.d_type == QLatin1String("P") ||
                               node.d_type == QLatin1String("G");
    if (m_main->IsGCGroupDep()) {
        SetTabShown(tsNEWRULE, true);
        SetTabShown(tsOLDRULE, false);
        ClearRuleGrid(sg1new);
        LoadGeneralEducationRules(node);
        if (dep == QLatin1String("LB__")) {
            SetTabShown(tsOLDRULE, true);
            ClearRuleGrid(sg1);
            LoadOldRules(node);
            ChooseRulePage();
        }
    } else if (m_main->IsTeacherEduDep()) {
        SetTabShown(tsNEWRULE, true);
        SetTabShown(tsOLDRULE, false);
        ClearRuleGrid(sg1new);
        LoadTeacherTrainingRules(node);
        if (dep == QLatin1String("TH__")) {
            SetTabShown(tsOLDRULE, true);
            ClearRuleGrid(sg1);
            if (early) LoadOldRules(node);
            ChooseRulePage();
        }
    } else if (node.d_type == QLatin1String("B") || programmeKind) {
        if (node.d_type == QLatin1String("B")) SetTabShown(tsNEWRULE, true);
        SetTabShown(tsOLDRULE, true);
        ClearRuleGrid(sg1);
        if (early) LoadOldRules(node);
        ClearRuleGrid(sg1new);
        LoadProgramRules(node);
        ChooseRulePage();
    }
}

// Rows that own a record are cleared first, then the grid is cut to the header row and one empty
// row 1.
void TfrmRULE::ClearRuleGrid(THtmlGrid* grid) {
    for (int row = 1; row < grid->RowCount(); ++row)
        if (grid->Objects(row)) grid->clearRow(row);
    grid->setRowCount(2);
    grid->clearRow(1);
}

void TfrmRULE::ChooseRulePage() {
    // Row 1 of sg1new owns a record only if new rules were loaded; otherwise the old-rule page is
    // chosen.
    pc->setCurrentWidget(sg1new->Objects(1) ? tsNEWRULE : tsOLDRULE);
}

void TfrmRULE::LoadOldRules(const TNodedata& node) {
    if (!CarriesRules(node)) return;
    const QString year = QString::number(node.year);
    pc->setTabText(pc->indexOf(tsOLDRULE), year + QStringLiteral("年課規"));
    const QList<TRuleRow> rows = ReadRows<TRuleRow>(m_dm.query1(), OldRulesSql(node.year, node.depyr_code));
    // With no rows the grid keeps the single empty row left by ClearRuleGrid.
    if (rows.isEmpty()) return;
    sg1->setRowCount(int(rows.size()) + 1);
    sg1->setWordWrap(true);
    const QString dep = m_main ? m_main->CurrentDepCode() : QString();
    const int semester = m_main ? m_main->SemesterText().trimmed().toInt() : 0;
    for (int row = 1; row <= rows.size(); ++row) {
        const TRuleRow& rule = rows.at(row - 1);
        const QString content = rule["content"];
        auto record = TRULE_SUBJECT::CreateBound(TRULE_SUBJECT::FromRule, nullptr, -1, &m_dm.q_tmp());
        record->FDepartment = dep;
        record->FDepyrCode = rule["depyr_code"];
        record->FSubjectId = rule["subj_code"].trimmed();
        record->FYear = 95;
        record->FSemester = semester;
        record->FFromYear = node.year;
        record->FFromDep = node.dep_code;
        record->SetRuleDesg(TRuleDesg::CreateUnread(&m_dm.q_tmp(), -1, -1, dep));
        // No prerequisite text is no prerequisite, not one without a name.
        if (const QString prerequisites = ContentSegment(content, 3); !prerequisites.isEmpty())
            record->PreSubjects().SetText(prerequisites);
        sg1->setCells(0, row, rule["subj_code"]);
        sg1->setCells(1, row, ContentSegment(content, 1));
        sg1->setCells(2, row, rule["eng_name"]);
        // The first four characters of linetype are dropped before it is shown as the kind.
        sg1->setCells(3, row, rule["linetype"].mid(4).trimmed());
        sg1->setCells(4, row, ContentSegment(content, 2));
        sg1->setCells(5, row, rule["dep_class"].trimmed());
        sg1->setCells(6, row, record->PreSubjects().JoinBR());
        sg1->setCells(7, row, rule["gc_type"].trimmed());
        sg1->setCells(8, row, rule["ep_type"].trimmed());
        sg1->setObject(row, std::move(record));
        sg1->autoSizeRow(row);
    }
}

void TfrmRULE::FillProgrammeGrid(const TNodedata& node, const QList<TRuleRow>& rows, int columns, int year,
                                 const TCellsOf& cellsOf) {
    if (rows.isEmpty()) return;
    TQueryDataSet& q_tmp = m_dm.q_tmp();
    const auto link = [&](const TRuleRow& rule) {
        return std::make_unique<TRuleDesg>(&q_tmp, rule.Int("subject_sysno"), 0, node.depyr_code, 0);
    };
    // Each subject's prerequisites and spheres follow from its row alone: learned first, then read in
    // one burst.
    QStringList reads;
    {
        // While plan lives, link runs for every row and its results are dropped; plan.statements()
        // then yields what was learned, and those statements are sent ahead before the row loop
        // builds the same links again.
        const TReadPlan plan(q_tmp.connection());
        for (const TRuleRow& rule : rows)
            link(rule);
        reads = plan.statements();
    }
    TReadAhead ahead(q_tmp.connection());
    ahead.send(reads);

    // Column count and headers are reset on every load, since the general-education load uses 8
    // columns and the others 9.
    sg1new->setColCount(columns);
    SetHeaders(sg1new);
    sg1new->setRowCount(int(rows.size()) + 1);
    sg1new->setWordWrap(true);
    const QString dep = m_main ? m_main->CurrentDepCode() : QString();
    const int semester = m_main ? m_main->SemesterText().trimmed().toInt() : 0;
    for (int row = 1; row <= rows.size(); ++row) {
        const TRuleRow& rule = rows.at(row - 1);
        auto record = TRULE_SUBJECT::CreateBound(TRULE_SUBJECT::FromRule, nullptr, -1, &q_tmp);
        record->FDepartment = dep;
        record->FDepyrCode = node.depyr_code;
        record->FSubjectId = rule["subject_id"];
        record->FYear = year;
        record->FSemester = semester;
        record->FFromYear = node.year;
        record->FFromDep = node.dep_code;
        // ident links the record to its rule row; the record also owns the TRuleDesg built from
        // subject_sysno.
        record->SetRuleRel(rule.Int("ident"));
        record->SetRuleDesg(link(rule));
        sg1new->setCells(0, row, rule["subject_id"]);
        sg1new->setCells(1, row, rule["subject_name"]);
        sg1new->setCells(2, row, rule["subject_engname"]);
        sg1new->setCells(3, row, rule["subject_must_sele"]);
        sg1new->setCells(4, row, rule["subject_credit"]);
        // The caller fills columns 5 and up; it runs before the record moves into the grid, so it
        // may still read the record.
        cellsOf(row, rule, *record);
        sg1new->setObject(row, std::move(record));
        sg1new->autoSizeRow(row);
    }
}

void TfrmRULE::LoadGeneralEducationRules(const TNodedata& node) {
    if (!CarriesRules(node)) return;
    QList<TRuleRow> rows;
    try {
        rows = ReadRows<TRuleRow>(m_dm.query1(), GeneralEducationRulesSql(node.year, node.depyr_code));
    } catch (const std::exception&) {
        ClearRuleGrid(sg1new); // a general-education node without readable rules shows none
        return;
    }
    // Eight columns: general-education rules have no ninth column; column 7 lists the subject's
    // spheres, one per line.
    FillProgrammeGrid(node, rows, 8, node.year,
                      [this](int row, const TRuleRow&, const TRULE_SUBJECT& record) {
                          sg1new->setCells(5, row, QString());
                          sg1new->setCells(7, row, JoinValues(record.Spheres(), QStringLiteral("<BR>")));
                      });
}

void TfrmRULE::LoadTeacherTrainingRules(const TNodedata& node) {
    if (!CarriesRules(node)) return;
    const QList<TRuleRow> rows =
        ReadRows<TRuleRow>(m_dm.query1(), TeacherTrainingRulesSql(node.year, node.depyr_code));
    FillProgrammeGrid(node, rows, 9, node.year, [this](int row, const TRuleRow& rule, const TRULE_SUBJECT&) {
        sg1new->setCells(5, row, QString());
        sg1new->setCells(7, row, QString());
        sg1new->setCells(8, row, rule["subject_eptype"]);
    });
}

void TfrmRULE::LoadProgramRules(const TNodedata& node) {
    if (!CarriesRules(node)) return;
    // Read from the hidden department list, so picking a teacher-training department's rules ends
    // the load with an error before anything is read.
    if (m_main && m_main->FTeacherEduDeps.contains(ComboItemCode(cbDEP_ID, cbDEP_ID->currentIndex())))
        throw TAppError(QStringLiteral("不可以選取\"師培中心\"的課規 !"));
    const QList<TRuleRow> rows =
        ReadRows<TRuleRow>(m_dm.query1(), ProgramRulesSql(node.year, node.depyr_code));
    // A master, doctoral or group node with new rules hides the old-rule tab.
    if (!rows.isEmpty() && node.d_type != QLatin1String("B")) SetTabShown(tsOLDRULE, false);
    // Column 3: a programme for a bachelor class or a group under one, else required or elective.
    bool programme = node.d_type == QLatin1String("B");
    if (!rows.isEmpty() && node.d_type == QLatin1String("G")) {
        const QList<TRuleRow> parent =
            ReadRows<TRuleRow>(m_dm.query2(), RuleParentKindSql(node.year, node.depyr_code));
        // A group counts as a programme only when the first row of its parent-kind read has kind
        // B; with no parent row it does not.
        programme = !parent.isEmpty() && parent.first()["d_type"] == QLatin1String("B");
    }
    if (!rows.isEmpty() && !programme) pc->setTabText(pc->indexOf(tsNEWRULE), QStringLiteral("碩博班新課規"));
    // Unlike the other loads, the record year comes from the main window's year, not from the
    // node.
    const int year = m_main ? m_main->YearText().trimmed().toInt() : 0;
    FillProgrammeGrid(node, rows, 9, year, [&](int row, const TRuleRow& rule, const TRULE_SUBJECT& record) {
        if (programme) sg1new->setCells(3, row, QStringLiteral("學程"));
        sg1new->setCells(5, row, rule["subject_level"]);
        sg1new->setCells(6, row, record.PreSubjects().Join(QStringLiteral("\r\n")));
        sg1new->setCells(7, row, QString());
        sg1new->setCells(8, row, rule["subject_eptype"]);
    });
}

void TfrmRULE::sg1newDblClick(THtmlGrid* grid) {
    if (!m_main) return;
    // Raises before anything is copied, so nothing reaches the editor outside the edit period.
    if (m_main->IsEditLocked()) throw TAppError(QStringLiteral("並非可修改或新增資料的期間 !"));
    const int row = grid->Row();
    const auto* record = dynamic_cast<const TRULE_SUBJECT*>(grid->Objects(row));
    // Header and empty rows own no record, so double-clicking them does nothing.
    if (!record) return;
    if (record->FSubjectId.trimmed().isEmpty()) throw TAppError(QStringLiteral("科目代碼空白，請洽課務組 !"));
    // The editor gets a copy: the row keeps its record for another pick, and clearing the grid later
    // cannot take the editor's offering with it.
    auto copy = TRULE_SUBJECT::CreateBound(TRULE_SUBJECT::FromRule, nullptr, -1, &m_dm.q_tmp());
    copy->FDepartment = record->FDepartment;
    copy->FDepyrCode = record->FDepyrCode;
    copy->FSubjectId = record->FSubjectId;
    copy->FYear = record->FYear;
    copy->FSemester = record->FSemester;
    copy->FFromYear = record->FFromYear;
    copy->FFromDep = record->FFromDep;
    copy->SetRuleRel(record->FRuleRel);
    copy->SetRuleDesg(record->FRuleDesg ? record->FRuleDesg->Copy()
                                        : TRuleDesg::CreateUnread(&m_dm.q_tmp(), -1, -1, QString()));
    TRulePick pick;
    for (int col = 0; col < kHeaderCount; ++col)
        pick.cells << (col < grid->ColCount() ? grid->Cells(col, row) : QString());
    pick.fromOldRules = grid == sg1;
    pick.ruleYearText = m_ruleYearText;
    // Left empty when no tree node is selected at the time of the double-click.
    if (const TNodedata* node = SelectedNode()) pick.nodeDepyrCode = node->depyr_code;
    // Ownership of the copy passes to the editor, and the view then returns to the course editor.
    m_main->Editor().TakeRuleSubject(std::move(copy), pick);
    FormClose();
}

} // namespace dudodu
