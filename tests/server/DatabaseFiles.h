// The database files of a test server's folder, read (and, for the editing setting, written) beside
// the server: what the attack tests compare before and after each attack.
#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace dudodu::test {

class Files {
  public:
    explicit Files(const QString& folder) {
        // The in-memory main database holds no tables of its own; attaching both files to it lets
        // one connection query both databases, with tables named as schema.table.
        sqlite3_open(":memory:", &m_db);
        // A lock held by the running server makes statements wait up to 5 s instead of failing at
        // once with SQLITE_BUSY.
        sqlite3_busy_timeout(m_db, 5000);
        // For example, VELM_DBASE is attached from the folder's VELM_DBASE.sqlite under the schema
        // name VELM_DBASE.
        for (const char* name : {"VELM_DBASE", "GADEP"})
            exec(QStringLiteral("ATTACH '%1' AS %2")
                     .arg(QDir(folder).filePath(QLatin1String(name) + QStringLiteral(".sqlite")),
                          QLatin1String(name)));
    }
    ~Files() { sqlite3_close_v2(m_db); }

    // True only when every statement in sql returns SQLITE_OK; no error text is kept.
    bool exec(const QString& sql) {
        return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Each result row becomes a list of its columns as text. A statement that fails to prepare
    // records a non-fatal test failure and yields an empty list. Stepping stops at the first
    // result that is not a row, so an error partway through returns the rows read so far.
    QList<QStringList> rows(const QString& sql) {
        QList<QStringList> out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(m_db);
            return out;
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
            out << row;
        }
        sqlite3_finalize(st);
        return out;
    }
    // The first column of the first row, or an empty string when there are no rows.
    QString one(const QString& sql) { return rows(sql).value(0).value(0); }
    // Every table a session may write, row by row.
    QByteArray contents() {
        // A SHA-256 digest over the listed tables in a fixed order: each row's columns joined by
        // the 0x1f separator and ended by a newline. Adding, removing or changing any row of these
        // tables changes the digest.
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const char* table :
             {"VELM_DBASE.SEMESUBJECT", "VELM_DBASE.SEMETEACHER", "VELM_DBASE.SEMECLASSROOM",
              "VELM_DBASE.SEMEGC_FIELD", "VELM_DBASE.SEMEOLD_PRESUBJ", "VELM_DBASE.SEMECDIO",
              "VELM_DBASE.SEMESUBCDIO", "VELM_DBASE.SUBJSELE_CURRENT", "VELM_DBASE.SUBJSELE_HISTORY",
              "VELM_DBASE.filter_sele", "GADEP.RMR_Rent_master", "GADEP.RMR_Rent_list"}) {
            // Ordering by rowid keeps the digest independent of the order in which the query
            // happens to return rows.
            for (const QStringList& row : rows(QStringLiteral("select * from %1 order by rowid").arg(table)))
                hash.addData(row.join(QChar(0x1f)).toUtf8() + '\n');
        }
        return hash.result();
    }
    // The value is placed into the SQL text as it is. A failed update ends only this function,
    // through ASSERT_TRUE, and marks the test failed.
    void setEditing(const QString& value) {
        ASSERT_TRUE(exec(QStringLiteral("update VELM_DBASE.SUBJSELE_CONFIG set ITEM_VALUE='%1' where "
                                        "ITEM_NAME='課程設計資料修改設定'")
                             .arg(value)));
    }

  private:
    sqlite3* m_db = nullptr;
};

// One single offering of a department in 115-2.
inline QString offeringOf(Files& files, const QString& department) {
    // The lowest RSUBJ_SERNO among the department's offerings in year 115, semester 2 whose
    // SUBJECT_GROUP equals its own serial; empty when there is none.
    return files.one(
        QStringLiteral("select RSUBJ_SERNO from VELM_DBASE.SEMESUBJECT where DEPARTMENT='%1' and "
                       "YEAR=115 and SEMESTER=2 and SUBJECT_GROUP=RSUBJ_SERNO order by RSUBJ_SERNO")
            .arg(department));
}

} // namespace dudodu::test
