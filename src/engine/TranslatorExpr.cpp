// Expressions of the T-SQL dialect: operators with their T-SQL meaning, literals and variables,
// CASE, CAST/CONVERT and function calls.
#include "engine/ServerObjects.h"
#include "engine/Translator.h"

#include <algorithm>

namespace dudodu::engine::detail {

namespace {

// Real wins over anything, and only two Ints stay Int; any other pairing, such as Int with Null,
// Text or Unknown, gives Unknown, so the caller cannot later pick '||' or '+' from a guessed kind.
Kind arithmeticKind(Kind a, Kind b) {
    if (a == Kind::Real || b == Kind::Real) return Kind::Real;
    if (a == Kind::Int && b == Kind::Int) return Kind::Int;
    return Kind::Unknown;
}

// Maps any accepted spelling of a date part, in any letter case, to the full name the tsql_ date
// functions take: "YYYY" lowers to "yyyy" and gives "year". An unknown word gives an empty string,
// which functionCall refuses with the server's "not a recognized option" message.
QString datePartName(const QString& word) {
    static const QHash<QString, QString> names = {{"year", "year"},
                                                  {"yy", "year"},
                                                  {"yyyy", "year"},
                                                  {"quarter", "quarter"},
                                                  {"qq", "quarter"},
                                                  {"q", "quarter"},
                                                  {"month", "month"},
                                                  {"mm", "month"},
                                                  {"m", "month"},
                                                  {"dayofyear", "dayofyear"},
                                                  {"dy", "dayofyear"},
                                                  {"y", "dayofyear"},
                                                  {"day", "day"},
                                                  {"dd", "day"},
                                                  {"d", "day"},
                                                  {"week", "week"},
                                                  {"wk", "week"},
                                                  {"ww", "week"},
                                                  {"weekday", "weekday"},
                                                  {"dw", "weekday"},
                                                  {"hour", "hour"},
                                                  {"hh", "hour"},
                                                  {"minute", "minute"},
                                                  {"mi", "minute"},
                                                  {"n", "minute"},
                                                  {"second", "second"},
                                                  {"ss", "second"},
                                                  {"s", "second"},
                                                  {"millisecond", "millisecond"},
                                                  {"ms", "millisecond"}};
    return names.value(word.toLower());
}

// How the arguments of a built-in function are written.
enum class Form {
    Arguments,        // (a, b, ...)
    Count,            // (*), or an argument after an optional DISTINCT
    Aggregate,        // an argument after an optional DISTINCT or ALL
    DatePart,         // (part, a, ...): a date part word (dd, month, ...) before the arguments
    OrderedAggregate, // arguments; a WITHIN GROUP (ORDER BY ...) after them is refused
};

// The kind of a built-in function's result: '+' and comparisons on the call depend on it.
enum class Result {
    Int,
    Real,
    Text,
    Date,
    First,       // the first argument's
    FirstOrReal, // the first argument's; a sum of values of unknown kind is a number
    FirstKnown,  // the first argument's that is not NULL: isnull and coalesce give what they pick
};

// A built-in function of the dialect and the SQLite text it becomes. Placeholders of the template:
//   %1 %2 %3  the argument as translated; an optional one left out gives `omitted`
//   %d1 %d2   the argument as a date: a date text compares and computes as one
//   %t1       the argument as text, numbers and dates converted as the server shows them
//   %f1       1 when the argument is a date, else 0 (tsql_to_text's flag for its style)
//   %*        every argument, as a date when the result is one
//   %p        the date part, by its full name (Form::DatePart)
//   %q        "DISTINCT " when written (Form::Count, Form::Aggregate)
// Without a template the call is read and then refused: its meaning is not computed here.
struct FunctionForm {
    const char* name; // lower case
    // minArgs and maxArgs count only the arguments in parentheses; for Form::DatePart the part
    // word before them is not counted, so dateadd(dd, 5, @d) has two.
    int minArgs;
    int maxArgs;
    const char* sql;
    Result kind;
    Form form = Form::Arguments;
    // Text written for a numbered placeholder whose argument was not given: charindex called with
    // two arguments gets "1" in place of %3.
    const char* omitted = nullptr;
};

// Searched front to back by lower-case name, so the first entry with a name wins. An entry with a
// null template, such as datename, is still parsed in full so that its arguments are checked
// before it is refused.
const FunctionForm kFunctions[] = {
    {"count", 1, 1, "count(%q%1)", Result::Int, Form::Count},
    {"sum", 1, 1, "sum(%q%1)", Result::FirstOrReal, Form::Aggregate},
    {"avg", 1, 1, "avg(%q%1)", Result::First, Form::Aggregate},
    {"max", 1, 1, "max(%q%1)", Result::First, Form::Aggregate},
    {"min", 1, 1, "min(%q%1)", Result::First, Form::Aggregate},
    {"string_agg", 2, 2, "group_concat(tsql_to_text(%1, -1, NULL, %f1, 0), %2)", Result::Text,
     Form::OrderedAggregate},
    {"datepart", 1, 1, "tsql_datepart('%p', %d1)", Result::Int, Form::DatePart},
    {"datename", 1, 2, nullptr, Result::Text, Form::DatePart},
    {"dateadd", 2, 2, "tsql_dateadd('%p', %1, %d2)", Result::Date, Form::DatePart},
    {"datediff", 2, 2, "tsql_datediff('%p', %d1, %d2)", Result::Int, Form::DatePart},
    {"year", 1, 1, "tsql_datepart('year', %d1)", Result::Int},
    {"month", 1, 1, "tsql_datepart('month', %d1)", Result::Int},
    {"day", 1, 1, "tsql_datepart('day', %d1)", Result::Int},
    {"getdate", 0, 0, "tsql_getdate()", Result::Date},
    {"sysdatetime", 0, 0, "tsql_getdate()", Result::Date},
    {"current_timestamp", 0, 0, "tsql_getdate()", Result::Date},
    {"isnull", 2, 2, "coalesce(%*)", Result::FirstKnown},
    {"coalesce", 2, 64, "coalesce(%*)", Result::FirstKnown},
    {"nullif", 2, 2, "nullif(%1, %2)", Result::First},
    {"substring", 3, 3, "substr(tsql_to_text(%1, -1, NULL, %f1, 0), %2, %3)", Result::Text},
    {"left", 2, 2, "tsql_left(%1, %2)", Result::Text},
    {"right", 2, 2, "tsql_right(%1, %2)", Result::Text},
    {"ltrim", 1, 1, "ltrim(%t1, ' ')", Result::Text},
    {"rtrim", 1, 1, "rtrim(%t1, ' ')", Result::Text},
    {"upper", 1, 1, "upper(%t1)", Result::Text},
    {"lower", 1, 1, "lower(%t1)", Result::Text},
    {"replace", 3, 3, "replace(%1, %2, %3)", Result::Text},
    {"len", 1, 1, "tsql_len(%1)", Result::Int},
    {"charindex", 2, 3, "tsql_charindex(%1, %2, %3)", Result::Int, Form::Arguments, "1"},
    {"abs", 1, 1, "abs(%1)", Result::First},
    {"round", 2, 2, "round(%1, %2)", Result::Real},
};

// Every entry using First, FirstOrReal or FirstKnown has minArgs of at least 1, and the argument
// list is checked against minArgs before this runs, so args[0] always exists here. FirstKnown
// skips NULL literals: isnull(NULL, @n) takes the kind of @n, and a list of only NULLs stays Null.
Kind resultKind(Result result, const QList<Expr>& args) {
    switch (result) {
    case Result::Int:
        return Kind::Int;
    case Result::Real:
        return Kind::Real;
    case Result::Text:
        return Kind::Text;
    case Result::Date:
        return Kind::Date;
    case Result::First:
        return args[0].kind;
    case Result::FirstOrReal:
        return args[0].kind == Kind::Unknown ? Kind::Real : args[0].kind;
    case Result::FirstKnown:
        for (const Expr& e : args)
            if (e.kind != Kind::Null) return e.kind;
        return Kind::Null;
    }
    return Kind::Unknown;
}

} // namespace

// ---- expressions ----------------------------------------------------------------------------

// An operand written twice into the SQL (a ^ b, a template naming an argument twice) doubles the
// text with each level: a short batch could ask for gigabytes. No real expression comes near this.
void Translator::checkGrowth(const QString& sql) const {
    // The limit is 1 << 20, that is 1,048,576 characters of SQL for one expression.
    constexpr qsizetype kMaxExpressionText = qsizetype(1) << 20;
    if (sql.size() > kMaxExpressionText)
        fail(QStringLiteral("An expression of the batch translates to more than %1 characters.")
                 .arg(kMaxExpressionText));
}

Expr Translator::expression() {
    // Only this entry point counts a nesting level; the OR, AND and operator chains below loop
    // instead of recursing, so a long flat chain adds no depth, while each parenthesised or nested
    // expression does.
    const Nesting nesting(*this);
    return orExpr();
}

Expr Translator::orExpr() {
    // Left-associative: a OR b OR c becomes ((a OR b) OR c). The result is typed Int because
    // SQLite yields 0 or 1 for a truth value.
    Expr l = andExpr();
    while (acceptWord("or")) {
        const Expr r = andExpr();
        l = {QStringLiteral("(%1 OR %2)").arg(l.sql, r.sql), Kind::Int, {}};
    }
    return l;
}

Expr Translator::andExpr() {
    Expr l = notExpr();
    while (acceptWord("and")) {
        const Expr r = notExpr();
        l = {QStringLiteral("(%1 AND %2)").arg(l.sql, r.sql), Kind::Int, {}};
    }
    return l;
}

Expr Translator::notExpr() {
    // Each NOT recurses, so NOT NOT NOT x opens one Nesting level per NOT and a long run of them
    // is refused by depth rather than by running out of stack.
    if (acceptWord("not")) {
        const Nesting nesting(*this);
        const Expr e = notExpr();
        return {QStringLiteral("(NOT %1)").arg(e.sql), Kind::Int, {}};
    }
    return predicate();
}

Expr Translator::asDate(const Expr& e) {
    // A Date operand is already a date and a NULL literal needs no conversion; anything else, a
    // text or a variable or a column of unknown kind, is wrapped in tsql_to_date so it compares as
    // a date.
    if (e.kind == Kind::Date || e.kind == Kind::Null) return e;
    return {QStringLiteral("tsql_to_date(%1)").arg(e.sql), Kind::Date, {}};
}

Expr Translator::compare(const Expr& l, const QString& op, const Expr& r) {
    // Only the side that is not a date is converted; when neither is a date the operands are
    // written unchanged and SQLite's own comparison applies.
    Expr a = l, b = r;
    // A date column compared with a text (a typed date, convert(..., 111), a variable) compares as dates.
    if (a.kind == Kind::Date)
        b = asDate(b);
    else if (b.kind == Kind::Date)
        a = asDate(a);
    return {QStringLiteral("(%1 %2 %3)").arg(a.sql, op, b.sql), Kind::Int, {}};
}

Expr Translator::predicate() {
    // EXISTS takes a subquery that may not assign variables (select(false)).
    if (acceptWord("exists")) {
        expectOp("(");
        const SelectOut sub = select(false);
        expectOp(")");
        return {QStringLiteral("EXISTS (%1)").arg(sub.sql), Kind::Int, {}};
    }
    Expr l = additive();
    const Token& t = peek();
    // When the next token is an operator, only a comparison is taken here; any other operator,
    // such as ')' or ',', ends the predicate and is left for the caller. BETWEEN, IN, LIKE and IS
    // are reached only when the next token is a word.
    if (t.kind == TokKind::Op) {
        // The T-SQL forms '!=', '!<' and '!>' become '<>', '>=' and '<=', the forms SQLite knows.
        static const QHash<QString, QString> ops = {{"=", "="},   {"<>", "<>"}, {"!=", "<>"},
                                                    {"<", "<"},   {">", ">"},   {"<=", "<="},
                                                    {">=", ">="}, {"!<", ">="}, {"!>", "<="}};
        const auto it = ops.constFind(t.text);
        if (it != ops.cend()) {
            next();
            if (atWord("all") || atWord("any") || atWord("some"))
                unsupported(QStringLiteral("comparison with %1 (subquery)").arg(peek().text.toUpper()));
            const Expr r = additive();
            return compare(l, *it, r);
        }
        return l;
    }
    // NOT is taken here only when BETWEEN, IN or LIKE follows it, checked by looking one token
    // ahead; in any other place NOT belongs to notExpr. The NOT is then written just before the
    // keyword, as in "x NOT LIKE p".
    const bool negated = atWord("not") && (atWord("between", 1) || atWord("in", 1) || atWord("like", 1));
    if (negated) next();
    const QString notText = negated ? QStringLiteral("NOT ") : QString();
    if (acceptWord("between")) {
        Expr lo = additive();
        expectWord("and");
        Expr hi = additive();
        // If any of the three operands is a date, all three are converted, so "@d BETWEEN '...'
        // AND '...'" compares the texts as dates.
        if (l.kind == Kind::Date || lo.kind == Kind::Date || hi.kind == Kind::Date) {
            l = asDate(l);
            lo = asDate(lo);
            hi = asDate(hi);
        }
        return {
            QStringLiteral("(%1 %2BETWEEN %3 AND %4)").arg(l.sql, notText, lo.sql, hi.sql), Kind::Int, {}};
    }
    if (acceptWord("in")) {
        expectOp("(");
        // A subquery in IN is told apart from a value list by the word SELECT right after the
        // parenthesis.
        if (atWord("select")) {
            const SelectOut sub = select(false);
            expectOp(")");
            return {QStringLiteral("(%1 %2IN (%3))").arg(l.sql, notText, sub.sql), Kind::Int, {}};
        }
        QStringList items;
        do {
            Expr e = additive();
            // List items are converted to dates only when the tested value is a date; a date item
            // with a text on the left is written unchanged.
            if (l.kind == Kind::Date) e = asDate(e);
            items << e.sql;
        } while (acceptOp(","));
        expectOp(")");
        return {QStringLiteral("(%1 %2IN (%3))").arg(l.sql, notText, items.join(u", ")), Kind::Int, {}};
    }
    if (acceptWord("like")) {
        const Expr pattern = additive();
        QString escape;
        // The escape character is any additive expression, written after ESCAPE unchanged.
        if (acceptWord("escape")) escape = QStringLiteral(" ESCAPE ") + additive().sql;
        return {QStringLiteral("(%1 %2LIKE %3%4)").arg(l.sql, notText, pattern.sql, escape), Kind::Int, {}};
    }
    if (negated) unexpected();
    if (acceptWord("is")) {
        // Accepts IS NULL and IS NOT NULL only; anything else after IS is refused by expectWord.
        const bool isNot = acceptWord("not");
        expectWord("null");
        return {QStringLiteral("(%1 IS %2NULL)").arg(l.sql, isNot ? QStringLiteral("NOT ") : QString()),
                Kind::Int,
                {}};
    }
    return l;
}

Expr Translator::plus(const Expr& l, const Expr& r) {
    // Text joins text with '||' when each side is Text or a NULL literal, but not when both are
    // NULL literals; NULL + NULL falls through to the numeric case below.
    if ((l.kind == Kind::Text || l.kind == Kind::Null) && (r.kind == Kind::Text || r.kind == Kind::Null) &&
        !(l.kind == Kind::Null && r.kind == Kind::Null))
        return {QStringLiteral("(%1 || %2)").arg(l.sql, r.sql), Kind::Text, {}};
    // Worked case: an Int column plus a NULL literal gives "(col + NULL)" typed Unknown, by
    // arithmeticKind.
    if ((isNumeric(l.kind) || l.kind == Kind::Null) && (isNumeric(r.kind) || r.kind == Kind::Null))
        return {QStringLiteral("(%1 + %2)").arg(l.sql, r.sql), arithmeticKind(l.kind, r.kind), {}};
    // Decided per value, as the server does by data type: text + text joins, anything numeric adds.
    Kind k = Kind::Unknown;
    // The last argument of tsql_add flags which side is a date: bit 0 for the left, bit 1 for the
    // right. A Date plus a number gives 1 and the sum is typed Date; a column of unknown kind plus
    // a text gives 0 and stays Unknown, left to tsql_add per value.
    if (l.kind == Kind::Date || r.kind == Kind::Date) k = Kind::Date;
    return {
        QStringLiteral("tsql_add(%1, %2, %3)")
            .arg(l.sql, r.sql, QString::number(int(l.kind == Kind::Date) | (int(r.kind == Kind::Date) << 1))),
        k,
        {}};
}

Expr Translator::additive() {
    Expr l = multiplicative();
    for (;;) {
        if (acceptOp("+")) {
            l = plus(l, multiplicative());
        } else if (acceptOp("-")) {
            // Subtraction with a date on either side is refused, since '-' here is only numeric
            // and a date text would not subtract as the server does.
            const Expr r = multiplicative();
            if (l.kind == Kind::Date || r.kind == Kind::Date)
                unsupported(QStringLiteral("date arithmetic with '-'"));
            l = {QStringLiteral("(%1 - %2)").arg(l.sql, r.sql), arithmeticKind(l.kind, r.kind), {}};
        } else if (atOp("&") || atOp("|") || atOp("^")) {
            const QString op = next().text;
            const Expr r = multiplicative();
            if (op == QLatin1String("^")) {
                // XOR is written as (a | b) - (a & b), which gives the same bits for integers;
                // each operand appears twice, so a ^ b ^ c repeats the text of (a ^ b) twice,
                // hence the size check after each one.
                l = {QStringLiteral("((%1 | %2) - (%1 & %2))").arg(l.sql, r.sql), Kind::Int, {}};
                checkGrowth(l.sql);
            } else
                l = {QStringLiteral("(%1 %2 %3)").arg(l.sql, op, r.sql), Kind::Int, {}};
        } else {
            return l;
        }
    }
}

Expr Translator::multiplicative() {
    Expr l = unary();
    while (atOp("*") || atOp("/") || atOp("%")) {
        const QString op = next().text;
        const Expr r = unary();
        // Multiplication is plain SQLite '*'; '/' and '%' go through tsql_divide, whose last
        // argument is 1 for modulo and 0 for division.
        if (op == QLatin1String("*"))
            l = {QStringLiteral("(%1 * %2)").arg(l.sql, r.sql), arithmeticKind(l.kind, r.kind), {}};
        else // the server refuses a zero divisor where SQLite would give NULL
            l = {QStringLiteral("tsql_divide(%1, %2, %3)")
                     .arg(l.sql, r.sql, op == QLatin1String("%") ? "1" : "0"),
                 arithmeticKind(l.kind, r.kind),
                 {}};
    }
    return l;
}

Expr Translator::unary() {
    // Each sign recurses with its own Nesting level, so a run such as "- - - x" is bounded by the
    // depth limit.
    if (acceptOp("-")) {
        const Nesting nesting(*this);
        const Expr e = unary();
        // Negation keeps Int or Real; any other operand kind is Unknown.
        return {QStringLiteral("(-%1)").arg(e.sql), isNumeric(e.kind) ? e.kind : Kind::Unknown, {}};
    }
    if (acceptOp("+")) {
        const Nesting nesting(*this);
        // Unary plus returns the operand as it is, with its kind and even its column name, so
        // "+col" still counts as a plain column reference.
        return unary();
    }
    if (acceptOp("~")) {
        const Nesting nesting(*this);
        const Expr e = unary();
        return {QStringLiteral("(~%1)").arg(e.sql), Kind::Int, {}};
    }
    return primary();
}

Expr Translator::literal(const Token& t) {
    // The literal is not written into the SQL: it becomes a placeholder. Its kind is read from the
    // last binding of m_text, so this relies on bindLiteral leaving its binding there and on
    // m_text being set.
    const QString placeholder = bindLiteral(t);
    return {placeholder, m_text->bindings.last().literalKind, {}};
}

Expr Translator::variable(const Token& t) {
    const QString lower = t.text.toLower();
    // Only @@error, @@rowcount and @@trancount are accepted, all typed Int; any other system
    // variable is refused by its written name.
    if (t.kind == TokKind::SysVariable) {
        if (lower != QLatin1String("@@error") && lower != QLatin1String("@@rowcount") &&
            lower != QLatin1String("@@trancount"))
            unsupported(t.text);
        return {bindVariable(lower), Kind::Int, {}};
    }
    // Variables are looked up lower-cased, so @Total and @total are the same variable; one not
    // declared earlier in the batch is refused with the server's own message.
    const auto it = m_vars.constFind(lower);
    if (it == m_vars.cend()) fail(QStringLiteral("Must declare the scalar variable \"%1\".").arg(t.text));
    return {bindVariable(lower), *it, {}};
}

Expr Translator::primary() {
    // A copy of the token, not a reference, since next() moves the cursor before the token is
    // used.
    const Token t = peek();
    switch (t.kind) {
    case TokKind::Number:
    case TokKind::String:
        next();
        return literal(t);
    case TokKind::Variable:
    case TokKind::SysVariable:
        next();
        return variable(t);
    case TokKind::Op:
        if (t.text == QLatin1String("(")) {
            next();
            if (atWord("select")) {
                const SelectOut sub = select(false);
                expectOp(")");
                // A scalar subquery takes the kind of its first result column, or Unknown when
                // none is known.
                return {u'(' + sub.sql + u')', sub.kinds.value(0, Kind::Unknown), {}};
            }
            Expr e = expression();
            expectOp(")");
            e.sql = u'(' + e.sql + u')';
            // A parenthesised column is no longer a plain column reference, so "(col)" loses its
            // column name while keeping its kind.
            e.columnName.clear();
            return e;
        }
        unexpected();
    case TokKind::End:
        unexpected();
    case TokKind::Ident:
    case TokKind::QuotedIdent:
        break;
    }
    // These words are checked before names are read; CAST and CONVERT count only when '(' follows,
    // so a column with either name still reads as a column. Any other reserved word cannot start
    // an operand.
    if (t.kind == TokKind::Ident) {
        if (isWord(t, "null")) {
            next();
            return {QStringLiteral("NULL"), Kind::Null, {}};
        }
        if (isWord(t, "case")) {
            next();
            return caseExpr();
        }
        if (isWord(t, "cast") && atOp("(", 1)) {
            next();
            return convertCall(true);
        }
        if (isWord(t, "convert") && atOp("(", 1)) {
            next();
            return convertCall(false);
        }
        if (isWord(t, "current_timestamp")) {
            next();
            return {QStringLiteral("tsql_getdate()"), Kind::Date, {}};
        }
        if (isReservedWord(t.text)) unexpected();
    }
    const QStringList parts = dottedName();
    // A '(' after the name makes it a function call, with the name parts passed on for the schema
    // check.
    if (atOp("(")) return functionCall(parts);
    if (parts.size() > 2) unsupported(QStringLiteral("column reference '%1'").arg(parts.join(u'.')));
    Expr e;
    const QString column = parts.last();
    // For t.col the qualifier is looked up as an alias of this statement, falling back to the
    // qualifier as a table name; when the catalog knows no such column of that table, the kind of
    // any column of that name is used.
    if (parts.size() == 2) {
        e.sql = quoteIdent(parts[0]) + u'.' + quoteIdent(column);
        const QString table = m_aliases.value(parts[0].toLower(), parts[0]);
        e.kind = m_catalog.columnKind(table, column);
        if (e.kind == Kind::Unknown) e.kind = m_catalog.columnKind(column);
    } else {
        e.sql = quoteIdent(column);
        e.kind = m_catalog.columnKind(column);
    }
    e.columnName = column;
    return e;
}

Expr Translator::caseExpr() {
    QString sql = QStringLiteral("CASE");
    Expr operand;
    // A simple CASE has an operand before its first WHEN; a searched CASE starts with WHEN at
    // once.
    const bool simple = !atWord("when");
    if (simple) {
        operand = expression();
        sql += u' ' + operand.sql;
    }
    Kind kind = Kind::Null;
    bool mixed = false;
    // The CASE kind is the first non-NULL result kind. NULL results are ignored, and an Int and a
    // Real together are not mixed but keep the first kind: THEN 1 ELSE 2.5 stays Int. Text with
    // Int makes the whole CASE Unknown.
    auto addResult = [&](const Expr& r) {
        if (r.kind == Kind::Null) return;
        if (kind == Kind::Null)
            kind = r.kind;
        else if (kind != r.kind && !(isNumeric(kind) && isNumeric(r.kind)))
            mixed = true;
    };
    if (!atWord("when")) unexpected();
    while (acceptWord("when")) {
        Expr w = expression();
        // With a Date operand, each WHEN value is converted so that the implicit equality compares
        // dates.
        if (simple && operand.kind == Kind::Date) w = asDate(w);
        expectWord("then");
        const Expr r = expression();
        addResult(r);
        sql += QStringLiteral(" WHEN %1 THEN %2").arg(w.sql, r.sql);
    }
    if (acceptWord("else")) {
        const Expr r = expression();
        addResult(r);
        sql += QStringLiteral(" ELSE ") + r.sql;
    }
    expectWord("end");
    sql += QStringLiteral(" END");
    return {sql, mixed ? Kind::Unknown : kind, {}};
}

TypeSpec Translator::typeSpec() {
    const Token t = peek();
    if (t.kind != TokKind::Ident && t.kind != TokKind::QuotedIdent) unexpected();
    next();
    const QString name = t.text.toLower();
    TypeSpec spec;
    // MAX is accepted only where allowMax is set and gives length -1. A numeric length is checked
    // as a plain number token and its text is read with toInt; a second number after a comma, the
    // scale, is checked the same way and then dropped.
    auto lengthArgs = [&](bool allowMax) {
        if (!acceptOp("(")) return;
        if (allowMax && acceptWord("max")) {
            spec.length = -1;
        } else {
            const Token n = next();
            if (n.kind != TokKind::Number) unexpected();
            syntaxLiteral(n);
            spec.length = n.text.toInt();
            if (acceptOp(",")) {
                const Token s = next();
                if (s.kind != TokKind::Number) unexpected();
                syntaxLiteral(s);
            }
        }
        expectOp(")");
    };
    if (name == u"varchar" || name == u"nvarchar" || name == u"char" || name == u"nchar" || name == u"text" ||
        name == u"ntext" || name == u"sysname") {
        spec.kind = Kind::Text;
        // Only char and nchar are padded; varchar, text, sysname and the rest are not.
        spec.padded = (name == u"char" || name == u"nchar");
        lengthArgs(true);
    } else if (name == u"int" || name == u"integer" || name == u"bigint" || name == u"smallint" ||
               name == u"tinyint" || name == u"bit") {
        // Integer types take no parentheses here; a '(' after them is left unread for the caller,
        // which then fails on it.
        spec.kind = Kind::Int;
    } else if (name == u"decimal" || name == u"numeric" || name == u"float" || name == u"real" ||
               name == u"money" || name == u"smallmoney") {
        spec.kind = Kind::Real;
        lengthArgs(false);
        // A precision such as decimal(10, 2) is read but reset, since length holds only a
        // character count.
        spec.length = 0;
    } else if (name == u"datetime" || name == u"date" || name == u"smalldatetime" || name == u"datetime2") {
        spec.kind = Kind::Date;
        if (name == u"datetime2") lengthArgs(false);
        // Length 10 marks the date type: convertCall then keeps the date part only. The other date
        // types leave it 0.
        spec.length = name == u"date" ? 10 : 0;
    } else {
        unsupported(QStringLiteral("data type '%1'").arg(t.text));
    }
    return spec;
}

Expr Translator::convertCall(bool isCast) {
    expectOp("(");
    TypeSpec type;
    Expr value;
    // The style stays the literal text NULL unless CONVERT is given a third argument, which is any
    // expression.
    QString style = QStringLiteral("NULL");
    if (isCast) {
        value = expression();
        expectWord("as");
        type = typeSpec();
    } else {
        type = typeSpec();
        expectOp(",");
        value = expression();
        if (acceptOp(",")) style = expression().sql;
    }
    expectOp(")");
    switch (type.kind) {
    case Kind::Text: {
        // Without a length, CAST and CONVERT to varchar keep 30 characters.
        const int length = type.length == 0 ? 30 : type.length;
        return {QStringLiteral("tsql_to_text(%1, %2, %3, %4, %5)")
                    .arg(value.sql, QString::number(length), style,
                         QString::number(value.kind == Kind::Date ? 1 : 0),
                         QString::number(type.padded ? 1 : 0)),
                Kind::Text,
                {}};
    }
    case Kind::Int:
        return {QStringLiteral("tsql_to_int(%1)").arg(value.sql), Kind::Int, {}};
    case Kind::Real:
        return {QStringLiteral("tsql_to_real(%1)").arg(value.sql), Kind::Real, {}};
    case Kind::Date:
        // A cast to date is converted to a date and then cut to its date part; the other date
        // types only convert, and a value already Date is written unchanged.
        if (type.length == 10)
            return {QStringLiteral("tsql_date_only(tsql_to_date(%1))").arg(value.sql), Kind::Date, {}};
        return asDate(value);
    default:
        unexpected();
    }
}

Expr Translator::functionCall(const QStringList& parts) {
    const QString name = parts.last();
    expectOp("(");
    auto args = [&](int min, int max) {
        QList<Expr> list;
        if (!atOp(")")) {
            do
                list << expression();
            while (acceptOp(","));
        }
        expectOp(")");
        if (list.size() < min || list.size() > max)
            fail(QStringLiteral("The %1 function requires %2 argument(s).").arg(name).arg(min));
        return list;
    };
    // Server functions are looked up by the last name part before any schema check, and take
    // exactly argc arguments. Placeholders are replaced from the highest number down, so with ten
    // arguments %10 is replaced before %1 could eat its prefix. Every argument is parenthesised,
    // and the result is always typed Text.
    if (const ServerFunction* f = findServerFunction(name)) {
        const QList<Expr> a = args(f->argc, f->argc);
        QString sql = QString::fromUtf8(f->sql);
        for (int i = a.size(); i >= 1; --i)
            sql.replace(QStringLiteral("%") + QString::number(i), u'(' + a[i - 1].sql + u')');
        checkGrowth(sql);
        return {u'(' + sql + u')', Kind::Text, {}};
    }
    // Of the qualified names, only dbo.name can reach a built-in function; anything else with a
    // qualifier is refused by its full dotted name.
    if (parts.size() > 1 && !(parts.size() == 2 && parts[0].compare(u"dbo", Qt::CaseInsensitive) == 0))
        unsupported(QStringLiteral("function '%1'").arg(parts.join(u'.')));
    const QString fn = name.toLower();
    const FunctionForm* f = std::find_if(std::begin(kFunctions), std::end(kFunctions),
                                         [&](const FunctionForm& g) { return fn == QLatin1String(g.name); });
    if (f == std::end(kFunctions)) unsupported(QStringLiteral("function '%1'").arg(name));
    bool distinct = false;
    QString part;
    switch (f->form) {
    case Form::Count:
        // count(*) is written as it stands and typed Int, with no template pass.
        if (acceptOp("*")) {
            expectOp(")");
            return {QStringLiteral("count(*)"), Kind::Int, {}};
        }
        distinct = acceptWord("distinct");
        break;
    case Form::Aggregate:
        distinct = acceptWord("distinct");
        // ALL is the default for an aggregate, so it is read and dropped; DISTINCT goes into the
        // template through %q.
        if (!distinct) acceptWord("all");
        break;
    case Form::DatePart: {
        // The date part must be a plain word such as dd or month; a quoted name or a number gives
        // an empty part and is refused with the function's name.
        const Token partTok = next();
        part = partTok.kind == TokKind::Ident ? datePartName(partTok.text) : QString();
        if (part.isEmpty()) fail(QStringLiteral("'%1' is not a recognized %2 option.").arg(partTok.text, fn));
        expectOp(",");
        break;
    }
    case Form::Arguments:
    case Form::OrderedAggregate:
        break;
    }
    // Arguments are read and counted before the WITHIN GROUP check and the refusal of a function
    // with no template, so a malformed call is reported on its arguments first.
    const QList<Expr> a = args(f->minArgs, f->maxArgs);
    if (f->form == Form::OrderedAggregate && atWord("within"))
        unsupported(QStringLiteral("%1 ... WITHIN GROUP").arg(fn.toUpper()));
    if (!f->sql) unsupported(fn.toUpper());
    // The result kind is decided before the template pass, because %* converts every argument to a
    // date when the result is Date: isnull(@d, '...') with a Date @d wraps the text in
    // tsql_to_date.
    const Kind kind = resultKind(f->kind, a);

    // One pass over the template, so that an argument's text is never read as a placeholder.
    const QLatin1String tpl(f->sql);
    QString sql;
    for (qsizetype i = 0; i < tpl.size(); ++i) {
        const char c = tpl[i].toLatin1();
        if (c != '%') {
            sql += QLatin1Char(c);
            continue;
        }
        // The character after '%' picks the form: p, q and * stand alone; a digit names the
        // argument directly; a letter (d, f, t) is followed by the argument's digit.
        const char how = tpl[++i].toLatin1();
        if (how == 'p') {
            sql += part;
        } else if (how == 'q') {
            if (distinct) sql += QStringLiteral("DISTINCT ");
        } else if (how == '*') {
            QStringList all;
            for (const Expr& e : a)
                all << (kind == Kind::Date ? asDate(e).sql : e.sql);
            sql += all.join(u", ");
        } else {
            if (how < '0' || how > '9') ++i; // a letter says how the numbered argument is written
            // The digit counts from 1, so '1' gives index 0. Worked case: charindex('a', @s)
            // leaves %3 with index 2, beyond the two arguments, and writes the omitted "1" in its
            // place.
            const qsizetype n = tpl[i].toLatin1() - '1';
            if (n >= a.size()) {
                sql += QLatin1String(f->omitted);
                continue;
            }
            const Expr& e = a[n];
            const QString dateFlag = QString::number(e.kind == Kind::Date ? 1 : 0);
            // Worked case: tsql_dateadd('%p', %1, %d2) for dateadd(dd, 5, @d) writes 'day', the
            // bound 5 and @d as a date, which is tsql_to_date(...) unless @d is already Date. %t
            // leaves a Text argument unchanged and wraps anything else in tsql_to_text.
            if (how == 'd')
                sql += asDate(e).sql;
            else if (how == 'f')
                sql += dateFlag;
            else if (how == 't' && e.kind != Kind::Text)
                sql += QStringLiteral("tsql_to_text(%1, -1, NULL, %2, 0)").arg(e.sql, dateFlag);
            else
                sql += e.sql;
        }
    }
    return {sql, kind, {}};
}

} // namespace dudodu::engine::detail
