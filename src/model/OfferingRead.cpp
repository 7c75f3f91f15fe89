/*
 * Turns rows of the offering list query into TRULE_SUBJECT records. ReadOfferingRow copies one
 * row's columns through the record's setters, in an order the setters depend on, and
 * ReadDepartmentOfferings opens the department's list, walks it and returns the records. When the
 * connection allows read-ahead, the list is walked twice. A first pass under a TReadPlan only
 * gathers the statements the records would run, and those are sent ahead before the second pass
 * builds the records that are kept.
 */
#include "model/OfferingRead.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/ReadAhead.h"
#include "model/CourseListSql.h"
#include "model/OfferingRecord.h"

namespace dudodu {

namespace {

// Small helpers that read one column of the current row by name, as text, integer or float.
QString Text(const TQueryDataSet& query, const char* field) {
    return query.fieldByName(QLatin1String(field)).asString();
}

int Number(const TQueryDataSet& query, const char* field) {
    return query.fieldByName(QLatin1String(field)).asInteger();
}

double Real(const TQueryDataSet& query, const char* field) {
    return query.fieldByName(QLatin1String(field)).asFloat();
}

} // namespace

void ReadOfferingRow(TRULE_SUBJECT& record, const TQueryDataSet& query, TQueryDataSet& rowQuery) {
    // Set first, because SetSubjectGroup below already joins the teachers into cell 5 with
    // FSeparator.
    record.FSeparator = QStringLiteral("<BR>");
    // The serial must precede SetTerm, which compares the term against it.
    record.SetRsubjSerno(Number(query, "RSUBJ_SERNO"));
    // The group must be set before the link below, which is built from record.FSubjectGroup and
    // reloads its lists from it. Setting it also loads teachers and rooms on rowQuery.
    record.SetSubjectGroup(Number(query, "SUBJECT_GROUP"));
    record.SetSubjectId(Text(query, "subject_id"));
    record.FDepartment = Text(query, "department");
    record.SetDepyrCode(Text(query, "depyr_code"));
    // A negative subject_sysno gives a link whose fields come from the offering's group. Otherwise
    // the prerequisites and fields come from the curriculum rule.
    record.SetRuleDesg(std::make_unique<TRuleDesg>(&rowQuery, Number(query, "subject_sysno"),
                                                   Number(query, "program_id"), Text(query, "PRE_DEPYRCODE"),
                                                   record.FSubjectGroup));
    record.SetMust(Text(query, "must"));
    record.FYear = Number(query, "year");
    record.FSemester = Number(query, "semester");
    // The mode comes before the limit, because SetLimit tests FSubjMode and stores 999 when it is
    // "0".
    record.SetSubjMode(Text(query, "subj_mode"));
    record.SetLimit(Number(query, "limit"));
    record.SetSName(Text(query, "s_name"));
    // Credits, hours and lab each rewrite the whole credits cell, so the cell is final after
    // SetLab.
    record.SetCredit(Real(query, "credit"));
    record.SetHour(Real(query, "hour"));
    record.SetLab(Number(query, "lab"));
    record.SetEName(Text(query, "e_name"));
    record.SetBelong(Text(query, "belong"));
    record.SetBelongDepyrCode(Text(query, "BELONG_DEPYR_CODE"));
    record.SetWorkPlace(Text(query, "work_place"));
    record.SetNote(Text(query, "note"));
    record.SetEpField(Text(query, "ep_field"));
    record.SetSemeEng(Number(query, "seme_eng"));
    record.SetIsEval(Number(query, "IsEval"));
    record.SetStatus(quint8(Number(query, "status")));
    record.FIsExpand = Number(query, "IsExpand");
    record.FFromYear = Number(query, "fromyear");
    record.FFromDep = Text(query, "fromdep");
    record.SetSalaryGroup(Number(query, "salarygroup"));
    record.SetEvalGroup(Number(query, "evalgroup"));
    record.SetCrsDepyrCode(Text(query, "CRS_DEPYR_CODE"));
    record.SetTermId(Text(query, "Term_id"));
    record.SetTerm(Text(query, "Term"));
    record.SetSubjectIdSec(Text(query, "SUBJECT_ID_SEC"));
    record.SetRuleRel(Number(query, "rule_rel"));
    record.SetSubjKind(Text(query, "SUBJ_KIND"));
}

std::vector<std::unique_ptr<TRULE_SUBJECT>> ReadDepartmentOfferings(TQueryDataSet& query,
                                                                    TQueryDataSet& rowQuery,
                                                                    const QString& department, int year,
                                                                    int semester) {
    std::vector<std::unique_ptr<TRULE_SUBJECT>> records;
    // The curriculum office's list: cancelled offerings are shown too, so that they can be left out.
    query.openSQL(CourseListSql(department, QString::number(year), QString::number(semester), true));
    try {
        // Each record's reads follow from its row alone: learned first, then sent ahead in one burst,
        // so that a slow link costs one round trip, not four per offering.
        QStringList reads;
        if (rowQuery.connection().readAheadEnabled()) {
            {
                const TReadPlan plan(rowQuery.connection());
                for (; !query.eof(); query.next()) {
                    auto record =
                        TRULE_SUBJECT::CreateBound(TRULE_SUBJECT::FromDatabase, nullptr, -1, &rowQuery);
                    ReadOfferingRow(*record, query, rowQuery);
                }
                reads = plan.statements();
            }
            rowQuery.close();
            // Rewinds the list so the second pass sees every row again.
            query.first();
        }
        // Without read-ahead, reads stays empty and the list is walked once.
        TReadAhead readAhead(rowQuery.connection());
        readAhead.send(reads);
        for (; !query.eof(); query.next()) {
            auto record = TRULE_SUBJECT::CreateBound(TRULE_SUBJECT::FromDatabase, nullptr, -1, &rowQuery);
            ReadOfferingRow(*record, query, rowQuery);
            records.push_back(std::move(record));
        }
    } catch (...) {
        // The list is closed on every exit, and the error then passes on unchanged.
        query.close();
        throw;
    }
    query.close();
    return records;
}

} // namespace dudodu
