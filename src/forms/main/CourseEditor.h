// The course editor below the grid (paContainer): the controls of one offering, the department-year
// lists it chooses from, and its handlers. It reads the year, semester, department and login state
// of the window through TEditorContext.
#pragma once

#include "forms/main/LoginState.h"
#include "model/ClassRoomList.h"
#include "model/OfferingView.h"

#include <QFrame>
#include <array>
#include <memory>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace dudodu {

class TDM;
class TListBoxLines;
class TRULE_SUBJECT;

// The pickers beside the editor's unit lists.
enum class TPicker { Belong, SyllabusUnit, Features };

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
};

// Year-like texts go into statements unquoted, as typed: only digits (with blanks) may pass. A text
// that is not a number is refused with a message naming what; typed then stays untouched.
bool TypedNumber(const QString& text, const QString& what, QString* typed);

class TCourseEditor : public QFrame {
    Q_OBJECT
  public:
    explicit TCourseEditor(TEditorContext& context, QWidget* parent = nullptr);
    ~TCourseEditor() override;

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

    // The working room lists, shown in lbCLASSTIME1..3 once a department is loaded.
    std::unique_ptr<TCLASSROOMList> FTimeList1 = std::make_unique<TCLASSROOMList>();
    std::unique_ptr<TCLASSROOMList> FTimeList2 = std::make_unique<TCLASSROOMList>();
    std::unique_ptr<TCLASSROOMList> FTimeList3 = std::make_unique<TCLASSROOMList>();
    int FClassScheduleIndex = 0;

    // --- What the window's load does to the editor.
    // Fields emptied and buttons set back before a department is loaded.
    void ResetForLoad();
    // Shows and fills what only the curriculum office may use (the status choices).
    void ApplyOfficeControls(bool office);
    void ShowStatusPanel(bool visible);
    // The salary and evaluation group lists.
    void LoadGroupCombos();
    // Editing open for the curriculum office / a department once its list is loaded.
    void EnableForOffice();
    void EnableForDepartment();
    // The room and teacher buttons follow the edit lock.
    void SetEditingEnabled(bool enabled);
    void SetClassTypeEnabled(bool enabled);
    // The lists that depend on the department and year; false when a year typed is not a number (the
    // refusal was shown and the load ends).
    bool LoadDepartmentLists();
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

  private:
    void createControls();
    void connectControls();
    // The open offering's prerequisites from its curriculum rule for unit, shown in lbPRE_SUBJECT.
    void ReloadRulePrerequisites(const QString& unit);

    TEditorContext& m_context;
    // The offering open in the editor: a grid row's record, a rule picker's record or the new blank
    // offering the editor owns. Never owned through this pointer.
    TRULE_SUBJECT* FCurrentSubject = nullptr;
    std::unique_ptr<TRULE_SUBJECT> m_newSubject;
    std::array<std::unique_ptr<TListBoxLines>, 3> m_timeViews;
    QComboBox* cbFROM_CLASSTYPE = nullptr; // the bottom bar's, not owned

    // --- Controls (objectName = the name here).
    QComboBox* cbCLASSTYPE;
    QComboBox* cbWORK_PLACE;
    QCheckBox* ckBELONG;
    QComboBox* cbBELONG;
    QComboBox* cbCrsDepyr_code;
    QLineEdit* edcrsyear;
    QCheckBox* ckTERM;
    QComboBox* cbTERM;
    QComboBox* cbTerm_id;
    QGroupBox* rgClassSchedule;
    QButtonGroup* rgClassScheduleButtons; // ids 0..4 in the order of the kinds
    QPushButton* bbCLASSROOM1;
    QLineEdit* edSUBJECT_ID;
    QLineEdit* edS_NAME;
    QLineEdit* edE_NAME;
    QLineEdit* edSUBJ_MUST;
    QLineEdit* edCREDIT;
    QPushButton* bbEDIT_SUBJ_ID;
    QPushButton* bbMtTeacher;
    QPushButton* bbGC_FIEILD;
    QPushButton* bbBelong;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QFrame* paSTATUS;
    QComboBox* cbSTATUS;
    QComboBox* cbSALARYID;
    QComboBox* cbEVALID;
    QListWidget* lsGCSPHERE;
    QListWidget* lbTeacher;
    QLineEdit* edNOTE;
    QListWidget* lbPRE_SUBJECT;
    QListWidget* lbCLASSTIME1;
    QListWidget* lbCLASSTIME2;
    QListWidget* lbCLASSTIME3;
};

} // namespace dudodu
