// The grid's HTML export: the file byte for byte for a small grid (cell HTML kept as it is, Chinese
// text as UTF-8), and a failed write that leaves nothing behind.
#include "reports/HtmlGridExporter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST(HtmlGridExporterTest, SmallGridByteForByte) {
    const QList<QStringList> rows{
        {QStringLiteral("科目代碼"), QStringLiteral("科目名稱"), QStringLiteral("教師")},
        {QStringLiteral("CS__1001"), QStringLiteral("<b>程式設計</b><BR>A&amp;B"), QString()},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("CS___115_2.htm"));
    ASSERT_EQ(THtmlGridExporter::Write(path, rows).toStdString(), "");
    const QByteArray expected =
        "<html>\n"
        "<head><meta charset=\"utf-8\"></head>\n"
        "<body>\n"
        "<table border=\"1\">\n"
        "<tr><td>\xe7\xa7\x91\xe7\x9b\xae\xe4\xbb\xa3\xe7\xa2\xbc</td>"
        "<td>\xe7\xa7\x91\xe7\x9b\xae\xe5\x90\x8d\xe7\xa8\xb1</td>"
        "<td>\xe6\x95\x99\xe5\xb8\xab</td></tr>\n"
        "<tr><td>CS__1001</td><td><b>\xe7\xa8\x8b\xe5\xbc\x8f\xe8\xa8\xad\xe8\xa8\x88</b>"
        "<BR>A&amp;B</td><td></td></tr>\n"
        "</table>\n"
        "</body>\n"
        "</html>\n";
    EXPECT_EQ(ReadAll(path).toStdString(), expected.toStdString());
}

TEST(HtmlGridExporterTest, UnwritableFolderGivesAnErrorAndNoFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/grid.htm"));
    const QString error = THtmlGridExporter::Write(path, {{QStringLiteral("a")}});
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace dudodu
