#include "model/Serials.h"

#include "db/DataSet.h"
#include "model/OfferingSql.h"

#include <QRandomGenerator>

namespace dudodu {

namespace {

std::function<QString()>& digitSource() {
    static std::function<QString()> source;
    return source;
}

// Far more draws than a semester's offerings could ever need: a check that keeps finding every
// candidate taken means something is wrong, and the caller refuses rather than loop forever.
constexpr int kMaxDraws = 10000;

using TakenSql = QString (*)(qint64);

qint64 NewNumber(TQueryDataSet& query, int year, int semester, TakenSql taken) {
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        bool ok = false;
        const qint64 candidate =
            (QString::number(year) + QString::number(semester) + RandomDigits()).toLongLong(&ok);
        if (!ok) return -1;
        int count = 0;
        try {
            query.openSQL(taken(candidate));
            count = query.field(0).asInteger();
            query.close();
        } catch (const std::exception&) {
            query.close();
            return -1;
        }
        if (count == 0) return candidate;
    }
    return -1;
}

} // namespace

QString RandomDigits() {
    if (const auto& source = digitSource()) return source();
    // Every digit is equally likely; the generator is seeded once by the system rather than from
    // the clock before each draw, which could give the same candidate again within one tick.
    static const QString kDigits = QStringLiteral("012345678901234567890123456789");
    QString digits;
    for (int i = 0; i < 5; ++i)
        digits += kDigits.at(QRandomGenerator::global()->bounded(kDigits.size()));
    return digits;
}

void SetRandomDigits(std::function<QString()> digits) {
    digitSource() = std::move(digits);
}

qint64 NewOfferingSerial(TQueryDataSet& query, int year, int semester) {
    return NewNumber(query, year, semester, &OfferingSerialTakenSql);
}

qint64 NewRentNo(TQueryDataSet& query, int year, int semester) {
    return NewNumber(query, year, semester, &RentNoTakenSql);
}

} // namespace dudodu
