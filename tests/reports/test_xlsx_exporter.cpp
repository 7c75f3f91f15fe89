// The spreadsheet exporter: what a written workbook holds when read back (sheet name, frozen header,
// numbers as numbers and texts as texts, NULL as an empty cell, fitted widths), and that a failing
// write leaves no file behind and an existing file untouched.
#include "XlsxReader.h"
#include "reports/XlsxExporter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

using test::ReadXlsx;
using test::TReadCell;

TSheetData Sample() {
    TSheetData sheet;
    sheet.name = QStringLiteral("科目查核");
    sheet.titles = {QStringLiteral("科目代碼"), QStringLiteral("科目名稱"), QStringLiteral("限修人數"),
                    QStringLiteral("學分數")};
    sheet.rows = {
        {QStringLiteral("0012"), QStringLiteral("O'Neil 的「資料庫」"), qint64(60), QStringLiteral("3/3:0")},
        {QStringLiteral("CS__1004A"), QVariant(), 2.5, QString()},
    };
    return sheet;
}

TEST(XlsxExporterTest, WorkbookReadsBackWithHeaderTypesAndWidths) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("check.xlsx"));
    ASSERT_EQ(TXlsxExporter::Write(path, Sample()).toStdString(), "");

    const auto sheet = ReadXlsx(path);
    ASSERT_TRUE(sheet.problem.isEmpty()) << sheet.problem.toStdString();
    EXPECT_EQ(sheet.sheetName, QStringLiteral("科目查核"));
    EXPECT_TRUE(sheet.headerFrozen);
    ASSERT_EQ(sheet.rows.size(), 3);
    const auto text = [](const char* value) { return TReadCell{TReadCell::Text, QString::fromUtf8(value)}; };
    const auto number = [](const char* value) {
        return TReadCell{TReadCell::Number, QString::fromUtf8(value)};
    };
    EXPECT_EQ(sheet.rows[0],
              (QList<TReadCell>{text("科目代碼"), text("科目名稱"), text("限修人數"), text("學分數")}));
    // A code of digits stays text (its leading zeros with it); counts are numbers.
    EXPECT_EQ(sheet.rows[1],
              (QList<TReadCell>{text("0012"), text("O'Neil 的「資料庫」"), number("60"), text("3/3:0")}));
    EXPECT_EQ(sheet.rows[2], (QList<TReadCell>{text("CS__1004A"), {}, number("2.5")}));
    // The name column is fitted to its wide characters, wider than the code column.
    EXPECT_GT(sheet.columnWidths.value(1), sheet.columnWidths.value(0));
    EXPECT_GE(sheet.columnWidths.value(1), 19.0);
}

TEST(XlsxExporterTest, EmptyResultGivesHeaderOnly) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.xlsx"));
    TSheetData sheet = Sample();
    sheet.rows.clear();
    ASSERT_EQ(TXlsxExporter::Write(path, sheet).toStdString(), "");
    const auto read = ReadXlsx(path);
    ASSERT_EQ(read.rows.size(), 1);
    EXPECT_EQ(read.rows[0].size(), 4);
}

TEST(XlsxExporterTest, FailedWriteLeavesNoFile) {
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath(QStringLiteral("no/such/folder/out.xlsx"));
    const QString error = TXlsxExporter::Write(missingFolder, Sample());
    EXPECT_TRUE(error.startsWith(QStringLiteral("無法寫入檔案"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(missingFolder));

    // A folder where the file should go: refused, the folder and the files beside it untouched.
    const QString folder = dir.filePath(QStringLiteral("taken.xlsx"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.xlsx")));
    EXPECT_FALSE(TXlsxExporter::Write(folder, Sample()).isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

TEST(XlsxExporterTest, ReplacesAnExistingFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("again.xlsx"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x')); // longer than the workbook: no old tail may remain
    }
    ASSERT_EQ(TXlsxExporter::Write(path, Sample()).toStdString(), "");
    EXPECT_EQ(ReadXlsx(path).rows.size(), 3);
    EXPECT_LT(QFileInfo(path).size(), 100000);
    // No scratch file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("again.xlsx")});
}

TEST(XlsxExporterTest, SheetNamesLoseWhatExcelRefuses) {
    const std::pair<const char*, const char*> cases[] = {
        {"SUI課程", "SUI課程"},
        {"a/b:c*d?e[f]g\\h", "a b c d e f g h"},
        {"", "Sheet1"},
        {"'quoted'", "quoted"},
        {"0123456789012345678901234567890123456789", "0123456789012345678901234567890"},
    };
    for (const auto& [caption, expected] : cases)
        EXPECT_EQ(TXlsxExporter::SheetName(QString::fromUtf8(caption)), QString::fromUtf8(expected))
            << caption;
}

} // namespace
} // namespace dudodu
