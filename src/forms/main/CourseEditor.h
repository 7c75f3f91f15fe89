// The course editor below the grid (paContainer): the controls of one offering, the department-year
// lists it chooses from, and its handlers. It reads the year, semester, department and login state
// of the window through TEditorContext. Controls and layout are in CourseEditorLayout.cpp, opening an
// offering in CourseEditorOpen.cpp, the status, limit-mode and general-education handlers in
// CourseEditorPanels.cpp, the department-year lists in CourseEditorDepYear.cpp.
#pragma once

#include "forms/main/LoginState.h"
#include "model/ClassRoomList.h"
#include "model/OfferingView.h"
#include "model/SaveChecks.h"

#include <QFrame>
#include <array>
#include <memory>
#include <optional>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace dudodu {

class TCourseGrid;
class TDM;
class TListBoxLines;
class OfferingWriteContext;
struct TNodeItem;
class TRULE_SUBJECT;
struct TWriteOutcome;
namespace test {
class CourseEditorProbe;
}

// The pickers the editor opens: beside its unit lists, and the room and teacher pickers, whose
// choices the editor takes over when they close.
enum class TPicker { Belong, SyllabusUnit, Features, ClassRoom, Teacher };

// What the supporting-department tree picker hands back when a node is picked: the unit's
// department-year code.
struct BelongChoice {
    QString depyrCode;
};

// What the syllabus-unit tree picker hands back when a node is picked: the unit's syllabus-unit
// department-year code.
struct SyllabusUnitChoice {
    QString crsDepyrCode;
};

// What the featured-course picker hands back on "確定": the lines ListBox2 (featured items) and
// ListBox3 (sub-items of "永續發展課程") are to hold.
struct FeatureChoice {
    QStringList items;
    QStringList subItems;
};

// What the room picker hands back when it closes: the three working room lists as they are to be
// (room, location and slots of each), not bound to any list box.
struct RoomChoice {
    std::array<TCLASSROOMList, 3> lists;
};

// What the teacher picker hands back when it closes: the lines lbTeacher is to hold, teacher number
// "=" name, first teacher first.
struct TeacherChoice {
    QStringList lines;
};

// A row of the curriculum-rule view taken into the editor.
struct TRulePick {
    QStringList cells;         // columns 0 to 8 of the row
    bool fromOldRules = false; // the old-rule grid rather than the programme-rule grid
    QString ruleYearText;      // the rule year of the view's last year query
    QString nodeDepyrCode;     // the selected node's unit; empty while no node is selected
};

// What the editor reads of the window around it.
class TEditorContext {
  public:
    virtual ~TEditorContext() = default;
    virtual TDM& DM() const = 0;
    virtual const TLoginState& LoginState() const = 0;
    virtual QString YearText() const = 0;     // edSYEAR as typed
    virtual QString SemesterText() const = 0; // edSEME as typed
    // The code kept with the selected department; empty when none is selected.
    virtual QString CurrentDepCode() const = 0;
    virtual bool IsTeacherEduDep() const = 0;
    virtual bool IsGCGroupDep() const = 0;
    virtual void OpenPicker(TPicker picker) = 0;
    // Loads the department's list again and shows subjectId's row (after a change made elsewhere).
    virtual void ReloadCourses(const QString& subjectId) = 0;
    // The line under the grid says what an edit came to (saved, not saved and why), with the count
    // of the offerings the grid holds now; empty once another offering is opened.
    virtual void ShowEditOutcome(const QString& what) = 0;
};

// Year-like texts go into statements unquoted, as typed: only digits (with blanks) may pass. A text
// that is not a number is refused with a message naming what; typed then stays untouched.
bool TypedNumber(const QString& text, const QString& what, QString* typed);
// The same test without a message.
bool IsTypedNumber(const QString& text);

class TCourseEditor : public QFrame {
    Q_OBJECT
  public:
    explicit TCourseEditor(TEditorContext& context, QWidget* parent = nullptr);
    ~TCourseEditor() override;

    TEditorContext& Context() const { return m_context; }

    // --- The offering being edited.
    TRULE_SUBJECT* CurrentSubject() const { return FCurrentSubject; }
    // Makes a record of a grid row or of the rule picker the offering being edited; the editor does
    // not own it. A new blank offering that was open before is freed.
    void SetCurrentSubject(TRULE_SUBJECT* subject);
    // Makes a new blank offering the one being edited; the editor owns it until it is replaced or
    // handed on with ReleaseNewSubject.
    void SetCurrentSubject(std::unique_ptr<TRULE_SUBJECT> subject);
    // Hands the open new blank offering on (to a grid row once it is saved); it stays the current one.
    std::unique_ptr<TRULE_SUBJECT> ReleaseNewSubject();
    // A record about to be freed elsewhere: the editor lets go of it.
    void ForgetSubject(const TGridObject* object);

    // The working room list n (1 to 3: FTimeList1..3), the rooms and slots the save writes; shown in
    // lbCLASSTIME1..3 once a department is loaded.
    const TCLASSROOMList& timeList(int n) const;
    // The three working lists as a room choice, for the room picker to start from.
    RoomChoice roomChoice() const;
    // The schedule kind of the offering as it was opened (FClassScheduleIndex), 0 the normal timetable.
    int classScheduleIndex() const { return FClassScheduleIndex; }

    // --- What the window's load does to the editor.
    // Fields emptied and buttons set back before a department is loaded.
    void ResetForLoad();
    // After a logout: no offering, hidden, every field empty and every control the login or a load
    // set back as it was before any login, so that nothing of the last user is left for the next.
    void ResetForLogout();
    // Shows and fills what only the curriculum office may use (the status choices).
    void ApplyOfficeControls(bool office);
    void ShowStatusPanel(bool visible);
    // The salary and evaluation group lists.
    void LoadGroupCombos();
    // What the load reads first (the group lists and the supported-department list), in that order,
    // for sending ahead; the year as typed must be a number.
    static QStringList LoadStartReads(const QString& year);
    // Editing open for the curriculum office / a department once its list is loaded.
    void EnableForOffice();
    void EnableForDepartment();
    // The room and teacher buttons follow the edit lock.
    void SetEditingEnabled(bool enabled);
    void SetClassTypeEnabled(bool enabled);
    // The lists that depend on the department and year; false when a year typed is not a number (the
    // refusal was shown and the load ends).
    bool LoadDepartmentLists();
    // The statements LoadDepartmentLists reads, in its order, for sending them ahead; none when a
    // year typed is not a number.
    QStringList DepartmentListReads() const;
    // After the grid is loaded: the room lists rebound and emptied, teachers and unit choices cleared.
    void FinishLoad();
    // The syllabus year box takes the design year.
    void SetSyllabusYear(const QString& year);
    // The subject code typed, trimmed (the grid reselects its row after a load).
    QString TrimmedSubjectId();

    // The combo boxes whose items carry codes an offering record looks up.
    QComboBox* CodedCombo(TCodedCombo which) const;
    // The bottom bar's copy of the class list, filled with cbCLASSTYPE.
    void SetFromClassTypeCombo(QComboBox* combo);
    // The window's parts the editor answers to: a double-click or Enter on a grid row opens it,
    // "課務組加新課" starts a blank offering, the save-as box makes the code editable.
    void AttachFrame(TCourseGrid* grid, QPushButton* addNew, QCheckBox* saveAs);

    // --- Opening an offering (CourseEditorOpen.cpp).
    // The grid's current row into the editor; an empty row only shows the editor.
    void SG2DblClick();
    // The curriculum office's new blank offering.
    void bbADDNEWClick();
    // The working room lists take the rooms and slots of record's three lists.
    void SetTempClassRooms(const TRULE_SUBJECT& record);

    // --- A subject taken from the curriculum rules (CourseEditorRule.cpp).
    // The record becomes the offering being edited (the editor owns it) and the controls are filled
    // from the row and reset for a new offering. A subject the grid already shows is refused with
    // TAppError once the record is current, leaving the controls as they were.
    void TakeRuleSubject(std::unique_ptr<TRULE_SUBJECT> record, const TRulePick& pick);

    // --- What the expansion and the code-change panel use.
    // The window's choices as the insert of an offering reads them (the controls as they are now).
    std::unique_ptr<OfferingWriteContext> WriteContext();
    QString SubjectIdText() const;
    void SetSubjectIdText(const QString& text);
    QString SubjectIdSecText() const;
    QPushButton* EditSubjIdButton() const { return bbEDIT_SUBJ_ID; }

    // --- Status, limit mode, general-education fields, save-as (CourseEditorPanels.cpp).
    void bbCancelClick();
    void cbSubj_ModeChange();
    void bbGC_FIEILDClick();
    void lsGCSPHEREDblClick();
    void lbCOURSE_GC_FIELDDblClick();
    void btGC_FIELD_EXITClick();
    void cbSaveAsClick();

    // --- Department-year lists (CourseEditorDepYear.cpp). Each refills its combo, whose items own
    // their TNodedata, and ends with no selection; a year that is not a number is refused with a
    // message, nothing is sent and the result is false (the combo stays empty).
    bool LoadBelongList();
    bool LoadClassTypeList(); // also copies the items into cbFROM_CLASSTYPE
    bool LoadCrsDepyrList();  // for the syllabus year edcrsyear
    bool LoadTermList();

    // --- Handlers.
    // The levels of cbWORK_PLACE for the department and the selected class.
    void cbCLASSTYPEChange();
    // The schedule kind chosen: the normal timetable takes the open offering's rooms, the special
    // kinds one slot of their own; only the curriculum office sets or leaves "校際選課".
    void rgClassScheduleClick();
    // The continued offering may be chosen only while ckTERM is ticked and the offering is a second
    // half (cbTerm_id "2").
    void ckTERMClick();
    void cbTerm_idChange();
    // The syllabus year typed: its units are listed again.
    void edcrsyearKeyUp();
    // ckBELONG clicked by the user: the supported department is chosen afresh and the prerequisites
    // come again from the rule of the own department.
    void ckBELONGClick();
    // A supported department chosen while ckBELONG is ticked: its rule's prerequisites, the note and
    // the syllabus unit follow it.
    void cbBELONGChange();
    int ClassScheduleItemIndex() const; // -1 while no kind is chosen
    void SetClassScheduleItemIndex(int index);
    // The room and teacher pickers, for the offering open: the editing panel is hidden (the picker
    // shows it again when it closes) and the offering's lists are marked for rewriting. Nothing
    // happens while no offering is open.
    void bbCLASSROOM1Click();
    void bbMtTeacherClick();

    // --- What the pickers read and write.
    void SetEditPanelVisible(bool visible);
    // The lines of lbTeacher, teacher number "=" name, first teacher first.
    QStringList TeacherLines() const;
    void SetTeacherLines(const QStringList& lines);
    // The teacher picker closed: lbTeacher takes its choice and the editing panel shows again.
    void applyTeacherChoice(const TeacherChoice& choice);
    // The room picker closed: the working lists take its choice, lbCLASSTIME1..3 show it and the
    // editing panel shows again.
    void applyRoomChoice(const RoomChoice& choice);
    // The syllabus year as typed in edcrsyear (CourseEditorPickers.cpp from here on).
    QString SyllabusYearText() const;
    // A tree picker's choice, set without raising the combo's change events: every item of cbBELONG
    // whose unit's department-year code is the choice's is selected in turn (the last one stays) and
    // edNOTE becomes "支援" plus the combo's text. False, with nothing changed, when no item matches.
    bool applyBelongChoice(const BelongChoice& choice);
    // The same for cbCrsDepyr_code by the items' syllabus-unit code; edNOTE is not touched.
    bool applySyllabusUnitChoice(const SyllabusUnitChoice& choice);
    // The offering's featured-course items (ListBox2) and "永續發展課程" sub-items (ListBox3).
    QStringList FeatureLines() const;
    QStringList FeatureSubItemLines() const;
    // The featured-course picker confirmed: ListBox2 and ListBox3 take its choice.
    void applyFeatureChoice(const FeatureChoice& choice);

    // --- The save (CourseEditorSave.cpp).
    // Checks the entries, asks what needs a decision and writes the offering: a new one for a
    // curriculum rule, a blank offering or save-as, else an update of the stored one. Nothing is
    // written when a check refuses or a question is answered No.
    void btSaveEditClick();
    // The texts the line under the grid shows for a save.
    static const QString kSavedText, kNotSavedText;

  signals:
    // Another offering (or none) is now the one being edited: a picker opened for the one before
    // closes without writing.
    void subjectChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Sets up what otherwise only opening a stored offering reaches (tests/app).
    friend class test::CourseEditorProbe;
    // What the room checks and the write batches read of the editor (CourseEditorSave.cpp).
    class WriteInputs;
    // The entries as the save's checks read them.
    TSaveForm ReadSaveForm() const;
    // Copies the controls into record as the insert (insert) or the update writes it.
    void FillRecord(TRULE_SUBJECT& record, bool insert, const TSaveNumbers& numbers);
    // The save's checks, questions and write; true when the offering was written.
    bool SaveOpenOffering();
    // False when nothing was stored (no rental window): the row added for it is gone again.
    bool SaveAsNewOffering(WriteInputs& context, const TSaveNumbers& numbers);
    // Tells the user what an insert or update came to; true when the offering is stored. A refusal
    // or failure is raised as the save's errors are; no rental window is a message.
    bool ReportWrite(const TWriteOutcome& outcome, bool insert);
    // False when the user chose not to overwrite a change made meanwhile by someone else.
    bool SaveStoredOffering(WriteInputs& context, const TSaveNumbers& numbers);
    // Reads md_date and md_userid of the stored offering as one text; empty when the row is gone.
    QString ReadStoredStamp(qint64 serial);
    void createControls();
    void connectControls();
    // The focus moves through the controls in the order they are seen, row by row.
    void setTabOrderByLayout();
    // The subject code box: editable (light yellow) or read-only (white or the window colour).
    void SetSubjectIdEditable(bool editable, bool windowColour = false);
    // Limit mode 0 means no limit: "999", not editable.
    void ShowLimitMode(int mode, const QString& limit);
    // Opening an offering: everything it reads first, then what it shows (CourseEditorOpen.cpp).
    struct TOpeningReads;
    TOpeningReads ReadOpening(TRULE_SUBJECT& subject);
    void ShowOpening(TRULE_SUBJECT& subject, int row, const TOpeningReads& reads);
    // Reads whose errors leave the list empty or no mark chosen.
    QStringList ReadFeatureLines(const QString& sql);
    QString ReadSuiMarks(qint64 serial);
    void ReadSubjectType(TRULE_SUBJECT& subject, TOpeningReads& reads);
    // The first statement ReadSubjectType sends for subject; empty when it sends none.
    QString SubjectTypeFirstRead(TRULE_SUBJECT& subject) const;
    // The syllabus units of a year as typed; none, after the refusal, when it is not a number. A
    // query that fails raises.
    std::optional<QList<TNodeItem>> ReadCrsDepyrItems(const QString& yearText);
    void ShowCrsDepyrItems(const QList<TNodeItem>& items);
    void SelectCodedItem(QComboBox* combo, const QString& code, bool keepWhenNone = false);
    // The class-type and continued-offering list statements for a year as typed.
    QString ClassTypeListStatement(const QString& year) const;
    QString TermListStatement(const QString& year) const;
    // The open offering's prerequisites from its curriculum rule for unit, shown in lbPRE_SUBJECT.
    void ReloadRulePrerequisites(const QString& unit);

    TEditorContext& m_context;
    // The offering open in the editor: a grid row's record, a rule picker's record or the new blank
    // offering the editor owns. Never owned through this pointer.
    TRULE_SUBJECT* FCurrentSubject = nullptr;
    std::unique_ptr<TRULE_SUBJECT> m_newSubject;
    // The working room lists; only the editor writes them (the room picker hands back a RoomChoice).
    std::unique_ptr<TCLASSROOMList> FTimeList1 = std::make_unique<TCLASSROOMList>();
    std::unique_ptr<TCLASSROOMList> FTimeList2 = std::make_unique<TCLASSROOMList>();
    std::unique_ptr<TCLASSROOMList> FTimeList3 = std::make_unique<TCLASSROOMList>();
    int FClassScheduleIndex = 0;
    // The rental-conflict list ListBox1 (never shown, so no control): filled by the rental check of
    // a save, read by its booking.
    QStringList m_rentalConflicts;
    std::array<std::unique_ptr<TListBoxLines>, 3> m_timeViews;
    std::unique_ptr<TListBoxLines> m_teacherView;
    QComboBox* cbFROM_CLASSTYPE = nullptr; // the bottom bar's, not owned
    TCourseGrid* m_grid = nullptr;         // SG2, not owned
    QCheckBox* cbSaveAs = nullptr;         // the bottom bar's, not owned

    // --- Controls (objectName = the name here).
    QWidget* paEdit1; // holds every control below
    QLineEdit* edSUBJECT_ID;
    QLineEdit* edSUBJECT_ID_SEC;
    QPushButton* bbEDIT_SUBJ_ID;
    QLineEdit* edSUBJ_MUST;
    QComboBox* cbCLASSTYPE;
    QLabel* SUBJTYPE;
    QLineEdit* edS_NAME;
    QLineEdit* edE_NAME;
    QLineEdit* edCREDIT;
    QLineEdit* edHOUR;
    QLineEdit* edLAB;
    QComboBox* cbWORK_PLACE;
    QComboBox* cmb_eng;
    QComboBox* cbSubj_Mode;
    QLineEdit* edLIMIT;
    QLineEdit* edNOTE;
    QCheckBox* ckBELONG;
    QComboBox* cbBELONG;
    QPushButton* bbBelong;
    QLineEdit* edcrsyear;
    QComboBox* cbCrsDepyr_code;
    QPushButton* BitBtn2;
    QComboBox* cbTerm_id;
    QCheckBox* ckTERM;
    QComboBox* cbTERM;
    QRadioButton* rbEval;
    QRadioButton* rbNotEval;
    QComboBox* cbEVALID;
    QComboBox* cbSALARYID;
    QComboBox* cbsui;
    QLineEdit* edGC_FIELD;
    QPushButton* bbGC_FIEILD;
    QLineEdit* edEP_FIELD;
    QListWidget* lbTeacher;
    QPushButton* bbMtTeacher;
    QListWidget* lbPRE_SUBJECT;
    QListWidget* lbCLASSTIME1;
    QListWidget* lbCLASSTIME2;
    QListWidget* lbCLASSTIME3;
    QPushButton* bbCLASSROOM1;
    QGroupBox* rgClassSchedule;
    QButtonGroup* rgClassScheduleButtons; // ids 0..4 in the order of the kinds
    QListWidget* ListBox2;
    QPushButton* BitBtn3;
    QListWidget* ListBox3;
    QFrame* paSTATUS;
    QComboBox* cbSTATUS;
    QPushButton* bbCancel;
    QFrame* paGC_FIELD;
    QListWidget* lsGCSPHERE;
    QListWidget* lbCOURSE_GC_FIELD;
    QPushButton* btGC_FIELD_EXIT;
};

} // namespace dudodu
