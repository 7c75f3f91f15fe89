// The web report site's addresses (the department's digits-only key, year and semester as typed)
// and the name suggested for the grid's HTML export.
#include "reports/WebReports.h"

#include <gtest/gtest.h>

namespace dudodu {
namespace {

TEST(WebReportsTest, DepartmentKeyIsTheFirstFourCharacterCodesInDecimal) {
    EXPECT_EQ(DepartmentKey(QStringLiteral("IM__")), QStringLiteral("73779595"));
    EXPECT_EQ(DepartmentKey(QStringLiteral("CS__X")), QStringLiteral("67839595")); // a fifth is ignored
    EXPECT_EQ(DepartmentKey(QStringLiteral("A")), QStringLiteral("65"));
}

struct UrlCase {
    const char* site;
    TWebReport report;
    const char* department;
    const char* year;
    const char* semester;
    const char* url;
};

TEST(WebReportsTest, AddressesAsTheSiteExpectsThem) {
    const UrlCase cases[] = {
        {"https://course.example.edu", TWebReport::Schedule, "IM__", "98", "1",
         "https://course.example.edu/AA/class/semesubject/semeprint.aspx?id=73779595&year=98&seme=1"},
        {"https://course.example.edu/", TWebReport::Teachers, "IM__", "98", "1",
         "https://course.example.edu/AA/class/semesubject/teacher_ax.aspx?id=73779595&year=98&seme=1"},
        {"http://10.0.0.5:8080", TWebReport::PdfCheck, "IM__", "98", "1",
         "http://10.0.0.5:8080/AA/class/semesubject/login.aspx"},
        // The year and semester go in as typed.
        {"https://course.example.edu", TWebReport::Schedule, "CS__", "115", "2",
         "https://course.example.edu/AA/class/semesubject/semeprint.aspx?id=67839595&year=115&seme=2"},
    };
    for (const UrlCase& c : cases)
        EXPECT_EQ(WebReportUrl(QString::fromUtf8(c.site), c.report, QString::fromUtf8(c.department),
                               QString::fromUtf8(c.year), QString::fromUtf8(c.semester))
                      .toString(QUrl::FullyEncoded)
                      .toStdString(),
                  c.url);
}

TEST(WebReportsTest, SuggestedExportName) {
    EXPECT_EQ(GridExportName(QStringLiteral("IM__"), QStringLiteral("98"), QStringLiteral("1")),
              QStringLiteral("IM___98_1.htm"));
}

} // namespace
} // namespace dudodu
