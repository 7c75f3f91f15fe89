/*
 * Registers scalar SQL functions on an SQLite connection so that expressions get the server's
 * behaviour for dates, conversions, arithmetic and string handling. Dates pass between functions
 * as text. Arguments are read through parseDateText, which accepts year-first, compact and
 * month-first layouts. Results are written through canonicalDate, so one function's date output
 * parses cleanly as another's input. Failures use sqlite3_result_error with the server's message
 * text, which makes the statement fail. registerSqlFunctions wraps each function in guarded and
 * hands the clock to tsql_getdate alone.
 */
#include "engine/SqlFunctions.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace dudodu::engine {

namespace {

// The canonical date text, with 24-hour time and milliseconds. canonicalDate and styles 21/121
// share it, so their output is identical, and it matches the year-first pattern in parseDateText,
// so every produced date reads back.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

// Calling sqlite3_value_bytes after sqlite3_value_text makes the count refer to the UTF-8 form. A
// null text pointer, as for SQL NULL, gives an empty QString.
QString textArg(sqlite3_value* v) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? QString::fromUtf8(p, sqlite3_value_bytes(v)) : QString();
}

// SQLITE_TRANSIENT makes SQLite copy the bytes. This is required because utf8 is destroyed when
// this function returns.
void resultText(sqlite3_context* ctx, const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// SQLite copies the message, so the temporary buffer may go away. The statement then fails with
// this text.
void resultError(sqlite3_context* ctx, const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    sqlite3_result_error(ctx, utf8.constData(), int(utf8.size()));
}

// Whole finite values below 1e15 in magnitude print without a decimal point, so 42.0 gives "42".
// Other values use up to 15 significant digits, so 0.1 gives "0.1" and 1e20 gives "1e+20".
QString numberText(double d) {
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(qint64(d));
    return QString::number(d, 'g', 15);
}

// The value of an argument as the text the server would convert it to (dates canonical).
QString valueText(sqlite3_value* v) {
    // Blobs and NULLs also go through textArg, and NULL becomes an empty string. Callers that must
    // keep NULL test for it first.
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return numberText(sqlite3_value_double(v));
    default:
        return textArg(v);
    }
}

// Numbers are refused rather than read as day counts, and text that parseDateText cannot read also
// fails. On failure the error result is already set, so callers only return.
bool dateArg(sqlite3_context* ctx, sqlite3_value* v, QDateTime* out) {
    if (sqlite3_value_type(v) == SQLITE_INTEGER || sqlite3_value_type(v) == SQLITE_FLOAT) {
        resultError(ctx,
                    QStringLiteral("Explicit conversion from data type int to datetime is not allowed."));
        return false;
    }
    *out = parseDateText(textArg(v));
    if (!out->isValid()) {
        resultError(
            ctx, QStringLiteral("Conversion failed when converting date and/or time from character string."));
        return false;
    }
    return true;
}

// Text as the server converts it to a number: blanks trimmed, empty is 0.
bool parseNumber(const QString& raw, bool integerOnly, qint64* i, double* d, bool* isInt) {
    // Surrounding whitespace is ignored, and blank text counts as integer 0, so "  " yields 0.
    const QString t = raw.trimmed();
    if (t.isEmpty()) {
        *i = 0;
        *isInt = true;
        return true;
    }
    bool ok = false;
    // The integer form is tried first so that " 12 " stays an exact integer. toLongLong also fails
    // on overflow, which then falls through to the double parse.
    const qint64 asInt = t.toLongLong(&ok);
    if (ok) {
        *i = asInt;
        *isInt = true;
        return true;
    }
    // With integerOnly, a decimal such as "1.5" fails here instead of being truncated.
    if (integerOnly) return false;
    const double asDouble = t.toDouble(&ok);
    if (!ok) return false;
    *d = asDouble;
    *isInt = false;
    return true;
}

// The clock given at registration arrives as user data. With no clock, or an empty one, local
// system time is used. The result is canonical text, not a number.
void fnGetdate(sqlite3_context* ctx, int, sqlite3_value**) {
    const auto* clock = static_cast<const Clock*>(sqlite3_user_data(ctx));
    const QDateTime now = (clock && *clock) ? (*clock)() : QDateTime::currentDateTime();
    resultText(ctx, canonicalDate(now));
}

void fnToDate(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // NULL in gives NULL out. Any other accepted value is rewritten in canonical form, so a
    // slash-separated year-first value comes back dash-separated with ".000" milliseconds.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    QDateTime dt;
    if (dateArg(ctx, argv[0], &dt)) resultText(ctx, canonicalDate(dt));
}

void fnDateOnly(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // The time of day is dropped by rebuilding the value at midnight, so 13:45:10.250 becomes
    // 00:00:00.000 on the same day.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    QDateTime dt;
    if (dateArg(ctx, argv[0], &dt)) resultText(ctx, canonicalDate(QDateTime(dt.date(), QTime(0, 0))));
}

// Maps a style number to its layout. ok turns false for any style not listed, so the caller can
// report it. Qt's "yy" gives the last two digits of the year.
QString dateStyle(const QDateTime& dt, int style, bool* ok) {
    *ok = true;
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    switch (style) {
    case 0:
    case 100: {
        // Converts to a 12-hour clock: hour 0 shows as 12 AM, 12 as 12 PM, and 13 as 1 PM.
        const int h = dt.time().hour() % 12 == 0 ? 12 : dt.time().hour() % 12;
        // Day and hour are right-aligned to two characters with a space, and minutes are
        // zero-padded. Nine past five in the morning therefore ends in " 5:09AM".
        return QStringLiteral("%1 %2 %3 %4:%5%6")
            .arg(QLatin1String(months[dt.date().month() - 1]))
            .arg(dt.date().day(), 2)
            .arg(dt.date().year())
            .arg(h, 2)
            .arg(dt.time().minute(), 2, 10, QLatin1Char('0'))
            .arg(dt.time().hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
    }
    case 1:
        return dt.toString(QStringLiteral("MM/dd/yy"));
    case 101:
        return dt.toString(QStringLiteral("MM/dd/yyyy"));
    case 2:
        return dt.toString(QStringLiteral("yy.MM.dd"));
    case 102:
        return dt.toString(QStringLiteral("yyyy.MM.dd"));
    case 3:
        return dt.toString(QStringLiteral("dd/MM/yy"));
    case 103:
        return dt.toString(QStringLiteral("dd/MM/yyyy"));
    case 11:
        return dt.toString(QStringLiteral("yy/MM/dd"));
    case 111:
        return dt.toString(QStringLiteral("yyyy/MM/dd"));
    case 12:
        return dt.toString(QStringLiteral("yyMMdd"));
    case 112:
        return dt.toString(QStringLiteral("yyyyMMdd"));
    case 8:
    case 108:
        return dt.toString(QStringLiteral("HH:mm:ss"));
    case 20:
    case 120:
        return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case 21:
    case 121:
        return dt.toString(kDateFormat);
    case 23:
        return dt.toString(QStringLiteral("yyyy-MM-dd"));
    case 126:
        return dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    default:
        *ok = false;
        return {};
    }
}

// tsql_to_text(value, length, style, fromDate, padded): CONVERT/CAST to a character type.
void fnToText(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // The arguments are the value, length, style, a date flag and a pad flag. A NULL value stays
    // NULL whatever the other arguments are.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    // A length of 0 or below, including a NULL length, means unlimited, so neither the truncation
    // nor the padding below applies.
    const int length = sqlite3_value_int(argv[1]);
    const bool fromDate = sqlite3_value_int(argv[3]) != 0;
    const bool padded = sqlite3_value_int(argv[4]) != 0;
    QString text;
    if (fromDate) {
        QDateTime dt;
        if (!dateArg(ctx, argv[0], &dt)) return;
        // A NULL style is treated as style 0, the same layout as style 100.
        const int style = sqlite3_value_type(argv[2]) == SQLITE_NULL ? 0 : sqlite3_value_int(argv[2]);
        bool ok = false;
        text = dateStyle(dt, style, &ok);
        if (!ok)
            return resultError(ctx, QStringLiteral("%1 is not a valid style number when converting from "
                                                   "datetime to a character string.")
                                        .arg(style));
    } else {
        // Only integers get the "*" marker. With length 3, the integer 12345 gives "*", while the
        // float 12.345 is cut to "12." below.
        const int type = sqlite3_value_type(argv[0]);
        text = valueText(argv[0]);
        // A number that does not fit the length is shown as '*', as the server does.
        if (type == SQLITE_INTEGER && length > 0 && text.size() > length) text = QStringLiteral("*");
    }
    // Output longer than the length is cut. Style 120 into length 10 keeps only the year-month-day
    // part.
    if (length > 0 && text.size() > length) text.truncate(length);
    // Trailing spaces are added only when the caller asks for a padded result.
    if (padded && length > 0 && text.size() < length) text = text.leftJustified(length, u' ');
    resultText(ctx, text);
}

void fnToInt(sqlite3_context* ctx, int, sqlite3_value** argv) {
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        return sqlite3_result_null(ctx);
    case SQLITE_INTEGER:
        return sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
    case SQLITE_FLOAT:
        // Floats are truncated toward zero, so -2.7 gives -2.
        return sqlite3_result_int64(ctx, qint64(std::trunc(sqlite3_value_double(argv[0]))));
    default:
        break;
    }
    const QString t = textArg(argv[0]);
    qint64 i = 0;
    double d = 0;
    bool isInt = false;
    // Text must be a whole integer after trimming. "1.5" or "abc" fails, and the message quotes
    // the text as it was given, untrimmed.
    if (!parseNumber(t, true, &i, &d, &isInt))
        return resultError(
            ctx, QStringLiteral("Conversion failed when converting the varchar value '%1' to data type int.")
                     .arg(t));
    sqlite3_result_int64(ctx, i);
}

void fnToReal(sqlite3_context* ctx, int, sqlite3_value** argv) {
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        return sqlite3_result_null(ctx);
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        // Integers widen to double, which can lose exactness above 2^53.
        return sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
    default:
        break;
    }
    qint64 i = 0;
    double d = 0;
    bool isInt = false;
    if (!parseNumber(textArg(argv[0]), false, &i, &d, &isInt))
        return resultError(ctx, QStringLiteral("Error converting data type varchar to numeric."));
    // Integer-looking text takes the exact integer path and is then widened, so "7" and "7.0" both
    // give 7.0.
    sqlite3_result_double(ctx, isInt ? double(i) : d);
}

// tsql_add(a, b, dateFlags): '+' with the server's meaning. Text + text joins; when a number is
// involved the text converts to a number; a date plus a number adds days.
void fnAdd(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_value *a = argv[0], *b = argv[1];
    // Bit 1 of flags marks the first argument as the date. Any other non-zero value makes the
    // second argument the date, and zero means neither is a date.
    const int flags = sqlite3_value_int(argv[2]);
    const int ta = sqlite3_value_type(a), tb = sqlite3_value_type(b);
    // The NULL test comes before the date branch, so a NULL date or a NULL day count also gives
    // NULL.
    if (ta == SQLITE_NULL || tb == SQLITE_NULL) return sqlite3_result_null(ctx);
    if (flags != 0) {
        sqlite3_value* date = (flags & 1) ? a : b;
        sqlite3_value* days = (flags & 1) ? b : a;
        QDateTime dt;
        if (!dateArg(ctx, date, &dt)) return;
        // The day count may be fractional. 0.5 adds 43,200,000 ms, twelve hours, rounded to the
        // nearest millisecond.
        const double n = sqlite3_value_double(days);
        return resultText(ctx, canonicalDate(dt.addMSecs(qint64(std::llround(n * 86400000.0)))));
    }
    const bool textA = ta == SQLITE_TEXT || ta == SQLITE_BLOB;
    const bool textB = tb == SQLITE_TEXT || tb == SQLITE_BLOB;
    // Two text values join without any conversion, so "1" + "2" gives "12".
    if (textA && textB) return resultText(ctx, textArg(a) + textArg(b));
    qint64 ia = 0, ib = 0;
    double da = 0, db = 0;
    bool intA = ta == SQLITE_INTEGER, intB = tb == SQLITE_INTEGER;
    // Converts one operand. A non-text value is read as both an integer and a double. Text is
    // parsed and may be decimal only when the other operand is not an integer. So "1.5" + 2 fails
    // with the int message, while "1.5" + 2.0 gives 3.5.
    auto number = [&](sqlite3_value* v, bool isText, qint64* i, double* d, bool* isInt, bool otherIsInt) {
        if (!isText) {
            *i = sqlite3_value_int64(v);
            *d = sqlite3_value_double(v);
            return true;
        }
        const QString t = textArg(v);
        if (!parseNumber(t, otherIsInt, i, d, isInt)) {
            resultError(ctx, otherIsInt
                                 ? QStringLiteral("Conversion failed when converting the varchar value "
                                                  "'%1' to data type int.")
                                       .arg(t)
                                 : QStringLiteral("Error converting data type varchar to float."));
            return false;
        }
        if (*isInt) *d = double(*i);
        return true;
    };
    // The || stops at the first failure, so the second operand is not converted and the first
    // error message stands.
    if (!number(a, textA, &ia, &da, &intA, intB) || !number(b, textB, &ib, &db, &intB, intA)) return;
    if (intA && intB) {
        qint64 sum = 0;
        // The compiler builtin detects wraparound, so the largest bigint plus 1 reports an
        // overflow instead of wrapping.
        if (__builtin_add_overflow(ia, ib, &sum))
            return resultError(ctx,
                               QStringLiteral("Arithmetic overflow error converting expression to data type "
                                              "bigint."));
        return sqlite3_result_int64(ctx, sum);
    }
    // Any non-integer operand makes the sum a double. For 1.5 + "2", the "2" parses as an integer
    // because the other side is a float, and the result is 3.5.
    sqlite3_result_double(ctx, (intA ? double(ia) : da) + (intB ? double(ib) : db));
}

// tsql_divide(a, b, modulo): '/' and '%' with integer division for integers, an error for zero.
void fnDivide(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_value *a = argv[0], *b = argv[1];
    if (sqlite3_value_type(a) == SQLITE_NULL || sqlite3_value_type(b) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const bool modulo = sqlite3_value_int(argv[2]) != 0;
    // sqlite3_value_numeric_type applies numeric affinity, so the text "10" counts here as integer
    // 10.
    const int ta = sqlite3_value_numeric_type(a), tb = sqlite3_value_numeric_type(b);
    if (ta == SQLITE_INTEGER && tb == SQLITE_INTEGER) {
        const qint64 x = sqlite3_value_int64(a), y = sqlite3_value_int64(b);
        if (y == 0) return resultError(ctx, QStringLiteral("Divide by zero error encountered."));
        // Divisor -1 is handled on its own. The remainder is always 0, and the quotient is
        // computed by negation.
        if (y == -1) {
            if (modulo) return sqlite3_result_int64(ctx, 0);
            // The one quotient that does not fit: the smallest bigint divided by -1.
            if (x == std::numeric_limits<qint64>::min())
                return resultError(ctx,
                                   QStringLiteral("Arithmetic overflow error converting expression to data "
                                                  "type bigint."));
            return sqlite3_result_int64(ctx, -x);
        }
        // C++ division truncates toward zero and the remainder takes the dividend's sign, so -7 /
        // 2 is -3 and -7 % 2 is -1.
        return sqlite3_result_int64(ctx, modulo ? x % y : x / y);
    }
    // Every other case uses doubles, and fmod keeps the dividend's sign, so 7.5 % 2 gives 1.5.
    // Text that is not numeric reads as 0.0, so as a divisor it gives the divide-by-zero error.
    const double x = sqlite3_value_double(a), y = sqlite3_value_double(b);
    if (y == 0) return resultError(ctx, QStringLiteral("Divide by zero error encountered."));
    sqlite3_result_double(ctx, modulo ? std::fmod(x, y) : x / y);
}

void fnDatepart(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    QDateTime dt;
    if (!dateArg(ctx, argv[1], &dt)) return;
    // The part name is compared exactly and case-sensitively. Any other spelling, including
    // abbreviations, is an error.
    const QString part = textArg(argv[0]);
    const QDate d = dt.date();
    const QTime t = dt.time();
    qint64 v = 0;
    // For quarter, month 5 gives (5-1)/3+1 = 2. For week, weeks start on Sunday and week 1 holds
    // the first of January. dayOfWeek() % 7 maps Sunday to 0, so the first day's weekday is added
    // as an offset. In a year starting on Saturday, day 2 (a Sunday) gives (2+6-1)/7+1 = 2.
    if (part == u"year")
        v = d.year();
    else if (part == u"quarter")
        v = (d.month() - 1) / 3 + 1;
    else if (part == u"month")
        v = d.month();
    else if (part == u"dayofyear")
        v = d.dayOfYear();
    else if (part == u"day")
        v = d.day();
    else if (part == u"week")
        v = (d.dayOfYear() + QDate(d.year(), 1, 1).dayOfWeek() % 7 - 1) / 7 + 1;
    else if (part == u"weekday")
        v = d.dayOfWeek() % 7 + 1; // Sunday = 1 … Saturday = 7
    else if (part == u"hour")
        v = t.hour();
    else if (part == u"minute")
        v = t.minute();
    else if (part == u"second")
        v = t.second();
    else if (part == u"millisecond")
        v = t.msec();
    else
        return resultError(ctx, QStringLiteral("DATEPART does not support the part '%1'.").arg(part));
    sqlite3_result_int64(ctx, v);
}

void fnDateadd(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // A NULL number or a NULL date gives NULL. A NULL part reads as empty text and is reported as
    // an unsupported part.
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL || sqlite3_value_type(argv[2]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    QDateTime dt;
    if (!dateArg(ctx, argv[2], &dt)) return;
    const QString part = textArg(argv[0]);
    const qint64 n = sqlite3_value_int64(argv[1]);
    // The number is an int, as on the server; beyond that the products below could overflow.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return resultError(
            ctx, QStringLiteral("Arithmetic overflow error converting expression to data type int."));
    // addMonths and addYears clamp the day to the length of the target month, so day 31 plus one
    // month into a 30-day month lands on day 30. Dayofyear and weekday add days, like day.
    if (part == u"year")
        dt = dt.addYears(int(n));
    else if (part == u"quarter")
        dt = dt.addMonths(int(n * 3));
    else if (part == u"month")
        dt = dt.addMonths(int(n));
    else if (part == u"day" || part == u"dayofyear" || part == u"weekday")
        dt = dt.addDays(n);
    else if (part == u"week")
        dt = dt.addDays(n * 7);
    else if (part == u"hour")
        dt = dt.addSecs(n * 3600);
    else if (part == u"minute")
        dt = dt.addSecs(n * 60);
    else if (part == u"second")
        dt = dt.addSecs(n);
    else if (part == u"millisecond")
        dt = dt.addMSecs(n);
    else
        return resultError(ctx, QStringLiteral("DATEADD does not support the part '%1'.").arg(part));
    resultText(ctx, canonicalDate(dt));
}

void fnDatediff(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL || sqlite3_value_type(argv[2]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    QDateTime a, b;
    // Argument 2 is the start and argument 3 the end. The result is negative when the end comes
    // earlier.
    if (!dateArg(ctx, argv[1], &a) || !dateArg(ctx, argv[2], &b)) return;
    const QString part = textArg(argv[0]);
    // The server counts boundaries crossed, not elapsed units.
    qint64 v = 0;
    // From the last minute of one year to the first minute of the next, year gives 1 although one
    // minute passed. Quarter and month turn each date into a running count, year*4 plus the
    // zero-based quarter or year*12 plus the month, and subtract the counts. Week moves both dates
    // back to their Sunday, so the quotient counts Sundays crossed. Hour and minute truncate both
    // ends to their unit, so 10:59 to 11:00 is one hour.
    if (part == u"year")
        v = b.date().year() - a.date().year();
    else if (part == u"quarter")
        v = (b.date().year() * 4 + (b.date().month() - 1) / 3) -
            (a.date().year() * 4 + (a.date().month() - 1) / 3);
    else if (part == u"month")
        v = (b.date().year() * 12 + b.date().month()) - (a.date().year() * 12 + a.date().month());
    else if (part == u"day" || part == u"dayofyear" || part == u"weekday")
        v = a.date().daysTo(b.date());
    else if (part == u"week")
        v = (a.date().addDays(-(a.date().dayOfWeek() % 7)))
                .daysTo(b.date().addDays(-(b.date().dayOfWeek() % 7))) /
            7;
    else if (part == u"hour")
        v = QDateTime(a.date(), QTime(a.time().hour(), 0))
                .secsTo(QDateTime(b.date(), QTime(b.time().hour(), 0))) /
            3600;
    else if (part == u"minute")
        v = QDateTime(a.date(), QTime(a.time().hour(), a.time().minute()))
                .secsTo(QDateTime(b.date(), QTime(b.time().hour(), b.time().minute()))) /
            60;
    else if (part == u"second")
        v = a.secsTo(b);
    else if (part == u"millisecond")
        v = a.msecsTo(b);
    else
        return resultError(ctx, QStringLiteral("DATEDIFF does not support the part '%1'.").arg(part));
    sqlite3_result_int64(ctx, v);
}

void fnLeftRight(sqlite3_context* ctx, int, sqlite3_value** argv, bool left) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    // A negative count is an error, and a count beyond the length returns the whole string.
    // Numbers are turned into text first, so LEFT(12345, 2) gives "12".
    const qint64 n = sqlite3_value_int64(argv[1]);
    if (n < 0)
        return resultError(ctx, QStringLiteral("Invalid length parameter passed to the %1 function.")
                                    .arg(left ? QStringLiteral("left") : QStringLiteral("right")));
    const QString s = valueText(argv[0]);
    resultText(ctx, left ? s.left(n) : s.right(n));
}

void fnLeft(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    fnLeftRight(ctx, argc, argv, true);
}
void fnRight(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    fnLeftRight(ctx, argc, argv, false);
}

void fnLen(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    // Trailing spaces are not counted but leading ones are, so " ab  " has length 3. The count is
    // in UTF-16 code units.
    QString s = valueText(argv[0]);
    while (!s.isEmpty() && s.back() == u' ')
        s.chop(1);
    sqlite3_result_int64(ctx, s.size());
}

// CHARINDEX(find, search, start): 1-based, a start below 1 counts as 1, 0 when not found, NULL when
// any argument is NULL (the start too).
void fnCharindex(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL ||
        sqlite3_value_type(argv[2]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    // start - 1 turns the 1-based start into QString's 0-based index. Searching "b" in "abcb" from
    // 3 begins at index 2 and returns 4. Matching ignores case.
    const qint64 start = qMax<qint64>(1, sqlite3_value_int64(argv[2]));
    const qsizetype at = valueText(argv[1]).indexOf(valueText(argv[0]), start - 1, Qt::CaseInsensitive);
    sqlite3_result_int64(ctx, at < 0 ? 0 : at + 1);
}

// tsql_format(message, args...): RAISERROR's %s / %d / %i substitution.
void fnFormat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // argv[0] is the message. The following arguments are used in order, one for each %s, %d, %i
    // or %u, whatever the letter.
    const QString fmt = valueText(argv[0]);
    QString out;
    int next = 1;
    for (int i = 0; i < fmt.size(); ++i) {
        // A "%" at the end, or before any other character, is copied as it is, and "%%" emits a
        // single "%".
        if (fmt[i] == u'%' && i + 1 < fmt.size()) {
            const QChar c = fmt[i + 1];
            if (c == u'%') {
                out += u'%';
                ++i;
                continue;
            }
            if (c == u's' || c == u'd' || c == u'i' || c == u'u') {
                // A NULL argument prints "(null)", and a placeholder with no argument left prints
                // nothing. "Row %d of %s" with 3 and "T" gives "Row 3 of T".
                out += next < argc ? (sqlite3_value_type(argv[next]) == SQLITE_NULL ? QStringLiteral("(null)")
                                                                                    : valueText(argv[next]))
                                   : QString();
                ++next;
                ++i;
                continue;
            }
        }
        out += fmt[i];
    }
    resultText(ctx, out);
}

} // namespace

QString canonicalDate(const QDateTime& dt) {
    // Every date result leaves the functions in this form.
    return dt.toString(kDateFormat);
}

QDateTime parseDateText(const QString& raw) {
    const QString text = raw.trimmed();
    // Blank text is not an error: it gives the fixed base moment built here.
    if (text.isEmpty()) return QDateTime(QDate(1900, 1, 1), QTime(0, 0));
    // Year first, with -, / or . used consistently through the \2 backreference. The time is
    // optional and may carry 1 to 7 fraction digits and AM/PM.
    static const QRegularExpression ymd(QStringLiteral(
        R"(^(\d{4})([-/.])(\d{1,2})\2(\d{1,2})(?:[ T]+(\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,7}))?)?\s*([AaPp][Mm])?)?$)"));
    // Eight digits with an optional time, without fraction or AM/PM.
    static const QRegularExpression compact(
        QStringLiteral(R"(^(\d{4})(\d{2})(\d{2})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"));
    // Month first with a four-digit year last. A day-first string is read as month-first and fails
    // only when that first number exceeds 12.
    static const QRegularExpression mdy(QStringLiteral(
        R"(^(\d{1,2})([-/.])(\d{1,2})\2(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,7}))?)?\s*([AaPp][Mm])?)?$)"));
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    QString ampm;
    // Pads the fraction to three digits and cuts the rest to get milliseconds: "5" gives 500, "12"
    // gives 120, and "1234567" gives 123.
    auto fraction = [](const QString& f) {
        return f.isEmpty() ? 0 : QString(f + QStringLiteral("00")).left(3).toInt();
    };
    QRegularExpressionMatch m = ymd.match(text);
    if (m.hasMatch()) {
        y = m.captured(1).toInt();
        mo = m.captured(3).toInt();
        d = m.captured(4).toInt();
        // An optional group that did not match captures empty text, which toInt reads as 0, so a
        // date without a time is midnight.
        h = m.captured(5).toInt();
        mi = m.captured(6).toInt();
        s = m.captured(7).toInt();
        ms = fraction(m.captured(8));
        ampm = m.captured(9);
    } else if ((m = compact.match(text)).hasMatch()) {
        y = m.captured(1).toInt();
        mo = m.captured(2).toInt();
        d = m.captured(3).toInt();
        h = m.captured(4).toInt();
        mi = m.captured(5).toInt();
        s = m.captured(6).toInt();
    } else if ((m = mdy.match(text)).hasMatch()) {
        mo = m.captured(1).toInt();
        d = m.captured(3).toInt();
        y = m.captured(4).toInt();
        h = m.captured(5).toInt();
        mi = m.captured(6).toInt();
        s = m.captured(7).toInt();
        ms = fraction(m.captured(8));
        ampm = m.captured(9);
    } else {
        return {};
    }
    if (!ampm.isEmpty()) {
        // With AM/PM the hour must be 1 to 12. 12 AM becomes 0, 12 PM stays 12, and 7 PM gives 19.
        if (h < 1 || h > 12) return {};
        const bool pm = ampm.startsWith(u'p', Qt::CaseInsensitive);
        h = (h % 12) + (pm ? 12 : 0);
    }
    const QDate date(y, mo, d);
    const QTime time(h, mi, s, ms);
    // QDate and QTime reject impossible values such as month 13 or minute 60. Years before 1753
    // are refused as well.
    if (!date.isValid() || !time.isValid() || y < 1753) return {};
    return QDateTime(date, time);
}

// SQLite calls the functions from C: an exception must not pass through it. Out of memory, the
// statement fails as SQLite's own functions make it fail.
template <void (*F)(sqlite3_context*, int, sqlite3_value**)>
void guarded(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // Only std::bad_alloc is caught. The template parameter makes each wrapper a plain function
    // pointer that SQLite can store.
    try {
        F(ctx, argc, argv);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(ctx);
    }
}

// Stops at the first failed registration and leaves the earlier ones in place. When error is
// given, SQLite's message is copied into it.
bool registerSqlFunctions(sqlite3* db, const Clock* clock, QString* error) {
    struct Fn {
        const char* name;
        int argc;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
        bool deterministic;
    };
    static const Fn fns[] = {
        {"tsql_getdate", 0, guarded<fnGetdate>, false},
        {"tsql_to_date", 1, guarded<fnToDate>, true},
        {"tsql_date_only", 1, guarded<fnDateOnly>, true},
        {"tsql_to_text", 5, guarded<fnToText>, true},
        {"tsql_to_int", 1, guarded<fnToInt>, true},
        {"tsql_to_real", 1, guarded<fnToReal>, true},
        {"tsql_add", 3, guarded<fnAdd>, true},
        {"tsql_datepart", 2, guarded<fnDatepart>, true},
        {"tsql_dateadd", 3, guarded<fnDateadd>, true},
        {"tsql_datediff", 3, guarded<fnDatediff>, true},
        {"tsql_left", 2, guarded<fnLeft>, true},
        {"tsql_right", 2, guarded<fnRight>, true},
        {"tsql_len", 1, guarded<fnLen>, true},
        {"tsql_charindex", 3, guarded<fnCharindex>, true},
        {"tsql_format", -1, guarded<fnFormat>, true},
        {"tsql_divide", 3, guarded<fnDivide>, true},
    };
    for (const Fn& f : fns) {
        // Every function except tsql_getdate is marked deterministic, so SQLite may reuse its
        // results. tsql_getdate must be evaluated on each call because its result changes with
        // time.
        const int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        // tsql_getdate is found by comparing against the same template instance, and only it
        // receives the clock. Only the pointer is stored, so the clock must stay alive for as long
        // as the connection may call the function.
        void* data = f.fn == guarded<fnGetdate> ? const_cast<Clock*>(clock) : nullptr;
        // An argc of -1 lets tsql_format take any number of arguments. For every other function,
        // SQLite refuses a call with a different count.
        if (sqlite3_create_function_v2(db, f.name, f.argc, flags, data, f.fn, nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
            if (error) *error = QString::fromUtf8(sqlite3_errmsg(db));
            return false;
        }
    }
    return true;
}

} // namespace dudodu::engine
