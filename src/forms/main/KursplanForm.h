// TfrmKURSPLAN, the main course-offering window: a frame that composes the top bar (year, semester,
// department, connect and report buttons), the course grid SG2 with its status line, the course
// editor below it and the bottom bar, and keeps the login state the other windows read.
#pragma once

#include "forms/main/CourseEditor.h"
#include "forms/main/LoginState.h"
#include "model/OfferingLists.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QSplitter;

namespace dudodu {

class TClassExpand;
class TCourseGrid;
class TDM;
class TSubjectCodeEdit;
class TGridObject;
class TRULE_SUBJECT;
enum class TWebReport;

class TfrmKURSPLAN : public QMainWindow, public TEditorContext {
    Q_OBJECT
  public:
    using TPicker = dudodu::TPicker;

    explicit TfrmKURSPLAN(TDM& dm, QWidget* parent = nullptr);
    ~TfrmKURSPLAN() override;

    // Shows the login window modally and hands back what it found out, which this window takes over.
    // Set by start-up: the login window sits above this one, which only calls it.
    std::function<LoginResult()> showLogin;
    // The pickers beside the editor's unit lists; start-up sets how they open (the window only names
    // which one).
    std::function<void(TPicker)> onOpenPicker;
    // Shows the inspection window (bbINSPECTION); start-up sets it, the window above this one.
    std::function<void()> onOpenInspection;
    // Shows the curriculum-rule view in place of the course view (start-up sets it).
    std::function<void()> onShowRuleView;
    // Shows a dialog of this window modally (roll forward, compare); tests drive it instead.
    std::function<void(QDialog&)> onShowDialog;
    // The web report site (scheme and host) the report buttons open; empty: they build the reports
    // here, on the connection's data, into reportFolder (empty: the user's cache folder).
    QString reportSite;
    QString reportFolder;

    // The parts of the window.
    TCourseEditor& Editor() const { return *m_editor; }
    TCourseGrid& CourseGrid() const { return *SG2; }
    TClassExpand& ClassExpand() const { return *m_expand; }
    TSubjectCodeEdit& SubjectCodeEdit() const { return *m_codeEdit; }

    // --- Login state: taken over from the login window, completed by the connect phase.
    // The login state, the department list cbLoginDepID and edDEP_ID as the login found them.
    void applyLogin(const LoginResult& login);
    // The edit setting as the configuration table gives it (the connect phase reads it).
    void setEditSetting(const QString& setting);

    // btCONNECT's tag: 1 while the list of the selected department is loaded.
    int btCONNECTTag = 0;
    QStringList FTeacherEduDeps; // departments under the teacher-education unit in the year shown
    TGC_GROUP FGCGroup;          // the general-education departments

    // --- TEditorContext and derived tests.
    TDM& DM() const override { return m_dm; }
    const TLoginState& LoginState() const override { return m_login; }
    QString YearText() const override;
    QString SemesterText() const override;
    QString CurrentDepCode() const override;
    bool IsTeacherEduDep() const override;
    bool IsGCGroupDep() const override;
    void OpenPicker(TPicker picker) override;
    void ReloadCourses(const QString& subjectId) override;
    void ShowEditOutcome(const QString& what) override;
    bool IsEditLocked() const { return m_login.IsEditLocked(); }
    void EnableWorkButtons(bool enabled);

    // Reloads the grid and the department-dependent lists for the selected department
    // (KursplanLoad.cpp). A year, semester or syllabus year that is not a number is refused with a
    // message and the load ends there; the result is then false.
    bool LoadCourseList();

    // --- Handlers.
    // First press: log in and read the design year, semester and edit setting; later presses load
    // the selected department.
    void btCONNECTClick();
    // The selected department changed: its list is not loaded until the next load.
    void cbLoginDepIDChange();
    // Year or semester typed: the editing buttons follow the edit lock; the list is not reloaded.
    void edSYEARChange();
    // "科目檢核" (curriculum office only): opens the inspection window, not modal.
    void bbINSPECTIONClick();
    // "結 束 連 線": asks, then closes the connection and empties the department list and the grid.
    void button6Click();
    // "儲存HTML檔": the grid as an HTML table, to a file the user chooses (KursplanReports.cpp).
    void btSaveAsXLSClick();
    // The three report buttons: the web report site's page, or the report built here.
    void btPrintScheduleClick();
    void btPrintTcherClick();
    void bbwebreportClick();
    // A key pressed in the grid: Delete deletes the offering of the current row after a question and
    // the course-selection checks (CourseDelete.cpp).
    void SG2KeyDown(int key);
    // "上學年開課帶入" (the curriculum office, and departments while editing is open): the preview of the
    // same semester a year before, rolled into the loaded year; the list is loaded again after
    // (KursplanRollForward.cpp).
    void btRollForwardClick();
    // "與去年比較": the loaded semester against the same semester a year before.
    void btCompareClick();
    // The find box (Ctrl+F): narrows the grid's rows and shows how many match in the status line.
    void edFindChange();
    // "由課規調出資料": the rule view for the class chosen in cbFROM_CLASSTYPE (TAppError without one).
    void btClassPlanClick();
    // The rule view takes the place of the top bar, the grid and the editor, and gives it back.
    void ShowRuleView(QWidget* view);
    void ShowCourseView();

    // The grid rows' context menu: 開啟 opens the row as a double-click does, 刪除 deletes it as the
    // Delete key does; each names its key. Empty for a row without an offering.
    std::unique_ptr<QMenu> RowMenu(int row);

    // --- What the inspection window does here (KursplanInspection.cpp).
    // The department list as the login filled it.
    const QComboBox* DepartmentCombo() const { return cbLoginDepID; }
    // Selects the department item whose text is text (none when no item has it) and reloads the list.
    void ShowDepartmentByText(const QString& text);
    // Opens the offering of serial in the editor: its grid row becomes the current one when the grid
    // holds it, else the current row stays and its offering opens. The window comes to the front.
    void OpenOffering(qint64 serial);

    // The disconnect steps without the question: the window as after "結 束 連 線", ready for a new
    // login with "連線上網".
    void CloseConnection();
    // The connection ended while logged in: the window goes back as after "結 束 連 線" and says why.
    // Waits while a handler or a box is still busy with the grid's records.
    void ConnectionLost();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createTopBar();
    void createBottomBar();
    // Lays each bar out on one line when the window is wide enough, else on two (same order).
    void arrangeBars();
    // The line under the grid: which department, year and semester it shows, how many offerings it
    // holds now, and what happened last (how long the load took, what an edit came to).
    void showGridStatus(const QString& what);
    int offeringCount() const;
    void connectPhase();
    void loadPhase();
    void readEditSetting(); // FEditSetting from the configuration table
    // The window's part of setting the editor back before a department is loaded.
    void ResetForLoad();
    // Shows or hides and enables what only the curriculum office may use.
    void ApplyOfficeControls(bool office);
    void openReport(TWebReport report);

    TDM& m_dm;
    TLoginState m_login;

    // --- Controls (objectName = the name here).
    QWidget* MAIN_PANEL;
    QFrame* Panel3; // top bar
    QLineEdit* edSYEAR;
    QLineEdit* edSEME;
    QPushButton* btCONNECT;
    QComboBox* cbLoginDepID;
    QLineEdit* edDEP_ID;
    QPushButton* btPrintSchedule;
    QPushButton* btSaveAsXLS;
    QPushButton* btPrintTcher;
    QPushButton* button6;
    QPushButton* bbADDNEW;
    QPushButton* bbINSPECTION;
    QPushButton* bbwebreport;
    QPushButton* btRollForward;
    QPushButton* btCompare;
    QLineEdit* edFind; // above the grid
    QSplitter* spliter;
    TCourseGrid* SG2;
    QLabel* lbLoadStatus;        // the status line under the grid
    TCourseEditor* m_editor;     // paContainer
    QScrollArea* m_editorScroll; // holds the editor
    QFrame* paBottom;            // bottom bar
    QLabel* p3d;
    QPushButton* btAddClass;
    QPushButton* btSaveEdit;
    QPushButton* btClassPlan;
    QComboBox* cbFROM_CLASSTYPE;
    QCheckBox* cbSaveAs;
    TClassExpand* m_expand;       // paEXPANDCLASS
    TSubjectCodeEdit* m_codeEdit; // paEDIT_SUBJ_ID
    QPointer<QWidget> m_ruleView; // not owned; shown in MAIN_PANEL while the rules are browsed

    // The bars' two halves, side by side or one above the other (arrangeBars).
    struct TBarRows {
        QBoxLayout* rows = nullptr;
        QList<QWidget*> first, second;
    };
    TBarRows m_topRows, m_bottomRows;
    bool m_lostPending = false;             // a lost connection waits for the handlers to finish
    QString m_statusYear, m_statusSemester; // of the list the grid shows
};

} // namespace dudodu
