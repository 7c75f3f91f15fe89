// The offering record: one offering of a subject in a semester with its teachers, its up to three
// rooms and its link to the curriculum design, as the course grid, the editor and the rule picker
// hold it. A record bound to a view writes every value it is given into its grid row at once and
// looks its codes up in the view's combo boxes.
#pragma once

#include "model/ClassRoomList.h"
#include "model/OfferingLists.h"
#include "model/OfferingView.h"

#include <QString>
#include <array>
#include <memory>

namespace dudodu {

class TQueryDataSet;
class OfferingWriteContext;

// What writing an offering came to. The caller turns it into what the user is told.
struct TWriteOutcome {
    enum class Kind {
        Written,       // every row of the batch
        PartlyWritten, // the offering is stored, but rows without an error block failed (text)
        Refused,       // nothing that writes was sent (text; or the semester has no rental window)
        Failed,        // the batch failed and left nothing behind (the server's text)
    };
    Kind kind = Kind::Written;
    QString text;
    bool noRentalWindow = false; // refused because the semester has no rental window yet

    static TWriteOutcome Refusal(const QString& why) { return {Kind::Refused, why}; }
    // Whether the offering is stored now, wholly or partly.
    explicit operator bool() const { return kind == Kind::Written || kind == Kind::PartlyWritten; }
};

// The curriculum-design link of an offering: curriculum subject, prerequisites, general-education
// fields.
class TRuleDesg {
  public:
    // Subject sysno < 0: no prerequisites and the fields stored with the offering's group; otherwise
    // both lists from the curriculum rule.
    TRuleDesg(TQueryDataSet* query, int subjectSysno, int programId, const QString& preDepyrCode,
              int subjectGroup);
    // No curriculum subject, no prerequisites, no fields.
    static std::unique_ptr<TRuleDesg> CreateEmpty(TQueryDataSet* query);
    // The given curriculum subject with empty lists, without reading anything (a rule row whose
    // lists are filled by its reader, or a copy of another link).
    static std::unique_ptr<TRuleDesg> CreateUnread(TQueryDataSet* query, int subjectSysno, int programId,
                                                   const QString& preDepyrCode);
    // A link with the same subject and the same lists, read from nowhere.
    std::unique_ptr<TRuleDesg> Copy() const;

    TQueryDataSet* FQuery; // not owned
    std::unique_ptr<TPreSubjList> FPreSubjects;
    std::unique_ptr<TGC_SPHERE> FSpheres;
    int FSubjectSysno;
    int FProgramId;
    QString FPreDepyrCode;

  private:
    explicit TRuleDesg(TQueryDataSet* query) : FQuery(query), FSubjectSysno(-1), FProgramId(-1) {}
    static std::unique_ptr<TRuleDesg> CreateEmptyLists(TQueryDataSet* query);
};

class TRULE_SUBJECT : public TGridObject {
  public:
    // Where a record comes from (FOrigin).
    enum : quint8 { FromRule = 0, FromDatabase = 1, NewBlank = 2 };

    // An unbound record: no dataset, no view.
    explicit TRULE_SUBJECT(quint8 origin);
    // A record shown in row gridRow of view (not owned, may be null), running its SQL on query.
    static std::unique_ptr<TRULE_SUBJECT> CreateBound(quint8 origin, TOfferingView* view, int gridRow,
                                                      TQueryDataSet* query);
    ~TRULE_SUBJECT() override;

    // --- Setters; a bound record also writes its grid cell.
    void SetRsubjSerno(int value) { FRsubjSerno = value; }
    // Stores the group and loads its teachers and rooms.
    void SetSubjectGroup(int group);
    void SetSubjectId(const QString& value);
    void SetSubjectIdSec(const QString& value) { FSubjectIdSec = value; }
    void SetSName(const QString& value);
    void SetEName(const QString& value);
    void SetDepyrCode(const QString& value);
    void SetMust(const QString& value);
    void SetCredit(double value);
    void SetHour(double value);
    void SetLab(int value);
    void SetSubjMode(const QString& value);
    void SetLimit(int value);
    void SetWorkPlace(const QString& value);
    void SetSemeEng(int value);
    void SetIsEval(int value);
    void SetStatus(quint8 value);
    void SetNote(const QString& value);
    // Takes the link over; a bound record without curriculum subject reloads both lists from its group.
    void SetRuleDesg(std::unique_ptr<TRuleDesg> desg);
    void SetEpField(const QString& value);
    void SetEvalGroup(int value);
    void SetSalaryGroup(int value);
    void SetBelongDepyrCode(const QString& value);
    void SetCrsDepyrCode(const QString& value);
    void SetTermId(const QString& value);
    void SetTerm(const QString& value);
    void SetBelong(const QString& value) { FBelong = value; }
    void SetSubjKind(const QString& value) { FSubjKind = value; }
    void SetRuleRel(int value) { FRuleRel = value; }
    void SetFlagS(const QString& value) { FFlagS = value; }
    void SetFlagU(const QString& value) { FFlagU = value; }
    void SetFlagI(const QString& value) { FFlagI = value; }

    // --- Other operations.
    // True while the record shows itself in a row of its view's grid.
    bool HasGridRow() const;
    // The record has a curriculum subject (false without a TRuleDesg).
    bool IsFromRule() const;
    // FTerm names another offering than this one.
    bool TermIsOther() const { return FTerm != QString::number(FRsubjSerno); }
    int SubjectSysno();
    // Raise TAppError when the record has no TRuleDesg yet.
    TPreSubjList& PreSubjects() const;
    TGC_SPHERE& Spheres() const;
    // The three rooms as the grid shows them.
    QString ClassRoomsText() const;
    // Year, semester, teachers and rooms run together: the offering's signature.
    QString GroupText() const;
    // Stores a status given as its text; any failure becomes TAppError "無法更改科目狀態。".
    void UpdateStatus(const QString& statusText);

    // --- Persistence (OfferingWrite.cpp). Both send one batch inside one transaction. They ask and
    // show nothing: the outcome says what happened, and the caller tells the user. Unless the
    // outcome is written (wholly or partly) the record keeps its serials, term and marks.
    // Writes the record as a new offering with a new serial.
    TWriteOutcome InsertOffering(OfferingWriteContext& context);
    // Rewrites the stored offering; rooms and rentals only when a room or teacher list is marked,
    // the fields only when marked.
    TWriteOutcome UpdateOffering(OfferingWriteContext& context);

    // --- Fields.
    int FYear = 0;
    int FSemester = 0;
    int FRsubjSerno = 0;
    int FSubjectGroup = 0;
    QString FDepyrCode;
    quint8 FOrigin;
    QString FSeparator = QStringLiteral("<BR>");
    QString FSubjectId;
    QString FSubjectIdSec;
    QString FSName;
    QString FEName;
    QString FSubjMode;
    int FLimit = 0;
    QString FMust;
    double FCredit = 0;
    int FLab = 0;
    double FHour = 0;
    QString FDepartment;
    std::unique_ptr<TTeacherList> FTeachers;
    std::unique_ptr<TRuleDesg> FRuleDesg;
    int FSubjectSysnoCache = 0;
    std::array<std::unique_ptr<TCLASSROOMList>, 3> FClassRooms;
    TCLASSROOMList* FClassRoom1;
    TCLASSROOMList* FClassRoom2;
    TCLASSROOMList* FClassRoom3;
    QString FBelong;
    QString FBelongDepyrCode;
    QString FSubjKind;
    QString FWorkPlace;
    QString FNote;
    QString FEpField;
    int FSemeEng = 2;
    int FIsEval = 1;
    quint8 FStatus = 2;
    int FIsExpand = 2;
    int FFromYear = 0;
    QString FFromDep;
    int FSalaryGroup = 1;
    int FEvalGroup = 0;
    QString FCrUserId;
    QString FMdUserId;
    QString FCrsDepyrCode;
    QString FTermId = QStringLiteral("0");
    QString FTerm;
    int FRuleRel = 0;
    TQueryDataSet* FQuery = nullptr; // not owned
    TOfferingView* FView = nullptr;  // not owned
    int FGridRow = -1;
    QString FFlagS;
    QString FFlagU;
    QString FFlagI;
    // md_date and md_userid of the stored row as read when the offering was opened or last saved:
    // a save compares them before it overwrites a change someone else made meanwhile.
    QString FStamp;

  private:
    void SetCell(int col, const QString& text);
    void WriteCreditsCell();
    void LoadTeachers();
    void LoadRooms();
    bool HasCombo(TCodedCombo combo) const { return FView && FView->HasCombo(combo); }
    // Selects the first item of combo whose code is value; writes its text (or empty) into cell col.
    void SelectComboCode(TCodedCombo combo, const QString& value, int col);
};

// The credits cell text: "學分:" credits "<BR>上課:" hours "<BR>實驗:" lab.
QString CreditsText(double credit, double hour, int lab);

} // namespace dudodu
