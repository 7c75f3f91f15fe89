/*
 * Builds the SQL text of the login. Account and item text goes through SqlQuote and numbers
 * through SqlNumber. EditableDepartments and QuotedList turn the granted dep_code values into the
 * quoted in-list that GrantedDepartmentsSql takes.
 */
#include "login/LoginSql.h"

#include "base/SqlText.h"

namespace dudodu {

QString ConfigItemSql(const QString& item) {
    return QStringLiteral("SELECT ITEM_VALUE FROM VELM_DBASE..SUBJSELE_CONFIG WHERE ITEM_NAME=") +
           SqlQuote(item);
}

QString UserIdentSql(const QString& account) {
    return QStringLiteral("select ident from VELMCC_DB..user_data where u_id=") + SqlQuote(account);
}

QString RoleQuerySql(int ident) {
    return QStringLiteral("exec VELMCC_DB..velm_role_query 0,") + SqlNumber(ident);
}

QString GrantedDepYearsSql(int year, int ident) {
    return QStringLiteral("exec velmcc_db..velm_role_depyear 0,") + SqlNumber(year) + QLatin1Char(',') +
           SqlNumber(ident);
}

// The repeat test is a substring search in the quoted, comma-joined text built so far. Example:
// with 'ABC' kept, "BC" is found inside it and dropped. "TC__" is dropped only as an exact match.
QStringList EditableDepartments(const QStringList& grantedCodes) {
    QStringList codes;
    for (const QString& code : grantedCodes) {
        if (code == QLatin1String("TC__") || QuotedList(codes).contains(code)) continue;
        codes << code;
    }
    return codes;
}

QString QuotedList(const QStringList& codes) {
    QStringList quoted;
    for (const QString& code : codes)
        quoted << SqlQuote(code);
    return quoted.join(QLatin1Char(','));
}

QString OfficeDepartmentsSql() {
    return QStringLiteral("SELECT CLASS_ID+':'+NAME,CLASS_ID FROM VELM_DBASE..SUB_CLASS where DEP_LEVEL "
                          "in (10,11,20,21) ORDER BY CLASS_ID");
}

QString GrantedDepartmentsSql(const QString& quotedCodes) {
    return QStringLiteral("SELECT CLASS_ID+':'+NAME,CLASS_ID FROM VELM_DBASE..SUB_CLASS  where DEP_LEVEL "
                          "in (10,11,20,21) and CLASS_ID in (") +
           quotedCodes + QStringLiteral(")") + QStringLiteral(" ORDER BY CLASS_ID");
}

// Level 21 is left out here, unlike the two lists above.
QString DepartmentListSql() {
    return QStringLiteral("SELECT CLASS_ID+':'+NAME,CLASS_ID FROM VELM_DBASE..SUB_CLASS where DEP_LEVEL "
                          "in (10,11,20) ORDER BY CLASS_ID");
}

QString DepartmentAccountSql(const QString& account) {
    return QStringLiteral("select CLASS_ID, LOCATION from VELM_DBASE..sub_class where CLASS_ID=") +
           SqlQuote(account);
}

} // namespace dudodu
