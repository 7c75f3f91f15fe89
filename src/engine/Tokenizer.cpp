/*
 * Scans T-SQL text once, character by character, into a TokenizedBatch. The batch holds the tokens
 * (only when TokenDetail::Tokens asks for them), views of every string and number literal in
 * order, and a key in which each literal is replaced by a placeholder of its kind. Whitespace,
 * line comments and nested block comments are skipped. Strings and bracketed names are unquoted,
 * and operators come from a table of shared strings. A refusal records an error text and leaves a
 * single End token. tokenize() only hands scan() the result object to fill in place.
 */
#include "engine/Tokenizer.h"

#include <array>

namespace dudodu::engine {

namespace {

// ASCII character classes, looked up rather than asked of QChar: the scan runs once per
// statement on the server's hot path. Other characters keep QChar's answers.
enum : unsigned char { kSpace = 1, kDigit = 2, kIdentStart = 4, kIdentPart = 8 };

// Builds the 128-entry table at compile time, one bit set per character. For example, '5' gets
// kDigit|kIdentPart, '#' gets kIdentStart|kIdentPart, and '$' gets only kIdentPart. So "x$" is one
// name, but "$" cannot start one.
constexpr std::array<unsigned char, 128> asciiClasses() {
    std::array<unsigned char, 128> classes{};
    for (int c = 0; c < 128; ++c) {
        unsigned char k = 0;
        // The range 0x09..0x0d covers tab, line feed, vertical tab, form feed and carriage return.
        if (c == ' ' || (c >= 0x09 && c <= 0x0d)) k |= kSpace;
        if (c >= '0' && c <= '9') k |= kDigit | kIdentPart;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '#')
            k |= kIdentStart | kIdentPart;
        if (c == '$') k |= kIdentPart;
        classes[c] = k;
    }
    return classes;
}
constexpr std::array<unsigned char, 128> kAscii = asciiClasses();

bool isSpace(char16_t c) {
    return c < 0x80 ? (kAscii[c] & kSpace) != 0 : QChar::isSpace(c);
}

bool isDigit(char16_t c) {
    return c < 0x80 ? (kAscii[c] & kDigit) != 0 : QChar::isDigit(c);
}

bool isIdentStart(char16_t c) {
    // Every non-ASCII character both starts and continues an identifier. Letters of any script
    // therefore become Ident tokens rather than reaching the operator refusal.
    return c < 0x80 ? (kAscii[c] & kIdentStart) != 0 : true;
}

bool isIdentPart(char16_t c) {
    return c < 0x80 ? (kAscii[c] & kIdentPart) != 0 : true;
}

// The operator at text[i] (two characters, or one): a shared string, so that the many operator
// tokens of a batch allocate nothing. Null when no operator starts there.
const QString* operatorText(const char16_t* text, int i, int n) {
    static const QString ne = QStringLiteral("<>"), bangEq = QStringLiteral("!="), le = QStringLiteral("<="),
                         ge = QStringLiteral(">="), notLess = QStringLiteral("!<"),
                         notGreater = QStringLiteral("!>");
    static const QString one[] = {QStringLiteral("("), QStringLiteral(")"), QStringLiteral(","),
                                  QStringLiteral("."), QStringLiteral(";"), QStringLiteral("="),
                                  QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("+"),
                                  QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/"),
                                  QStringLiteral("%"), QStringLiteral("&"), QStringLiteral("|"),
                                  QStringLiteral("^"), QStringLiteral("~")};
    const char16_t c = text[i];
    // A NUL character stands in for the missing next character at the end of the text, so every
    // two-character test fails at the last position.
    const char16_t next = i + 1 < n ? text[i + 1] : u'\0';
    // The two-character operators are tested before the single characters, so "<=" becomes one
    // token and not "<" followed by "=".
    if (c == u'<' && next == u'>') return &ne;
    if (c == u'!' && next == u'=') return &bangEq;
    if (c == u'<' && next == u'=') return &le;
    if (c == u'>' && next == u'=') return &ge;
    if (c == u'!' && next == u'<') return &notLess;
    if (c == u'!' && next == u'>') return &notGreater;
    // A lone '!' is not in the single-character list. It therefore returns null, and scan refuses
    // it.
    for (const QString& op : one)
        if (op.front() == c) return &op;
    return nullptr;
}

} // namespace

bool isWord(const Token& t, const char* word) {
    return t.kind == TokKind::Ident && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

namespace {

// Fills out, which the caller returns: one object from start to end, never copied.
void scan(const QString& text, TokenDetail detail, TokenizedBatch& out) {
    const bool keep = detail == TokenDetail::Tokens;
    const int n = text.size();
    const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
    int i = 0;
    int parens = 0;
    // The key is the text with each literal replaced by a placeholder of its kind ("?s", "?n", "?r"): a
    // '?' occurs nowhere else outside comments and quoted names, so equal keys mean equal tokens
    // but for the literals' values. Copied in runs between literals; the token count is about a
    // fifth of the text's length in the client's statements.
    out.key.reserve(n + 2);
    int keyFrom = 0; // start of the text not yet copied to the key
    // Appends the text between the end of the previous literal and the start of this one, then the
    // placeholder. For example, "WHERE a = 5 AND b = 'x'" gives the key "WHERE a = ?n AND b = ?s".
    auto literalInKey = [&](int from, int to, const char16_t* placeholder) {
        out.key += QStringView(text).mid(keyFrom, from - keyFrom);
        out.key += QStringView(placeholder);
        keyFrom = to;
    };
    if (keep) out.tokens.reserve(n / 4 + 2);
    // Replaces any tokens read so far with a single End token at offset n, so the token list is
    // still terminated. The key and the literals keep whatever had been gathered before the
    // refusal.
    auto fail = [&](const QString& msg) {
        out.error = msg;
        out.tokens.clear();
        out.tokens.append(Token{TokKind::End, {}, n, -1});
    };
    while (i < n) {
        const char16_t c = s[i];
        if (isSpace(c)) {
            ++i;
            continue;
        }
        // A line comment runs up to the newline. The newline itself is then skipped as whitespace
        // on the next pass.
        if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            while (i < n && s[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            int depth = 1;
            i += 2;
            while (i < n && depth > 0) {
                if (s[i] == u'/' && i + 1 < n && s[i + 1] == u'*') {
                    ++depth;
                    i += 2;
                } else if (s[i] == u'*' && i + 1 < n && s[i + 1] == u'/') {
                    --depth;
                    i += 2;
                } else {
                    ++i;
                }
            }
            if (depth > 0) return fail(QStringLiteral("Missing end comment mark '*/'."));
            continue;
        }
        Token t;
        t.pos = i;
        // N or n counts as a prefix only when a quote follows at once. "N 'x'" is therefore an
        // identifier N followed by a string.
        const bool national = (c == u'N' || c == u'n') && i + 1 < n && s[i + 1] == u'\'';
        if (c == u'\'' || national) {
            const int from = i + (national ? 2 : 1);
            int j = from;
            bool doubled = false, closed = false;
            while (j < n) {
                // A doubled quote belongs to the value and does not close the string. For 'it''s',
                // j stops at the final quote with doubled set.
                if (s[j] == u'\'') {
                    if (j + 1 < n && s[j + 1] == u'\'') {
                        doubled = true;
                        j += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                ++j;
            }
            QStringView value = QStringView(text).mid(from, j - from);
            // Only strings that contain a doubled quote are copied. Their undoubled text is kept
            // in unquoted, and the literal views that copy; every other string views the batch
            // text directly.
            if (doubled) {
                out.unquoted.append(value.toString().replace(QStringLiteral("''"), QStringLiteral("'")));
                value = out.unquoted.last();
            }
            if (!closed)
                return fail(
                    QStringLiteral("Unclosed quotation mark after the character string '%1'.").arg(value));
            // Steps over the closing quote, so j is one past the literal. This is also where the
            // next run of key text begins.
            ++j; // the closing quote
            t.kind = TokKind::String;
            if (keep) t.text = value.toString();
            t.literalIndex = int(out.literals.size());
            out.literals.append(value);
            // The placeholder replaces the text from i, so an N prefix is swallowed into the
            // literal and N'x' and 'x' give the same key.
            literalInKey(i, j, u"?s");
            i = j;
        } else if (c == u'[') {
            int j = i + 1;
            QString name;
            bool closed = false;
            while (j < n) {
                // Inside brackets "]]" stands for one "]", so "[a]]b]" gives the name a]b.
                if (s[j] == u']') {
                    if (j + 1 < n && s[j + 1] == u']') {
                        name += u']';
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                name += s[j++];
            }
            if (!closed)
                return fail(QStringLiteral("Unclosed quotation mark after the identifier '[%1'.").arg(name));
            t.kind = TokKind::QuotedIdent;
            t.text = std::move(name);
            i = j;
        } else if (c == u'"') {
            // A double-quoted name has no escape: the first following '"' ends it.
            int j = text.indexOf(u'"', i + 1);
            if (j < 0)
                return fail(
                    QStringLiteral("Unclosed quotation mark after the identifier '%1'.").arg(text.mid(i)));
            t.kind = TokKind::QuotedIdent;
            const QStringView name = QStringView(text).mid(i + 1, j - i - 1);
            if (keep) t.text = name.toString();
            i = j + 1;
        } else if (isDigit(c) || (c == u'.' && i + 1 < n && isDigit(s[i + 1]))) {
            int j = i;
            while (j < n && isDigit(s[j]))
                ++j;
            if (j < n && s[j] == u'.') {
                ++j;
                while (j < n && isDigit(s[j]))
                    ++j;
            }
            // The exponent is taken only when a digit follows the optional sign. "1e+5" is one
            // Number, while "1e" gives the Number "1" followed by the Ident "e".
            if (j < n && (s[j] == u'e' || s[j] == u'E')) {
                int k = j + 1;
                if (k < n && (s[k] == u'+' || s[k] == u'-')) ++k;
                if (k < n && isDigit(s[k])) {
                    j = k;
                    while (j < n && isDigit(s[j]))
                        ++j;
                }
            }
            t.kind = TokKind::Number;
            t.literalIndex = int(out.literals.size());
            out.literals.append(QStringView(text).mid(i, j - i));
            if (keep) t.text = out.literals.last().toString();
            // An integer and a decimal translate to different types (7 / 2 is 3, 7.0 / 2 is 3.5).
            const QStringView digits = QStringView(text).mid(i, j - i);
            const bool decimal = digits.contains(u'.') || digits.contains(u'e') || digits.contains(u'E');
            // For example, "2" and "2.0" give the keys "?n" and "?r", so the two batches never
            // share a cached translation.
            literalInKey(i, j, decimal ? u"?r" : u"?n");
            i = j;
        } else if (c == u'@') {
            int j = i + 1;
            const bool sys = j < n && s[j] == u'@';
            if (sys) ++j;
            while (j < n && isIdentPart(s[j]))
                ++j;
            t.kind = sys ? TokKind::SysVariable : TokKind::Variable;
            // An "@" or "@@" with no name characters after it is refused. "@x" is a Variable and
            // "@@rowcount" is a SysVariable.
            if (j - i == (sys ? 2 : 1)) return fail(QStringLiteral("Incorrect syntax near '@'."));
            if (keep) t.text = text.mid(i, j - i);
            i = j;
        } else if (isIdentStart(c)) {
            int j = i + 1;
            while (j < n && isIdentPart(s[j]))
                ++j;
            t.kind = TokKind::Ident;
            if (keep) t.text = text.mid(i, j - i);
            i = j;
        } else {
            const QString* op = operatorText(s, i, n);
            if (!op) return fail(QStringLiteral("Incorrect syntax near '%1'.").arg(QChar(c)));
            t.kind = TokKind::Op;
            if (keep) t.text = *op;
            // Only open parentheses are counted toward the limit, and the count never drops below
            // zero. With kMaxNesting at 128, the 129th "(" still open at once is refused.
            if (c == u'(' && ++parens > kMaxNesting)
                return fail(
                    QStringLiteral("The batch nests parentheses more than %1 levels deep.").arg(kMaxNesting));
            if (c == u')' && parens > 0) --parens;
            // Advances by the operator's length, one or two characters.
            i += int(op->size());
        }
        if (keep) out.tokens.append(std::move(t));
    }
    // Copies the tail after the last literal. A batch without literals therefore has its whole
    // text as its key.
    out.key += QStringView(text).mid(keyFrom);
    // The closing End token carries the text's length as its position.
    if (keep) out.tokens.append(Token{TokKind::End, {}, n, -1});
}

} // namespace

TokenizedBatch tokenize(const QString& text, TokenDetail detail) {
    TokenizedBatch out;
    scan(text, detail, out);
    return out;
}

} // namespace dudodu::engine
