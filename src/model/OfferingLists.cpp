/*
 * Keeps offering side lists as string lists: teachers shown in an attached editor, prerequisite
 * names, and general-education spheres as "code=name" lines. Prerequisites and spheres load from a
 * curriculum rule or from an existing offering through the shared query and the SQL composers.
 * Each load collects every row before it clears the list, so a load that throws leaves the
 * previous lines. TGC_GROUP holds the fixed group codes and their quoted, comma-joined form, which
 * the rule sphere query takes.
 */
#include "model/OfferingLists.h"

#include "base/Errors.h"
#include "base/SqlText.h"
#include "base/Text.h"
#include "db/DataSet.h"
#include "model/OfferingSql.h"

namespace dudodu {

// A null editor only detaches. A non-null one is shown the current lines at once.
void TTeacherList::SetTcherEditor(TLinesView* editor) {
    FEditor = editor;
    if (FEditor) FEditor->ShowLines(*this);
}

// --- TPreSubjList

std::unique_ptr<TPreSubjList> TPreSubjList::CreateFromRule(TQueryDataSet* query, int subjectSysno,
                                                           int programId, const QString& depyrCode) {
    auto list = std::make_unique<TPreSubjList>(query);
    list->LoadFromRule(subjectSysno, programId, depyrCode);
    return list;
}

void TPreSubjList::Load(const QString& sql, const std::function<QString(TQueryDataSet&)>& line) {
    // Read everything first so that a failed load leaves the old lines.
    QStringList lines;
    try {
        ForEachRow(FQuery, sql, [&](TQueryDataSet& q) { lines.append(line(q)); });
    } catch (const TDBError& error) {
        throw TAppError(QStringLiteral("無法讀取先修科目:") + error.message());
    }
    clear();
    append(lines);
}

// programId is ignored, and each line is pre_type directly followed by pre_subject_name with no
// separator.
void TPreSubjList::LoadFromRule(int subjectSysno, int /*programId*/, const QString& depyrCode) {
    Load(RulePrerequisitesSql(subjectSysno, depyrCode), [](TQueryDataSet& q) {
        return q.fieldByName(QStringLiteral("pre_type")).asString() +
               q.fieldByName(QStringLiteral("pre_subject_name")).asString();
    });
}

void TPreSubjList::LoadFromOffering(int subjectGroup) {
    Load(OldPrerequisitesSql(subjectGroup),
         [](TQueryDataSet& q) { return q.fieldByName(QStringLiteral("pre_subject_name")).asString(); });
}

// Appends without clearing and keeps the raw text in FText. Text after each 、 is trimmed before it
// is split further, so "A、 B" adds "A" and "B". The piece after the last separator is always
// appended, so empty text or a trailing 、 still adds a final line.
void TPreSubjList::SetText(const QString& text) {
    FText = text;
    QString rest = text;
    for (;;) {
        const qsizetype comma = rest.indexOf(QStringLiteral("、"));
        if (comma < 0) {
            append(rest);
            return;
        }
        append(rest.left(comma));
        rest = TrimBlanks(rest.mid(comma + 1));
    }
}

// --- TGC_SPHERE

std::unique_ptr<TGC_SPHERE> TGC_SPHERE::CreateForOffering(TQueryDataSet* query, int subjectGroup) {
    auto list = std::make_unique<TGC_SPHERE>(query);
    list->LoadFromOffering(subjectGroup);
    return list;
}

std::unique_ptr<TGC_SPHERE> TGC_SPHERE::CreateFromRule(TQueryDataSet* query, int subjectSysno) {
    auto list = std::make_unique<TGC_SPHERE>(query);
    list->LoadFromRule(subjectSysno);
    return list;
}

// Unlike the prerequisite loads, no error is caught here. A fresh TGC_GROUP supplies the quoted
// code list on every call.
void TGC_SPHERE::LoadFromRule(int subjectSysno) {
    const QString sql = RuleSpheresSql(subjectSysno, TGC_GROUP().FQuotedCodes);
    QStringList lines;
    ForEachRow(FQuery, sql, [&](TQueryDataSet& q) {
        lines.append(q.fieldByName(QStringLiteral("sphere_id")).asString() + QLatin1Char('=') +
                     q.fieldByName(QStringLiteral("sphere_sname")).asString());
    });
    clear();
    append(lines);
}

void TGC_SPHERE::LoadFromOffering(int subjectGroup) {
    const QString sql = OfferingFieldsSql(subjectGroup);
    QStringList lines;
    ForEachRow(FQuery, sql, [&](TQueryDataSet& q) {
        lines.append(q.fieldByName(QStringLiteral("gc_code")).asString() + QLatin1Char('=') +
                     q.fieldByName(QStringLiteral("gc_field")).asString());
    });
    clear();
    append(lines);
}

// --- TGC_GROUP

TGC_GROUP::TGC_GROUP()
    : TStringList{QStringLiteral("GC__"), QStringLiteral("LB__"), QStringLiteral("LC__"),
                  QStringLiteral("PEC_"), QStringLiteral("CLC_")} {
    // Each code is quoted once at construction. For example, the five codes become a comma-joined
    // list ready for an SQL IN condition.
    QStringList quoted;
    for (const QString& code : *this)
        quoted.append(SqlQuote(code));
    FQuotedCodes = quoted.join(QLatin1Char(','));
}

} // namespace dudodu
