// Deleting an offering: the counts of course selections that forbid it, and the deletion itself
// (its batch is DeleteOfferingBatch of OfferingBatches.h).
#pragma once

#include <QList>
#include <QString>

namespace dudodu {

class TQueryDataSet;

// A count of course selections of the offering, and the text that refuses the deletion when the
// count is above 0.
struct TDeleteCheck {
    QString sql;
    QString refusal;
};

// Grades in the history and in the current selections, then current and history selections: a
// grade refuses with its own text even when selections exist too.
QList<TDeleteCheck> DeleteChecks(qint64 serial);

// Runs the checks on query in order: the refusal of the first that counts rows, empty text when
// none does. A check the server refuses raises its error; nothing has been changed then.
QString DeleteRefusal(TQueryDataSet& query, qint64 serial);

// Whether the offering's row is still stored (another workstation may have deleted it since the
// list was loaded). Errors of the gateway pass on.
bool OfferingStillStored(TQueryDataSet& query, qint64 serial);

// Runs the delete batch on query as one transaction. A failure raises "無法刪除開課。" followed by the
// server's message; the batch then left nothing behind.
void DeleteOffering(TQueryDataSet& query, qint64 serial, qint64 subjectGroup);

} // namespace dudodu
