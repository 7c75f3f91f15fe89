/*
 * Reads name "=" value lines, joins their values, and runs statements on a shared dataset.
 * ForEachRow opens a row statement and hands each row to a callback, closing the dataset however
 * it ends. SendBatch runs a write batch and returns the error text instead of throwing.
 */
#include "model/StringList.h"

#include "base/Errors.h"
#include "db/DataSet.h"

namespace dudodu {

// Splits at the first "=": "a=b=c" has the name "a"; a line without "=" is all name.
QString TStringList::Names(int index) const {
    const QString& line = at(index);
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? line : line.left(eq);
}

// "a=b=c" has the value "b=c"; a line without "=" has an empty value.
QString TStringList::ValueFromIndex(int index) const {
    const QString& line = at(index);
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.mid(eq + 1);
}

QString JoinValues(const QStringList& list, const QString& separator) {
    QStringList values;
    values.reserve(list.size());
    for (const QString& line : list) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A line without "=" still adds an empty value, so the separators stay: ["a=1", "x"]
        // joined with "," gives "1,".
        values.append(eq < 0 ? QString() : line.mid(eq + 1));
    }
    return values.join(separator);
}

void ForEachRow(TQueryDataSet* query, const QString& sql, const std::function<void(TQueryDataSet&)>& row) {
    // A record or list made without a dataset cannot load; say so rather than crash.
    if (!query) throw TDBError(QStringLiteral("No dataset to run the statement on."));
    // Its destructor runs on any exit from the function, including when openSQL or the callback
    // throws.
    struct Closer {
        TQueryDataSet* q;
        ~Closer() { q->close(); }
    } closer{query};
    query->openSQL(sql);
    // Released before the closer closes the dataset.
    const TDataSet::TReading reading(*query);
    for (query->first(); !query->eof(); query->next())
        row(*query);
}

QString SendBatch(TQueryDataSet& query, const QString& batch) {
    try {
        query.close();
        query.setSQL(batch);
        query.execSQL();
    } catch (const TAppError& error) {
        return error.message();
    }
    return QString();
}

} // namespace dudodu
