// The department's semester timetable: one weekday × period grid per class, each cell with the
// subject, its teachers and the room of that slot; offerings taught together with other classes are
// marked, and a clash is highlighted: two required offerings of the class in one slot, or two that
// share a teacher or a room (electives side by side are the ordinary case). Offerings with a special
// schedule or without any class time are listed under their class's grid.
#pragma once

#include "reports/ReportData.h"

#include <QList>
#include <QString>
#include <array>

namespace dudodu {

struct TTimetableEntry {
    int offering = -1; // index into the data's offerings
    QString room;
};

struct TClassTimetable {
    static constexpr int kDays = 7;
    static constexpr int kMaxPeriods = 16;
    QString classCode;
    QString className;
    int periods = 0; // rows shown: the last period in use, at least the ordinary day's
    std::array<std::array<QList<TTimetableEntry>, kMaxPeriods>, kDays> cells;
    std::array<std::array<bool, kMaxPeriods>, kDays> clashes{};
    QList<int> special; // offerings with a special schedule
    QList<int> untimed; // offerings without any class time

    const QList<TTimetableEntry>& cell(int weekday, int period) const {
        return cells[weekday - 1][period - 1];
    }
    bool clash(int weekday, int period) const { return clashes[weekday - 1][period - 1]; }
};

class TTimetableReport {
  public:
    explicit TTimetableReport(const TReportData& data);

    const QList<TClassTimetable>& classes() const { return m_classes; }
    // The timetable of a class by its code, or null.
    const TClassTimetable* find(const QString& classCode) const;
    // A cell as plain text: per offering its lines (subject, teachers, room, marks), offerings
    // separated by an empty line.
    QString cellText(const TClassTimetable& table, int weekday, int period) const;

    QString title() const;
    QString html() const;

  private:
    QStringList entryLines(const TTimetableEntry& entry) const;

    const TReportData& m_data;
    QList<TClassTimetable> m_classes;
};

} // namespace dudodu
