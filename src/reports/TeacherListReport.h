// The teachers' list: each teacher of the department's offerings with those offerings, their class
// times and the teacher's weekly periods. Teachers still to be hired are listed by the name their
// offering gives.
#pragma once

#include "reports/ReportData.h"

#include <QList>
#include <QString>

namespace dudodu {

struct TTeacherLine {
    qint64 number = -1;
    QString name;
    QList<int> offerings; // indexes into the data's offerings, in the data's order
    int weeklyPeriods = 0;
};

class TTeacherListReport {
  public:
    explicit TTeacherListReport(const TReportData& data);

    // Ordered by name (teachers to be hired last).
    const QList<TTeacherLine>& teachers() const { return m_teachers; }
    QString title() const;
    QString html() const;

  private:
    const TReportData& m_data;
    QList<TTeacherLine> m_teachers;
};

} // namespace dudodu
