/*
 * Regroups the offerings by teacher. The constructor builds one line per teacher, holding the
 * indexes of that teacher's offerings and the sum of their weekly periods, then sorts the lines.
 * html prints each line as a block of rows whose first two cells span all of the teacher's
 * offerings. The report keeps a reference to the data, so the data must outlive it.
 */
#include "reports/TeacherListReport.h"

#include "reports/ReportFiles.h"

#include <QCollator>
#include <algorithm>

namespace dudodu {

TTeacherListReport::TTeacherListReport(const TReportData& data) : m_data(data) {
    for (int i = 0; i < data.offerings.size(); ++i) {
        const TReportOffering& offering = data.offerings[i];
        for (const TReportTeacher& teacher : offering.teachers) {
            // A teacher to be hired has no number: the name tells them apart.
            auto line = std::find_if(m_teachers.begin(), m_teachers.end(), [&](const TTeacherLine& l) {
                return l.number == teacher.number && (teacher.number != -1 || l.name == teacher.name);
            });
            if (line == m_teachers.end()) {
                m_teachers.append(TTeacherLine{teacher.number, teacher.name, {}, 0});
                line = m_teachers.end() - 1;
            }
            // Skipping the repeat keeps the same offering's periods from being added twice.
            if (line->offerings.contains(i)) continue; // a teacher named twice on one offering
            line->offerings << i;
            // Example: a teacher on two offerings with 3 and 2 ordinary slots gets 5.
            line->weeklyPeriods += offering.weeklyPeriods();
        }
    }
    // Names are compared with the Taiwan Chinese collation, and stable_sort keeps first-appearance
    // order among equal names.
    QCollator collator(QLocale(QLocale::Chinese, QLocale::Taiwan));
    std::stable_sort(m_teachers.begin(), m_teachers.end(), [&](const TTeacherLine& a, const TTeacherLine& b) {
        // Teachers with a number come before those to be hired; within each of the two groups, the
        // order is by name.
        if ((a.number == -1) != (b.number == -1)) return b.number == -1;
        return collator.compare(a.name, b.name) < 0;
    });
}

QString TTeacherListReport::title() const {
    return QStringLiteral("%1 %2 學年度第 %3 學期 授課教師列表")
        .arg(m_data.departmentName.isEmpty() ? m_data.department : m_data.departmentName)
        .arg(m_data.year)
        .arg(m_data.semester);
}

QString TTeacherListReport::html() const {
    QString body = QStringLiteral(
        "<table cellspacing=\"0\" cellpadding=\"2\" border=\"1\" width=\"100%\">\n<tr><th>教師</th><th>每週節數"
        "</th><th>科目代碼</th><th>科目名稱</th><th>班級</th><th>學分</th><th>節數</th><th>上課時間</th><th>"
        "教室</th></tr>\n");
    for (const TTeacherLine& teacher : m_teachers) {
        // A line exists only once an offering has been added to it, so span is at least 1 and the
        // teacher's cells are always written on the first row.
        const int span = int(teacher.offerings.size());
        for (int k = 0; k < span; ++k) {
            const TReportOffering& offering = m_data.offerings[teacher.offerings[k]];
            body += QStringLiteral("<tr>");
            if (k == 0) {
                QString name = teacher.name.toHtmlEscaped();
                if (teacher.number == -1) name += QStringLiteral(" <span class=\"note\">(待聘)</span>");
                body += QStringLiteral(
                            "<td rowspan=\"%1\"><b>%2</b></td><td rowspan=\"%1\" align=\"right\">%3</td>")
                            .arg(span)
                            .arg(name)
                            .arg(teacher.weeklyPeriods);
            }
            body += QStringLiteral("<td>%1</td><td>%2</td><td>%3</td><td align=\"right\">%4</td><td "
                                   "align=\"right\">%5</td><td>%6</td><td>%7</td></tr>\n")
                        .arg(offering.subjectId.toHtmlEscaped(), offering.name.toHtmlEscaped(),
                             offering.className.toHtmlEscaped(), QString::number(offering.credit),
                             QString::number(offering.weeklyPeriods()), offering.timesText().toHtmlEscaped(),
                             offering.roomsText().toHtmlEscaped());
        }
    }
    body += QStringLiteral("</table>\n");
    // With no teachers, the table built above is replaced by a single sentence.
    if (m_teachers.isEmpty()) body = QStringLiteral("<p>本學期沒有授課教師資料。</p>\n");
    return ReportPage(title(), body);
}

} // namespace dudodu
