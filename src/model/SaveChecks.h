// The checks the editor's save runs on what the user entered before anything is written, in their
// order, and the statements the save reads with. The checks that need the database or a question
// (the room checks, the combined class, the evaluation reminder, the reused code, the confirmation)
// stay with the save; these are the ones that only look at the entries.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace dudodu {

// How a refusal is shown: a STOP box captioned "錯誤", a plain message, or an error raised to the
// application's handler. Each ends the save with nothing written.
enum class TRefusalForm { Stop, Message, Error };

struct TSaveRefusal {
    QString text;
    TRefusalForm form = TRefusalForm::Stop;
    bool operator==(const TSaveRefusal&) const = default;
};

// What the save reads of the editor and the window, as the controls show it.
struct TSaveForm {
    int schedule = 0;   // rgClassSchedule; -1 while no kind is chosen
    QString salaryText; // the selected cbSALARYID item's text, empty when none
    bool salarySelected = false;
    std::array<QStringList, 3> timeLines; // the lines of lbCLASSTIME1..3
    QString workPlace;                    // cbWORK_PLACE
    QString semesterText;                 // edSEME
    QString subjModeText;                 // cbSubj_Mode
    QString loginDepText;                 // cbLoginDepID: code ":" name
    bool connected = true;
    bool classTypeSelected = false;
    bool teacherEduDep = false;
    QString subjectId, limit, eName, sName, note;
    bool engSelected = false;
    QStringList featured, featuredSub; // ListBox2, ListBox3
    int origin = 2;                    // FOrigin of the offering being edited
    int recordSemester = 0;            // its FSemester
    int timeList1Slots = 0;
    QString timeList1Room;
    int teacherCount = 0;
    bool evalYes = false, evalNo = false; // rbEval, rbNotEval
    QString termIdText;                   // cbTerm_id
    bool termSelected = false;            // cbTERM
    bool belongTicked = false, belongSelected = false;
    bool crsDepyrSelected = false;
    QString credit, hour, lab; // edCREDIT, edHOUR, edLAB
    int slotCount = 0;         // the three working lists' slots together
    int evalCode = 0;          // the selected cbEVALID item's code; 0 when none or unreadable
};

// The numbers of the entries, read once the entry checks passed.
struct TSaveNumbers {
    double credit = 0, hour = 0;
    int lab = 0;
};

// The entry checks before the room checks; the first refusal, or the numbers read.
std::optional<TSaveRefusal> EntryRefusal(const TSaveForm& form, TSaveNumbers* numbers = nullptr);
// After the room checks: periods against credits (ordinary room times only), the evaluation and the
// pay category.
std::optional<TSaveRefusal> PeriodAndEvaluationRefusal(const TSaveForm& form, const TSaveNumbers& numbers);
// Whether the save reminds that an offering of one or two teachers should be evaluated.
bool AsksEvaluationReminder(const TSaveForm& form);
// The evaluation category check, after the questions.
std::optional<TSaveRefusal> EvaluationCategoryRefusal(const TSaveForm& form);

// The secondary code: the first eight characters and "Z" for "碩專", else "0".
QString SecondarySubjectId(const QString& subjectId, const QString& workPlace);

// --- Statements of the save.
// The offerings of a group with their codes.
QString GroupMembersSql(qint64 subjectGroup);
// Offerings of any semester whose code begins with the first eight characters given.
QString ReusedCodeSql(const QString& code8);
// The class kind of the served class, or of its parent for a class of kind "G".
QString ServedClassKindSql(const QString& belongDepyrCode);
// When and by whom a stored offering was last changed (the concurrent-change check).
QString OfferingStampSql(qint64 serial);

} // namespace dudodu
