/*
 * Builds the read queries the editor sends when it opens an offering. Serials are rendered by
 * SqlNumber, and for the CDIO and S/U/I tables they are then quoted as well.
 */
#include "model/EditorSql.h"

#include "base/SqlText.h"

namespace dudodu {

QString FeaturedItemsSql(qint64 serial) {
    return QStringLiteral(
               "select RSUBJ_SERNO,CDIO_NAME,CR_DATE from VELM_DBASE..SEMECDIO where RSUBJ_SERNO=") +
           SqlQuote(SqlNumber(serial));
}

QString FeaturedSubItemsSql(qint64 serial) {
    return QStringLiteral(
               "select RSUBJ_SERNO,CDIO_subNAME,CR_DATE from VELM_DBASE..SEMEsubCDIO where RSUBJ_SERNO=") +
           SqlQuote(SqlNumber(serial));
}

QString SuiMarksSql(qint64 serial) {
    return QStringLiteral("select S,U,I from VELM_DBASE..SEMESUBJECT where RSUBJ_SERNO=") +
           SqlQuote(SqlNumber(serial));
}

QString SyllabusYearSql(const QString& depyrCode) {
    return QStringLiteral("select [YEAR] from ACADEMIC..tbZT_DEPYEAR where DEPYR_CODE=") +
           SqlQuote(depyrCode);
}

// The year appears twice: once in the table name and once as SYEAR. For example, year 101 with
// code "ABCD1234" reads SUBJ_DESG_101 where the first eight characters of SUBJ_CODE match and
// SYEAR=101. The lines are joined with line breaks.
QString OldRuleClassSql(int year, const QString& code8) {
    const QString y = SqlNumber(year);
    return QStringLiteral("SELECT DEP_CLASS FROM VELM_DBASE..SUBJ_DESG_") + y + QLatin1Char('\n') +
           QStringLiteral("WHERE (SUBSTRING(SUBJ_CODE,1,8)=") + SqlQuote(code8) + QStringLiteral(")\n") +
           QStringLiteral("AND (SYEAR=") + y + QStringLiteral(")\n") +
           QStringLiteral("AND (LINETYPE LIKE 'SUBJ%')");
}

// The subject number is spliced in unquoted, through SqlNumber.
QString RuleSubjectCountSql(qint64 subjectSysno) {
    return QStringLiteral("select count(*) from VELM_DBASE..rule_subject where subject_sysno=") +
           SqlNumber(subjectSysno);
}

} // namespace dudodu
