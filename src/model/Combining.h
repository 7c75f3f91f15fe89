// Joining offerings into one combined class, separating them again, and finding the rooms that
// more than one group holds in the same period. Each join and each separation of one offering is
// one batch that is all or nothing; the batches of different offerings run one after another, so a
// failure leaves those before it done, and the outcome says which.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace dudodu {

class TQueryDataSet;

// The pieces of text cut at each separator, empty ones included; the text is read as if it ended
// with one more separator, so an empty text gives one empty piece.
QStringList SplitToList(const QString& text, const QString& separator);

// The join of the values of clashing offerings in one clash row.
inline const QString kClashJoin = QStringLiteral("<BR>");

// The fields of a clash row, in the order the grid shows them.
const QStringList& ClashFields();
// One row of the clash table: the values of every offering holding the slot, each field joined
// with kClashJoin in the order the offerings were read.
QStringList FoldClash(const QList<QStringList>& offerings);
// Appends row unless a row with the same room and time texts is there (the same groups clashing in
// another period); whether it was appended.
bool AddClash(QList<QStringList>& rows, const QStringList& row);

// The semester's clashes, folded, one row per distinct room-and-time set. The per-slot reads go out
// together after the slot query. A failing statement raises; rows holds the clashes found so far.
void FindClashes(TQueryDataSet& query, const QString& year, const QString& semester,
                 QList<QStringList>& rows);

struct TCombineOutcome {
    QString refusal;   // a message that stopped the operation before it changed anything
    QString failure;   // the server's error that stopped it, after the offerings in done
    QStringList done;  // offerings joined or separated, in order
    qint64 group = -1; // the group joined into
};

// Joins the offerings of serials (the first names the group) as the combine buttons do.
TCombineOutcome JoinOfferingsToGroup(TQueryDataSet& query, const QStringList& serials);
// Separates the offerings of serials: the head's rentals are copied to every other member of its
// group under new rent numbers of the semester, then each listed offering becomes its own group.
TCombineOutcome SeparateOfferings(TQueryDataSet& query, const QStringList& serials, int year, int semester);

// The texts the window shows for an outcome's failure.
QString JoinFailureText(const TCombineOutcome& outcome);
QString SeparateFailureText(const TCombineOutcome& outcome);

} // namespace dudodu
