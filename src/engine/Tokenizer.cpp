#include "engine/Tokenizer.h"

namespace dudodu::engine {

namespace {

bool isIdentStart(QChar c) {
    return c.isLetter() || c == u'_' || c == u'#' || c.unicode() > 0x7f;
}

bool isIdentPart(QChar c) {
    return isIdentStart(c) || c.isDigit() || c == u'$';
}

// The operator at the start of text (two characters, or one): a shared string, so that the many
// operator tokens of a batch allocate nothing. Null when text starts with no operator.
const QString* operatorText(QStringView text) {
    static const QString two[] = {QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral("<="),
                                  QStringLiteral(">="), QStringLiteral("!<"), QStringLiteral("!>")};
    static const QString one[] = {QStringLiteral("("), QStringLiteral(")"), QStringLiteral(","),
                                  QStringLiteral("."), QStringLiteral(";"), QStringLiteral("="),
                                  QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("+"),
                                  QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/"),
                                  QStringLiteral("%"), QStringLiteral("&"), QStringLiteral("|"),
                                  QStringLiteral("^"), QStringLiteral("~")};
    if (text.size() >= 2)
        for (const QString& op : two)
            if (text.first(2) == op) return &op;
    for (const QString& op : one)
        if (text.first(1) == op) return &op;
    return nullptr;
}

} // namespace

bool isWord(const Token& t, const char* word) {
    return t.kind == TokKind::Ident && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

TokenizedBatch tokenize(const QString& text, TokenDetail detail) {
    TokenizedBatch out;
    const bool keep = detail == TokenDetail::Tokens;
    const int n = text.size();
    int i = 0;
    int parens = 0;
    // The key is the text with each literal replaced by a placeholder of its kind ("?s", "?n", "?r"): a
    // '?' occurs nowhere else outside comments and quoted names, so equal keys mean equal tokens
    // but for the literals' values. Copied in runs between literals; the token count is about a
    // fifth of the text's length in the client's statements.
    out.key.reserve(n + 2);
    int keyFrom = 0; // start of the text not yet copied to the key
    auto literalInKey = [&](int from, int to, const char16_t* placeholder) {
        out.key += QStringView(text).mid(keyFrom, from - keyFrom);
        out.key += QStringView(placeholder);
        keyFrom = to;
    };
    if (keep) out.tokens.reserve(n / 4 + 2);
    auto fail = [&](const QString& msg) {
        out.error = msg;
        out.tokens.clear();
        out.tokens.append(Token{TokKind::End, {}, n, -1});
        return out;
    };
    while (i < n) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'-' && i + 1 < n && text[i + 1] == u'-') {
            while (i < n && text[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            int depth = 1;
            i += 2;
            while (i < n && depth > 0) {
                if (text[i] == u'/' && i + 1 < n && text[i + 1] == u'*') {
                    ++depth;
                    i += 2;
                } else if (text[i] == u'*' && i + 1 < n && text[i + 1] == u'/') {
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
        const bool national = (c == u'N' || c == u'n') && i + 1 < n && text[i + 1] == u'\'';
        if (c == u'\'' || national) {
            int j = i + (national ? 2 : 1);
            // Copied in runs between doubled quotes: one allocation for the usual string.
            QString value;
            int from = j;
            bool closed = false;
            while (j < n) {
                if (text[j] == u'\'') {
                    value += QStringView(text).mid(from, j - from);
                    if (j + 1 < n && text[j + 1] == u'\'') {
                        value += u'\'';
                        j += 2;
                        from = j;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                ++j;
            }
            if (!closed) value += QStringView(text).mid(from, n - from);
            if (!closed)
                return fail(
                    QStringLiteral("Unclosed quotation mark after the character string '%1'.").arg(value));
            t.kind = TokKind::String;
            if (keep) t.text = value;
            t.literalIndex = int(out.literals.size());
            out.literals.append(value);
            literalInKey(i, j, u"?s");
            i = j;
        } else if (c == u'[') {
            int j = i + 1;
            QString name;
            bool closed = false;
            while (j < n) {
                if (text[j] == u']') {
                    if (j + 1 < n && text[j + 1] == u']') {
                        name += u']';
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                name += text[j++];
            }
            if (!closed)
                return fail(QStringLiteral("Unclosed quotation mark after the identifier '[%1'.").arg(name));
            t.kind = TokKind::QuotedIdent;
            t.text = std::move(name);
            i = j;
        } else if (c == u'"') {
            int j = text.indexOf(u'"', i + 1);
            if (j < 0)
                return fail(
                    QStringLiteral("Unclosed quotation mark after the identifier '%1'.").arg(text.mid(i)));
            t.kind = TokKind::QuotedIdent;
            const QStringView name = QStringView(text).mid(i + 1, j - i - 1);
            if (keep) t.text = name.toString();
            i = j + 1;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && text[i + 1].isDigit())) {
            int j = i;
            while (j < n && text[j].isDigit())
                ++j;
            if (j < n && text[j] == u'.') {
                ++j;
                while (j < n && text[j].isDigit())
                    ++j;
            }
            if (j < n && (text[j] == u'e' || text[j] == u'E')) {
                int k = j + 1;
                if (k < n && (text[k] == u'+' || text[k] == u'-')) ++k;
                if (k < n && text[k].isDigit()) {
                    j = k;
                    while (j < n && text[j].isDigit())
                        ++j;
                }
            }
            t.kind = TokKind::Number;
            t.literalIndex = int(out.literals.size());
            out.literals.append(text.mid(i, j - i));
            if (keep) t.text = out.literals.last();
            // An integer and a decimal translate to different types (7 / 2 is 3, 7.0 / 2 is 3.5).
            const QStringView digits = QStringView(text).mid(i, j - i);
            const bool decimal = digits.contains(u'.') || digits.contains(u'e') || digits.contains(u'E');
            literalInKey(i, j, decimal ? u"?r" : u"?n");
            i = j;
        } else if (c == u'@') {
            int j = i + 1;
            const bool sys = j < n && text[j] == u'@';
            if (sys) ++j;
            while (j < n && isIdentPart(text[j]))
                ++j;
            t.kind = sys ? TokKind::SysVariable : TokKind::Variable;
            if (j - i == (sys ? 2 : 1)) return fail(QStringLiteral("Incorrect syntax near '@'."));
            if (keep) t.text = text.mid(i, j - i);
            i = j;
        } else if (isIdentStart(c)) {
            int j = i + 1;
            while (j < n && isIdentPart(text[j]))
                ++j;
            t.kind = TokKind::Ident;
            if (keep) t.text = text.mid(i, j - i);
            i = j;
        } else {
            const QString* op = operatorText(QStringView(text).mid(i, i + 1 < n ? 2 : 1));
            if (!op) return fail(QStringLiteral("Incorrect syntax near '%1'.").arg(c));
            t.kind = TokKind::Op;
            if (keep) t.text = *op;
            if (c == u'(' && ++parens > kMaxNesting)
                return fail(
                    QStringLiteral("The batch nests parentheses more than %1 levels deep.").arg(kMaxNesting));
            if (c == u')' && parens > 0) --parens;
            i += int(op->size());
        }
        if (keep) out.tokens.append(std::move(t));
    }
    out.key += QStringView(text).mid(keyFrom);
    out.tokens.append(Token{TokKind::End, {}, n, -1});
    return out;
}

} // namespace dudodu::engine
