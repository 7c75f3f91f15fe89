// Batch statements of the T-SQL dialect: control flow, transactions, variables, procedures and
// the data-changing statements.
#include "engine/Translator.h"

#include "engine/Engine.h"
#include "engine/ServerObjects.h"

namespace dudodu::engine {

namespace detail {

namespace {

// Walks the tree depth-first, parent before children, collecting a pointer to each statement's
// SqlText that holds SQL. Statements with empty SQL, such as Commit, BeginTran, Block or Return,
// add nothing. The pointers refer to Statements owned through unique_ptr, so they stay valid while
// the Program holds them.
void collectTexts(Statement& s, std::vector<SqlText*>& out) {
    if (!s.text.sql.isEmpty()) out.push_back(&s.text);
    for (auto& child : s.children)
        if (child) collectTexts(*child, out);
}

} // namespace

// Reads statements until End, skipping the bare semicolons between them. sqlTexts is gathered only
// after the whole batch has been read, in batch order.
std::unique_ptr<Program> Translator::run() {
    m_program = std::make_unique<Program>();
    while (peek().kind != TokKind::End) {
        if (acceptOp(";")) continue;
        m_program->statements.push_back(statement());
    }
    for (auto& s : m_program->statements)
        collectTexts(*s, m_program->sqlTexts);
    return std::move(m_program);
}

Translator::Nesting::Nesting(Translator& t) : m_t(t) {
    // Every statement() call holds one guard, so statements nested in BEGIN...END blocks and IF
    // bodies count toward kMaxNesting together with the other nested constructs.
    if (++m_t.m_depth > kMaxNesting) {
        --m_t.m_depth; // the destructor of a throwing constructor does not run
        m_t.fail(QStringLiteral("The batch nests expressions, subqueries or blocks more than %1 levels deep.")
                     .arg(kMaxNesting));
    }
}

std::unique_ptr<Statement> Translator::statement() {
    const Nesting nesting(*this);
    while (acceptOp(";")) {
    }
    const Token t = peek();
    if (t.kind != TokKind::Ident) unexpected();
    // Drops the alias state left by the previous statement before this one is read.
    m_aliases.clear();
    if (isWord(t, "select")) {
        SqlText text;
        // m_text points at a local SqlText while the statement is read. bindLiteral and
        // bindVariable append to it, so their ?n numbers count from 1 within this statement. It is
        // copied into the statement and then reset to null.
        m_text = &text;
        const SelectOut out = select(true);
        auto s = std::make_unique<Statement>();
        // A SELECT that assigns to variables becomes AssignSelect and carries its targets; any
        // other SELECT is a Query.
        s->type = out.assigns ? Statement::AssignSelect : Statement::Query;
        s->targets = out.targets;
        s->text = text;
        s->text.sql = out.sql;
        m_text = nullptr;
        return s;
    }
    if (isWord(t, "insert") || isWord(t, "update") || isWord(t, "delete")) {
        SqlText text;
        m_text = &text;
        // The verb is consumed here, but t still holds it, so the choice below can test which verb
        // it was.
        next();
        const QString sql = isWord(t, "insert")   ? insertStatement()
                            : isWord(t, "update") ? updateStatement()
                                                  : deleteStatement();
        auto s = std::make_unique<Statement>();
        s->type = Statement::Change;
        s->text = text;
        s->text.sql = sql;
        m_text = nullptr;
        return s;
    }
    if (isWord(t, "begin")) {
        next();
        return blockOrTransaction();
    }
    if (isWord(t, "commit") || isWord(t, "rollback")) {
        next();
        // Accepts COMMIT or ROLLBACK on its own, or followed by TRAN, TRANSACTION or WORK.
        if (!acceptWord("transaction") && !acceptWord("tran")) acceptWord("work");
        auto s = std::make_unique<Statement>();
        s->type = isWord(t, "commit") ? Statement::Commit : Statement::Rollback;
        return s;
    }
    if (isWord(t, "if")) {
        next();
        return ifStatement();
    }
    if (isWord(t, "set")) {
        next();
        return setStatement();
    }
    if (isWord(t, "raiserror")) {
        next();
        return raiserrorStatement();
    }
    if (isWord(t, "return")) {
        next();
        // RETURN reads nothing after the keyword.
        auto s = std::make_unique<Statement>();
        s->type = Statement::Return;
        return s;
    }
    if (isWord(t, "exec") || isWord(t, "execute")) {
        next();
        return execStatement();
    }
    if (isWord(t, "declare")) {
        next();
        std::vector<std::unique_ptr<Statement>> initialisers;
        auto decl = declareStatement(initialisers);
        // With initial values, DECLARE becomes a Block: the Declare first, then one SetVar per "=
        // expr", in the written order. In "DECLARE @a int = 1, @b int = @a", both variables are
        // declared before @a and then @b are set.
        if (initialisers.empty()) return decl;
        auto block = std::make_unique<Statement>();
        block->type = Statement::Block;
        block->children.push_back(std::move(decl));
        for (auto& i : initialisers)
            block->children.push_back(std::move(i));
        return block;
    }
    // An ELSE or END at the start of a statement was not consumed by an IF or a BEGIN. It is
    // therefore a syntax error, not an unsupported statement.
    if (isWord(t, "else") || isWord(t, "end")) unexpected();
    unsupported(QStringLiteral("statement '%1'").arg(t.text.toUpper()));
}

std::unique_ptr<Statement> Translator::blockOrTransaction() {
    auto s = std::make_unique<Statement>();
    if (acceptWord("transaction") || acceptWord("tran")) {
        // After BEGIN TRAN, a word that can start a statement begins the next statement. Any other
        // identifier is taken as a transaction name and refused.
        if (peek().kind == TokKind::Ident && !isWord(peek(), "select") && !isWord(peek(), "insert") &&
            !isWord(peek(), "update") && !isWord(peek(), "delete") && !isWord(peek(), "if") &&
            !isWord(peek(), "begin") && !isWord(peek(), "commit") && !isWord(peek(), "rollback") &&
            !isWord(peek(), "declare") && !isWord(peek(), "set") && !isWord(peek(), "exec") &&
            !isWord(peek(), "raiserror") && !isWord(peek(), "return"))
            unsupported(QStringLiteral("named transaction '%1'").arg(peek().text));
        s->type = Statement::BeginTran;
        return s;
    }
    if (atWord("try") || atWord("catch") || atWord("distributed"))
        unsupported(QStringLiteral("BEGIN %1").arg(peek().text.toUpper()));
    s->type = Statement::Block;
    for (;;) {
        while (acceptOp(";")) {
        }
        if (acceptWord("end")) break;
        // A batch that ends before END is refused, rather than being closed silently.
        if (peek().kind == TokKind::End) fail(QStringLiteral("Incorrect syntax: BEGIN without END."));
        s->children.push_back(statement());
    }
    return s;
}

std::unique_ptr<Statement> Translator::ifStatement() {
    auto s = std::make_unique<Statement>();
    s->type = Statement::If;
    SqlText text;
    m_text = &text;
    m_aliases.clear();
    const Expr cond = expression();
    s->text = text;
    // The condition's SQL goes inside a CASE that yields 1 or 0, so the condition runs as a query
    // with a single integer result.
    s->text.sql = QStringLiteral("SELECT CASE WHEN %1 THEN 1 ELSE 0 END").arg(cond.sql);
    m_text = nullptr;
    // children[0] is the THEN statement and children[1] the ELSE statement, if there is one.
    // Semicolons are skipped in between, so in "IF c SELECT 1; ELSE SELECT 2" the ELSE still pairs
    // with the IF.
    s->children.push_back(statement());
    while (acceptOp(";")) {
    }
    if (acceptWord("else")) s->children.push_back(statement());
    return s;
}

std::unique_ptr<Statement> Translator::declareStatement(std::vector<std::unique_ptr<Statement>>& extra) {
    auto s = std::make_unique<Statement>();
    s->type = Statement::Declare;
    do {
        const Token v = next();
        if (v.kind != TokKind::Variable) unexpected();
        acceptWord("as");
        // Table and cursor variables are refused before typeSpec tries to read a type.
        if (atWord("table") || atWord("cursor"))
            unsupported(QStringLiteral("DECLARE ... %1").arg(peek().text.toUpper()));
        const TypeSpec type = typeSpec();
        // Names are kept lower-case, so @Total and @total are the same variable, and declaring
        // either a second time fails.
        const QString name = v.text.toLower();
        if (m_vars.contains(name))
            fail(QStringLiteral("The variable name '%1' has already been declared. Variable names must be "
                                "unique within a query batch.")
                     .arg(v.text));
        m_vars.insert(name, type.kind);
        s->targets << name;
        s->targetKinds << type.kind;
        // A length that is not positive is stored as 0.
        s->targetLengths << (type.length > 0 ? type.length : 0);
        if (acceptOp("=")) {
            auto init = std::make_unique<Statement>();
            init->type = Statement::SetVar;
            SqlText text;
            m_text = &text;
            const Expr e = expression();
            init->text = text;
            // Each initializer is its own SetVar with its own SqlText, so its bindings are
            // numbered from ?1, apart from the DECLARE's.
            init->text.sql = QStringLiteral("SELECT ") + e.sql;
            init->targets << name;
            m_text = nullptr;
            extra.push_back(std::move(init));
        }
    } while (acceptOp(","));
    return s;
}

std::unique_ptr<Statement> Translator::setStatement() {
    const Token v = peek();
    // These session options are refused by name. Any other non-variable after SET is refused
    // below, with its text as written.
    if (v.kind == TokKind::Ident &&
        (isWord(v, "nocount") || isWord(v, "ansi_warnings") || isWord(v, "xact_abort")))
        unsupported(QStringLiteral("SET %1").arg(v.text.toUpper()));
    if (v.kind != TokKind::Variable) unsupported(QStringLiteral("SET %1").arg(v.text));
    next();
    const QString name = v.text.toLower();
    // The target must have been declared earlier in the batch; the lookup uses the lower-cased
    // name, as DECLARE stores it.
    if (!m_vars.contains(name)) fail(QStringLiteral("Must declare the scalar variable \"%1\".").arg(v.text));
    expectOp("=");
    auto s = std::make_unique<Statement>();
    s->type = Statement::SetVar;
    SqlText text;
    m_text = &text;
    m_aliases.clear();
    const Expr e = expression();
    s->text = text;
    s->text.sql = QStringLiteral("SELECT ") + e.sql;
    s->targets << name;
    m_text = nullptr;
    return s;
}

std::unique_ptr<Statement> Translator::raiserrorStatement() {
    auto s = std::make_unique<Statement>();
    s->type = Statement::Raiserror;
    const bool paren = acceptOp("(");
    SqlText text;
    m_text = &text;
    const Token msg = next();
    QString msgSql;
    // The message is either a string literal, bound as a parameter, or a variable. A message
    // number is refused.
    if (msg.kind == TokKind::String)
        msgSql = bindLiteral(msg);
    else if (msg.kind == TokKind::Variable)
        msgSql = variable(msg).sql;
    else
        unsupported(QStringLiteral("RAISERROR with a message number"));
    expectOp(",");
    const Token sev = next();
    if (sev.kind != TokKind::Number) unexpected();
    // Both are kept: the literal's index in the batch and the value read from this batch's text.
    // The state is only checked to be a number and is not kept.
    s->severityLiteral = sev.literalIndex;
    s->severity = sev.text.toInt();
    expectOp(",");
    const Token state = next();
    if (state.kind != TokKind::Number) unexpected();
    QStringList formatArgs;
    // Each format argument is read with additive() and passed to tsql_format after the message, in
    // order.
    while (acceptOp(","))
        formatArgs << additive().sql;
    if (paren) expectOp(")");
    if (atWord("with")) unsupported(QStringLiteral("RAISERROR ... WITH"));
    s->text = text;
    s->text.sql = formatArgs.isEmpty()
                      ? QStringLiteral("SELECT ") + msgSql
                      : QStringLiteral("SELECT tsql_format(%1, %2)").arg(msgSql, formatArgs.join(u", "));
    m_text = nullptr;
    return s;
}

std::unique_ptr<Statement> Translator::execStatement() {
    if (peek().kind == TokKind::Variable) unsupported(QStringLiteral("EXEC with a return variable"));
    if (atOp("(")) unsupported(QStringLiteral("EXEC of a string"));
    const QStringList parts = dottedName();
    // Only the last part of the name is used to find the procedure; a database or owner prefix is
    // read but not used.
    const ServerProcedure* proc = findServerProcedure(parts.last());
    if (!proc) fail(QStringLiteral("Could not find stored procedure '%1'.").arg(parts.join(u'.')));
    auto s = std::make_unique<Statement>();
    s->type = Statement::Exec;
    s->procedure = QString::fromUtf8(proc->name);
    // Arguments bind by position to the procedure's ?1..?n: constants (possibly negative) or variables.
    const bool hasArgs = peek().kind == TokKind::Number || peek().kind == TokKind::String ||
                         peek().kind == TokKind::Variable || atOp("-");
    if (hasArgs) {
        do {
            Binding b;
            if (peek().kind == TokKind::Variable && atOp("=", 1))
                unsupported(QStringLiteral("EXEC with named parameters"));
            const bool negative = acceptOp("-");
            const Token a = next();
            // A minus sign may precede only a number; "-'x'" and "-@v" are refused. A number is
            // bound as Real when its text holds a '.', and as Int otherwise.
            if (a.kind == TokKind::Number || (a.kind == TokKind::String && !negative)) {
                b.literal = a.literalIndex;
                b.literalKind = a.kind == TokKind::String ? Kind::Text
                                : a.text.contains(u'.')   ? Kind::Real
                                                          : Kind::Int;
                b.negate = negative;
            } else if (a.kind == TokKind::Variable && !negative) {
                if (!m_vars.contains(a.text.toLower()))
                    fail(QStringLiteral("Must declare the scalar variable \"%1\".").arg(a.text));
                b.variable = a.text.toLower();
            } else {
                unsupported(QStringLiteral("EXEC argument '%1'").arg(a.text));
            }
            s->text.bindings.append(b);
        } while (acceptOp(","));
    }
    // The argument count must equal the procedure's argc exactly.
    if (s->text.bindings.size() != proc->argc)
        fail(QStringLiteral("Procedure or function '%1' expects %2 parameter(s), %3 given.")
                 .arg(s->procedure)
                 .arg(proc->argc)
                 .arg(s->text.bindings.size()));
    // The procedure's SQL comes from the server object table, and its ?1..?n take the bindings in
    // order.
    s->text.sql = QString::fromUtf8(proc->sql);
    return s;
}

// ---- SQL text -------------------------------------------------------------------------------

QString Translator::bindLiteral(const Token& t) {
    // Returns "?k", where k is the new binding's 1-based position in the current statement's
    // SqlText; the third binding yields "?3". m_text must point at a SqlText.
    Binding b;
    b.literal = t.literalIndex;
    if (t.kind == TokKind::String)
        b.literalKind = Kind::Text;
    else
        b.literalKind = (t.text.contains(u'.') || t.text.contains(u'e') || t.text.contains(u'E')) ? Kind::Real
                                                                                                  : Kind::Int;
    m_text->bindings.append(b);
    return QStringLiteral("?%1").arg(m_text->bindings.size());
}

QString Translator::bindVariable(const QString& name) {
    const QString lower = name.toLower();
    // A variable already bound in this statement reuses its placeholder: "@a + @a" binds once and
    // writes ?1 twice. Literals always get a new binding.
    for (int i = 0; i < m_text->bindings.size(); ++i)
        if (m_text->bindings[i].literal < 0 && m_text->bindings[i].variable == lower)
            return QStringLiteral("?%1").arg(i + 1);
    Binding b;
    b.variable = lower;
    m_text->bindings.append(b);
    return QStringLiteral("?%1").arg(m_text->bindings.size());
}

void Translator::syntaxLiteral(const Token& t) {
    m_program->syntaxLiterals.append({t.literalIndex, t.text});
}

QString Translator::quoteIdent(const QString& name) {
    QString q = name;
    // Embedded double quotes are doubled, so a"b becomes "a""b".
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// ---- data changes ---------------------------------------------------------------------------

QString Translator::tableName(QString* plainName) {
    const QStringList parts = dottedName();
    QString database, table = parts.last();
    if (parts.size() > 3) unsupported(QStringLiteral("four-part name '%1'").arg(parts.join(u'.')));
    if (parts.size() >= 2) {
        const QString first = parts.first();
        // Database names are matched ignoring case, and the spelling from databaseNames() is the
        // one used in the SQL.
        for (const QString& db : Engine::databaseNames())
            if (db.compare(first, Qt::CaseInsensitive) == 0) database = db;
        // A two-part "dbo.t" is taken as owner and table; any other first part must name a
        // database. In a three-part name the middle part must be empty or dbo, so "db..t" and
        // "db.dbo.t" are accepted.
        if (database.isEmpty() && !(parts.size() == 2 && first.compare(u"dbo", Qt::CaseInsensitive) == 0))
            fail(QStringLiteral("Database '%1' does not exist.").arg(first));
        if (parts.size() == 3 && !parts[1].isEmpty() && parts[1].compare(u"dbo", Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("Invalid object name '%1'.").arg(parts.join(u'.')));
    }
    if (table.startsWith(u'#')) unsupported(QStringLiteral("temporary table '%1'").arg(table));
    if (plainName) *plainName = table;
    // For example, "db1.dbo.Orders" with db1 a known database gives db1."Orders", and "dbo.Orders"
    // gives "Orders".
    return database.isEmpty() ? quoteIdent(table) : database + u'.' + quoteIdent(table);
}

QString Translator::convertForColumn(const Expr& value, Kind target) {
    // NULL and values already of the column's kind pass unchanged. Other values are wrapped in the
    // conversion for the target kind.
    if (value.kind == Kind::Null || value.kind == target) return value.sql;
    switch (target) {
    case Kind::Int:
        return QStringLiteral("tsql_to_int(%1)").arg(value.sql);
    case Kind::Real:
        // A value that isNumeric accepts goes into a Real column unconverted.
        return isNumeric(value.kind) ? value.sql : QStringLiteral("tsql_to_real(%1)").arg(value.sql);
    case Kind::Date:
        return asDate(value).sql;
    case Kind::Text:
        // Real, Date and Unknown values go through tsql_to_text, whose fourth argument is 1 only
        // for a date. Other kinds keep their SQL.
        if (value.kind == Kind::Real || value.kind == Kind::Date || value.kind == Kind::Unknown)
            return QStringLiteral("tsql_to_text(%1, -1, NULL, %2, 0)")
                .arg(value.sql, QString::number(value.kind == Kind::Date ? 1 : 0));
        return value.sql;
    default:
        return value.sql;
    }
}

QString Translator::insertStatement() {
    acceptWord("into");
    QString plain;
    const QString table = tableName(&plain);
    QStringList columns;
    QList<Kind> kinds;
    // A "(" followed by SELECT starts a subquery source, not a column list, as in "INSERT t
    // (SELECT ...)".
    if (atOp("(") && !atWord("select", 1)) {
        next();
        do {
            const Token c = next();
            if (c.kind != TokKind::Ident && c.kind != TokKind::QuotedIdent) unexpected();
            columns << c.text;
            // With a column list, each kind comes from the catalog for that column. Without one,
            // the kinds of all catalog columns are used, in catalog order.
            kinds << m_catalog.columnKind(plain, c.text);
        } while (acceptOp(","));
        expectOp(")");
    } else {
        for (const CatalogColumn& c : m_catalog.columns(plain))
            kinds << c.kind;
    }
    QString sql = QStringLiteral("INSERT INTO ") + table;
    if (!columns.isEmpty()) {
        QStringList quoted;
        for (const QString& c : columns)
            quoted << quoteIdent(c);
        sql += QStringLiteral(" (") + quoted.join(u", ") + u')';
    }
    if (acceptWord("values")) {
        QStringList rows;
        do {
            expectOp("(");
            QStringList values;
            do {
                const Expr e = expression();
                // A value beyond the known kinds gets Unknown, which convertForColumn leaves as it
                // is.
                values << convertForColumn(e, kinds.value(values.size(), Kind::Unknown));
            } while (acceptOp(","));
            expectOp(")");
            // The count is checked only when some kinds are known. With no catalog columns, any
            // number of values passes.
            if (!kinds.isEmpty() && values.size() != kinds.size())
                fail(QStringLiteral("There are fewer or more columns in the INSERT statement than values "
                                    "specified in the VALUES clause."));
            rows << u'(' + values.join(u", ") + u')';
        } while (acceptOp(","));
        return sql + QStringLiteral(" VALUES ") + rows.join(u", ");
    }
    if (atWord("select") || (atOp("(") && atWord("select", 1))) {
        const bool paren = acceptOp("(");
        const SelectOut sub = select(false);
        if (paren) expectOp(")");
        return sql + u' ' + sub.sql;
    }
    if (atWord("exec") || atWord("execute")) unsupported(QStringLiteral("INSERT ... EXEC"));
    if (atWord("default")) unsupported(QStringLiteral("INSERT ... DEFAULT VALUES"));
    unexpected();
}

QString Translator::updateStatement() {
    if (atWord("top")) unsupported(QStringLiteral("UPDATE TOP"));
    QString plain;
    const QString table = tableName(&plain);
    expectWord("set");
    QStringList sets;
    do {
        QStringList target = dottedName();
        // Only the last part of the target is used, so "t.col = 1" sets col.
        const QString column = target.last();
        // A two-character operator ending in '=' in place of '=' is refused, with its text shown.
        if (peek().kind == TokKind::Op && peek().text.size() == 2 && peek().text.endsWith(u'='))
            unsupported(QStringLiteral("compound assignment '%1'").arg(peek().text));
        expectOp("=");
        const Expr e = expression();
        // Each value is converted to the catalog kind of the column it sets.
        sets << quoteIdent(column) + QStringLiteral(" = ") +
                    convertForColumn(e, m_catalog.columnKind(plain, column));
    } while (acceptOp(","));
    QString sql = QStringLiteral("UPDATE %1 SET %2").arg(table, sets.join(u", "));
    if (acceptWord("from")) sql += QStringLiteral(" FROM ") + fromClause();
    if (acceptWord("where")) sql += QStringLiteral(" WHERE ") + expression().sql;
    return sql;
}

QString Translator::deleteStatement() {
    if (atWord("top")) unsupported(QStringLiteral("DELETE TOP"));
    acceptWord("from");
    const QString table = tableName();
    // A second FROM naming a join source is refused; only the single-table form is translated.
    if (atWord("from")) unsupported(QStringLiteral("DELETE ... FROM with a join"));
    QString sql = QStringLiteral("DELETE FROM ") + table;
    if (acceptWord("where")) sql += QStringLiteral(" WHERE ") + expression().sql;
    return sql;
}

} // namespace detail

// A tokenizer error is returned before any translation starts. Each refusal thrown while
// translating is caught, and its text goes to error, which may be null. The program is null in
// both cases.
std::unique_ptr<Program> translate(const TokenizedBatch& batch, const Catalog& catalog, QString* error) {
    if (!batch.error.isEmpty()) {
        if (error) *error = batch.error;
        return nullptr;
    }
    try {
        detail::Translator t(batch, catalog);
        return t.run();
    } catch (const detail::TranslateError& e) {
        if (error) *error = e.message;
        return nullptr;
    }
}

} // namespace dudodu::engine
