// DDL of the four databases. Text columns are written with the type word TXT, which expands to
// "TEXT COLLATE NOCASE" (the university's server compares text case-insensitively); dates are
// DATETIME so that the engine recognises them.
//
// Column order matters for some tables: the combined-class separation copies rows with positional
// "insert into T select ..." statements, so SEMETEACHER, SEMEOLD_PRESUBJ, SEMEGC_FIELD and
// SEMECLASSROOM hold exactly the columns those statements list, in that order.
#include "engine/Schema.h"

#include "base/ColumnSizes.h"

#include <QRegularExpression>
#include <QStringList>
#include <sqlite3.h>

namespace dudodu::engine::schema {
namespace {

// Table DDL in creation order, each statement naming its schema, so the four databases must be
// attached under VELM_DBASE, VELMCC_DB, GADEP and ACADEMIC before createAll runs. The TXT type
// word and the @S_NAME, @E_NAME and @NOTE placeholders are valid SQL only after expandTypes; for
// example CHECK (length(NOTE) <= @NOTE) takes its limit from columns::kNote. None of these
// statements says IF NOT EXISTS, so createAll on a database that already holds any of these tables
// fails and its savepoint undoes the rest. "LIMIT" is quoted because it is an SQL keyword.
const char* const kTables[] = {
    // ---- course database: offerings and their child rows
    R"(CREATE TABLE VELM_DBASE.SEMESUBJECT (
        RSUBJ_SERNO INTEGER PRIMARY KEY,
        SUBJECT_GROUP INTEGER NOT NULL,
        DEPYR_CODE TXT,
        SUBJECT_ID TXT NOT NULL,
        SUBJECT_ID_SEC TXT,
        DEPARTMENT TXT NOT NULL,
        MUST TXT,
        YEAR INTEGER NOT NULL,
        SEMESTER INTEGER NOT NULL,
        SUBJ_MODE TXT,
        "LIMIT" INTEGER,
        S_NAME TXT CHECK (length(S_NAME) <= @S_NAME),
        E_NAME TXT CHECK (length(E_NAME) <= @E_NAME),
        CREDIT REAL,
        HOUR REAL,
        LAB INTEGER,
        BELONG TXT,
        BELONG_DEPYR_CODE TXT,
        WORK_PLACE TXT,
        NOTE TXT CHECK (length(NOTE) <= @NOTE),
        EP_FIELD TXT,
        SEME_ENG INTEGER,
        SUBJECT_SYSNO INTEGER,
        PROGRAM_ID INTEGER,
        PRE_DEPYRCODE TXT,
        IsEval INTEGER,
        status INTEGER NOT NULL DEFAULT 2,
        IsExpand INTEGER DEFAULT 2,
        fromyear INTEGER,
        fromdep TXT,
        salarygroup INTEGER,
        evalgroup INTEGER,
        cr_date DATETIME,
        cr_userid TXT,
        md_date DATETIME,
        md_userid TXT,
        term_id TXT,
        term TXT,
        CRS_DEPYR_CODE TXT,
        rule_rel TXT,
        subj_kind TXT,
        S TXT,
        U TXT,
        I TXT,
        SUBMIT_ID TXT,
        SAVE_ID TXT))",
    R"(CREATE TABLE VELM_DBASE.SEMETEACHER (
        SUBJECT_GROUP INTEGER NOT NULL,
        seq INTEGER NOT NULL,
        TCHER_NO INTEGER,
        TCHER_NAME TXT,
        PRIMARY KEY (SUBJECT_GROUP, seq)))",
    // No unique key on (group, room, weekday, period): two class-time lists may name the same room
    // and slot, and the collision query is meant to report such a group against itself.
    R"(CREATE TABLE VELM_DBASE.SEMECLASSROOM (
        SUBJECT_GROUP INTEGER NOT NULL,
        room_id_no INTEGER NOT NULL,
        classroom TXT,
        weekday INTEGER NOT NULL,
        classno INTEGER NOT NULL,
        location INTEGER))",
    R"(CREATE TABLE VELM_DBASE.SEMEGC_FIELD (
        SUBJECT_GROUP INTEGER NOT NULL,
        seq INTEGER NOT NULL,
        gc_code TXT,
        gc_field TXT,
        PRIMARY KEY (SUBJECT_GROUP, seq)))",
    R"(CREATE TABLE VELM_DBASE.SEMEOLD_PRESUBJ (
        SUBJECT_GROUP INTEGER NOT NULL,
        seq INTEGER NOT NULL,
        pre_subject_name TXT,
        PRIMARY KEY (SUBJECT_GROUP, seq)))",
    R"(CREATE TABLE VELM_DBASE.SEMECDIO (
        RSUBJ_SERNO INTEGER NOT NULL,
        CDIO_NAME TXT NOT NULL,
        CR_DATE DATETIME,
        PRIMARY KEY (RSUBJ_SERNO, CDIO_NAME)))",
    R"(CREATE TABLE VELM_DBASE.SEMESUBCDIO (
        RSUBJ_SERNO INTEGER NOT NULL,
        CDIOSYSNO INTEGER,
        CDIO_SUBNAME TXT NOT NULL,
        CR_DATE DATETIME,
        subsysno INTEGER,
        PRIMARY KEY (RSUBJ_SERNO, CDIO_SUBNAME)))",
    R"(CREATE TABLE VELM_DBASE.SEMESUBJECT_GROUP (
        SUBJECT_GROUP INTEGER PRIMARY KEY,
        GROUP_TEXT TXT))",

    // ---- course database: code and reference tables
    R"(CREATE TABLE VELM_DBASE.SEMECDIOITEM (
        SYSNO INTEGER PRIMARY KEY,
        CDIOITEM TXT NOT NULL,
        cdio_status INTEGER DEFAULT 1))",
    R"(CREATE TABLE VELM_DBASE.SEMECDIOSUBITEM (
        sysno INTEGER PRIMARY KEY,
        cdiosysno INTEGER NOT NULL DEFAULT 9,
        cdiosubitem TXT NOT NULL))",
    R"(CREATE TABLE VELM_DBASE.SEMESALARYGROUP (
        salary_id INTEGER PRIMARY KEY,
        descrip TXT))",
    R"(CREATE TABLE VELM_DBASE.SEMEEVALGROUP (
        eval_id INTEGER PRIMARY KEY,
        descrip TXT))",
    R"(CREATE TABLE VELM_DBASE.SUBJSELE_CONFIG (
        ITEM_NAME TXT PRIMARY KEY,
        ITEM_VALUE TXT))",
    R"(CREATE TABLE VELM_DBASE.SUB_CLASS (
        CLASS_ID TXT PRIMARY KEY,
        NAME TXT NOT NULL,
        short_name TXT,
        DEP_LEVEL INTEGER NOT NULL,
        LOCATION INTEGER,
        COLLEGE TXT,
        DEP_SER INTEGER NOT NULL UNIQUE,
        parent INTEGER))",
    R"(CREATE TABLE VELM_DBASE.dn_tcher_mnger (
        tcher_no INTEGER PRIMARY KEY,
        tcher_cname TXT NOT NULL,
        tcher_ename TXT,
        tcher_dep_id TXT))",
    R"(CREATE TABLE VELM_DBASE.SUBJSELE_CURRENT (
        rsele_serno INTEGER PRIMARY KEY,
        year INTEGER NOT NULL,
        semester INTEGER NOT NULL,
        student_id TXT NOT NULL,
        subject_id TXT,
        rsubj_serno INTEGER NOT NULL,
        sorder INTEGER,
        sub_score TXT NOT NULL DEFAULT ''))",
    R"(CREATE TABLE VELM_DBASE.SUBJSELE_HISTORY (
        rsele_serno INTEGER PRIMARY KEY,
        year INTEGER NOT NULL,
        semester INTEGER NOT NULL,
        student_id TXT NOT NULL,
        subject_id TXT,
        rsubj_serno INTEGER NOT NULL,
        sorder INTEGER,
        sub_score TXT NOT NULL DEFAULT ''))",
    R"(CREATE TABLE VELM_DBASE.filter_sele (
        year INTEGER,
        section INTEGER,
        rsele_serno INTEGER,
        student_id TXT,
        subject_id TXT,
        rsubj_serno INTEGER,
        sorder INTEGER,
        filt_comment TXT,
        insert_datetime DATETIME))",

    // ---- course database: curriculum rules
    R"(CREATE TABLE VELM_DBASE.rule_subject (
        subject_sysno INTEGER PRIMARY KEY,
        subject_id TXT NOT NULL,
        subject_name TXT,
        subject_engname TXT,
        subject_credit REAL,
        across_sphere_id INTEGER,
        subject_eptype TXT,
        crossyear_flag INTEGER NOT NULL DEFAULT 0))",
    R"(CREATE TABLE VELM_DBASE.rule_program_basic (
        program_id INTEGER PRIMARY KEY,
        rule_year INTEGER NOT NULL,
        depyr_code TXT NOT NULL,
        program_name TXT))",
    R"(CREATE TABLE VELM_DBASE.rule_program_relation (
        ident INTEGER PRIMARY KEY,
        program_id INTEGER NOT NULL,
        depyr_code TXT NOT NULL,
        subject_sysno INTEGER NOT NULL,
        subject_must_sele TXT,
        subject_level TXT))",
    R"(CREATE TABLE VELM_DBASE.rule_general_sphere (
        sphere_id INTEGER PRIMARY KEY,
        sphere_sname TXT NOT NULL,
        sphere_default INTEGER,
        sphere_flag TXT))",
    R"(CREATE TABLE VELM_DBASE.rule_subject_sphere (
        subject_sysno INTEGER NOT NULL,
        dep_id TXT NOT NULL,
        across_sphere INTEGER NOT NULL,
        PRIMARY KEY (subject_sysno, dep_id, across_sphere)))",
    // Prerequisites of the programme rules; read through the view vwRule_Subject_Previous.
    R"(CREATE TABLE VELM_DBASE.rule_subject_previous (
        subject_sysno INTEGER NOT NULL,
        depyr_code TXT NOT NULL,
        pre_type TXT NOT NULL,
        pre_subject_sysno INTEGER NOT NULL,
        PRIMARY KEY (subject_sysno, depyr_code, pre_subject_sysno)))",
    R"(CREATE TABLE VELM_DBASE.seme_sui_basic (
        subject_id TXT PRIMARY KEY,
        S TXT,
        U TXT,
        I TXT))",

    // ---- account database
    R"(CREATE TABLE VELMCC_DB.user_data (
        u_id TXT PRIMARY KEY,
        u_name TXT,
        ident INTEGER NOT NULL,
        p_status TXT NOT NULL DEFAULT '1'))",
    // Roles of a person, first row (lowest role_order) = main role; read by velm_role_query.
    R"(CREATE TABLE VELMCC_DB.user_role (
        ident INTEGER NOT NULL,
        role_name TXT NOT NULL,
        role_order INTEGER NOT NULL DEFAULT 1,
        PRIMARY KEY (ident, role_name)))",
    // Departments granted to a curriculum-system user per design year; read by velm_role_depyear.
    R"(CREATE TABLE VELMCC_DB.user_role_depyear (
        ident INTEGER NOT NULL,
        year INTEGER NOT NULL,
        dep_code TXT NOT NULL,
        PRIMARY KEY (ident, year, dep_code)))",

    // ---- facilities database
    R"(CREATE TABLE GADEP.RMR_YEARSEME (
        YEAR INTEGER NOT NULL,
        SEME INTEGER NOT NULL,
        SDATE DATETIME NOT NULL,
        EDATE DATETIME NOT NULL,
        PRIMARY KEY (YEAR, SEME)))",
    R"(CREATE TABLE GADEP.RMR_Room_master (
        room_id_no INTEGER PRIMARY KEY,
        room_name TXT NOT NULL,
        bld_name TXT NOT NULL,
        location INTEGER NOT NULL,
        people_num INTEGER))",
    R"(CREATE TABLE GADEP.RMR_Rent_master (
        rent_no TXT PRIMARY KEY,
        rent_dept TXT,
        rent_person TXT,
        ask_date DATETIME,
        con_tel TXT,
        rem TXT,
        room_id_no INTEGER,
        rent_date_week INTEGER,
        rent_start_date DATETIME,
        rent_end_date DATETIME,
        rent_start_time INTEGER,
        rent_end_time INTEGER,
        room_man TXT,
        input_date DATETIME,
        input_seq INTEGER,
        rent_ym TXT,
        sysrem TXT,
        SUBJECT_GROUP INTEGER,
        building_dep_yn TXT,
        rent_status TXT,
        email TXT,
        md_user TXT,
        status_date DATETIME))",
    R"(CREATE TABLE GADEP.RMR_Rent_list (
        room_id_no INTEGER NOT NULL,
        rent_date DATETIME NOT NULL,
        rent_time INTEGER NOT NULL,
        rent_no TXT NOT NULL))",

    // ---- academic database
    R"(CREATE TABLE ACADEMIC.tbZT_DEPYEAR (
        depyr_id INTEGER PRIMARY KEY,
        parent INTEGER,
        year INTEGER NOT NULL,
        depyr_code TXT NOT NULL,
        dep_code TXT NOT NULL,
        dep_name TXT NOT NULL DEFAULT '',
        DEP_ABBREV TXT NOT NULL DEFAULT '',
        d_type TXT,
        dep_level INTEGER,
        dorder INTEGER,
        location INTEGER,
        s1_class TXT NOT NULL DEFAULT ''))",
    R"(CREATE TABLE ACADEMIC.tbZT_DEPYEAR_DTYPE (
        d_type TXT PRIMARY KEY,
        d_order INTEGER NOT NULL,
        d_name TXT))",
    R"(CREATE TABLE ACADEMIC.tbZT_depyr_year_trace (
        depyr_codea TXT NOT NULL,
        depyr_codeb TXT NOT NULL,
        PRIMARY KEY (depyr_codea, depyr_codeb)))",
    // Subject equivalences (a code and the code it offsets); codes follow subject-code changes.
    R"(CREATE TABLE ACADEMIC.tb_Offset_SUBJECT (
        offset_id INTEGER PRIMARY KEY,
        subject_id1 TXT NOT NULL,
        subject_id2 TXT,
        year INTEGER))",
};

// Each index is named with its schema and its table left unqualified, as SQLite looks the table up
// in the index's own schema. createAll runs these after every table. ux_tbZT_DEPYEAR_code makes a
// second row with the same depyr_code and year fail, and ix_SEMECLASSROOM_slot serves lookups by
// room, weekday and period, which the table itself leaves free of duplicates.
const char* const kIndexes[] = {
    "CREATE INDEX VELM_DBASE.ix_SEMESUBJECT_dep ON SEMESUBJECT (DEPARTMENT, YEAR, SEMESTER)",
    // With the year and semester so that the planner prefers it to ix_SEMESUBJECT_term when a query
    // names the group, the year and the semester (the combined limit of the offering check).
    "CREATE INDEX VELM_DBASE.ix_SEMESUBJECT_group ON SEMESUBJECT (SUBJECT_GROUP, YEAR, SEMESTER)",
    "CREATE INDEX VELM_DBASE.ix_SEMESUBJECT_term ON SEMESUBJECT (YEAR, SEMESTER, SUBJECT_ID)",
    "CREATE INDEX VELM_DBASE.ix_SEMETEACHER_tcher ON SEMETEACHER (TCHER_NO)",
    "CREATE INDEX VELM_DBASE.ix_SEMECLASSROOM_group ON SEMECLASSROOM (SUBJECT_GROUP)",
    "CREATE INDEX VELM_DBASE.ix_SEMECLASSROOM_slot ON SEMECLASSROOM (room_id_no, weekday, classno)",
    "CREATE INDEX VELM_DBASE.ix_SUB_CLASS_parent ON SUB_CLASS (parent)",
    "CREATE INDEX VELM_DBASE.ix_dn_tcher_mnger_dep ON dn_tcher_mnger (tcher_dep_id)",
    "CREATE INDEX VELM_DBASE.ix_SUBJSELE_CURRENT_serno ON SUBJSELE_CURRENT (rsubj_serno)",
    "CREATE INDEX VELM_DBASE.ix_SUBJSELE_HISTORY_serno ON SUBJSELE_HISTORY (rsubj_serno)",
    "CREATE INDEX VELM_DBASE.ix_rule_subject_id ON rule_subject (subject_id)",
    "CREATE INDEX VELM_DBASE.ix_rule_program_basic_dep ON rule_program_basic (rule_year, depyr_code)",
    "CREATE INDEX VELM_DBASE.ix_rule_program_relation_prog ON rule_program_relation (program_id)",
    "CREATE INDEX VELM_DBASE.ix_rule_program_relation_dep ON rule_program_relation (depyr_code)",
    "CREATE INDEX VELMCC_DB.ix_user_data_ident ON user_data (ident)",
    "CREATE INDEX GADEP.ix_Room_master_bld ON RMR_Room_master (location, bld_name)",
    "CREATE INDEX GADEP.ix_Rent_master_group ON RMR_Rent_master (SUBJECT_GROUP)",
    "CREATE INDEX GADEP.ix_Rent_master_room ON RMR_Rent_master (room_id_no)",
    "CREATE INDEX GADEP.ix_Rent_list_no ON RMR_Rent_list (rent_no)",
    "CREATE INDEX GADEP.ix_Rent_list_slot ON RMR_Rent_list (room_id_no, rent_date, rent_time)",
    "CREATE UNIQUE INDEX ACADEMIC.ux_tbZT_DEPYEAR_code ON tbZT_DEPYEAR (depyr_code, year)",
    "CREATE INDEX ACADEMIC.ix_tbZT_DEPYEAR_dep ON tbZT_DEPYEAR (year, dep_code)",
    "CREATE INDEX ACADEMIC.ix_tbZT_DEPYEAR_parent ON tbZT_DEPYEAR (parent)",
};

// Views of an attached database may only name objects of that database, hence unqualified names.
const char* const kViews[] = {
    R"(CREATE VIEW VELM_DBASE.vwRule_Subject_Previous AS
        SELECT p.subject_sysno AS subject_sysno,
               p.depyr_code AS depyr_code,
               p.pre_type AS pre_type,
               s.subject_name AS pre_subject_name,
               p.pre_subject_sysno AS pre_subject_sysno
        FROM rule_subject_previous p
        JOIN rule_subject s ON s.subject_sysno = p.pre_subject_sysno)",
};

// Rewrites DDL text before it runs: each TXT becomes "TEXT COLLATE NOCASE" and each size
// placeholder becomes the number from ColumnSizes. The replacements are plain text, so a
// placeholder must not appear elsewhere in a statement.
QString expandTypes(const char* ddl) {
    // The word boundaries leave TXT inside longer words untouched; MY_TXT stays as it is, since
    // the underscore counts as a word character, while a lone TXT between spaces or before a comma
    // is replaced.
    static const QRegularExpression txt(QStringLiteral("\\bTXT\\b"));
    // The placeholders are replaced one after another on the same string; @T, used by the per-year
    // tables, is none of them and is left for the caller to fill.
    return QString::fromUtf8(ddl)
        .replace(txt, QStringLiteral("TEXT COLLATE NOCASE"))
        .replace(QLatin1String("@S_NAME"), QString::number(columns::kSubjectName))
        .replace(QLatin1String("@E_NAME"), QString::number(columns::kEnglishName))
        .replace(QLatin1String("@NOTE"), QString::number(columns::kNote));
}

// error may be null, as the cleanup calls in execAll pass. A failure reports SQLite's message, or
// the generic text for rc when none came back, followed by the statement squeezed onto one line
// and cut to 120 characters, e.g. "table SEMETEACHER already exists (CREATE TABLE
// VELM_DBASE.SEMETEACHER ( SUBJECT_GROUP ...)".
bool exec(sqlite3* db, const QString& sql, QString* error) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return true;
    if (error)
        *error = QStringLiteral("%1 (%2)").arg(QString::fromUtf8(message ? message : sqlite3_errstr(rc)),
                                               sql.simplified().left(120));
    // Reached only on failure; sqlite3_free does nothing with a null pointer, so a failure that
    // returned no message is handled too.
    sqlite3_free(message);
    return false;
}

// All or nothing; a savepoint so that callers may already be inside a transaction.
bool execAll(sqlite3* db, const QStringList& statements, QString* error) {
    // The savepoint nests inside a caller's transaction or, when none is open, starts one, so
    // every statement in the list lands or none does.
    if (!exec(db, QStringLiteral("SAVEPOINT schema_ddl"), error)) return false;
    for (const QString& sql : statements) {
        if (!exec(db, sql, error)) {
            // ROLLBACK TO undoes the work but leaves the savepoint open, so RELEASE must follow.
            // Both pass a null error, keeping the first failure's message in *error.
            exec(db, QStringLiteral("ROLLBACK TO schema_ddl"), nullptr);
            exec(db, QStringLiteral("RELEASE schema_ddl"), nullptr);
            return false;
        }
    }
    // An empty list only opens and releases the savepoint and returns true.
    return exec(db, QStringLiteral("RELEASE schema_ddl"), error);
}

} // namespace

// Gathers tables, then indexes, then views, then the user_version stamps into one savepoint, so
// indexes and the view find their tables and a failure anywhere leaves none of the four databases
// changed. Each database is stamped with kVersion only after all its DDL ran.
bool createAll(sqlite3* db, QString* error) {
    QStringList statements;
    for (const char* ddl : kTables)
        statements << expandTypes(ddl);
    for (const char* ddl : kIndexes)
        statements << QString::fromUtf8(ddl);
    // The view texts skip expandTypes; they hold no TXT or placeholder.
    for (const char* ddl : kViews)
        statements << QString::fromUtf8(ddl);
    for (const char* name : {"VELM_DBASE", "VELMCC_DB", "GADEP", "ACADEMIC"})
        statements << QStringLiteral("PRAGMA %1.user_version = %2").arg(QLatin1String(name)).arg(kVersion);
    return execAll(db, statements, error);
}

// One table per rule year, named from the number: for a year of 5, VELM_DBASE.SUBJ_DESG_5 with the
// indexes ix_SUBJ_DESG_5_dep and ix_SUBJ_DESG_5_code. IF NOT EXISTS on all three statements makes
// a repeat call for the same year change nothing, unlike createAll.
bool createRuleYearTable(sqlite3* db, int year, QString* error) {
    const QString table = QStringLiteral("SUBJ_DESG_%1").arg(year);
    QStringList statements;
    // @T is replaced after expandTypes has rewritten TXT, so the table name itself is never
    // touched by the type rewrite.
    statements << expandTypes(R"(CREATE TABLE IF NOT EXISTS VELM_DBASE.@T (
        SYEAR INTEGER NOT NULL,
        DEPYR_CODE TXT NOT NULL,
        LINETYPE TXT NOT NULL,
        SUBJ_CODE TXT,
        CONTENT TXT,
        ENG_NAME TXT,
        DEP_CLASS TXT,
        GC_TYPE TXT,
        EP_TYPE TXT,
        DEP_ID TXT))")
                      .replace(QLatin1String("@T"), table);
    // The index names carry the table name too, so each year's indexes stay distinct in
    // VELM_DBASE.
    statements
        << QStringLiteral("CREATE INDEX IF NOT EXISTS VELM_DBASE.ix_%1_dep ON %1 (DEPYR_CODE)").arg(table);
    statements
        << QStringLiteral("CREATE INDEX IF NOT EXISTS VELM_DBASE.ix_%1_code ON %1 (SUBJ_CODE)").arg(table);
    return execAll(db, statements, error);
}

// One table per year and semester: year 5, semester 2 gives VELM_DBASE.SEMESUBJ_5_2, with no index
// and no length checks. IF NOT EXISTS leaves an existing table as it is, even when its columns
// differ from these.
bool createOldSemesterTable(sqlite3* db, int year, int semester, QString* error) {
    const QString table = QStringLiteral("SEMESUBJ_%1_%2").arg(year).arg(semester);
    const QString ddl = expandTypes(R"(CREATE TABLE IF NOT EXISTS VELM_DBASE.@T (
        SUBJECT_ID TXT,
        DEPARTMENT TXT,
        MUST TXT,
        TEACHER TXT,
        CLASS_TIME TXT,
        CLASS_ROOM TXT,
        YEAR INTEGER,
        SECTION INTEGER,
        SUBJ_MODE TXT,
        "LIMIT" INTEGER,
        S_NAME TXT,
        S_SCORE TXT,
        E_NAME TXT,
        BELONG TXT,
        WORK_PLACE TXT,
        NOTE TXT,
        SUBMIT_ID TXT,
        SAVE_ID TXT,
        PRE_SUBJECT_ID TXT,
        GC_CODE TXT,
        EP_FIELD TXT,
        TCHER_NO TXT,
        SEME_ENG TXT,
        subj_sys_no INTEGER,
        GC_FIELD TXT,
        PRE_SUBJECT_CODE TXT,
        FILT_SUBJ_MODE TXT,
        FILT_LIMIT INTEGER,
        IsEval INTEGER))")
                            .replace(QLatin1String("@T"), table);
    // The single statement still goes through execAll, which wraps it in the savepoint and formats
    // any error the same way as the other creators.
    return execAll(db, {ddl}, error);
}

} // namespace dudodu::engine::schema
