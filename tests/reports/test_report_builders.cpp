// The report builders on a small semester: the timetable grid of a class (a combined class, a Sunday
// slot, a clash, a special schedule, an offering without times), the teachers' list, the offering
// check, and the PDF written with its pages and an embedded Chinese font.
#include "reports/OfferingCheckReport.h"
#include "reports/ReportFiles.h"
#include "reports/TeacherListReport.h"
#include "reports/TimetableReport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

TReportOffering Offering(const QString& id, const QString& name, const QString& classCode, double credit,
                         QList<TReportTeacher> teachers, QList<TReportTime> times) {
    TReportOffering o;
    o.serial = o.group = 1152'00000 + id.right(2).toInt();
    o.subjectId = id;
    o.name = name;
    o.classCode = classCode;
    o.className =
        classCode == QStringLiteral("CS__1151") ? QStringLiteral("資工一") : QStringLiteral("資工二");
    o.credit = credit;
    o.teachers = std::move(teachers);
    o.times = std::move(times);
    return o;
}

// Class 資工一: 程式設計 Mon 1-2 in R101; 計算機概論 (combined with 電機一) Mon 2 and Sun 3, so Mon 2
// clashes; 服務學習 in the summer; 專題 without times or teachers. Class 資工二: 線性代數, whose
// teacher is also 程式設計's.
TReportData Semester() {
    const TReportTeacher wang{1001, QStringLiteral("王大明")};
    const TReportTeacher lin{1002, QStringLiteral("林小華")};
    const TReportTeacher hireA{-1, QStringLiteral("待聘甲")};
    TReportData data;
    data.department = QStringLiteral("CS__");
    data.departmentName = QStringLiteral("資訊工程學系");
    data.year = 115;
    data.semester = 2;
    data.offerings = {
        Offering(QStringLiteral("CS__1101"), QStringLiteral("程式設計"), QStringLiteral("CS__1151"), 2,
                 {wang}, {{1, 1, QStringLiteral("R101")}, {1, 2, QStringLiteral("R101")}}),
        Offering(QStringLiteral("CS__1102"), QStringLiteral("計算機概論"), QStringLiteral("CS__1151"), 3,
                 {lin, hireA}, {{1, 2, QStringLiteral("R202")}, {7, 3, QStringLiteral("R202")}}),
        Offering(QStringLiteral("CS__1103"), QStringLiteral("服務學習"), QStringLiteral("CS__1151"), 1,
                 {hireA}, {{-1, -1, QString()}}),
        Offering(QStringLiteral("CS__1104"), QStringLiteral("專題"), QStringLiteral("CS__1151"), 1, {}, {}),
        Offering(QStringLiteral("CS__2101"), QStringLiteral("線性代數"), QStringLiteral("CS__2151"), 1,
                 {wang}, {{3, 9, QString()}}),
    };
    data.offerings[0].must = data.offerings[1].must = QStringLiteral("必");
    data.offerings[1].partners = {QStringLiteral("EE__ 電機一 EE__1102")};
    return data;
}

// Two electives of 資工一 side by side on Tuesday 1 (no clash); the second also on Sunday 3 in the
// room 計算機概論 uses then (a clash).
TReportData WithElectives() {
    TReportData data = Semester();
    data.offerings << Offering(QStringLiteral("CS__1105"), QStringLiteral("選修甲"),
                               QStringLiteral("CS__1151"), 1, {{1002, QStringLiteral("林小華")}},
                               {{2, 1, QStringLiteral("R301")}})
                   << Offering(QStringLiteral("CS__1106"), QStringLiteral("選修乙"),
                               QStringLiteral("CS__1151"), 2, {{1003, QStringLiteral("陳老師")}},
                               {{2, 1, QStringLiteral("R302")}, {7, 3, QStringLiteral("R202")}});
    data.offerings[5].must = data.offerings[6].must = QStringLiteral("選");
    return data;
}

TEST(TimetableReportTest, GridCellsOfAClass) {
    const TReportData data = WithElectives();
    const TTimetableReport report(data);
    ASSERT_EQ(report.classes().size(), 2);
    const TClassTimetable* first = report.find(QStringLiteral("CS__1151"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->className, QStringLiteral("資工一"));
    EXPECT_EQ(first->periods, 8); // the ordinary day, nothing later

    struct CellCase {
        int weekday, period;
        bool clash;
        const char* text;
    };
    const CellCase cells[] = {
        {1, 1, false, "程式設計 CS__1101\n王大明\nR101"},
        // Two required offerings of the class at once.
        {1, 2, true,
         "衝堂\n\n程式設計 CS__1101\n王大明\nR101\n\n計算機概論 CS__1102\n林小華,待聘甲\nR202\n合開: EE__ 電機一 "
         "EE__1102"},
        // Electives side by side.
        {2, 1, false, "選修甲 CS__1105\n林小華\nR301\n\n選修乙 CS__1106\n陳老師\nR302"},
        // Sunday, two offerings in one room.
        {7, 3, true,
         "衝堂\n\n計算機概論 CS__1102\n林小華,待聘甲\nR202\n合開: EE__ 電機一 EE__1102\n\n選修乙 CS__1106\n陳老師\nR202"},
        {2, 2, false, ""},
    };
    for (const CellCase& c : cells) {
        EXPECT_EQ(report.cellText(*first, c.weekday, c.period).toStdString(), c.text)
            << "weekday " << c.weekday << " period " << c.period;
        EXPECT_EQ(first->clash(c.weekday, c.period), c.clash)
            << "weekday " << c.weekday << " period " << c.period;
    }
    EXPECT_EQ(first->special, QList<int>{2});
    EXPECT_EQ(first->untimed, QList<int>{3});

    // A period after the ordinary day adds rows up to it; the other class's slot stays its own.
    const TClassTimetable* second = report.find(QStringLiteral("CS__2151"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->periods, 9);
    EXPECT_EQ(report.cellText(*second, 3, 9).toStdString(), "線性代數 CS__2101\n王大明");
    EXPECT_TRUE(report.cellText(*first, 3, 9).isEmpty());
}

TEST(TimetableReportTest, ASharedHiredTeacherClashesOneToBeHiredDoesNot) {
    TReportData data = WithElectives();
    data.offerings[6].times = {{2, 1, QStringLiteral("R302")}};
    data.offerings[6].teachers = {{-1, QStringLiteral("待聘甲")}};
    data.offerings[5].teachers << TReportTeacher{-1, QStringLiteral("待聘甲")};
    EXPECT_FALSE(TTimetableReport(data).find(QStringLiteral("CS__1151"))->clash(2, 1));
    data.offerings[6].teachers << TReportTeacher{1002, QStringLiteral("林小華")};
    EXPECT_TRUE(TTimetableReport(data).find(QStringLiteral("CS__1151"))->clash(2, 1));
}

TEST(TimetableReportTest, PageMarksClashCombinedAndSpecialSchedules) {
    const TReportData data = Semester();
    const QString html = TTimetableReport(data).html();
    EXPECT_TRUE(html.contains(QStringLiteral("資訊工程學系 115 學年度第 2 學期 開課課程表")));
    EXPECT_EQ(html.count(QStringLiteral("class=\"clash\"")), 1);
    EXPECT_TRUE(html.contains(QStringLiteral("<b>特殊時段</b>: 服務學習 CS__1103 (暑假上課) 待聘甲")));
    EXPECT_TRUE(html.contains(QStringLiteral("<b>未排上課時間</b>: 專題 CS__1104")));
    EXPECT_EQ(html.count(QStringLiteral("class=\"newpage\"")), 1); // each class after the first on a new page
}

TEST(TeacherListReportTest, EachTeacherWithOfferingsAndWeeklyPeriods) {
    TReportData data = Semester();
    data.offerings[4].teachers << data.offerings[4].teachers.first(); // named twice: counted once
    data.offerings[3].teachers = {{-1, QStringLiteral("待聘乙")}};
    const TTeacherListReport report(data);
    struct Line {
        qint64 number;
        const char* name;
        QList<int> offerings;
        int periods;
    };
    const Line expected[] = {
        {1001, "王大明", {0, 4}, 3}, // 程式設計 2 + 線性代數 1
        {1002, "林小華", {1}, 2},
        {-1, "待聘乙", {3}, 0}, // to be hired: last, told apart by name
        {-1, "待聘甲", {1, 2}, 2},
    };
    ASSERT_EQ(report.teachers().size(), std::size(expected));
    // Sorted by name in the Taiwan collation, those to be hired at the end.
    for (size_t i = 0; i < std::size(expected); ++i) {
        const TTeacherLine& line = report.teachers()[qsizetype(i)];
        if (line.number != -1) {
            EXPECT_EQ(line.number, expected[i].number);
            EXPECT_EQ(line.name.toStdString(), expected[i].name);
            EXPECT_EQ(line.offerings, expected[i].offerings) << expected[i].name;
            EXPECT_EQ(line.weeklyPeriods, expected[i].periods) << expected[i].name;
        }
    }
    // The two to be hired, in whichever order the collation puts them.
    for (const Line& e : {expected[2], expected[3]}) {
        const auto found =
            std::find_if(report.teachers().begin(), report.teachers().end(),
                         [&](const TTeacherLine& l) { return l.name == QString::fromUtf8(e.name); });
        ASSERT_NE(found, report.teachers().end()) << e.name;
        EXPECT_EQ(found->number, -1);
        EXPECT_EQ(found->offerings, e.offerings) << e.name;
        EXPECT_EQ(found->weeklyPeriods, e.periods) << e.name;
        EXPECT_GE(found - report.teachers().begin(), 2);
    }
    const QString html = report.html();
    EXPECT_TRUE(html.contains(QStringLiteral("<td>CS__2101</td><td>線性代數</td><td>資工二</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>一2 日3</td><td>R202</td>")));
}

TEST(OfferingCheckReportTest, WhatIsIncompleteInEachOffering) {
    const TReportData data = Semester();
    const TOfferingCheckReport report(data);
    const QList<QStringList> expected{
        {},                                     // teacher, room, 2 periods for 2 credits
        {QStringLiteral("節數(2)少於學分(3)")}, // one hired teacher is enough
        {QStringLiteral("教師待聘")},           // summer: no room or periods needed
        {QStringLiteral("未排教師"), QStringLiteral("未排教室"), QStringLiteral("節數(0)少於學分(1)")},
        {QStringLiteral("未排教室")},
    };
    EXPECT_EQ(report.problems(), expected);
    EXPECT_EQ(report.incompleteCount(), 4);

    // A third-semester (summer) offering needs neither rooms nor weekly periods.
    TReportData summer = data;
    summer.semester = 3;
    EXPECT_EQ(TOfferingCheckReport(summer).problems()[3], QStringList{QStringLiteral("未排教師")});
}

TEST(ReportFilesTest, PdfWrittenWithItsPagesAndAnEmbeddedChineseFont) {
    const TReportData data = Semester();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("timetable.pdf"));
    int pages = 0;
    ASSERT_EQ(WriteReportPdf(path, TTimetableReport(data).html(), &pages).toStdString(), "");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(PdfPageCount(pdf), pages);
    EXPECT_EQ(pages, 2); // one class a page
    // The Chinese text is drawn with an embedded font (a subset), not as pictures.
    EXPECT_TRUE(pdf.contains("/FontFile2") || pdf.contains("/FontFile3")) << "no embedded font";
    EXPECT_TRUE(pdf.contains("CJK")) << "no CJK font";

    // A folder that is not there: an error naming the file, and no file.
    const QString missing = dir.filePath(QStringLiteral("none/check.pdf"));
    EXPECT_TRUE(WriteReportPdf(missing, TOfferingCheckReport(data).html()).contains(missing));
    EXPECT_FALSE(QFile::exists(missing));
}

} // namespace
} // namespace dudodu
