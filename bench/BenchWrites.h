// What the write benchmarks prepare on their copy of the demo database: an 18-week rental window and
// three rooms of the room master to book.
#pragma once

#include "engine/Engine.h"
#include "engine/EngineInternal.h"

#include <QList>
#include <QString>
#include <sqlite3.h>

namespace dudodu::bench {

inline constexpr const char* kWindowText = "2027-02-22 .. 2027-06-27 (18 weeks from a Monday)";

// Gives the semester an 18-week rental window (126 days, both ends booked) and returns the first
// three rooms of the room master.
inline QList<int> PrepareWrites(const QString& folder, int year, int semester) {
    QString error;
    auto engine = engine::Engine::open(folder, &error);
    if (!engine) qFatal("open: %s", qPrintable(error));
    sqlite3* db = engine::RawHandle(*engine);
    const QString set = QStringLiteral("update GADEP.RMR_YEARSEME set SDATE='2027-02-22 00:00:00.000', "
                                       "EDATE='2027-06-27 00:00:00.000' where YEAR=%1 and SEME=%2")
                            .arg(year)
                            .arg(semester);
    if (sqlite3_exec(db, set.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("%s", sqlite3_errmsg(db));
    QList<int> rooms;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "select room_id_no from GADEP.RMR_Room_master order by room_id_no limit 3", -1,
                       &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        rooms << sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    if (rooms.size() < 3) qFatal("fewer than three rooms");
    return rooms;
}

// Opens editing for the departments' accounts ("課程設計資料修改設定" = "讀寫") on the copy in folder.
inline void OpenEditing(const QString& folder) {
    QString error;
    auto engine = engine::Engine::open(folder, &error);
    if (!engine) qFatal("open: %s", qPrintable(error));
    const auto result = engine->execute(QStringLiteral(
        "update VELM_DBASE..SUBJSELE_CONFIG set ITEM_VALUE='讀寫' where ITEM_NAME='課程設計資料修改設定'"));
    if (!result.ok()) qFatal("%s", qPrintable(result.error));
}

} // namespace dudodu::bench
