// The two department-year tree pickers. TfrmBelong picks the department an offering supports (the
// editor's cbBELONG, with the note "支援..."), TfrmCrs the unit whose syllabus it follows (the editor's
// cbCrsDepyr_code). Both are created once, shown without blocking the main window and only hidden
// when closed, so that a tree stays as loaded until its next year query. A double-click or Enter on
// a node picks it.
#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace dudodu {

class TCourseEditor;
class TDM;

class TfrmBelong : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmBelong(TDM& dm, QWidget* parent = nullptr);
    ~TfrmBelong() override;

    // bbBelong: the editor the picks go to; the window is shown (not modally) as it was left. The
    // tree is loaded only by the year button.
    void Open(TCourseEditor& editor);
    void SetEditor(TCourseEditor* editor) { m_editor = editor; }

    // --- Handlers.
    // The units of the year typed in the main window's edSYEAR (refused with a message when it is
    // not a number); an error of the statement leaves the tree as it was.
    void btYEARClick();
    // The selected node's unit goes back to the editor as a BelongChoice (cbBELONG and edNOTE take
    // it), then the window closes; with no node selected nothing happens.
    void trDblClick();

    static void clear_nodes(QTreeWidget* tree);
    static QTreeWidgetItem* find_parent(QTreeWidget* tree, int parentId);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TDM& m_dm;
    TCourseEditor* m_editor = nullptr;
    QPushButton* btYEAR;
    QTreeWidget* trUnits; // the control "tr" (QObject::tr takes the plain name)
};

class TfrmCrs : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmCrs(TDM& dm, QWidget* parent = nullptr);
    ~TfrmCrs() override;

    // BitBtn2: the editor the picks go to; the window is shown (not modally) and its tree loaded at
    // once for the editor's syllabus year (left as it was while that year is empty).
    void Open(TCourseEditor& editor);
    void SetEditor(TCourseEditor* editor) { m_editor = editor; }

    // --- Handlers.
    void FormCreate() {}
    // The units of the year typed in the editor's edcrsyear (refused with a message when it is not a
    // number); an error of the statement leaves the tree as it was.
    void bbyearClick();
    void loadcrsdata();
    // The selected node's unit goes back to the editor as a SyllabusUnitChoice (cbCrsDepyr_code
    // takes it), then the window closes; with no node selected nothing happens.
    void trDblClick();

    static void clear_nodes(QTreeWidget* tree);
    static QTreeWidgetItem* find_parent(QTreeWidget* tree, int parentId);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TDM& m_dm;
    TCourseEditor* m_editor = nullptr;
    QPushButton* bbyear;
    QTreeWidget* trUnits; // the control "tr" (QObject::tr takes the plain name)
};

} // namespace dudodu
