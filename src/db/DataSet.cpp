/*
 * Implements field reading, the forward cursor, the query dataset and the in-memory dataset. A
 * query dataset sends its joined SQL through TConnection::run and keeps the first row set through
 * setTable; a memory dataset changes rows through an edit buffer that post() writes back. Closing
 * a dataset and running it again go through requireNotBeingRead, which with the check on refuses
 * to swap the rows under a live TReading.
 */
#include "db/DataSet.h"

#include "base/Errors.h"
#include "db/Connection.h"

#include <QLocale>
#include <cmath>
#include <exception>

namespace dudodu {

namespace {

// Shortest text that reads back as the same double, never in exponent form.
QString floatText(double value) {
    if (value == 0) return QStringLiteral("0"); // also for -0
    // Fixed notation with the fewest digits that read back the same: 0.1 gives "0.1", 1e20 gives
    // "100000000000000000000".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

TDBError conversionError(const QVariant& value, const char* kind) {
    return TDBError(
        QStringLiteral("'%1' is not a valid %2 value").arg(value.toString(), QLatin1String(kind)));
}

} // namespace

QString TField::asString() const {
    if (isNull()) return {};
    if (m_value.typeId() == QMetaType::Double) return floatText(m_value.toDouble());
    return m_value.toString();
}

int TField::asInteger() const {
    if (isNull()) return 0;
    switch (m_value.typeId()) {
    case QMetaType::Double:
        // Rounds half away from zero: 2.5 gives 3, -2.5 gives -3.
        return int(std::lround(m_value.toDouble()));
    case QMetaType::QString: {
        bool ok = false;
        // Surrounding spaces are allowed, so " 42 " gives 42; "4x" raises TDBError.
        const int value = m_value.toString().trimmed().toInt(&ok);
        if (!ok) throw conversionError(m_value, "integer");
        return value;
    }
    default:
        // Other types go through QVariant's own conversion, for example a true bool gives 1.
        return m_value.toInt();
    }
}

double TField::asFloat() const {
    if (isNull()) return 0;
    if (m_value.typeId() == QMetaType::QString) {
        bool ok = false;
        const double value = m_value.toString().trimmed().toDouble(&ok);
        if (!ok) throw conversionError(m_value, "floating point");
        return value;
    }
    return m_value.toDouble();
}

namespace {
#ifdef NDEBUG
// Release builds start with the check off; SetReentryCheck can turn it on at run time.
bool g_reentryCheck = false;
#else
bool g_reentryCheck = true;
#endif
} // namespace

void TDataSet::SetReentryCheck(bool on) {
    g_reentryCheck = on;
}

void TDataSet::requireNotBeingRead() const {
    // Never while unwinding: a closer on the way out of a failed statement must not end the program.
    if (g_reentryCheck && m_readers > 0 && std::uncaught_exceptions() == 0)
        throw TDBError(
            QStringLiteral("The dataset %1 was closed or run again while a loop was reading its rows.")
                .arg(m_name));
}

void TDataSet::close() {
    requireNotBeingRead();
    m_table = {};
    m_row = 0;
    m_eof = true;
    m_active = false;
}

void TDataSet::setTable(TResultTable table) {
    m_table = std::move(table);
    // Pads the types with Unknown so field() and fieldByName() can index fieldTypes at any field
    // index.
    while (m_table.fieldTypes.size() < m_table.fieldNames.size())
        m_table.fieldTypes.append(TFieldType::Unknown);
    m_active = true;
    // The cursor starts on row 0, with eof true when there are no rows.
    first();
}

void TDataSet::requireActive() const {
    if (!m_active)
        throw TDBError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(m_name));
}

void TDataSet::first() {
    m_row = 0;
    m_eof = m_table.rows.isEmpty();
}

void TDataSet::next() {
    if (m_row + 1 < m_table.rows.size())
        ++m_row;
    else
        m_eof = true;
}

int TDataSet::findField(const QString& fieldName) const {
    for (int i = 0; i < m_table.fieldNames.size(); ++i) {
        if (m_table.fieldNames[i].compare(fieldName, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

TField TDataSet::fieldByName(const QString& fieldName) const {
    requireActive();
    const int index = findField(fieldName);
    if (index < 0) throw TDBError(QStringLiteral("%1: Field '%2' not found").arg(m_name, fieldName));
    return TField(m_table.fieldNames[index], m_table.fieldTypes[index], currentValue(index));
}

TField TDataSet::field(int index) const {
    requireActive();
    if (index < 0 || index >= fieldCount())
        throw TDBError(QStringLiteral("%1: Field index %2 out of range").arg(m_name).arg(index));
    return TField(m_table.fieldNames[index], m_table.fieldTypes[index], currentValue(index));
}

QVariant TDataSet::currentValue(int index) const {
    // No rows, or an index past the row's end, gives an invalid QVariant, which TField reads as
    // NULL.
    if (m_table.rows.isEmpty()) return {};
    return m_table.rows[m_row].value(index);
}

void TQueryDataSet::clearSQL() {
    close();
    m_sql.clear();
}

void TQueryDataSet::addSQL(const QString& line) {
    close();
    m_sql.append(line);
}

void TQueryDataSet::setSQL(const QString& text) {
    close();
    m_sql = QStringList{text};
}

void TQueryDataSet::openSQL(const QString& text) {
    close();
    setSQL(text);
    open();
}

void TQueryDataSet::open() {
    close();
    // close() comes first, so a failed batch leaves the dataset closed; rowsAffected is kept even
    // then.
    TBatchReply reply = m_connection->run(sqlText());
    m_rowsAffected = reply.rowsAffected;
    if (!reply.ok()) throw TDBError(reply.error);
    // A batch with no row set still opens the dataset, with no fields, no rows and eof true.
    setTable(reply.results.isEmpty() ? TResultTable{} : std::move(reply.results.first()));
}

void TQueryDataSet::execSQL() {
    // Unlike open(), this keeps the rows already fetched; it refuses only inside a reading loop.
    requireNotBeingRead();
    const TBatchReply reply = m_connection->run(sqlText());
    m_rowsAffected = reply.rowsAffected;
    if (!reply.ok()) throw TDBError(reply.error);
}

void TMemDataSet::createDataSet(const QStringList& fieldNames, const QList<TFieldType>& fieldTypes) {
    close();
    TResultTable table;
    table.fieldNames = fieldNames;
    // Extra types are cut to the field count; setTable pads missing ones with Unknown.
    table.fieldTypes = fieldTypes.mid(0, fieldNames.size());
    setTable(std::move(table));
}

void TMemDataSet::copyFrom(const TDataSet& source) {
    if (!source.active())
        throw TDBError(QStringLiteral("%1: Cannot copy the closed dataset %2").arg(name(), source.name()));
    close();
    setTable(source.table());
}

void TMemDataSet::append() {
    requireActive();
    // A pending append or edit is stored first, so starting a new one never drops it.
    post();
    m_state = State::Append;
    // One invalid value per field, so fields never set read as NULL after post().
    m_buffer = QVariantList(fieldCount());
}

void TMemDataSet::edit() {
    requireActive();
    post();
    if (m_table.rows.isEmpty()) throw TDBError(QStringLiteral("%1: No row to edit").arg(name()));
    m_state = State::Edit;
    m_buffer = currentRow();
}

void TMemDataSet::setField(int index, const QVariant& value) {
    if (m_state == State::Browse)
        throw TDBError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(name()));
    if (index < 0 || index >= fieldCount())
        throw TDBError(QStringLiteral("%1: Field index %2 out of range").arg(name()).arg(index));
    m_buffer[index] = value;
}

void TMemDataSet::setFieldByName(const QString& fieldName, const QVariant& value) {
    const int index = findField(fieldName);
    if (index < 0) throw TDBError(QStringLiteral("%1: Field '%2' not found").arg(name(), fieldName));
    setField(index, value);
}

void TMemDataSet::post() {
    if (m_state == State::Append) {
        m_table.rows.append(m_buffer);
        // The new row becomes current with eof cleared: with 3 rows it lands at index 3.
        moveTo(recordCount() - 1);
    } else if (m_state == State::Edit) {
        currentRow() = m_buffer;
    }
    cancel();
}

void TMemDataSet::cancel() {
    m_state = State::Browse;
    m_buffer.clear();
}

void TMemDataSet::close() {
    cancel();
    TDataSet::close();
}

QVariant TMemDataSet::currentValue(int index) const {
    // While appending or editing, fields read from the buffer, so values set by setField show
    // before post().
    if (m_state != State::Browse) return m_buffer.value(index);
    return TDataSet::currentValue(index);
}

} // namespace dudodu
