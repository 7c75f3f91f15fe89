// The translator's reading position in a tokenized batch, with the refusals: the statement,
// expression and SELECT parts of the translator read tokens only through it, so a syntax error
// names the token reached the same way wherever it is found.
#pragma once

#include "engine/Tokenizer.h"

#include <QStringList>

namespace dudodu::engine::detail {

// Thrown by the cursor's refusals; translate() turns it into the batch's error text.
struct TranslateError {
    QString message;
};

// Whether a word is one that ends an expression or a clause (never an alias without AS).
bool isReservedWord(const QString& word);

class TokenCursor {
  public:
    explicit TokenCursor(const TokenizedBatch& batch) : m_batch(batch) {}

    const Token& peek(int ahead = 0) const;
    Token next();
    bool atWord(const char* w, int ahead = 0) const;
    bool acceptWord(const char* w);
    void expectWord(const char* w);
    bool atOp(const char* op, int ahead = 0) const;
    bool acceptOp(const char* op);
    void expectOp(const char* op);
    // At a name that can stand as an alias without AS: quoted, or a word that ends nothing.
    bool atAliasName() const;
    // name, a.b, db..name: the parts as written, an empty part for a left-out owner; stops before
    // ".*" so the caller can read alias.*.
    QStringList dottedName();

    [[noreturn]] void fail(const QString& message) const;
    [[noreturn]] void unexpected() const;
    [[noreturn]] void unsupported(const QString& construct) const;

  private:
    const TokenizedBatch& m_batch;
    int m_pos = 0;
};

} // namespace dudodu::engine::detail
