// The editor's department-year lists: the class an offering is for (cbCLASSTYPE), the department it
// supports (cbBELONG), the unit whose syllabus it follows (cbCrsDepyr_code), the earlier offering it
// continues (cbTERM), and the levels (cbWORK_PLACE) that follow the chosen class.
#include "common/Helpers.h"
#include "common/NodeData.h"
#include "db/DataModule.h"
#include "forms/main/CourseEditor.h"
#include "model/CourseListSql.h"
#include "model/DepYearSql.h"
#include "model/OfferingRecord.h"
#include "model/StringList.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace dudodu {

namespace {

// Classes WS and TA count as evening classes: they give the supporting-department list both names
// and change the level prefix in cbCLASSTYPEChange.
bool IsEveningClass(const QString& s1Class) {
    return s1Class == QLatin1String("WS") || s1Class == QLatin1String("TA");
}

QString Text(const TQueryDataSet& query, const char* field) {
    return query.fieldByName(QLatin1String(field)).asString();
}

int Number(const TQueryDataSet& query, const char* field) {
    return query.fieldByName(QLatin1String(field)).asInteger();
}

// The unit fields the class and supporting-department lists share; the sub-unit's columns carry the
// suffix 1 when the statement joins a unit with its children.
std::shared_ptr<TNodedata> UnitNode(const TQueryDataSet& query, bool childColumns) {
    // year, location and dep_code always come from the unit's own columns. d_type, s1_class and
    // depyr_code come from the child columns (suffix 1) when childColumns is set.
    auto node = std::make_shared<TNodedata>();
    node->year = Number(query, "year");
    node->location = Number(query, "location");
    node->dep_code = Text(query, "dep_code");
    node->d_type = Text(query, childColumns ? "d_type1" : "d_type");
    node->s1_class = Text(query, childColumns ? "s1_class1" : "s1_class");
    node->depyr_code = Text(query, childColumns ? "depyr_code1" : "depyr_code");
    return node;
}

void ClearNodeCombo(QComboBox* combo) {
    // The node objects are freed while the items that carry them still exist; clear() then removes
    // the items.
    FreeNodeObjects(combo);
    combo->clear();
}

} // namespace

// cbTERM can be used only while the box is ticked, and unticking also drops any continued offering
// chosen.
void TCourseEditor::ckTERMClick() {
    cbTERM->setEnabled(ckTERM->isChecked());
    if (!ckTERM->isChecked()) cbTERM->setCurrentIndex(-1);
}

void TCourseEditor::cbTerm_idChange() {
    // Any value other than "2" drops the continued offering and unticks the box; "2" keeps both as
    // they are.
    if (cbTerm_id->currentText() == QLatin1String("2")) return;
    cbTERM->setCurrentIndex(-1);
    ckTERM->setChecked(false);
}

void TCourseEditor::edcrsyearKeyUp() {
    // Runs on every key release, so an empty or partly typed non-number is refused with a message
    // and leaves cbCrsDepyr_code empty.
    LoadCrsDepyrList();
}

void TCourseEditor::ReloadRulePrerequisites(const QString& unit) {
    // FCurrentSubject must be set, since it is dereferenced without a check. The rule is looked up
    // by the subject's number, its rule's programme and unit.
    TPreSubjList& prerequisites = FCurrentSubject->PreSubjects();
    prerequisites.LoadFromRule(FCurrentSubject->SubjectSysno(), FCurrentSubject->FRuleDesg->FProgramId, unit);
    // The list box shows what the save will write.
    lbPRE_SUBJECT->clear();
    // The box is refilled from the same list object the save writes.
    lbPRE_SUBJECT->addItems(prerequisites);
}

void TCourseEditor::ckBELONGClick() {
    if (!FCurrentSubject) return;
    // Unticking or ticking drops the supported department and its note.
    cbBELONG->setCurrentIndex(-1);
    edNOTE->clear();
    // A new blank offering has no rule to read prerequisites from, so its list is kept.
    if (FCurrentSubject->FOrigin == TRULE_SUBJECT::NewBlank) return;
    ReloadRulePrerequisites(m_context.CurrentDepCode());
}

void TCourseEditor::cbBELONGChange() {
    // Selection changes made while the box is unticked are ignored.
    if (!ckBELONG->isChecked()) return;
    const TNodedata* node = ComboNodeData(cbBELONG, cbBELONG->currentIndex());
    if (!node) return;
    const QString unit = node->depyr_code;
    try {
        // Prerequisites and note follow only a unit of another department. Choosing the own
        // department clears the note and leaves the prerequisites.
        if (node->dep_code != m_context.CurrentDepCode()) {
            if (FCurrentSubject) ReloadRulePrerequisites(unit);
            edNOTE->setText(QStringLiteral("支援") + cbBELONG->currentText());
        } else {
            edNOTE->clear();
        }
    } catch (const std::exception& error) {
        // A failed prerequisite read is shown, and the syllabus-unit step below still runs.
        ShowException(error);
    }
    // Courses of the language centres keep their own syllabus unit.
    const QString prefix = edSUBJECT_ID->text().left(4);
    if (prefix == QLatin1String("SL__") || prefix == QLatin1String("YY__")) return;
    int match = -1;
    // The loop keeps the last match; if items 2 and 5 carry the unit, item 5 is chosen. Without a
    // match the current choice stays.
    for (int i = 0; i < cbCrsDepyr_code->count(); ++i) {
        const TNodedata* unitNode = ComboNodeData(cbCrsDepyr_code, i);
        if (unitNode && unitNode->crs_depyr_code == unit) match = i;
    }
    if (match >= 0) cbCrsDepyr_code->setCurrentIndex(match);
}

int TCourseEditor::ClassScheduleItemIndex() const {
    // Qt returns -1 while no button is checked.
    return rgClassScheduleButtons->checkedId();
}

void TCourseEditor::SetClassScheduleItemIndex(int index) {
    // An index with a button checks it. Any other index, such as -1, unchecks every button.
    if (QAbstractButton* kind = rgClassScheduleButtons->button(index)) {
        kind->setChecked(true);
        return;
    }
    // A button group lets none be unchecked only while it is not exclusive.
    rgClassScheduleButtons->setExclusive(false);
    for (QAbstractButton* kind : rgClassScheduleButtons->buttons())
        kind->setChecked(false);
    rgClassScheduleButtons->setExclusive(true);
}

// Needs an open offering with at least one slot in its first room list. Non-office users may
// neither enter nor leave kind 4 (kInterSchool). For example, moving from 4 to 0 is refused, 4 is
// checked again and the handler reruns with choice 4, which now matches and takes the special-kind
// branch. FClassScheduleIndex itself is never changed here.
void TCourseEditor::rgClassScheduleClick() {
    constexpr int kInterSchool = 4;
    if (!FCurrentSubject || FCurrentSubject->FClassRoom1->SlotCount() == 0) {
        ShowMessage(QStringLiteral("請先載入資料"));
        return;
    }
    const int choice = ClassScheduleItemIndex();
    if (!m_context.LoginState().FIsCurriculumOffice &&
        (FClassScheduleIndex == kInterSchool) != (choice == kInterSchool)) {
        ShowMessage(FClassScheduleIndex == kInterSchool
                        ? QStringLiteral("校際選課課程只供教務處課務組成員設定")
                        : QStringLiteral("校際選課選項只供教務處課務組成員設定"));
        SetClassScheduleItemIndex(FClassScheduleIndex);
        rgClassScheduleClick();
        return;
    }
    try {
        TCLASSROOMList* lists[] = {FTimeList1.get(), FTimeList2.get(), FTimeList3.get()};
        if (choice == 0) {
            // The normal timetable shows the offering's own rooms and slots again.
            bbCLASSROOM1->setEnabled(true);
            const TCLASSROOMList* own[] = {FCurrentSubject->FClassRoom1, FCurrentSubject->FClassRoom2,
                                           FCurrentSubject->FClassRoom3};
            for (int n = 0; n < 3; ++n) {
                lists[n]->AssignFrom(*own[n]);
                lists[n]->RefreshEditor();
            }
            return;
        }
        // Every kind but 0 locks the room picker and empties the lists; a choice outside 1..4
        // leaves them empty.
        bbCLASSROOM1->setEnabled(false);
        for (TCLASSROOMList* list : lists)
            list->clear();
        if (choice >= 1 && choice <= kInterSchool) {
            // A special kind: weekday -choice, period -1, in no room of the room master.
            FTimeList1->append(QString::number(-choice) + QStringLiteral("=-1"));
            FTimeList1->FRoomName = QStringLiteral("其他");
            FTimeList1->FRoomIdNo = -1;
            FTimeList1->FLocation = 3;
            FTimeList2->ResetRoom();
            FTimeList3->ResetRoom();
        }
        for (TCLASSROOMList* list : lists)
            list->RefreshEditor();
    } catch (...) {
        // Choosing a kind must never end in an error display; the room picker stays usable.
        bbCLASSROOM1->setEnabled(true);
    }
}

// The trimmed text must be non-empty and all digits: " 112 " passes, while "" and "11a" fail.
bool IsTypedNumber(const QString& text) {
    const QString digits = TrimBlanks(text);
    return !digits.isEmpty() && IsDigitsOnly(digits);
}

bool TypedNumber(const QString& text, const QString& what, QString* typed) {
    if (!IsTypedNumber(text)) {
        AskBox(QStringLiteral("STOP"), what + QStringLiteral("必須是數字 !"), QStringLiteral("錯誤"));
        return false;
    }
    *typed = text;
    return true;
}

bool TCourseEditor::LoadBelongList() {
    // Cleared before the check, so a refused year leaves the combo empty.
    ClearNodeCombo(cbBELONG);
    QString year;
    if (!TypedNumber(m_context.YearText(), QStringLiteral("學年"), &year)) return false;
    const QString sql = BelongListSql(year);
    RefillCombo(cbBELONG, [&] {
        ForEachRow(&m_context.DM().query1(), sql, [this](const TQueryDataSet& query) {
            auto node = UnitNode(query, true);
            const QString name = Text(query, "dep_name");
            const QString name1 = Text(query, "dep_name1");
            // Both names, as "name-name1", are shown for evening classes or when the trimmed names
            // differ. Otherwise only dep_name is shown.
            const bool both = IsEveningClass(node->s1_class) || TrimBlanks(name) != TrimBlanks(name1);
            const QString code = node->depyr_code;
            AddNodeItem(cbBELONG, both ? name + QLatin1Char('-') + name1 : name, std::move(node), code);
        });
    });
    return true;
}

QString TCourseEditor::ClassTypeListStatement(const QString& year) const {
    // Teacher-education departments use their own statement; both are scoped to the current
    // department code.
    return m_context.IsTeacherEduDep() ? TeacherEduClassTypeListSql(year, m_context.CurrentDepCode())
                                       : ClassTypeListSql(year, m_context.CurrentDepCode());
}

QString TCourseEditor::TermListStatement(const QString& year) const {
    // The last argument is true only when the trimmed semester text is "1".
    return TermListSql(TrimBlanks(year), m_context.CurrentDepCode(),
                       TrimBlanks(m_context.SemesterText()) == QLatin1String("1"));
}

QStringList TCourseEditor::DepartmentListReads() const {
    const QString year = m_context.YearText();
    const QString syllabusYear = edcrsyear->text();
    // A year that is not a number is refused by the lists themselves, one by one.
    if (!IsTypedNumber(year) || !IsTypedNumber(syllabusYear)) return {};
    // The order matches LoadDepartmentLists: class types, syllabus units (by edcrsyear), continued
    // offerings, then spheres.
    return {ClassTypeListStatement(year), CrsDepyrListSql(syllabusYear), TermListStatement(year),
            GeneralSpheresSql()};
}

bool TCourseEditor::LoadClassTypeList() {
    ClearNodeCombo(cbCLASSTYPE);
    // The bottom bar's copy is emptied too, so a refused year leaves both combos empty.
    if (cbFROM_CLASSTYPE) ClearNodeCombo(cbFROM_CLASSTYPE);
    QString year;
    if (!TypedNumber(m_context.YearText(), QStringLiteral("學年"), &year)) return false;
    const bool teacherEdu = m_context.IsTeacherEduDep();
    const QString sql = ClassTypeListStatement(year);
    RefillCombo(cbCLASSTYPE, [&] {
        ForEachRow(&m_context.DM().query1(), sql, [this, teacherEdu](const TQueryDataSet& query) {
            // Teacher-education rows use the unit's own columns and dep_name; other rows use the
            // child columns and dep_name1.
            auto node = UnitNode(query, !teacherEdu);
            const QString code = node->depyr_code;
            AddNodeItem(cbCLASSTYPE, Text(query, teacherEdu ? "dep_name" : "dep_name1"), std::move(node),
                        code);
        });
    });
    // The copy is taken after the refill, so both combos list the same items in the same order.
    if (cbFROM_CLASSTYPE) CopyNodeItems(cbCLASSTYPE, cbFROM_CLASSTYPE);
    return true;
}

bool TCourseEditor::LoadCrsDepyrList() {
    ClearNodeCombo(cbCrsDepyr_code);
    // Reading is kept apart from showing, so the items can be read before they are put in the
    // combo.
    const auto items = ReadCrsDepyrItems(edcrsyear->text());
    if (!items) return false;
    ShowCrsDepyrItems(*items);
    return true;
}

std::optional<QList<TNodeItem>> TCourseEditor::ReadCrsDepyrItems(const QString& yearText) {
    QString year;
    if (!TypedNumber(yearText, QStringLiteral("課綱學年"), &year)) return std::nullopt;
    QList<TNodeItem> items;
    // Only dep_code and crs_depyr_code are set. The text joins year, dep_name, "-" and dep_name1;
    // for example, year 112 with names A and B gives "112A-B".
    ForEachRow(&m_context.DM().query1(), CrsDepyrListSql(year), [&items](const TQueryDataSet& query) {
        auto node = std::make_shared<TNodedata>();
        node->dep_code = Text(query, "dep_code");
        node->crs_depyr_code = Text(query, "depyr_code1");
        const QString code = node->crs_depyr_code;
        items.append(
            {Text(query, "year") + Text(query, "dep_name") + QLatin1Char('-') + Text(query, "dep_name1"),
             std::move(node), code});
    });
    return items;
}

void TCourseEditor::ShowCrsDepyrItems(const QList<TNodeItem>& items) {
    RefillCombo(cbCrsDepyr_code, [&] {
        // The node pointers are shared with items, not copied.
        for (const TNodeItem& item : items)
            AddNodeItem(cbCrsDepyr_code, item.text, item.node, item.code);
    });
}

bool TCourseEditor::LoadTermList() {
    ClearNodeCombo(cbTERM);
    QString typed;
    if (!TypedNumber(m_context.YearText(), QStringLiteral("學年"), &typed)) return false;
    const QString sql = TermListStatement(typed);
    RefillCombo(cbTERM, [&] {
        ForEachRow(&m_context.DM().query1(), sql, [this](const TQueryDataSet& query) {
            auto node = std::make_shared<TNodedata>();
            // The continued offering's serial number is the item's code, and S_NAME is its text.
            node->rsubj_serno = Text(query, "RSUBJ_SERNO");
            const QString code = node->rsubj_serno;
            AddNodeItem(cbTERM, Text(query, "S_NAME"), std::move(node), code);
        });
    });
    return true;
}

void TCourseEditor::cbCLASSTYPEChange() {
    // With no offering open, the levels are left as they are.
    if (!FCurrentSubject) return;
    if (m_context.IsGCGroupDep()) {
        cbWORK_PLACE->clear();
        cbWORK_PLACE->addItems({QStringLiteral("通識"), QStringLiteral("校核心")});
        cbWORK_PLACE->setCurrentIndex(0);
        return;
    }
    if (m_context.IsTeacherEduDep()) {
        QString typed;
        if (!TypedNumber(m_context.YearText(), QStringLiteral("學年"), &typed)) return;
        const int n = TrimBlanks(typed).toInt();
        QStringList items{QStringLiteral("師培")};
        // Three years of groups, counting down: for 112 the list runs 112甲 to 110丙, 14 items in
        // all.
        for (int year = n; year > n - 3; --year) {
            for (const QString& group : {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")})
                items << QString::number(year) + group;
        }
        items << QStringLiteral("學一") << QStringLiteral("學二") << QStringLiteral("學三")
              << QStringLiteral("學四");
        cbWORK_PLACE->clear();
        cbWORK_PLACE->addItems(items);
        cbWORK_PLACE->setCurrentIndex(0);
        return;
    }
    const TNodedata* node = ComboNodeData(cbCLASSTYPE, cbCLASSTYPE->currentIndex());
    if (!node) return;
    const bool fromDatabase = FCurrentSubject->FOrigin == TRULE_SUBJECT::FromDatabase;
    const QString remembered = cbWORK_PLACE->currentText();
    const bool evening = IsEveningClass(node->s1_class);
    QStringList items;
    // The level follows the class's d_type: M and P give one level each, and B gives four with the
    // evening prefix where it applies. Any other d_type leaves the list empty.
    if (node->d_type == QLatin1String("M")) {
        items << (evening ? QStringLiteral("碩專") : QStringLiteral("碩士"));
    } else if (node->d_type == QLatin1String("P")) {
        items << QStringLiteral("博士");
    } else if (node->d_type == QLatin1String("B")) {
        const QString prefix = evening ? QStringLiteral("夜") : QStringLiteral("學");
        for (const QString& grade :
             {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四")})
            items << prefix + grade;
    }
    cbWORK_PLACE->clear();
    cbWORK_PLACE->addItems(items);
    // An offering from the database keeps its level when the new class still offers it.
    cbWORK_PLACE->setCurrentIndex(fromDatabase ? int(items.indexOf(remembered)) : (items.isEmpty() ? -1 : 0));
}

} // namespace dudodu
