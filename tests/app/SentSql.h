// Pins the exact SQL a window sends: the expected batches are kept in DUDODU_SENT_SQL_DIR/<case>.sql
// (each test program names its own folder); a blank or a line changed by accident fails the test.
// After an intended change, DUDODU_UPDATE_SENT_SQL=1 rewrites the files from what the windows send;
// review their diff like code.
#pragma once

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace dudodu::test {

inline const QString kBatchMark = QStringLiteral("-- batch --\n");

inline QString GoldenPath(const QString& name) {
    return QStringLiteral(DUDODU_SENT_SQL_DIR "/") + name + QStringLiteral(".sql");
}

inline QString Render(const QStringList& batches) {
    QString text;
    for (const QString& batch : batches)
        text += kBatchMark + batch + QLatin1Char('\n');
    return text;
}

inline QStringList Parse(const QString& text) {
    QStringList batches = text.split(QLatin1Char('\n') + kBatchMark);
    if (!batches.isEmpty() && batches.first().startsWith(kBatchMark))
        batches.first().remove(0, kBatchMark.size());
    if (!batches.isEmpty() && batches.last().endsWith(QLatin1Char('\n'))) batches.last().chop(1);
    if (text.isEmpty()) batches.clear();
    return batches;
}

// Compares what was sent with the pinned file, batch by batch.
inline void ExpectSent(const QStringList& sent, const QString& name) {
    QFile file(GoldenPath(name));
    if (qEnvironmentVariableIsSet("DUDODU_UPDATE_SENT_SQL")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
        file.write(Render(sent).toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no pinned SQL " << GoldenPath(name).toStdString();
    const QStringList expected = Parse(QString::fromUtf8(file.readAll()));
    for (qsizetype i = 0; i < std::min(sent.size(), expected.size()); ++i)
        EXPECT_EQ(sent.at(i).toStdString(), expected.at(i).toStdString())
            << name.toStdString() << " batch " << i;
    EXPECT_EQ(sent.size(), expected.size()) << name.toStdString();
}

} // namespace dudodu::test
