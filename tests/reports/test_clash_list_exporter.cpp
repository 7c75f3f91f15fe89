// The clash list's file: its exact bytes (Big5, tabs after every value, CR after every record, the
// joins of a multi-offering value as three blanks, one CR LF at the end), and a text Big5 cannot hold
// refused with nothing written.
#include "reports/ClashListExporter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dudodu {
namespace {

const QStringList kTitles{QStringLiteral("科目代碼"), QStringLiteral("教室")};
const QList<QStringList> kRows{{QStringLiteral("A1<BR>B2"), QStringLiteral("綜101<BR>綜101")},
                               {QStringLiteral("C3"), QStringLiteral("x")}};

TEST(ClashListExporter, WritesBig5RecordsEndedByCarriageReturnsAndOneCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("abx.xls"));
    ASSERT_EQ(TClashListExporter::Write(path, kTitles, kRows), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // "科目代碼\t教室\t\rA1   B2\t綜101   綜101\t\rC3\tx\t\r\r\n" in Big5.
    EXPECT_EQ(
        file.readAll().toHex(),
        QByteArray("aceca5d8a54ebd5809b1d0abc7090d4131202020423209baee313031202020baee313031090d43330978"
                   "090d0d0a"));
}

TEST(ClashListExporter, TextOutsideBig5IsRefusedAndNothingWritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("abx.xls"));
    const QList<QStringList> rows{{QStringLiteral("A1"), QStringLiteral("😀")}, {QStringLiteral("B2"), {}}};
    EXPECT_FALSE(TClashListExporter::Write(path, kTitles, rows).isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace dudodu
