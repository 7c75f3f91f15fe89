/*
 * Carries out the generator's SQLite writes: each Val binds itself by kind, an Inserter prepares
 * its statement once and then binds, steps and resets it per row, and exec runs SQL text as a
 * whole. Every failure becomes a DemoError whose text holds SQLite's message and the SQL. The date
 * helpers format days and minutes as engine texts.
 */
#include "demo/DemoSupport.h"

#include <sqlite3.h>

namespace dudodu::demo {

void Val::bind(sqlite3_stmt* stmt, int index) const {
    switch (m_kind) {
    case Null:
        sqlite3_bind_null(stmt, index);
        break;
    case Int:
        sqlite3_bind_int64(stmt, index, m_int);
        break;
    case Real:
        sqlite3_bind_double(stmt, index, m_real);
        break;
    case Text:
        // SQLITE_STATIC makes SQLite read the Val's bytes in place, so the Val must outlive the
        // step; row() binds and steps within one call, while its list is alive.
        sqlite3_bind_text(stmt, index, m_text.constData(), int(m_text.size()), SQLITE_STATIC);
        break;
    }
}

Inserter::Inserter(sqlite3* db, const char* sql) : m_db(db) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) != SQLITE_OK)
        throw DemoError(QStringLiteral("%1 (%2)")
                            .arg(QString::fromUtf8(sqlite3_errmsg(db)), QString::fromUtf8(sql))
                            .toStdString());
}

Inserter::~Inserter() {
    sqlite3_finalize(m_stmt);
}

void Inserter::row(std::initializer_list<Val> values) {
    int index = 1;
    for (const Val& v : values)
        v.bind(m_stmt, index++);
    const int rc = sqlite3_step(m_stmt);
    // The reset comes before the error check so the statement stays reusable after a failed row;
    // bindings persist across reset, and row() rebinds each position it is given.
    sqlite3_reset(m_stmt);
    if (rc != SQLITE_DONE)
        throw DemoError(
            QStringLiteral("%1 (%2)")
                .arg(QString::fromUtf8(sqlite3_errmsg(m_db)), QString::fromUtf8(sqlite3_sql(m_stmt)))
                .toStdString());
}

void exec(sqlite3* db, const QString& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
        sqlite3_free(message);
        throw DemoError(QStringLiteral("%1 (%2)").arg(text, sql).toStdString());
    }
}

QString dayText(const QDate& day) {
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00.000");
}

QString timeText(const QDate& day, int minuteOfDay) {
    // Minute 545 gives 545 / 60 = 9 and 545 % 60 = 5, so the time part reads 09:05:00.000.
    return QStringLiteral("%1 %2:%3:00.000")
        .arg(day.toString(QStringLiteral("yyyy-MM-dd")))
        .arg(minuteOfDay / 60, 2, 10, QLatin1Char('0'))
        .arg(minuteOfDay % 60, 2, 10, QLatin1Char('0'));
}

} // namespace dudodu::demo
