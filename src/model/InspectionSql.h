// What the inspection window sends: the semester-wide offering check, the old-table transfer
// statement, the cancelled, freshman and S/U/I lists, the category lists and the maintenance of the
// featured-course items and sub-items. Year and semester are the typed texts (digits only: the window
// refuses anything else before composing); every other text goes through SqlQuote.
#pragma once

#include <QString>

namespace dudodu {

class TDataSet;

// Which offerings the check lists: all, those whose teachers are incomplete, those whose rooms are.
enum class TCheckFilter { All, Teacher, Classroom };

// The text of the department item that sends no department condition.
inline const QString kAllDepartments = QStringLiteral("全部系所");
// The text of the cancelled-list item that lists every department.
inline const QString kWholeUniversity = QStringLiteral("全校停開");

// The offering check of a semester. department empty: every department ("全部系所").
QString OfferingCheckSql(const QString& year, const QString& semester, TCheckFilter filter,
                         const QString& department, bool englishOnly);

// One offering as the old-table statement needs it. A serial that is not all digits (no current
// row) is left out, so the statement fails as it always did and nothing is generated.
QString OldTableOfferingSql(const QString& serial);
// The insert into the old per-semester table for the current row of an open OldTableOfferingSql
// result; only shown, never run.
QString OldTableInsertSql(const QString& year, const QString& semester, const TDataSet& offering);

// The cancelled offerings of a semester. department empty: every department ("全校停開").
QString CancelledSql(const QString& year, const QString& semester, const QString& department);
// The subjects of the manual combine tab's list.
QString CombineSubjectsSql(const QString& year, const QString& semester);
QString FreshmanSql(const QString& year, const QString& semester);
QString SuiSql(const QString& year, const QString& semester);

// --- Categories.
QString SalaryCategoriesSql();
QString EvalCategoriesSql();

// --- Featured-course items and sub-items. sysno is taken only when it is all digits; the window
// refuses any other before composing.
QString CdioItemListSql();
QString AddCdioItemSql(const QString& item);
QString UpdateCdioItemSql(const QString& item, const QString& sysno);
QString DeleteCdioItemSql(const QString& sysno);
QString CdioSubItemListSql();
// Every new sub-item belongs to the sustainable-development item, system number 9.
QString AddCdioSubItemSql(const QString& subItem);
QString UpdateCdioSubItemSql(const QString& subItem, const QString& sysno);
QString DeleteCdioSubItemSql(const QString& sysno);
// The semester's offerings with at least one featured-course tag.
QString FeaturedCoursesSql(const QString& year, const QString& semester);

} // namespace dudodu
