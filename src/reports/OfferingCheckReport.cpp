/*
 * Checks each offering of the report data once, in the constructor, and keeps one problem list per
 * offering. incompleteCount and html read those lists. The class keeps a reference to the data, so
 * the data must outlive the report. html lays out one table row per offering with its result and
 * hands the body and title to ReportPage.
 */
#include "reports/OfferingCheckReport.h"

#include "reports/ReportFiles.h"

#include <algorithm>

namespace dudodu {

TOfferingCheckReport::TOfferingCheckReport(const TReportData& data) : m_data(data) {
    // Rooms and weekly periods are checked only in semesters 1 and 2.
    const bool roomsNeeded = data.semester == 1 || data.semester == 2;
    for (const TReportOffering& offering : data.offerings) {
        QStringList problems;
        // A teacher numbered -1 counts as not yet hired; one teacher with any other number is
        // enough. Only an empty list gives "未排教師", and a list of only -1 numbers gives "教師待聘".
        const bool hired = std::any_of(offering.teachers.begin(), offering.teachers.end(),
                                       [](const TReportTeacher& t) { return t.number != -1; });
        if (offering.teachers.isEmpty())
            problems << QStringLiteral("未排教師");
        else if (!hired)
            problems << QStringLiteral("教師待聘");
        // An offering with any time on a day that SpecialScheduleName names skips the room and
        // period checks.
        const bool special =
            std::any_of(offering.times.begin(), offering.times.end(),
                        [](const TReportTime& t) { return !SpecialScheduleName(t.weekday).isEmpty(); });
        if (roomsNeeded && !special) {
            // No times at all counts as having no room, as does any single time without one.
            const bool roomless = offering.times.isEmpty() ||
                                  std::any_of(offering.times.begin(), offering.times.end(),
                                              [](const TReportTime& t) { return t.room.isEmpty(); });
            if (roomless) problems << QStringLiteral("未排教室");
            // 2 weekly periods against 3 credits gives "節數(2)少於學分(3)".
            if (offering.weeklyPeriods() < offering.credit)
                problems << QStringLiteral("節數(%1)少於學分(%2)")
                                .arg(offering.weeklyPeriods())
                                .arg(QString::number(offering.credit));
        }
        // One entry is added per offering, even when empty, so m_problems[i] belongs to
        // offerings[i].
        m_problems << problems;
    }
}

int TOfferingCheckReport::incompleteCount() const {
    return int(std::count_if(m_problems.begin(), m_problems.end(),
                             [](const QStringList& p) { return !p.isEmpty(); }));
}

QString TOfferingCheckReport::title() const {
    // The department name, or the department code when the name is blank.
    return QStringLiteral("%1 %2 學年度第 %3 學期 開課科目檢核")
        .arg(m_data.departmentName.isEmpty() ? m_data.department : m_data.departmentName)
        .arg(m_data.year)
        .arg(m_data.semester);
}

QString TOfferingCheckReport::html() const {
    // The total number of offerings and how many have at least one problem.
    QString body = QStringLiteral("<p>共 %1 門科目, 其中 %2 門資料不完整。</p>\n")
                       .arg(m_data.offerings.size())
                       .arg(incompleteCount());
    body += QStringLiteral(
        "<table cellspacing=\"0\" cellpadding=\"2\" border=\"1\" width=\"100%\">\n<tr><th>科目代碼</th><th>科目名稱"
        "</th><th>班級</th><th>必選修</th><th>學分</th><th>節數</th><th>教師</th><th>上課時間</th><th>教室</th><th>"
        "檢核結果</th></tr>\n");
    for (int i = 0; i < m_data.offerings.size(); ++i) {
        const TReportOffering& offering = m_data.offerings[i];
        const QStringList& problems = m_problems[i];
        // An offering with problems gets a highlighted cell with its problems escaped and joined
        // by ", "; otherwise "完整".
        const QString result =
            problems.isEmpty()
                ? QStringLiteral("<td>完整</td>")
                : QStringLiteral("<td class=\"problem\" bgcolor=\"#fbe3b5\"><span class=\"mark\">") +
                      problems.join(QStringLiteral(", ")).toHtmlEscaped() + QStringLiteral("</span></td>");
        // Each text field is HTML-escaped; the credit and period numbers need no escaping.
        body +=
            QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td align=\"right\">%5</td><td "
                           "align=\"right\">%6</td><td>%7</td><td>%8</td><td>%9</td>")
                .arg(offering.subjectId.toHtmlEscaped(), offering.name.toHtmlEscaped(),
                     offering.className.toHtmlEscaped(), offering.must.toHtmlEscaped(),
                     QString::number(offering.credit), QString::number(offering.weeklyPeriods()),
                     offering.teachersText().toHtmlEscaped(), offering.timesText().toHtmlEscaped(),
                     offering.roomsText().toHtmlEscaped()) +
            result + QStringLiteral("</tr>\n");
    }
    body += QStringLiteral("</table>\n");
    return ReportPage(title(), body);
}

} // namespace dudodu
