/*
 * Loads one department's semester for the reports by running five queries, one after another, on
 * the same dataset: the department's name, its offerings, teachers, class times and partner
 * offerings. The offerings must be read first, because the later passes attach their rows to
 * offerings by index. Teachers and times are matched by subject group, so every offering that
 * shares a group receives the same rows. Partners are matched by serial and go to a single
 * offering. The TReportOffering formatters then turn each offering's times, teachers and rooms
 * into the short texts that the report builders print.
 */
#include "reports/ReportData.h"

#include "db/DataSet.h"
#include "model/CourseListSql.h"
#include "model/ReportSql.h"

#include <QHash>
#include <map>

namespace dudodu {

namespace {

// Runs text on query and calls read for each row; the dataset is closed afterwards, also on error.
template <typename Read> void ForRows(TQueryDataSet& query, const QString& text, Read read) {
    // The guard's destructor closes the dataset whenever ForRows leaves, whether it returns
    // normally or openSQL or read throws, so the next query on the same dataset always starts from
    // a closed state.
    struct Closer {
        TQueryDataSet& query;
        ~Closer() { query.close(); }
    } closer{query};
    query.openSQL(text);
    // Rows are visited from first until eof, and a query with no rows never calls read.
    for (query.first(); !query.eof(); query.next())
        read(query);
}

} // namespace

QString WeekdayName(int weekday) {
    static const QString names[] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                    QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                                    QStringLiteral("日")};
    // Index weekday - 1 picks the name: 1 gives the first entry and 7 the last. Anything outside
    // 1…7, including the special schedules' negative days, gives empty text.
    return weekday >= 1 && weekday <= 7 ? names[weekday - 1] : QString();
}

QString SpecialScheduleName(int weekday) {
    static const QString names[] = {QStringLiteral("暑假上課"), QStringLiteral("寒假上課"),
                                    QStringLiteral("與教師另行約定"), QStringLiteral("校際選課")};
    // The index -weekday - 1 maps -1 to entry 0 and -4 to entry 3. Zero, positive days and values
    // below -4 give empty text, and callers use that to tell a special schedule from an unknown
    // day.
    return weekday <= -1 && weekday >= -4 ? names[-weekday - 1] : QString();
}

int TReportOffering::weeklyPeriods() const {
    int count = 0;
    // Only slots with a real day and period are counted, so special schedules add nothing. The
    // same slot listed twice is counted twice.
    for (const TReportTime& time : times)
        if (time.weekday >= 1 && time.period >= 1) ++count;
    return count;
}

QString TReportOffering::timesText() const {
    // Periods of one day together: "一3,4 三2"; special schedules by name.
    std::map<int, QStringList> days;
    QStringList special;
    // std::map keeps the days in ascending order, and periods keep the order of times. Example:
    // times (3,2), (1,3), (1,4) give "一3,4 三2". Each special name is kept once, and unknown days
    // such as 0 are dropped.
    for (const TReportTime& time : times) {
        if (time.weekday >= 1 && time.period >= 1)
            days[time.weekday] << QString::number(time.period);
        else if (!SpecialScheduleName(time.weekday).isEmpty() &&
                 !special.contains(SpecialScheduleName(time.weekday)))
            special << SpecialScheduleName(time.weekday);
    }
    QStringList parts;
    for (const auto& [day, periods] : days)
        parts << WeekdayName(day) + periods.join(QLatin1Char(','));
    // Ordinary days come before the special schedule names; an offering with no times gives empty
    // text.
    return (parts + special).join(QLatin1Char(' '));
}

QString TReportOffering::teachersText() const {
    QStringList names;
    for (const TReportTeacher& teacher : teachers)
        names << teacher.name;
    // Names are joined in list order with no de-duplication, so a teacher listed twice appears
    // twice.
    return names.join(QLatin1Char(','));
}

QString TReportOffering::roomsText() const {
    QStringList rooms;
    for (const TReportTime& time : times)
        if (!time.room.isEmpty() && !rooms.contains(time.room)) rooms << time.room;
    return rooms.join(QLatin1Char(','));
}

TReportData TReportData::Load(TQueryDataSet& query, const QString& department, int year, int semester) {
    TReportData data;
    data.department = department;
    data.year = year;
    data.semester = semester;
    // If no row matches, departmentName stays empty and the titles fall back to the code; if
    // several rows match, the last one wins.
    ForRows(query, DepartmentLookupSql(department), [&](TQueryDataSet& q) {
        data.departmentName = q.fieldByName(QStringLiteral("NAME")).asString();
    });
    ForRows(query, ReportOfferingsSql(department, year, semester), [&](TQueryDataSet& q) {
        TReportOffering o;
        // Serial and group arrive as text and are parsed; text that is not a number parses as 0.
        o.serial = q.fieldByName(QStringLiteral("RSUBJ_SERNO")).asString().toLongLong();
        o.group = q.fieldByName(QStringLiteral("SUBJECT_GROUP")).asString().toLongLong();
        o.subjectId = q.fieldByName(QStringLiteral("SUBJECT_ID")).asString();
        o.name = q.fieldByName(QStringLiteral("S_NAME")).asString();
        o.classCode = q.fieldByName(QStringLiteral("DEPYR_CODE")).asString();
        o.className = q.fieldByName(QStringLiteral("class_name")).asString();
        o.level = q.fieldByName(QStringLiteral("WORK_PLACE")).asString();
        o.must = q.fieldByName(QStringLiteral("MUST")).asString();
        o.credit = q.fieldByName(QStringLiteral("CREDIT")).asFloat();
        o.hours = q.fieldByName(QStringLiteral("HOUR")).asFloat();
        o.lab = q.fieldByName(QStringLiteral("LAB")).asInteger();
        o.status = q.fieldByName(QStringLiteral("status")).asInteger();
        data.offerings << o;
    });
    // Several offerings of the department may share a group: each gets the group's rows.
    QMultiHash<qint64, int> byGroup;
    QHash<qint64, int> bySerial;
    // The indexes are built only after every offering is read, so the stored positions stay valid.
    // A repeated serial keeps its last index, because QHash::insert replaces, while
    // QMultiHash::insert keeps every offering of a group.
    for (int i = 0; i < data.offerings.size(); ++i) {
        byGroup.insert(data.offerings[i].group, i);
        bySerial.insert(data.offerings[i].serial, i);
    }
    ForRows(query, ReportTeachersSql(department, year, semester), [&](TQueryDataSet& q) {
        // Teacher rows hold the group in field 0, the number in field 1 and the name in field 2. A
        // group that matches none of the department's offerings yields no index, so the row is
        // dropped.
        const TReportTeacher teacher{q.field(1).asString().toLongLong(), q.field(2).asString()};
        for (int i : byGroup.values(q.field(0).asString().toLongLong()))
            data.offerings[i].teachers << teacher;
    });
    ForRows(query, ReportTimesSql(department, year, semester), [&](TQueryDataSet& q) {
        // A special schedule's row names no real room ("其他").
        const int weekday = q.field(3).asInteger();
        // Time rows hold the group in field 0, the room in 2, the weekday in 3 and the period in
        // 4. The room is blanked when the weekday is below 1, so special schedules add nothing to
        // roomsText.
        const TReportTime time{weekday, q.field(4).asInteger(),
                               weekday < 1 ? QString() : q.field(2).asString().trimmed()};
        for (int i : byGroup.values(q.field(0).asString().toLongLong()))
            data.offerings[i].times << time;
    });
    ForRows(query, ReportPartnersSql(department, year, semester), [&](TQueryDataSet& q) {
        // Partner rows are matched by serial rather than group, so each row goes to one offering,
        // and serials outside the department are skipped. The text joins fields 1, 3 and 2, in
        // that order, with spaces between them.
        const auto found = bySerial.constFind(q.field(0).asString().toLongLong());
        if (found == bySerial.constEnd()) return;
        data.offerings[*found].partners << q.field(1).asString() + QLatin1Char(' ') + q.field(3).asString() +
                                               QLatin1Char(' ') + q.field(2).asString();
    });
    return data;
}

} // namespace dudodu
