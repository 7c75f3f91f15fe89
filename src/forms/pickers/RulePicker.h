// TfrmRULE, the curriculum-rule view: the department-year tree of a rule year and, for the node
// clicked, the subjects its rules prescribe, in the programme-rule grid (sg1new) and the old-rule
// grid (sg1). A double-click hands a subject to the main window's editor as a new offering. The view
// is shown inside the main window in place of the course view, which bbRETURN brings back.
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace dudodu {

class TDM;
class TfrmKURSPLAN;
class THtmlGrid;
struct TNodedata;
class TRULE_SUBJECT;

class TfrmRULE : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmRULE(TDM& dm, QWidget* parent = nullptr);
    ~TfrmRULE() override;

    // The main window the view works for (start-up sets it once).
    void SetMainWindow(TfrmKURSPLAN* main) { m_main = main; }
    // btClassPlan's showing: the first time the year comes from the main window, the course list is
    // loaded when it is not yet and the tree is filled; then the view takes the course view's place.
    void ShowEmbedded();

    // --- Handlers.
    void FormShow();
    void FormClose(); // the course view comes back; tree and grids keep their contents
    void btYEARClick();
    void trClick();
    void trCollapsing();
    void sg1newDblClick(THtmlGrid* grid); // both grids
    void bbRETURNClick();

    // --- Its own operations.
    void LoadOldRules(const TNodedata& node);
    void LoadGeneralEducationRules(const TNodedata& node);
    void LoadTeacherTrainingRules(const TNodedata& node);
    void LoadProgramRules(const TNodedata& node);
    // Frees the grid's records and leaves the title row and one empty row.
    static void ClearRuleGrid(THtmlGrid* grid);
    void ChooseRulePage();

    // sp_years' tag: 0 until the main window first set the year.
    int sp_yearsTag = 0;
    // The year of the last year query, as typed.
    const QString& RuleYearText() const { return m_ruleYearText; }

  private:
    struct TRuleRow;
    void createControls();
    const TNodedata* SelectedNode() const;
    // The statements the node's loaders will read first, for sending them together.
    QStringList NodeFirstReads(const TNodedata& node) const;
    // Fills sg1new from rows of a programme rule; cellsOf sets a row's cells (the record's are set).
    using TCellsOf = std::function<void(int row, const TRuleRow& rule, const TRULE_SUBJECT& record)>;
    void FillProgrammeGrid(const TNodedata& node, const QList<TRuleRow>& rows, int columns, int year,
                           const TCellsOf& cellsOf);
    void SetTabShown(QWidget* tab, bool shown);

    TDM& m_dm;
    TfrmKURSPLAN* m_main = nullptr;
    QString m_ruleYearText;

    QSpinBox* sp_years;
    QPushButton* btYEAR;
    QPushButton* bbRETURN;
    QTreeWidget* trView; // the control "tr" (the name tr is QObject's translation function)
    QTabWidget* pc;
    QWidget* tsNEWRULE;
    QWidget* tsOLDRULE;
    THtmlGrid* sg1new;
    THtmlGrid* sg1;
    QComboBox* cbDEP_ID;
};

} // namespace dudodu
