// New offering serials and rent numbers: the year, the semester and five random digits run
// together, drawn again until no stored offering or rental has it.
#pragma once

#include <QString>
#include <functional>

namespace dudodu {

class TQueryDataSet;

// The five random digits of a candidate; tests replace the source.
QString RandomDigits();
// Replaces the source of random digits; an empty function restores the random one.
void SetRandomDigits(std::function<QString()> digits);

// A serial no stored offering has as its serial or group; -1 when the check cannot run (or when
// every candidate drawn in a long series was taken).
qint64 NewOfferingSerial(TQueryDataSet& query, int year, int semester);
// A rent number no stored rental has; -1 as above. Numbers drawn for one batch are compared only
// with stored rentals.
qint64 NewRentNo(TQueryDataSet& query, int year, int semester);

// Replaces the random digits for a scope.
class TScopedRandomDigits {
  public:
    explicit TScopedRandomDigits(std::function<QString()> digits) { SetRandomDigits(std::move(digits)); }
    ~TScopedRandomDigits() { SetRandomDigits({}); }
    TScopedRandomDigits(const TScopedRandomDigits&) = delete;
    TScopedRandomDigits& operator=(const TScopedRandomDigits&) = delete;
};

} // namespace dudodu
