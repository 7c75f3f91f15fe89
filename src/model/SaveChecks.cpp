/*
 * Checks a filled offering form before it is saved and builds the small queries the save uses. The
 * checks run in stages: EntryRefusal runs first and, when it passes, hands back the parsed credit,
 * hour and laboratory numbers. PeriodAndEvaluationRefusal then weighs those numbers against the
 * slots, and AsksEvaluationReminder and EvaluationCategoryRefusal cover the evaluation choice.
 * Each stage returns the first refusal it meets, with the form the caller shows it in, so the
 * order of checks decides which message appears.
 */
#include "model/SaveChecks.h"

#include "base/ColumnSizes.h"
#include "base/SqlText.h"
#include "base/Text.h"

#include <QRegularExpression>

namespace dudodu {

namespace {

TSaveRefusal Stop(const QString& text) {
    return {text, TRefusalForm::Stop};
}

// A whole number or a decimal of digits and one point, as a credit or hour box takes it; a sign,
// an exponent, "nan" or "inf" are no such number.
bool ReadDecimal(const QString& text, double* value) {
    // Accepts "3", "2.5", "3." and ".5"; rejects "-1", "1e3" and an empty box.
    static const QRegularExpression decimal(QStringLiteral("^[0-9]+(\\.[0-9]*)?$|^\\.[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (!decimal.match(trimmed).hasMatch()) return false;
    bool ok = false;
    *value = trimmed.toDouble(&ok);
    return ok;
}

bool ReadWhole(const QString& text, int* value) {
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    const QString trimmed = text.trimmed();
    // Digits only: "40" passes, while "4.0" and "-4" fail. A run of digits too large for int fails
    // through toInt's ok flag.
    if (!whole.match(trimmed).hasMatch()) return false;
    bool ok = false;
    *value = trimmed.toInt(&ok);
    return ok;
}

// Blanks alone are no entry: a name of spaces would be stored as a blank name.
bool Blank(const QString& text) {
    return text.trimmed().isEmpty();
}

TSaveRefusal TooLong(const QString& what, int most) {
    return Stop(what + QStringLiteral("最多 %1 個字，無法加入資料庫 !").arg(most));
}

// The salary categories that never count in teaching evaluation; they are used both to refuse a
// yes and to skip the reminder.
const QStringList kNeverEvaluated{QStringLiteral("實驗實習課"), QStringLiteral("指導論文課"),
                                  QStringLiteral("演講討論課")};

} // namespace

// Returns the first failing check in order, or nothing. numbers may be null and is written only
// when every check passes, so a refused form leaves it untouched.
std::optional<TSaveRefusal> EntryRefusal(const TSaveForm& f, TSaveNumbers* numbers) {
    // Schedule 3 is allowed only with that one salary category.
    if (f.schedule == 3 && f.salaryText != QStringLiteral("指導論文課"))
        return Stop(QStringLiteral("與教師另行約定項目僅限論文指導類使用"));
    const bool bachelor = f.workPlace.startsWith(QStringLiteral("學"));
    const bool termTime = f.semesterText == QLatin1String("1") || f.semesterText == QLatin1String("2");
    const QString listNames[3] = {QStringLiteral("教室一"), QStringLiteral("教室二"),
                                  QStringLiteral("教室三")};
    // Every line of the three room lists is compared. A bachelor offering (work place beginning
    // with that character) in semester 1 or 2 that holds either of the two named slots is refused,
    // and the message names the list, for example the second list when n = 1.
    for (int n = 0; n < 3; ++n)
        for (const QString& line : f.timeLines.at(size_t(n)))
            if ((line == QStringLiteral("星期3第7節") || line == QStringLiteral("星期3第8節")) && bachelor &&
                termTime)
                return Stop(listNames[n] + QStringLiteral("學士班課程星期三7、8節不可開課!"));
    // Limit mode 10 is allowed only when the login department's first four characters are GC__.
    if (f.subjModeText == QStringLiteral("10.以大一學生為優先，再以高年級學生第二優先。") &&
        f.loginDepText.left(4) != QLatin1String("GC__"))
        return Stop(QStringLiteral("非通識中心限修模式10大一優先不可儲存!"));
    if (!f.connected) return Stop(QStringLiteral("尚未連線,無法加入資料庫 !"));
    if (!f.classTypeSelected && !f.teacherEduDep)
        return Stop(QStringLiteral("開課班別尚未指定，無法加入資料庫"));
    if (Blank(f.subjectId)) return Stop(QStringLiteral("科目代碼空白，無法加入資料庫 !"));
    if (Blank(f.limit)) return Stop(QStringLiteral("限修人數空白，無法加入資料庫 !"));
    int limit = 0;
    // The limit must run from 0 to columns::kLimitMax inclusive. "abc", "-5" and overflowing
    // digits fail ReadWhole and get the same refusal.
    if (!ReadWhole(f.limit, &limit) || limit > columns::kLimitMax)
        return Stop(
            QStringLiteral("限修人數必須是 0 到 %1 的整數，無法加入資料庫 !").arg(columns::kLimitMax));
    if (Blank(f.eName)) return Stop(QStringLiteral("英文科目名稱不可空白 !"));
    if (f.eName.size() > columns::kEnglishName)
        return TooLong(QStringLiteral("英文科目名稱"), columns::kEnglishName);
    if (Blank(f.sName)) return Stop(QStringLiteral("科目名稱空白，無法加入資料庫 !"));
    if (f.sName.size() > columns::kSubjectName)
        return TooLong(QStringLiteral("科目名稱"), columns::kSubjectName);
    if (f.note.size() > columns::kNote) return TooLong(QStringLiteral("備註"), columns::kNote);
    if (TrimBlanks(f.workPlace).isEmpty()) return Stop(QStringLiteral("級別資料未填入,無法加入資料庫 !"));
    if (!f.engSelected) return Stop(QStringLiteral("未選擇是否英文授課,無法加入資料庫 !"));
    if (f.featured.contains(QStringLiteral("永續發展課程")) && f.featuredSub.isEmpty())
        return Stop(QStringLiteral("永續發展需選擇子項目!"));
    // Time and room are required only for schedule 0 when the origin is not 2 and the record
    // semester is neither 3 nor 4. The first room list must then have a slot and a room.
    if (f.origin != 2 && f.recordSemester != 3 && f.recordSemester != 4 && f.schedule == 0 &&
        (f.timeList1Slots == 0 || TrimBlanks(f.timeList1Room).isEmpty()))
        return Stop(QStringLiteral("上課時間、上課教室等資料輸入未完整 !"));
    if (f.teacherCount == 0) return Stop(QStringLiteral("教師未輸入 !"));
    if (f.teacherCount >= 3 && f.evalYes)
        return Stop(QStringLiteral("教師3人以上，此科目不列入評量計算，教學評量選否才能存入!"));
    // Term linkage is checked in this order: a linked term-1 subject with a term id other than
    // "2", then an empty term id, then "2" with no linked subject.
    if (f.termIdText != QLatin1String("2") && f.termSelected)
        return Stop(QStringLiteral("全學年上下連貫之科目不為2時不得選擇上學期關聯科目"));
    if (f.termIdText.isEmpty()) return Stop(QStringLiteral("全學年上下連貫之科目未選擇"));
    if (!f.termSelected && f.termIdText == QLatin1String("2"))
        return Stop(QStringLiteral("尚未選擇上學期關聯科目"));
    if (f.belongTicked && !f.belongSelected) return Stop(QStringLiteral("支援其他系所未指定 !"));
    if (!f.crsDepyrSelected) return Stop(QStringLiteral("未選擇課程綱要被開課單位!"));
    // The boxes hold numbers of no sign: credits and hours with decimals, laboratory hours whole.
    TSaveNumbers read;
    // Unparsable numbers are refused in the Error form, not Stop.
    if (!ReadDecimal(f.credit, &read.credit))
        return TSaveRefusal{QStringLiteral("學分數要需入數值。"), TRefusalForm::Error};
    if (!ReadDecimal(f.hour, &read.hour))
        return TSaveRefusal{QStringLiteral("正課時數要需入數值。"), TRefusalForm::Error};
    if (!ReadWhole(f.lab, &read.lab))
        return TSaveRefusal{QStringLiteral("實驗要需入數值。"), TRefusalForm::Error};
    if (numbers) *numbers = read;
    return std::nullopt;
}

// Expects numbers from a passing EntryRefusal, and the slot checks apply only to schedule 0.
// Example: credit 3, hour 2, lab 1 gives taught 3, so 2 slots fail the first check and 3 slots
// pass all. Credit 3, hour 2, lab 0 with 3 slots passes the first two checks and fails the third.
std::optional<TSaveRefusal> PeriodAndEvaluationRefusal(const TSaveForm& f, const TSaveNumbers& n) {
    if (f.schedule == 0) {
        const double taught = n.hour + n.lab;
        if (f.slotCount < n.credit)
            return TSaveRefusal{QStringLiteral("教室節次必須大於等於學分數"), TRefusalForm::Message};
        if (f.slotCount < taught)
            return TSaveRefusal{QStringLiteral("節次必須大於「正課」加「實驗」的數字"),
                                TRefusalForm::Message};
        if (n.credit > taught)
            return TSaveRefusal{QStringLiteral("「正課」加「實驗」的數字必須大於等於學分數"),
                                TRefusalForm::Message};
    }
    // Refused when neither yes nor no is chosen.
    if (!f.evalYes && !f.evalNo)
        return TSaveRefusal{QStringLiteral("需選擇是否列入教學評量計算。"), TRefusalForm::Error};
    if (!f.salarySelected) return TSaveRefusal{QStringLiteral("需選擇鐘點費課程分類。"), TRefusalForm::Error};
    // A never-evaluated category with yes chosen is refused, and the message names the category.
    for (const QString& category : kNeverEvaluated)
        if (f.salaryText == category && f.evalYes) return Stop(category + QStringLiteral("不列入評量計算。"));
    return std::nullopt;
}

bool AsksEvaluationReminder(const TSaveForm& f) {
    // True for a category outside the never-evaluated list, fewer than 3 teachers and evaluation
    // not chosen yes.
    return !kNeverEvaluated.contains(f.salaryText) && f.teacherCount < 3 && !f.evalYes;
}

std::optional<TSaveRefusal> EvaluationCategoryRefusal(const TSaveForm& f) {
    // evalCode 0 counts as no category chosen.
    if (f.evalCode == 0) return TSaveRefusal{QStringLiteral("請選擇評量分類。"), TRefusalForm::Error};
    return std::nullopt;
}

QString SecondarySubjectId(const QString& subjectId, const QString& workPlace) {
    // Example: "ABCD1234X" gives "ABCD1234Z" in that one work place and "ABCD12340" in any other.
    return subjectId.left(8) +
           (workPlace == QStringLiteral("碩專") ? QStringLiteral("Z") : QStringLiteral("0"));
}

QString GroupMembersSql(qint64 subjectGroup) {
    return QStringLiteral(
               "select  SUBJECT_GROUP,subject_id from VELM_DBASE..SEMESUBJECT    where SUBJECT_GROUP=") +
           SqlNumber(subjectGroup);
}

QString ReusedCodeSql(const QString& code8) {
    return QStringLiteral(
               "SELECT YEAR,semester,s_name FROM VELM_DBASE..SEMESUBJECT WHERE substring(SUBJECT_ID,1,8)=") +
           SqlQuote(code8);
}

// Each SEMESUBJECT row runs the same subquery, and distinct folds the results to one value: the
// node's D_TYPE, or its parent's when the node's is G. It gives no rows when SEMESUBJECT is empty.
QString ServedClassKindSql(const QString& belongDepyrCode) {
    return QStringLiteral(
               " SELECT  distinct ( select case  A.D_TYPE  when 'G' then B.D_TYPE  else  A.D_TYPE   end "
               "D_TYPE from  ACADEMIC..tbZT_DEPYEAR as A inner join  ACADEMIC..tbZT_DEPYEAR as B on "
               "A.PARENT=B.DEPYR_ID  WHERE A.DEPYR_CODE=") +
           SqlQuote(belongDepyrCode) + QStringLiteral(") as D_type") +
           QStringLiteral(" FROM VELM_DBASE..SEMESUBJECT");
}

QString OfferingStampSql(qint64 serial) {
    // Reads the modification date and user of one offering by its serial.
    return QStringLiteral("select md_date, md_userid from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=") +
           SqlNumber(serial);
}

} // namespace dudodu
