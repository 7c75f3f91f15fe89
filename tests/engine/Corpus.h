// A case of the engine corpus: one statement the client sends, with what its caller relies on. Most
// cases are data in corpus/*.sql; the statements the client's own code composes are cases of a C++
// table (test_client_statements.cpp) that calls that code, so that no copy of them can drift.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <iosfwd>

namespace dudodu::test {

// The values looked up on the untouched demo copy ("-- @value NAME = ..."), for composed cases.
class CorpusValues {
  public:
    CorpusValues(const QHash<QString, QString>& values, QStringList* missing)
        : m_values(values), m_missing(missing) {}
    QString text(const char* name) const;
    qint64 number(const char* name) const { return text(name).toLongLong(); }

  private:
    const QHash<QString, QString>& m_values;
    QStringList* m_missing;
};

struct CorpusCase {
    QString name;
    QString location; // file:line of the header, for failure messages
    QString sql;      // with {NAME} references; empty for a composed case
    // Composes the statement by calling the client's code; set instead of sql.
    std::function<QString(const CorpusValues&)> compose;
    QString file;             // a composed case runs among the cases of this corpus file
    bool returnsRows = true;  // false: "columns: -", the batch must return no result set
    QStringList columns;      // the last result set's column names in order ("?" = any name)
    bool moreColumns = false; // the list ended with "...": the names must occur, in any position
    QString rows;             // empty, ">0" or an exact count
    bool expectError = false;
    QString errorText; // when not empty, the exact error text expected
    QStringList after; // cases whose writes this one reads; run first when they have not run yet
};

// Names the case in gtest's messages.
void PrintTo(const CorpusCase& c, std::ostream* os);

// Applies a header's attributes ("columns: A,B | rows: >0 | error: text | after: other"); the
// malformed ones are described in problems.
void ApplyCorpusAttributes(CorpusCase& c, const QString& attributes, QStringList* problems);

// The composed cases, in the order they run within their file's cases; malformed attributes are
// described in problems.
QList<CorpusCase> ClientStatementCases(QStringList* problems);

} // namespace dudodu::test
