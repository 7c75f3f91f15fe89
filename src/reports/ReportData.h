// What the timetable reports show, read once through the gateway: a department's offerings of one
// semester (cancelled ones left out) with their teachers, class times and the offerings taught
// together with them. The report builders work on this alone, so a test can hand them a small one.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace dudodu {

class TQueryDataSet;

struct TReportTime {
    int weekday = 0; // 1 Monday … 7 Sunday; -1 … -4 special schedules
    int period = 0;  // 1 … 16; -1 with a special schedule
    QString room;    // empty when the slot has no room of the room master
};

struct TReportTeacher {
    qint64 number = -1; // -1: to be hired
    QString name;
};

struct TReportOffering {
    qint64 serial = 0;
    qint64 group = 0;
    QString subjectId;
    QString name;
    QString classCode; // DEPYR_CODE
    QString className;
    QString level; // WORK_PLACE
    QString must;
    double credit = 0;
    double hours = 0;
    int lab = 0;
    int status = 2;
    QList<TReportTeacher> teachers;
    QList<TReportTime> times;
    QStringList partners; // the other offerings of the group: "department class subject"

    // Weekly periods: the ordinary slots (special schedules have none).
    int weeklyPeriods() const;
    // The class times as one text, such as "一3,4 三2" or "暑假上課".
    QString timesText() const;
    QString teachersText() const;
    QString roomsText() const;
};

struct TReportData {
    QString department; // code, such as "CS__"
    QString departmentName;
    int year = 0;
    int semester = 0;
    QList<TReportOffering> offerings; // ordered by class, then subject code

    // Reads a department's semester on query (closed afterwards). Raises the gateway's error.
    static TReportData Load(TQueryDataSet& query, const QString& department, int year, int semester);
};

// The day's name in a timetable heading: 一 … 日.
QString WeekdayName(int weekday);
// The name of a special schedule (weekday -1 … -4), empty for an ordinary day.
QString SpecialScheduleName(int weekday);

} // namespace dudodu
