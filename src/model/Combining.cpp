/*
 * Runs the combined-class work against the database through one query dataset. It finds room
 * clashes and folds each slot's offerings into one display row. It joins offerings into one group
 * and separates offerings from their group, copying the head's rentals to the other members first.
 * Every read and write closes the query before reusing it. Join and separation return a
 * TCombineOutcome that holds a refusal, the serials already done, or the database error that
 * stopped the work.
 */
#include "model/Combining.h"

#include "base/Errors.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/ReadAhead.h"
#include "model/CombineSql.h"
#include "model/Serials.h"

namespace dudodu {

QStringList SplitToList(const QString& text, const QString& separator) {
    QStringList pieces = (text + separator).split(separator);
    // The appended separator makes the split always end in one extra piece, which is dropped.
    // "a,b" gives a and b, "a," gives a and an empty piece, and empty text gives one empty piece.
    pieces.removeLast(); // what follows the separator appended
    return pieces;
}

const QStringList& ClashFields() {
    static const QStringList fields{QStringLiteral("rsubj_serno"), QStringLiteral("subject_id"),
                                    QStringLiteral("s_name"),      QStringLiteral("teachers"),
                                    QStringLiteral("classtime"),   QStringLiteral("classroom"),
                                    QStringLiteral("note"),        QStringLiteral("seme_eng")};
    return fields;
}

// Field f of the row joins field f of every offering with kClashJoin. For example, two offerings
// with serials 5 and 9 give a first field of 5, the join text, then 9. A missing value counts as
// empty.
QStringList FoldClash(const QList<QStringList>& offerings) {
    QStringList row;
    for (int f = 0; f < ClashFields().size(); ++f) {
        QStringList values;
        for (const QStringList& offering : offerings)
            values << offering.value(f);
        row << values.join(kClashJoin);
    }
    return row;
}

// A row whose folded room and time texts equal those of a kept row is not added. Those lists
// belong to the groups, so the same groups clashing at several slots appear once.
bool AddClash(QList<QStringList>& rows, const QStringList& row) {
    const int time = int(ClashFields().indexOf(QStringLiteral("classtime")));
    const int room = int(ClashFields().indexOf(QStringLiteral("classroom")));
    for (const QStringList& kept : rows)
        if (kept.value(room) == row.value(room) && kept.value(time) == row.value(time)) return false;
    rows << row;
    return true;
}

void FindClashes(TQueryDataSet& query, const QString& year, const QString& semester,
                 QList<QStringList>& rows) {
    query.close();
    query.setSQL(ClashSlotsSql(year, semester));
    query.open();
    QStringList perSlot;
    for (query.first(); !query.eof(); query.next())
        perSlot << ClashOfferingsSql(year, semester, query.field(0).asString(), query.field(1).asString(),
                                     query.field(2).asString());
    // The slot list is read in full and the query closed before any per-slot statement runs,
    // because they share one query.
    query.close();
    // The slots' reads depend on nothing but the slot list: one round trip for them all.
    TReadAhead ahead(query.connection());
    ahead.send(perSlot);
    // The query's columns in the order of the clash fields.
    const QStringList columns{QStringLiteral("rsubj_serno"), QStringLiteral("subject_id"),
                              QStringLiteral("s_name"),      QStringLiteral("TEACHER_LIST"),
                              QStringLiteral("CLASSTIME"),   QStringLiteral("CLASSROOM"),
                              QStringLiteral("note"),        QStringLiteral("SEME_ENG")};
    for (const QString& sql : perSlot) {
        query.setSQL(sql);
        query.open();
        QList<QStringList> offerings;
        for (query.first(); !query.eof(); query.next()) {
            QStringList values;
            for (const QString& column : columns)
                values << query.fieldByName(column).asString();
            offerings << values;
        }
        query.close();
        // The folded rows are added to the rows the caller passes in, and are checked for
        // duplicates against them too.
        if (!offerings.isEmpty()) AddClash(rows, FoldClash(offerings));
    }
}

namespace {

// The first field of the first row of sql; empty when there is none.
QString FirstValue(TQueryDataSet& query, const QString& sql) {
    query.close();
    query.setSQL(sql);
    query.open();
    const QString value = query.eof() ? QString() : query.field(0).asString();
    query.close();
    return value;
}

void Exec(TQueryDataSet& query, const QString& sql) {
    query.close();
    query.setSQL(sql);
    query.execSQL();
}

} // namespace

TCombineOutcome JoinOfferingsToGroup(TQueryDataSet& query, const QStringList& serials) {
    TCombineOutcome outcome;
    if (serials.size() < 2) {
        outcome.refusal = QStringLiteral("選入科目少於2科，不用合班。");
        return outcome;
    }
    try {
        // The target is the first serial's current group. The remaining serials are joined into
        // it.
        outcome.group = FirstValue(query, JoinTargetGroupSql(serials.first().toLongLong())).toLongLong();
        // A target that already has two or more offerings counts as already combined, and the join
        // is refused.
        if (FirstValue(query, JoinTargetSizeSql(outcome.group)).toLongLong() >= 2) {
            outcome.refusal = QStringLiteral("選入科目已經操作過合班，不可重覆操作。");
            return outcome;
        }
        for (const QString& serial : serials.mid(1)) {
            // Each batch is all or nothing for its own offering only. When a later batch fails,
            // the earlier ones stay, and done lists them.
            Exec(query, JoinClassBatch(serial.toLongLong(), outcome.group));
            outcome.done << serial;
        }
    } catch (const TDBError& error) {
        outcome.failure = error.message();
    }
    return outcome;
}

TCombineOutcome SeparateOfferings(TQueryDataSet& query, const QStringList& serials, int year, int semester) {
    TCombineOutcome outcome;
    if (serials.isEmpty()) {
        outcome.refusal = QStringLiteral("拆班的科目的數量為0，不用拆班。");
        return outcome;
    }
    try {
        // Only the group's head finds rentals: its serial is the group's.
        QStringList bookings;
        QString group;
        for (const QString& serial : serials) {
            query.close();
            query.setSQL(SeparateBookingsSql(serial.toLongLong()));
            query.open();
            for (query.first(); !query.eof(); query.next()) {
                bookings << query.field(0).asString();
                group = query.field(1).asString();
            }
            query.close();
        }
        QStringList members;
        if (!group.isEmpty()) {
            query.setSQL(SeparateMembersSql(group.toLongLong()));
            query.open();
            for (query.first(); !query.eof(); query.next())
                members << query.field(0).asString();
            query.close();
        }
        // Rentals are copied before any offering is separated. Each member gets each rental under
        // a fresh rent number, so a head with two rentals and two other members needs four new
        // numbers.
        for (const QString& member : members)
            for (const QString& booking : bookings) {
                if (booking.isEmpty()) continue;
                const qint64 rentNo = NewRentNo(query, year, semester);
                // A negative number from NewRentNo is raised as a database error, so it stops the
                // work like any other failure.
                if (rentNo < 0) throw TDBError(QStringLiteral("無法取得新的借用編號。"));
                Exec(query, CopyBookingBatch(rentNo, member.toLongLong(), booking));
            }
        // Each offering is separated by its own batch. Those that succeeded before a failure stay
        // separated and appear in done.
        for (const QString& serial : serials) {
            Exec(query, SeparateClassBatch(serial.toLongLong()));
            outcome.done << serial;
        }
    } catch (const TDBError& error) {
        outcome.failure = error.message();
    }
    return outcome;
}

QString JoinFailureText(const TCombineOutcome& outcome) {
    QString text = QStringLiteral("合班未完成: ") + outcome.failure;
    // The serials done are appended after the failure message, joined with "、".
    if (!outcome.done.isEmpty())
        text += QStringLiteral("\n已併入合班的科目系統號: ") + outcome.done.join(QStringLiteral("、"));
    return text;
}

QString SeparateFailureText(const TCombineOutcome& outcome) {
    QString text = QStringLiteral("拆班未完成: ") + outcome.failure;
    if (!outcome.done.isEmpty())
        text += QStringLiteral("\n已拆班的科目系統號: ") + outcome.done.join(QStringLiteral("、"));
    return text;
}

} // namespace dudodu
