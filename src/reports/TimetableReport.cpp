/*
 * Builds one grid per class from the offerings, with classes in order of each code's first
 * appearance, then marks clashes cell by cell; html and cellText only read those grids. Each cell
 * holds entries made of an offering index and the room of that slot, so an offering taught in
 * several rooms shows a different room in each slot. Offerings with a special schedule, or with no
 * time at all, are set aside in the grid's lists and printed under it. The report indexes into the
 * data by reference, so the data must outlive it and stay unchanged.
 */
#include "reports/TimetableReport.h"

#include "reports/ReportFiles.h"

#include <QRegularExpression>
#include <algorithm>

namespace dudodu {

namespace {

// Every grid starts at 8 rows and grows to the highest period used; for example, a class with a
// period-10 slot shows rows 1 to 10.
constexpr int kOrdinaryPeriods = 8; // shown even when the class's last period is earlier

const QString kCombinedMark = QStringLiteral("合開");
const QString kClashMark = QStringLiteral("衝堂");

// The tests run in this order. Offerings of the same group never clash, even if both are required
// or share a room. Two offerings whose must text starts with the required mark always clash. After
// that comes a shared non-empty room, then a shared teacher number. Teachers to be hired (-1)
// never match each other.
bool Clash(const TReportOffering& a, const TReportOffering& b, const QString& roomA, const QString& roomB) {
    if (a.group == b.group) return false; // taught together: one lesson
    const QString required = QStringLiteral("必");
    if (a.must.startsWith(required) && b.must.startsWith(required)) return true;
    if (!roomA.isEmpty() && roomA == roomB) return true;
    for (const TReportTeacher& ta : a.teachers)
        for (const TReportTeacher& tb : b.teachers)
            if (ta.number != -1 && ta.number == tb.number) return true;
    return false;
}

} // namespace

TTimetableReport::TTimetableReport(const TReportData& data) : m_data(data) {
    for (int i = 0; i < data.offerings.size(); ++i) {
        const TReportOffering& offering = data.offerings[i];
        // A linear search by class code, so grids appear in the order of each class's first
        // offering, and the class name is taken from that first offering.
        auto table = std::find_if(m_classes.begin(), m_classes.end(), [&](const TClassTimetable& t) {
            return t.classCode == offering.classCode;
        });
        if (table == m_classes.end()) {
            m_classes.append(TClassTimetable{});
            table = m_classes.end() - 1;
            table->classCode = offering.classCode;
            table->className = offering.className;
            table->periods = kOrdinaryPeriods;
        }
        bool special = false;
        for (const TReportTime& time : offering.times) {
            // Slots outside days 1…7 or periods 1…16 are not placed in the grid. A special
            // schedule's day marks the offering as special, and any other out-of-range value is
            // dropped.
            if (time.weekday >= 1 && time.weekday <= TClassTimetable::kDays && time.period >= 1 &&
                time.period <= TClassTimetable::kMaxPeriods) {
                table->cells[time.weekday - 1][time.period - 1].append(TTimetableEntry{i, time.room});
                table->periods = std::max(table->periods, time.period);
            } else if (!SpecialScheduleName(time.weekday).isEmpty()) {
                special = true;
            }
        }
        // An offering with both ordinary and special times appears in the grid and in special. It
        // is listed in special only once, however many special slots it has.
        if (special) table->special << i;
        // Untimed means the offering has no time rows at all. An offering whose only times are
        // unknown values ends up in neither list.
        if (offering.times.isEmpty()) table->untimed << i;
    }
    for (TClassTimetable& table : m_classes)
        for (int day = 0; day < TClassTimetable::kDays; ++day)
            for (int period = 0; period < TClassTimetable::kMaxPeriods; ++period) {
                const QList<TTimetableEntry>& entries = table.cells[day][period];
                // Each pair of entries is tested once, and the outer loop stops as soon as the
                // cell is marked. A cell with three entries therefore needs at most three Clash
                // calls.
                for (int a = 0; a < entries.size() && !table.clashes[day][period]; ++a)
                    for (int b = a + 1; b < entries.size(); ++b)
                        if (Clash(data.offerings[entries[a].offering], data.offerings[entries[b].offering],
                                  entries[a].room, entries[b].room))
                            table.clashes[day][period] = true;
            }
}

// A linear search; the returned pointer stays valid only while this report is unchanged.
const TClassTimetable* TTimetableReport::find(const QString& classCode) const {
    for (const TClassTimetable& table : m_classes)
        if (table.classCode == classCode) return &table;
    return nullptr;
}

QStringList TTimetableReport::entryLines(const TTimetableEntry& entry) const {
    const TReportOffering& offering = m_data.offerings[entry.offering];
    // The first line is the name and code. Teachers and room follow only when they are non-empty,
    // then the combined mark with the partners joined by "; ".
    QStringList lines{offering.name + QLatin1Char(' ') + offering.subjectId};
    if (!offering.teachers.isEmpty()) lines << offering.teachersText();
    if (!entry.room.isEmpty()) lines << entry.room;
    if (!offering.partners.isEmpty())
        lines << kCombinedMark + QStringLiteral(": ") + offering.partners.join(QStringLiteral("; "));
    return lines;
}

QString TTimetableReport::cellText(const TClassTimetable& table, int weekday, int period) const {
    QStringList parts;
    // The clash mark comes first as its own part. Parts are separated by a blank line, while an
    // entry's own lines are separated by a single newline.
    if (table.clash(weekday, period)) parts << kClashMark;
    for (const TTimetableEntry& entry : table.cell(weekday, period))
        parts << entryLines(entry).join(QLatin1Char('\n'));
    return parts.join(QStringLiteral("\n\n"));
}

QString TTimetableReport::title() const {
    return QStringLiteral("%1 %2 學年度第 %3 學期 開課課程表")
        .arg(m_data.departmentName.isEmpty() ? m_data.department : m_data.departmentName)
        .arg(m_data.year)
        .arg(m_data.semester);
}

QString TTimetableReport::html() const {
    QString body;
    if (m_classes.isEmpty()) body += QStringLiteral("<p>本學期沒有開課資料。</p>\n");
    for (int t = 0; t < m_classes.size(); ++t) {
        const TClassTimetable& table = m_classes[t];
        // Every grid after the first gets the newpage class, so each class after the first starts
        // on a new page when printed.
        body += QStringLiteral("<h2%1>%2 <span class=\"note\">(%3)</span></h2>\n")
                    .arg(t > 0 ? QStringLiteral(" class=\"newpage\"") : QString(),
                         table.className.toHtmlEscaped(), table.classCode.toHtmlEscaped());
        body +=
            QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" border=\"1\" width=\"100%\">\n<tr><th "
                           "width=\"4%\">節</th>");
        for (int day = 1; day <= TClassTimetable::kDays; ++day)
            body += QStringLiteral("<th width=\"13.7%\">") + WeekdayName(day) + QStringLiteral("</th>");
        body += QStringLiteral("</tr>\n");
        // Rows run from 1 to periods, which lies between kOrdinaryPeriods and kMaxPeriods, so
        // cell() and clash() always index inside the arrays.
        for (int period = 1; period <= table.periods; ++period) {
            body += QStringLiteral("<tr><th>%1</th>").arg(period);
            for (int day = 1; day <= TClassTimetable::kDays; ++day) {
                const bool clash = table.clash(day, period);
                // The highlight is given as a bgcolor attribute, since the page style has no rule
                // for the clash class.
                body += clash ? QStringLiteral("<td class=\"clash\" bgcolor=\"#f6c5c5\">")
                              : QStringLiteral("<td>");
                QStringList entries;
                if (clash)
                    entries << QStringLiteral("<span class=\"mark\">") + kClashMark +
                                   QStringLiteral("</span>");
                for (const TTimetableEntry& entry : table.cell(day, period)) {
                    // Compact: the name, then code, teachers and room on one small line.
                    const TReportOffering& offering = m_data.offerings[entry.offering];
                    // The filter on "." drops empty parts so that no stray separators appear; for
                    // example, with no teachers and no room, the line is just the code.
                    QString text = QStringLiteral("<b>") + offering.name.toHtmlEscaped() +
                                   QStringLiteral("</b><br><span class=\"note\">") +
                                   QStringList{offering.subjectId, offering.teachersText(), entry.room}
                                       .filter(QRegularExpression(QStringLiteral(".")))
                                       .join(QStringLiteral(" · "))
                                       .toHtmlEscaped() +
                                   QStringLiteral("</span>");
                    if (!offering.partners.isEmpty())
                        text += QStringLiteral("<br><span class=\"mark\">") +
                                (kCombinedMark + QStringLiteral(": ") +
                                 offering.partners.join(QStringLiteral("; ")))
                                    .toHtmlEscaped() +
                                QStringLiteral("</span>");
                    entries << text;
                }
                body += entries.join(QStringLiteral("<br>")) + QStringLiteral("</td>");
            }
            body += QStringLiteral("</tr>\n");
        }
        body += QStringLiteral("</table>\n");
        // Writes one paragraph for each non-empty list. Items are escaped, while headings are
        // inserted as given.
        const auto listed = [&](const QList<int>& offerings, const QString& heading, bool withTimes) {
            if (offerings.isEmpty()) return;
            body += QStringLiteral("<p><b>") + heading + QStringLiteral("</b>: ");
            QStringList items;
            for (int i : offerings) {
                const TReportOffering& offering = m_data.offerings[i];
                QString item = offering.name + QLatin1Char(' ') + offering.subjectId;
                if (withTimes) item += QStringLiteral(" (") + offering.timesText() + QLatin1Char(')');
                if (!offering.teachers.isEmpty()) item += QLatin1Char(' ') + offering.teachersText();
                items << item.toHtmlEscaped();
            }
            body += items.join(QStringLiteral("; ")) + QStringLiteral("</p>\n");
        };
        // Special offerings show their times text, which names the schedule; untimed offerings
        // have no times to show.
        listed(table.special, QStringLiteral("特殊時段"), true);
        listed(table.untimed, QStringLiteral("未排上課時間"), false);
    }
    return ReportPage(title(), body);
}

} // namespace dudodu
