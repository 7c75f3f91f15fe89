// Reading tokens for the translator, and the refusals that name where reading stopped.
#include "engine/TokenCursor.h"

namespace dudodu::engine::detail {

namespace {

// T-SQL words that end an expression or a clause and so can never be an alias without AS.
const char* const kReserved[] = {
    "select",    "from",     "where",     "group",    "order",   "by",     "having",     "union",
    "all",       "except",   "intersect", "into",     "values",  "insert", "update",     "delete",
    "set",       "join",     "inner",     "left",     "right",   "full",   "outer",      "cross",
    "on",        "as",       "and",       "or",       "not",     "in",     "is",         "null",
    "like",      "between",  "exists",    "case",     "when",    "then",   "else",       "end",
    "if",        "begin",    "commit",    "rollback", "declare", "exec",   "execute",    "return",
    "raiserror", "while",    "distinct",  "top",      "asc",     "desc",   "with",       "print",
    "go",        "save",     "truncate",  "create",   "drop",    "alter",  "use",        "goto",
    "break",     "continue", "waitfor",   "open",     "close",   "fetch",  "deallocate", "grant",
    "revoke",    "merge",    "output",    "escape",   "for",     "option", "apply",      "pivot",
    "unpivot"};

} // namespace

// Compares the word against each entry of the table above, ignoring case, so "FROM", "From" and
// "from" all count as reserved, and an identifier spelled that way is never taken as a bare alias.
bool isReservedWord(const QString& w) {
    for (const char* r : kReserved)
        if (w.compare(QLatin1String(r), Qt::CaseInsensitive) == 0) return true;
    return false;
}

const Token& TokenCursor::peek(int ahead) const {
    // Clamping to the last index means that any look past the end returns the last token, which
    // tokenize() always makes the End token. For example, peek(5) with two tokens left still
    // yields End and never reads out of range.
    const int i = qMin(m_pos + ahead, int(m_batch.tokens.size()) - 1);
    return m_batch.tokens[i];
}

Token TokenCursor::next() {
    Token t = peek();
    // The cursor never moves past End, so a caller that keeps calling next() at the end keeps
    // getting End, and its loops stop there.
    if (t.kind != TokKind::End) ++m_pos;
    return t;
}

bool TokenCursor::atWord(const char* w, int ahead) const {
    return isWord(peek(ahead), w);
}

bool TokenCursor::acceptWord(const char* w) {
    if (!atWord(w)) return false;
    ++m_pos;
    return true;
}

void TokenCursor::expectWord(const char* w) {
    if (!acceptWord(w)) unexpected();
}

bool TokenCursor::atOp(const char* op, int ahead) const {
    const Token& t = peek(ahead);
    return t.kind == TokKind::Op && t.text == QLatin1String(op);
}

bool TokenCursor::acceptOp(const char* op) {
    if (!atOp(op)) return false;
    ++m_pos;
    return true;
}

void TokenCursor::expectOp(const char* op) {
    if (!acceptOp(op)) unexpected();
}

// A bracketed or double-quoted name can always be an alias. A plain word can be an alias only when
// isReservedWord rejects it, so in "SELECT a b FROM t" the name b is an alias but FROM is not.
bool TokenCursor::atAliasName() const {
    const Token& t = peek();
    if (t.kind == TokKind::QuotedIdent) return true;
    return t.kind == TokKind::Ident && !isReservedWord(t.text);
}

void TokenCursor::fail(const QString& message) const {
    throw TranslateError{message};
}

// At End the message names the end of the batch instead of an empty token. A String token is shown
// with its quotes restored, so a token whose text is abc appears as 'abc'. Names, numbers and
// operators are shown as their text.
void TokenCursor::unexpected() const {
    const Token& t = peek();
    if (t.kind == TokKind::End) fail(QStringLiteral("Incorrect syntax near the end of the batch."));
    const QString shown = t.kind == TokKind::String ? u'\'' + t.text + u'\'' : t.text;
    fail(QStringLiteral("Incorrect syntax near '%1'.").arg(shown));
}

void TokenCursor::unsupported(const QString& construct) const {
    fail(QStringLiteral("Unsupported T-SQL construct: %1").arg(construct));
}

// Only a plain or quoted name may begin the dotted name. Anything else is refused with
// unexpected() before any part is read.
QStringList TokenCursor::dottedName() {
    QStringList parts;
    const Token& first = peek();
    if (first.kind != TokKind::Ident && first.kind != TokKind::QuotedIdent) unexpected();
    parts << next().text;
    while (atOp(".")) {
        next();
        // For "db..t" the tokens are db . . t, so the second dot adds an empty part and the loop
        // goes on to read t. The result is {"db", "", "t"}.
        if (atOp(".")) { // db..name: the owner left out
            parts << QString();
            continue;
        }
        const Token& t = peek();
        if (t.kind == TokKind::Ident || t.kind == TokKind::QuotedIdent)
            parts << next().text;
        else if (t.kind == TokKind::Op && t.text == QLatin1String("*"))
            break; // alias.* is handled by the caller
        else
            unexpected();
    }
    return parts;
}

} // namespace dudodu::engine::detail
