#include "db/ReadAhead.h"

#include "db/Connection.h"

#include <QRegularExpression>

namespace dudodu {

bool IsPlainRead(const QString& batch) {
    // Literals and bracketed names are blanked first, so that a word inside them counts for nothing.
    static const QRegularExpression quoted(QStringLiteral(R"('(?:[^']|'')*'|\[[^\]]*\])"));
    static const QRegularExpression firstWord(QStringLiteral(R"(^\s*select\b)"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression otherStatement(
        QStringLiteral(R"(\b(insert|update|delete|into|exec|execute|create|drop|alter|truncate|merge|)"
                       R"(declare|set|begin|commit|rollback|save|grant|revoke|deny|use|waitfor|)"
                       R"(raiserror|print|dbcc|backup|restore|kill|shutdown|bulk|openrowset|)"
                       R"(opendatasource|openquery)\b|;|@|--|/\*)"),
        QRegularExpression::CaseInsensitiveOption);
    QString text = batch;
    text.replace(quoted, QStringLiteral("''"));
    return firstWord.match(text).hasMatch() && !otherStatement.match(text).hasMatch();
}

TReadAhead::TReadAhead(TConnection& connection) : m_connection(connection), m_outer(connection.m_readAhead) {
    m_connection.m_readAhead = this;
}

TReadAhead::~TReadAhead() {
    m_connection.m_readAhead = m_outer;
}

void TReadAhead::send(const QStringList& statements) {
    if (!m_connection.readAheadEnabled()) return;
    // Learning under a plan: the burst is part of what the plan notes, and nothing is sent.
    if (TReadPlan* plan = m_connection.m_readPlan) {
        for (const QString& statement : statements)
            if (IsPlainRead(statement)) plan->m_statements.append(statement);
        return;
    }
    QStringList reads;
    for (const QString& statement : statements)
        if (IsPlainRead(statement)) reads.append(statement);
    if (reads.isEmpty()) return;
    QList<TBatchReply> replies = m_connection.executeBurst(reads);
    for (qsizetype i = 0; i < reads.size() && i < replies.size(); ++i)
        m_replies[reads[i]].push_back(std::move(replies[i]));
}

int TReadAhead::unused() const {
    int count = 0;
    for (const auto& replies : m_replies)
        count += int(replies.size());
    return count;
}

std::optional<TBatchReply> TReadAhead::take(const QString& batch) {
    for (TReadAhead* ahead = this; ahead; ahead = ahead->m_outer) {
        auto found = ahead->m_replies.find(batch);
        if (found == ahead->m_replies.end()) continue;
        TBatchReply reply = std::move(found->front());
        found->pop_front();
        if (found->empty()) ahead->m_replies.erase(found);
        ++m_served;
        return reply;
    }
    ++m_missed;
    // A write (or anything else not known to only read) runs between the reads sent ahead and
    // the code that would read them: from here on they are read again, after it.
    if (!IsPlainRead(batch)) dropAll();
    return std::nullopt;
}

void TReadAhead::dropAll() {
    for (TReadAhead* ahead = this; ahead; ahead = ahead->m_outer)
        ahead->m_replies.clear();
}

TReadPlan::TReadPlan(TConnection& connection) : m_connection(connection), m_outer(connection.m_readPlan) {
    m_connection.m_readPlan = this;
}

TReadPlan::~TReadPlan() {
    m_connection.m_readPlan = m_outer;
}

} // namespace dudodu
