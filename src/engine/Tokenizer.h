// Splits T-SQL text into tokens. Literals keep their position in the batch so a translated batch
// can be reused with other literal values (the translation cache binds them as parameters).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

namespace dudodu::engine {

enum class TokKind {
    Ident,       // plain identifier or keyword (letters of any script, digits, _ # $)
    QuotedIdent, // [name] or "name"; text holds the name without delimiters
    String,      // 'text' or N'text'; text holds the value with '' undoubled
    Number,      // 12, 3.5, 1e3
    Variable,    // @name (text includes the @)
    SysVariable, // @@name (text includes the @@)
    Op,          // punctuation and operators: ( ) , . ; = <> != < > <= >= !< !> + - * / % & | ^ ~
    End
};

struct Token {
    TokKind kind = TokKind::End;
    QString text;
    int pos = 0;           // offset in the batch text
    int literalIndex = -1; // for String and Number: index among the batch's literals
};

struct TokenizedBatch {
    QList<Token> tokens; // ends with an End token (no tokens at all with TokenDetail::ShapeOnly)
    // Literal values in order (String values, Number texts): views of the batch text, which must
    // outlive them, or of `unquoted` for the strings that double a quote. Not copied: the
    // client's statements differ mostly in their literals, and each batch has a few.
    QVarLengthArray<QStringView, 8> literals;
    QStringList unquoted;
    // The batch's text with every literal replaced by a placeholder of its kind; equal keys
    // translate alike.
    QString key;
    QString error; // non-empty when the text cannot be split (e.g. an unterminated string)
};

// How deeply a batch may nest parentheses, subqueries, expressions and blocks. Translation and
// execution recurse once per level, so the limit keeps a hostile batch far from the end of any
// thread's stack; the client's own statements nest a handful of levels.
constexpr int kMaxNesting = 128;

// What tokenize() hands back besides the key, the literals and the error.
enum class TokenDetail {
    Tokens,   // the tokens too, for translating the batch
    ShapeOnly // no tokens: enough to find a cached translation and run it with the literals
};

// Splits text into tokens; refuses (error set) unterminated literals and comments, characters
// outside the dialect, and parentheses nested deeper than kMaxNesting.
TokenizedBatch tokenize(const QString& text, TokenDetail detail = TokenDetail::Tokens);

// Case-insensitive keyword test for identifier tokens.
bool isWord(const Token& t, const char* word);

} // namespace dudodu::engine
