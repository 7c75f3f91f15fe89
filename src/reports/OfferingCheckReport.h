// The offering check ready to print: every offering of the department with what is still incomplete
// in it — no teacher (or only one still to be hired), no room, fewer weekly periods than credits.
// Semesters 3 and 4 and special schedules need no rooms and no weekly periods.
#pragma once

#include "reports/ReportData.h"

#include <QList>
#include <QStringList>

namespace dudodu {

class TOfferingCheckReport {
  public:
    explicit TOfferingCheckReport(const TReportData& data);

    // What is incomplete in each offering, in the data's order; empty when nothing is.
    const QList<QStringList>& problems() const { return m_problems; }
    int incompleteCount() const;
    QString title() const;
    QString html() const;

  private:
    const TReportData& m_data;
    QList<QStringList> m_problems;
};

} // namespace dudodu
