// The entry checks of the editor's save: each one's failing entries, its text and form, in the order
// the save runs them; and the entries that pass.
#include "model/SaveChecks.h"

#include <functional>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

// A stored bachelor offering of semester 2 with one room of three slots, two teachers, evaluated.
TSaveForm Valid() {
    TSaveForm f;
    f.schedule = 0;
    f.salarySelected = true;
    f.salaryText = QStringLiteral("一般課程");
    // Three time lists. The first holds a room line and three periods, which agrees with
    // timeList1Slots and slotCount of 3 below. The other two lists are empty, so the Wednesday
    // rule has nothing to refuse there.
    f.timeLines = {QStringList{"教室:綜101", "星期2第3節", "星期2第4節", "星期2第5節"}, {}, {}};
    f.workPlace = QStringLiteral("學二");
    f.semesterText = QStringLiteral("2");
    f.subjModeText = QStringLiteral("0.不限人數");
    // With this unit, limit mode 10 is refused. The "mode 10 in general education" case passes
    // only after changing it to GC__.
    f.loginDepText = QStringLiteral("CS__");
    f.classTypeSelected = true;
    f.subjectId = QStringLiteral("CS__2001A");
    f.limit = QStringLiteral("60");
    f.eName = QStringLiteral("Algorithms");
    f.sName = QStringLiteral("演算法");
    f.engSelected = true;
    // With origin 2, the "no rooms" case passes instead of being refused.
    f.origin = 1;
    f.recordSemester = 2;
    f.timeList1Slots = 3;
    f.timeList1Room = QStringLiteral("綜101");
    // Two teachers with evaluation chosen passes. Three teachers with evaluation chosen is
    // refused.
    f.teacherCount = 2;
    f.evalYes = true;
    // Mark 0 with no linked subject passes. Mark 1 with a link, mark 2 without one, or no mark at
    // all are each refused.
    f.termIdText = QStringLiteral("0");
    f.crsDepyrSelected = true;
    f.credit = QStringLiteral("3");
    f.hour = QStringLiteral("2");
    f.lab = QStringLiteral("1");
    // The period checks trace with these numbers: slotCount 3 >= credit 3, 3 >= hour 2 + lab 1 =
    // 3, and 3 >= credit 3, so all three hold with no slack.
    f.slotCount = 3;
    // Evaluation category 0 is refused as not chosen.
    f.evalCode = 1;
    return f;
}

// One row of a check table: a name for the trace, an edit applied to the valid entries, and the
// refusal expected from those edited entries.
struct Case {
    const char* name;
    std::function<void(TSaveForm&)> change;
    // An empty text means the case expects every check to pass, so the form member is not
    // compared.
    QString text; // empty: the entries pass
    // Most refusals in the tables use this form; only the rows naming Error or Message expect
    // otherwise.
    TRefusalForm form = TRefusalForm::Stop;
};

// Runs the three checks in the order the save does, stopping at the first refusal. EntryRefusal
// fills numbers, and PeriodAndEvaluationRefusal then reads them, so the order cannot change. The
// evaluation category check runs last, only after both others pass.
std::optional<TSaveRefusal> FirstRefusal(const TSaveForm& f) {
    TSaveNumbers numbers;
    if (auto r = EntryRefusal(f, &numbers)) return r;
    if (auto r = PeriodAndEvaluationRefusal(f, numbers)) return r;
    return EvaluationCategoryRefusal(f);
}

// Each case changes the valid entries and expects the first refusal (or none).
void ExpectRefusals(const QList<Case>& cases) {
    // Each case starts again from Valid(), so the edits of one case never carry into the next.
    for (const Case& c : cases) {
        // Tags any failure below with the case name, since all cases share these same assertion
        // lines.
        SCOPED_TRACE(c.name);
        TSaveForm form = Valid();
        c.change(form);
        const auto refusal = FirstRefusal(form);
        if (c.text.isEmpty()) {
            // Google Test evaluates the streamed message only when the expectation fails, which is
            // exactly when refusal holds a value, so the dereference is reached only then.
            EXPECT_FALSE(refusal) << refusal->text.toStdString();
        } else {
            // A failed ASSERT returns from ExpectRefusals, so the cases after this one in the
            // table are not run.
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->text, c.text);
            // Both sides are cast to int so Google Test can compare and print the enum values.
            EXPECT_EQ(int(refusal->form), int(c.form));
        }
    }
}

TEST(SaveChecksTest, EachCheckRefusesWithItsTextAndForm) {
    const QList<Case> cases{
        {"valid", [](TSaveForm&) {}, {}},
        {"arranged with teacher, not thesis", [](TSaveForm& f) { f.schedule = 3; },
         "與教師另行約定項目僅限論文指導類使用"},
        {"arranged with teacher, thesis",
         [](TSaveForm& f) {
             // Schedule 3 alone is refused outside the thesis category. This case sets the thesis
             // category and switches evaluation to no, and expects those entries together to pass.
             f.schedule = 3;
             f.salaryText = "指導論文課";
             f.evalYes = false;
             f.evalNo = true;
         },
         {}},
        {"bachelor on Wednesday 7 in list two",
         [](TSaveForm& f) {
             // The room line and Wednesday period 7 go into list two, so the refusal text names
             // that list.
             f.timeLines[1] = {"教室:A", "星期3第7節"};
         },
         "教室二學士班課程星期三7、8節不可開課!"},
        {"bachelor on Wednesday 8 in list three", [](TSaveForm& f) { f.timeLines[2] = {"星期3第8節"}; },
         "教室三學士班課程星期三7、8節不可開課!"},
        {"Wednesday 8 in a summer term",
         [](TSaveForm& f) {
             // The same Wednesday period that is refused in list two or three passes here, because
             // semester 3 is set.
             f.timeLines[0] << "星期3第8節";
             f.semesterText = "3";
         },
         {}},
        {"Wednesday 8 for a master's level",
         [](TSaveForm& f) {
             // Adds a Wednesday period to list one, as the summer case does, but exempts it
             // through the master's level instead.
             f.timeLines[0] << "星期3第8節";
             f.workPlace = "碩士";
         },
         {}},
        {"mode 10 outside general education",
         [](TSaveForm& f) { f.subjModeText = "10.以大一學生為優先，再以高年級學生第二優先。"; },
         "非通識中心限修模式10大一優先不可儲存!"},
        {"mode 10 in general education",
         [](TSaveForm& f) {
             f.subjModeText = "10.以大一學生為優先，再以高年級學生第二優先。";
             f.loginDepText = "GC__";
         },
         {}},
        {"not connected", [](TSaveForm& f) { f.connected = false; }, "尚未連線,無法加入資料庫 !"},
        {"no class", [](TSaveForm& f) { f.classTypeSelected = false; }, "開課班別尚未指定，無法加入資料庫"},
        {"no class, teacher education",
         [](TSaveForm& f) {
             f.classTypeSelected = false;
             f.teacherEduDep = true;
         },
         {}},
        {"no code", [](TSaveForm& f) { f.subjectId.clear(); }, "科目代碼空白，無法加入資料庫 !"},
        {"no limit", [](TSaveForm& f) { f.limit.clear(); }, "限修人數空白，無法加入資料庫 !"},
        {"no English name", [](TSaveForm& f) { f.eName.clear(); }, "英文科目名稱不可空白 !"},
        {"no name", [](TSaveForm& f) { f.sName.clear(); }, "科目名稱空白，無法加入資料庫 !"},
        {"blank level", [](TSaveForm& f) { f.workPlace = "  "; }, "級別資料未填入,無法加入資料庫 !"},
        {"English not chosen", [](TSaveForm& f) { f.engSelected = false; },
         "未選擇是否英文授課,無法加入資料庫 !"},
        {"sustainable development without sub-item", [](TSaveForm& f) { f.featured = {"永續發展課程"}; },
         "永續發展需選擇子項目!"},
        {"no rooms", [](TSaveForm& f) { f.timeList1Slots = 0; }, "上課時間、上課教室等資料輸入未完整 !"},
        {"blank room name", [](TSaveForm& f) { f.timeList1Room = " "; },
         "上課時間、上課教室等資料輸入未完整 !"},
        {"no rooms, new blank offering",
         [](TSaveForm& f) {
             // No rooms is accepted when origin is 2.
             f.timeList1Slots = 0;
             f.origin = 2;
             f.slotCount = 3;
         },
         {}},
        {"no rooms, special schedule",
         [](TSaveForm& f) {
             // Schedule 2 also lets an offering with no rooms pass.
             f.timeList1Slots = 0;
             f.schedule = 2;
         },
         {}},
        {"no teacher", [](TSaveForm& f) { f.teacherCount = 0; }, "教師未輸入 !"},
        {"three teachers evaluated", [](TSaveForm& f) { f.teacherCount = 3; },
         "教師3人以上，此科目不列入評量計算，教學評量選否才能存入!"},
        {"link without mark 2",
         [](TSaveForm& f) {
             f.termIdText = "1";
             f.termSelected = true;
         },
         "全學年上下連貫之科目不為2時不得選擇上學期關聯科目"},
        {"no mark", [](TSaveForm& f) { f.termIdText.clear(); }, "全學年上下連貫之科目未選擇"},
        {"mark 2 without link", [](TSaveForm& f) { f.termIdText = "2"; }, "尚未選擇上學期關聯科目"},
        {"served department not chosen", [](TSaveForm& f) { f.belongTicked = true; }, "支援其他系所未指定 !"},
        {"no syllabus unit", [](TSaveForm& f) { f.crsDepyrSelected = false; }, "未選擇課程綱要被開課單位!"},
        {"credits not a number", [](TSaveForm& f) { f.credit = "三"; }, "學分數要需入數值。",
         TRefusalForm::Error},
        {"hours not a number", [](TSaveForm& f) { f.hour = ""; }, "正課時數要需入數值。",
         TRefusalForm::Error},
        {"lab not an integer", [](TSaveForm& f) { f.lab = "0.5"; }, "實驗要需入數值。", TRefusalForm::Error},
        {"fewer periods than credits", [](TSaveForm& f) { f.slotCount = 2; }, "教室節次必須大於等於學分數",
         TRefusalForm::Message},
        {"fewer periods than lecture and lab",
         [](TSaveForm& f) {
             // With hour 2.5 + lab 1 = 3.5, this exceeds the 3 periods. Credit 3 <= 3.5, so only
             // the periods-against-lecture-and-lab check fails.
             f.hour = "2.5";
             f.lab = "1";
         },
         "節次必須大於「正課」加「實驗」的數字", TRefusalForm::Message},
        {"lecture and lab below credits", [](TSaveForm& f) { f.hour = "1"; },
         "「正課」加「實驗」的數字必須大於等於學分數", TRefusalForm::Message},
        {"periods not counted for a special schedule",
         [](TSaveForm& f) {
             // With schedule 1, a single period does not trigger the periods-against-credits
             // refusal.
             f.schedule = 1;
             f.slotCount = 1;
         },
         {}},
        {"evaluation not chosen", [](TSaveForm& f) { f.evalYes = false; }, "需選擇是否列入教學評量計算。",
         TRefusalForm::Error},
        {"no pay category",
         [](TSaveForm& f) {
             // Both the selection flag and the text are cleared, so neither one alone can satisfy
             // the pay category check.
             f.salarySelected = false;
             f.salaryText.clear();
         },
         "需選擇鐘點費課程分類。", TRefusalForm::Error},
        {"lab course evaluated", [](TSaveForm& f) { f.salaryText = "實驗實習課"; },
         "實驗實習課不列入評量計算。"},
        {"lecture series evaluated", [](TSaveForm& f) { f.salaryText = "演講討論課"; },
         "演講討論課不列入評量計算。"},
        {"no evaluation category", [](TSaveForm& f) { f.evalCode = 0; }, "請選擇評量分類。",
         TRefusalForm::Error},
    };
    ExpectRefusals(cases);
}

// What a box holds must fit its column: numbers of no sign, whole where the column is, limits up to
// 999, names without blanks alone and not longer than the column. Each is refused before anything
// is sent, in the form of the check beside it.
TEST(SaveChecksTest, EntriesThatTheirColumnsCannotHoldAreRefused) {
    // Letters, a negative sign and values above 999 all share this text. A limit of blanks gets
    // the blank-limit text instead, so blanks are refused before the range is checked.
    const QString limitText = QStringLiteral("限修人數必須是 0 到 999 的整數，無法加入資料庫 !");
    const QList<Case> cases{
        {"credits nan", [](TSaveForm& f) { f.credit = "nan"; }, "學分數要需入數值。", TRefusalForm::Error},
        {"credits inf", [](TSaveForm& f) { f.credit = "inf"; }, "學分數要需入數值。", TRefusalForm::Error},
        {"credits negative", [](TSaveForm& f) { f.credit = "-3"; }, "學分數要需入數值。",
         TRefusalForm::Error},
        {"credits with exponent", [](TSaveForm& f) { f.credit = "1e1"; }, "學分數要需入數值。",
         TRefusalForm::Error},
        {"hours nan", [](TSaveForm& f) { f.hour = "NaN"; }, "正課時數要需入數值。", TRefusalForm::Error},
        {"hours negative", [](TSaveForm& f) { f.hour = "-1"; }, "正課時數要需入數值。", TRefusalForm::Error},
        {"lab negative", [](TSaveForm& f) { f.lab = "-1"; }, "實驗要需入數值。", TRefusalForm::Error},
        {"lab with sign", [](TSaveForm& f) { f.lab = "+1"; }, "實驗要需入數值。", TRefusalForm::Error},
        {"half credits, blanks around",
         [](TSaveForm& f) {
             // Surrounding blanks and a half credit are accepted. The numbers trace as 3 periods
             // >= 2.5, 3 >= 2.5 + 0, and 2.5 + 0 >= 2.5 credits.
             f.credit = " 2.5 ";
             f.hour = "2.5";
             f.lab = "0";
         },
         {}},
        {"limit with letters", [](TSaveForm& f) { f.limit = "6O"; }, limitText},
        {"limit negative", [](TSaveForm& f) { f.limit = "-5"; }, limitText},
        {"limit above 999", [](TSaveForm& f) { f.limit = "1000"; }, limitText},
        {"limit of blanks", [](TSaveForm& f) { f.limit = "   "; }, "限修人數空白，無法加入資料庫 !"},
        {"limit 0", [](TSaveForm& f) { f.limit = "0"; }, {}},
        {"limit 999", [](TSaveForm& f) { f.limit = "999"; }, {}},
        {"code of blanks", [](TSaveForm& f) { f.subjectId = "  "; }, "科目代碼空白，無法加入資料庫 !"},
        {"name of blanks", [](TSaveForm& f) { f.sName = "   "; }, "科目名稱空白，無法加入資料庫 !"},
        {"name of full-width blanks", [](TSaveForm& f) { f.sName = "\u3000\u3000"; },
         "科目名稱空白，無法加入資料庫 !"},
        {"English name of blanks", [](TSaveForm& f) { f.eName = " \t "; }, "英文科目名稱不可空白 !"},
        {"name of 50 characters", [](TSaveForm& f) { f.sName = QString(50, QChar(0x8AB2)); }, {}},
        {"name of 51 characters", [](TSaveForm& f) { f.sName = QString(51, QChar(0x8AB2)); },
         "科目名稱最多 50 個字，無法加入資料庫 !"},
        {"English name of 151 characters", [](TSaveForm& f) { f.eName = QString(151, 'a'); },
         "英文科目名稱最多 150 個字，無法加入資料庫 !"},
        {"note of 101 characters", [](TSaveForm& f) { f.note = QString(101, 'n'); },
         "備註最多 100 個字，無法加入資料庫 !"},
    };
    ExpectRefusals(cases);
}

// Three checks fail at once, and the connection refusal is reported. It runs ahead of both the
// subject code check and the teacher check.
TEST(SaveChecksTest, FirstFailingCheckWins) {
    TSaveForm form = Valid();
    form.teacherCount = 0;
    form.subjectId.clear();
    form.connected = false;
    EXPECT_EQ(FirstRefusal(form)->text, QStringLiteral("尚未連線,無法加入資料庫 !"));
}

// Evaluation set to no for a general course asks for the reminder. The thesis category does not
// ask, and neither do three teachers.
TEST(SaveChecksTest, EvaluationReminderAndSecondaryCode) {
    TSaveForm form = Valid();
    form.evalYes = false;
    form.evalNo = true;
    EXPECT_TRUE(AsksEvaluationReminder(form));
    form.salaryText = QStringLiteral("指導論文課");
    EXPECT_FALSE(AsksEvaluationReminder(form));
    form.salaryText = QStringLiteral("一般課程");
    form.teacherCount = 3;
    EXPECT_FALSE(AsksEvaluationReminder(form));

    // An eight-character code at level 碩專 gains a trailing Z. A nine-character code at level 學一
    // has its last character replaced by 0.
    EXPECT_EQ(SecondarySubjectId(QStringLiteral("ABCD1234"), QStringLiteral("碩專")),
              QStringLiteral("ABCD1234Z"));
    EXPECT_EQ(SecondarySubjectId(QStringLiteral("ABCD1234A"), QStringLiteral("學一")),
              QStringLiteral("ABCD12340"));
}

} // namespace
} // namespace dudodu
