// SELECT statements of the T-SQL dialect: the select list, FROM with its joins and derived tables,
// grouping, compound selects and ORDER BY.
#include "engine/Translator.h"

namespace dudodu::engine::detail {

// Returns one table operand as translated SQL. It handles three forms: a parenthesised SELECT with
// its required alias, a parenthesised join group with no alias, or a table name with an optional
// alias and skipped hints. Every alias is recorded lowercased in m_aliases. The Nesting guard
// lives for the whole call, across the recursive select() and tableSource() calls.
QString Translator::primarySource() {
    const Nesting nesting(*this);
    // An opening parenthesis starts either a derived table, which must be followed by an alias, or
    // a bracketed join group, which may not be.
    if (acceptOp("(")) {
        QString inner;
        if (atWord("select")) {
            inner = u'(' + select(false).sql + u')';
        } else {
            // A bracketed join group returns here, before any alias is looked for, so "(a join b
            // on x) t" leaves "t" for the caller to reject.
            inner = u'(' + tableSource() + u')';
            expectOp(")");
            return inner;
        }
        expectOp(")");
        acceptWord("as");
        // T-SQL requires the alias, so "(select 1)" alone fails while "(select 1) as t" yields
        // "(SELECT ...) " plus the quoted t.
        if (!atAliasName()) fail(QStringLiteral("A derived table must have an alias."));
        const QString alias = next().text;
        // A derived table maps its alias to an empty name because it has no underlying table; a
        // named table maps it to the plain name instead.
        m_aliases.insert(alias.toLower(), QString());
        return inner + u' ' + quoteIdent(alias);
    }
    QString plain;
    QString sql = tableName(&plain);
    // "AS" must be followed by an alias name, or unexpected() fails; an alias without AS is taken
    // only when atAliasName() accepts the token.
    if (acceptWord("as") || atAliasName()) {
        if (!atAliasName()) unexpected();
        const QString alias = next().text;
        m_aliases.insert(alias.toLower(), plain);
        sql += u' ' + quoteIdent(alias);
    }
    // Hints are consumed token by token and nothing is emitted; if the input ends first,
    // expectOp(")") fails.
    if (atWord("with") && atOp("(", 1)) { // table hints change locking only
        next();
        next();
        while (!atOp(")") && peek().kind != TokKind::End)
            next();
        expectOp(")");
    }
    return sql;
}

// Folds joins left to right onto the first source. For example, "a join b on x left outer join c
// on y" becomes "a JOIN b ON x LEFT JOIN c ON y". The loop ends at the first token that starts no
// join.
QString Translator::tableSource() {
    QString sql = primarySource();
    for (;;) {
        QString join;
        if (acceptWord("join")) {
            join = QStringLiteral("JOIN");
        } else if (atWord("inner") && atWord("join", 1)) {
            next(), next();
            join = QStringLiteral("JOIN");
        } else if ((atWord("left") || atWord("right") || atWord("full")) &&
                   (atWord("join", 1) || (atWord("outer", 1) && atWord("join", 2)))) {
            // The side keyword is upper-cased and OUTER is dropped as optional: "left outer join"
            // becomes "LEFT JOIN".
            join = next().text.toUpper() + QStringLiteral(" JOIN");
            acceptWord("outer");
            expectWord("join");
        } else if (atWord("cross") && atWord("join", 1)) {
            next(), next();
            join = QStringLiteral("CROSS JOIN");
        } else if (atWord("cross") || atWord("outer")) {
            unsupported(QStringLiteral("APPLY"));
        } else {
            return sql;
        }
        const QString right = primarySource();
        sql += u' ' + join + u' ' + right;
        // Every join except CROSS JOIN must carry an ON condition.
        if (join != QLatin1String("CROSS JOIN")) {
            expectWord("on");
            sql += QStringLiteral(" ON ") + expression().sql;
        }
    }
}

// Comma-separated sources are kept as a comma list, so each one may carry its own chain of joins.
QString Translator::fromClause() {
    QString sql = tableSource();
    while (acceptOp(","))
        sql += QStringLiteral(", ") + tableSource();
    return sql;
}

// Parses one SELECT block up to HAVING. It records one entry in out.kinds per select-list item and
// writes a TOP count into *limit rather than into the SQL, so select() can append LIMIT after
// ORDER BY. Clauses are read only in their standard order; anything else is left for the caller.
QString Translator::selectCore(SelectOut& out, bool allowAssign, QString* limit) {
    expectWord("select");
    QString sql = QStringLiteral("SELECT ");
    if (acceptWord("distinct"))
        sql += QStringLiteral("DISTINCT ");
    else
        acceptWord("all");
    if (acceptWord("top")) {
        const bool paren = acceptOp("(");
        const Token n = next();
        if (n.kind != TokKind::Number) unsupported(QStringLiteral("TOP with an expression"));
        if (paren) expectOp(")");
        if (atWord("percent") || (atWord("with") && atWord("ties", 1)))
            unsupported(QStringLiteral("TOP ... %1").arg(peek().text.toUpper()));
        // Both "TOP 5" and "TOP (5)" give *limit the value "5".
        syntaxLiteral(n);
        *limit = QString::number(n.text.toLongLong());
    }
    QStringList items;
    bool first = true;
    // Inside a do-while loop, continue jumps to the acceptOp(",") test, so every item ends at a
    // comma or ends the list.
    do {
        if (atOp("*")) {
            next();
            items << QStringLiteral("*");
            out.kinds << Kind::Unknown;
            continue;
        }
        // A qualified star "t.*" is emitted as the quoted t followed by ".*".
        if ((peek().kind == TokKind::Ident || peek().kind == TokKind::QuotedIdent) && atOp(".", 1) &&
            atOp("*", 2)) {
            items << quoteIdent(next().text) + QStringLiteral(".*");
            next(), next();
            out.kinds << Kind::Unknown;
            continue;
        }
        // Assignment is all or nothing: "select x, @a = 1" fails here because an item came first,
        // and "select @a = 1, x" fails just below because out.assigns is already set.
        if (peek().kind == TokKind::Variable && atOp("=", 1)) {
            if (!allowAssign) fail(QStringLiteral("Variable assignment is not allowed in this SELECT."));
            if (!first && !out.assigns)
                fail(QStringLiteral("A SELECT statement that assigns a value to a variable must not be "
                                    "combined with data-retrieval operations."));
            const Token v = next();
            next();
            if (!m_vars.contains(v.text.toLower()))
                fail(QStringLiteral("Must declare the scalar variable \"%1\".").arg(v.text));
            out.assigns = true;
            // Targets are stored lowercased, in the same order as the items. An assigned item is
            // emitted as its bare expression, with no AS.
            out.targets << v.text.toLower();
            const Expr e = expression();
            items << e.sql;
            out.kinds << e.kind;
            first = false;
            continue;
        }
        if (out.assigns)
            fail(QStringLiteral("A SELECT statement that assigns a value to a variable must not be combined "
                                "with data-retrieval operations."));
        QString alias;
        bool hasAlias = false;
        // The "alias = expression" form is recognised when a quoted name, a non-reserved
        // identifier or a string is followed by "=".
        if ((peek().kind == TokKind::QuotedIdent ||
             (peek().kind == TokKind::Ident && !isReservedWord(peek().text)) ||
             peek().kind == TokKind::String) &&
            atOp("=", 1)) {
            const Token a = next();                          // alias = expression
            if (a.kind == TokKind::String) syntaxLiteral(a); // a name, not a value
            alias = a.text;
            next();
            hasAlias = true;
        }
        const Expr e = expression();
        if (!hasAlias) {
            if (acceptWord("as")) {
                const Token a = next();
                if (a.kind != TokKind::Ident && a.kind != TokKind::QuotedIdent && a.kind != TokKind::String)
                    unexpected();
                if (a.kind == TokKind::String) syntaxLiteral(a);
                alias = a.text;
                hasAlias = true;
            } else if (atAliasName() || peek().kind == TokKind::String) {
                const Token a = next();
                if (a.kind == TokKind::String) syntaxLiteral(a);
                alias = a.text;
                hasAlias = true;
            }
        }
        if (!hasAlias)
            alias = e.columnName; // a bare column keeps its name as written; an expression has none
        // Every data item is emitted with an explicit AS, so each result column has a name.
        items << e.sql + QStringLiteral(" AS ") + quoteIdent(alias);
        out.kinds << e.kind;
        first = false;
    } while (acceptOp(","));
    sql += items.join(u", ");
    if (acceptWord("into")) unsupported(QStringLiteral("SELECT ... INTO"));
    if (acceptWord("from")) sql += QStringLiteral(" FROM ") + fromClause();
    if (acceptWord("where")) sql += QStringLiteral(" WHERE ") + expression().sql;
    if (atWord("group") && atWord("by", 1)) {
        next(), next();
        QStringList groups;
        do
            groups << expression().sql;
        while (acceptOp(","));
        sql += QStringLiteral(" GROUP BY ") + groups.join(u", ");
    }
    if (acceptWord("having")) sql += QStringLiteral(" HAVING ") + expression().sql;
    return sql;
}

// Chains compound blocks and then applies ORDER BY and LIMIT once, at the end of the whole
// statement. Only the first block may assign variables.
SelectOut Translator::select(bool allowAssign) {
    SelectOut out;
    QString limit;
    QString sql = selectCore(out, allowAssign, &limit);
    bool compound = false;
    while (atWord("union") || atWord("except") || atWord("intersect")) {
        QString op = next().text.toUpper();
        if (acceptWord("all")) op += QStringLiteral(" ALL");
        // An assigning first block cannot be combined with a set operator; the later blocks get
        // allowAssign false.
        if (out.assigns) unsupported(QStringLiteral("variable assignment in a %1").arg(op));
        SelectOut more;
        QString moreLimit;
        sql += u' ' + op + u' ' + selectCore(more, false, &moreLimit);
        // TOP is rejected in a later block here, and in the first block of a compound just below,
        // because the single trailing LIMIT would apply to the whole result.
        if (!moreLimit.isEmpty()) unsupported(QStringLiteral("TOP inside %1").arg(op));
        compound = true;
    }
    if (compound && !limit.isEmpty()) unsupported(QStringLiteral("TOP with UNION"));
    if (atWord("order") && atWord("by", 1)) {
        next(), next();
        QStringList items;
        do {
            QString item;
            // An integer literal is a column position and is emitted verbatim, so "order by 2
            // desc" becomes "ORDER BY 2 DESC". A literal with a '.' goes through expression().
            if (peek().kind == TokKind::Number && !peek().text.contains(u'.')) {
                const Token n = next(); // a column position, part of the statement's shape
                syntaxLiteral(n);
                item = n.text;
            } else {
                item = expression().sql;
            }
            if (acceptWord("desc"))
                item += QStringLiteral(" DESC");
            else
                acceptWord("asc");
            items << item;
        } while (acceptOp(","));
        sql += QStringLiteral(" ORDER BY ") + items.join(u", ");
    }
    // For example, "select top 3 x from t order by x" ends as "... FROM t ORDER BY x LIMIT 3".
    if (!limit.isEmpty()) sql += QStringLiteral(" LIMIT ") + limit;
    out.sql = sql;
    return out;
}

} // namespace dudodu::engine::detail
