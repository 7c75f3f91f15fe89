// The frame codec on its own: every message survives a round trip, frames arrive in pieces, and
// every kind of bad frame is refused with a reason instead of being guessed at.
#include "db/Protocol.h"
#include "server/LoginThrottle.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamWriter>
#include <QCborValue>
#include <QtEndian>
#include <gtest/gtest.h>
#include <zlib.h>

namespace dudodu::protocol {
namespace {

// The size limit given to every decode here, 1 MiB; the oversized and compressed-bomb cases below
// are measured against it.
constexpr qsizetype kMax = 1024 * 1024;

// Builds a reply whose first result set covers all four column kinds and whose second set is
// empty, so one value exercises NULLs, negative integers, non-ASCII text and an empty table at
// once.
TBatchReply sampleReply(int rows) {
    TBatchReply reply;
    reply.rowsAffected = 7;
    TResultTable table;
    table.fieldNames = {QStringLiteral("id"), QStringLiteral("名稱"), QStringLiteral("credit"),
                        QStringLiteral("when")};
    table.fieldTypes = {TFieldType::Integer, TFieldType::String, TFieldType::Float, TFieldType::DateTime};
    // Ids run from -3 upwards, so row 1 holds -2, and every row whose index is a multiple of 5
    // (row 0 among them) has a NULL name; the round-trip test checks exactly these two rows.
    for (int i = 0; i < rows; ++i)
        table.rows << QVariantList{QVariant(qint64(i) - 3),
                                   i % 5 ? QVariant(QStringLiteral("課程 %1").arg(i)) : QVariant(),
                                   QVariant(i * 0.5), QVariant(QStringLiteral("2025-09-15 00:00:00.000"))};
    // A set with one field of Unknown kind and no rows, so an empty row list and the Unknown kind
    // must also survive encoding.
    reply.results << table << TResultTable{{QStringLiteral("empty")}, {TFieldType::Unknown}, {}};
    return reply;
}

// Every whole-frame decode in these tests uses the same 1 MiB limit.
Decoded decodeAll(const QByteArray& frame) {
    return decodeFrame(frame, kMax);
}

// Covers every message type once, plus a reply of 5000 rows large enough to take the compressed
// path.
TEST(ProtocolTest, EveryMessageSurvivesARoundTrip) {
    const QList<Message> messages = {LoginRequest{QStringLiteral("office"), QStringLiteral("p@ss 密碼"),
                                                  QStringLiteral("dudodu"), QStringLiteral("4.197")},
                                     LoginVerdict{false, QStringLiteral("refused")},
                                     ExecuteRequest{QStringLiteral("select 1\nselect '2'"), false},
                                     sampleReply(3),
                                     sampleReply(5000), // compressed
                                     TBatchReply{{}, QStringLiteral("伺服器錯誤"), 0},
                                     Closing{QStringLiteral("idle timeout")},
                                     LoginQueued{}};
    for (const Message& message : messages) {
        SCOPED_TRACE(messageName(message).toStdString());
        const QByteArray frame = encodeFrame(message);
        const Decoded d = decodeAll(frame);
        // A frame decoded alone must be taken whole: consumed equals its size and the variant
        // alternative is the one encoded.
        ASSERT_EQ(d.status, Decoded::Status::Frame) << d.error.toStdString();
        EXPECT_EQ(d.consumed, frame.size());
        ASSERT_EQ(d.message.index(), message.index());
        // Re-encoding the decoded message gives the same bytes: nothing was lost or changed.
        EXPECT_EQ(encodeFrame(d.message), frame);
    }
    // Byte 5 is the flags byte after the 4-byte length and the version byte; bit 1 is the
    // compression flag, the same bit the hand-made frames below set with flags 1.
    EXPECT_EQ(quint8(encodeFrame(sampleReply(5000))[5]) & 1, 1) << "large payloads are compressed";
    const auto reply = std::get<TBatchReply>(decodeAll(encodeFrame(sampleReply(3))).message);
    ASSERT_EQ(reply.results.size(), 2);
    ASSERT_EQ(reply.results[0].rows.size(), 3);
    // Row 0 of sampleReply has index 0, a multiple of 5, so its name cell was written as NULL and
    // must come back invalid rather than as an empty string.
    EXPECT_FALSE(reply.results[0].rows[0][1].isValid()); // NULL stays NULL
    EXPECT_EQ(reply.results[0].rows[1][0], QVariant(qint64(-2)));
    EXPECT_EQ(reply.results[0].rows[1][1], QVariant(QStringLiteral("課程 1")));
}

// The payload is exactly the CBOR map a generic encoder writes from the documented keys, so both
// ends stay compatible with peers that build their messages as QCbor trees.
TEST(ProtocolTest, PayloadIsThePlainCborMap) {
    // Rebuilds the expected payload with QCbor from the key letters, writing NULL cells as CBOR
    // null, so the encoder's bytes can be compared byte for byte.
    const TBatchReply reply = sampleReply(3);
    QCborArray sets;
    for (const TResultTable& table : reply.results) {
        QCborArray kinds, rows;
        for (TFieldType type : table.fieldTypes)
            kinds.append(int(type));
        for (const QVariantList& row : table.rows) {
            QCborArray cells;
            for (const QVariant& cell : row)
                cells.append(cell.isValid() ? QCborValue::fromVariant(cell) : QCborValue(QCborValue::Null));
            rows.append(cells);
        }
        sets.append(QCborMap{{QStringLiteral("f"), QCborArray::fromStringList(table.fieldNames)},
                             {QStringLiteral("k"), kinds},
                             {QStringLiteral("d"), rows}});
    }
    // Type 4 is a batch reply and type 3 an execute request, the same numbers the bad-frame cases
    // use.
    const QCborMap expectedReply{{QStringLiteral("t"), 4},
                                 {QStringLiteral("e"), reply.error},
                                 {QStringLiteral("r"), reply.rowsAffected},
                                 {QStringLiteral("s"), sets}};
    const QCborMap expectedExecute{{QStringLiteral("t"), 3},
                                   {QStringLiteral("b"), QStringLiteral("select 1")},
                                   {QStringLiteral("w"), true}};
    // sliced(6) drops the 4-byte length, the version and the flags; a 3-row reply is small enough
    // to stay uncompressed, so the rest is the bare CBOR map.
    EXPECT_EQ(encodeFrame(reply).sliced(6), QCborValue(expectedReply).toCbor());
    EXPECT_EQ(encodeFrame(ExecuteRequest{QStringLiteral("select 1"), true}).sliced(6),
              QCborValue(expectedExecute).toCbor());
}

TEST(ProtocolTest, FramesArriveInPiecesAndBackToBack) {
    const QByteArray first = encodeFrame(ExecuteRequest{QStringLiteral("select 1"), true});
    const QByteArray second = encodeFrame(sampleReply(2000));
    const QByteArray stream = first + second;
    // Every prefix shorter than the first frame, including the empty one, must ask for more bytes
    // instead of failing or decoding.
    for (qsizetype cut = 0; cut < first.size(); ++cut)
        EXPECT_EQ(decodeFrame(QByteArrayView(stream).first(cut), kMax).status, Decoded::Status::Incomplete)
            << cut;
    const Decoded a = decodeFrame(stream, kMax);
    ASSERT_EQ(a.status, Decoded::Status::Frame);
    EXPECT_EQ(a.consumed, first.size());
    // Once the first frame is consumed, the second frame with its last byte missing is still
    // incomplete; with that byte present it decodes.
    EXPECT_EQ(decodeFrame(QByteArrayView(stream).sliced(a.consumed, second.size() - 1), kMax).status,
              Decoded::Status::Incomplete);
    EXPECT_EQ(decodeFrame(QByteArrayView(stream).sliced(a.consumed), kMax).status, Decoded::Status::Frame);
}

// Builders for hand-made frames.
QByteArray frame(quint8 version, quint8 flags, const QByteArray& payload) {
    // The length field counts the payload plus the version and flags bytes: a 3-byte payload gives
    // a length of 5.
    QByteArray f(4, '\0');
    qToBigEndian(quint32(payload.size() + 2), f.data());
    return f + char(version) + char(flags) + payload;
}
QByteArray cbor(const QCborMap& map) {
    return QCborValue(map).toCbor();
}
// A compressed payload starts with the big-endian size it claims to inflate to, followed by zlib
// data; the claim can be set to lie.
QByteArray compressed(quint32 claimedSize, const QByteArray& data) {
    QByteArray head(4, '\0');
    qToBigEndian(claimedSize, head.data());
    return head + data;
}
QByteArray zlib(const QByteArray& data) {
    // compressBound gives the worst-case output size; the buffer is cut to the size compress2
    // reports, at level 1.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
              uLong(data.size()), 1);
    out.resize(qsizetype(size));
    return out;
}

// What another encoder may legally write: keys in another order, strings in chunks, containers of
// unstated length, integers at the ends of their range.
TEST(ProtocolTest, OtherEncodingsOfAResultAreRead) {
    // Written with a stream writer so that layouts QCborValue never produces can be made:
    // indefinite lengths, a chosen key order and chunked text.
    QByteArray payload;
    {
        QCborStreamWriter w(&payload);
        // The type key "t" is written near the end, so the decoder must not rely on it coming
        // first.
        w.startMap(); // unstated length
        w.append(QLatin1StringView("s"));
        w.startArray(1);
        w.startMap(3);
        w.append(QLatin1StringView("d")); // rows before the fields they must match
        w.startArray();
        w.startArray();
        // The smallest qint64 is at the very end of CBOR's negative-integer range; it must come
        // back unchanged.
        w.append(std::numeric_limits<qint64>::min());
        w.append(QLatin1StringView("placeholder"));
        w.endArray();
        w.endArray();
        w.append(QLatin1StringView("k"));
        w.startArray(2);
        w.append(1);
        w.append(3);
        w.endArray();
        w.append(QLatin1StringView("f"));
        w.startArray(2);
        w.append(QLatin1StringView("n"));
        w.append(QLatin1StringView("s"));
        w.endArray();
        w.endMap();
        w.endArray();
        w.append(QLatin1StringView("r"));
        // rowsAffected is written as an unsigned 64-bit value, while the row-set ids above are
        // signed.
        w.append(quint64(9));
        w.append(QLatin1StringView("t"));
        w.append(4);
        w.append(QLatin1StringView("e"));
        w.append(QLatin1StringView(""));
        w.endMap();
    }
    // A text string in two chunks ("ab" + "c") in place of the placeholder.
    const QByteArray placeholder = QCborValue(QStringLiteral("placeholder")).toCbor();
    // The placeholder's own encoding is found and replaced in place by a chunked text, which the
    // decoder must join into "abc".
    payload.replace(payload.indexOf(placeholder), placeholder.size(),
                    QByteArray("\x7f\x62"
                               "ab"
                               "\x61"
                               "c"
                               "\xff",
                               7));

    // Version 1, no flags: the same header that encodeFrame writes for an uncompressed payload.
    const Decoded d = decodeAll(frame(1, 0, payload));
    ASSERT_EQ(d.status, Decoded::Status::Frame) << d.error.toStdString();
    const auto reply = std::get<TBatchReply>(d.message);
    EXPECT_EQ(reply.rowsAffected, 9);
    ASSERT_EQ(reply.results.size(), 1);
    EXPECT_EQ(reply.results[0].fieldNames, QStringList({QStringLiteral("n"), QStringLiteral("s")}));
    ASSERT_EQ(reply.results[0].rows.size(), 1);
    EXPECT_EQ(reply.results[0].rows[0][0], QVariant(std::numeric_limits<qint64>::min()));
    EXPECT_EQ(reply.results[0].rows[0][1], QVariant(QStringLiteral("abc")));
}

// Shared with the server's bad-input test: each frame is refused, and why.
TEST(ProtocolTest, BadFramesAreRefusedWithAReason) {
    // A valid login payload, reused where only the header or the compression is made bad, so each
    // case is refused for its one fault.
    const QByteArray login = cbor({{QStringLiteral("t"), 1},
                                   {QStringLiteral("a"), QStringLiteral("x")},
                                   {QStringLiteral("p"), QStringLiteral("y")},
                                   {QStringLiteral("n"), QStringLiteral("z")},
                                   {QStringLiteral("v"), QStringLiteral("1")}});
    // 0xFFFFFFF0 is far above the 1 MiB limit; the four length bytes alone must be enough to
    // refuse it, before any payload arrives.
    QByteArray huge(4, '\0');
    qToBigEndian(quint32(0xFFFFFFF0u), huge.data());
    // A length of 1 cannot hold even the version and flags bytes it must count.
    QByteArray tooShort(4, '\0');
    qToBigEndian(quint32(1), tooShort.data());
    // 4 MiB of one byte compresses to little, yet claims four times the limit once inflated.
    const QByteArray bomb = zlib(QByteArray(4 * kMax, 'a'));
    // One row of two values against a table of one field.
    const QCborArray badRow{QCborArray{1, 2}};
    const QCborMap badTable{{QStringLiteral("f"), QCborArray{QStringLiteral("a")}},
                            {QStringLiteral("k"), QCborArray{1}},
                            {QStringLiteral("d"), badRow}};
    // A text cell (or a field name) written over with other bytes: by default a text whose bytes
    // are not UTF-8.
    const auto rowSetWith = [](const QString& placeholder,
                               const QByteArray& bytes = QByteArray("\x62\xc3\x28", 3)) {
        // The field name and the cell are placeholder texts whose encodings are then found and
        // replaced with the bytes under test.
        const QCborMap table{{QStringLiteral("f"), QCborArray{QStringLiteral("fieldname")}},
                             {QStringLiteral("k"), QCborArray{3}},
                             {QStringLiteral("d"), QCborArray{QCborArray{QStringLiteral("cellvalue")}}}};
        QByteArray payload = cbor({{QStringLiteral("t"), 4},
                                   {QStringLiteral("e"), QString()},
                                   {QStringLiteral("r"), 0},
                                   {QStringLiteral("s"), QCborArray{table}}});
        const QByteArray text = QCborValue(placeholder).toCbor();
        return payload.replace(payload.indexOf(text), text.size(), bytes);
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    // Each case names the text its refusal must contain; decoding must report Bad, not Incomplete
    // or a frame.
    const Case cases[] = {
        {"length below the header", tooShort + "\x01\x00", "too short"},
        {"length over the limit", huge, "exceeds the limit"},
        {"other version", frame(2, 0, login), "version 2"},
        {"unknown flags", frame(1, 0x80, login), "flags"},
        {"not CBOR", frame(1, 0, "\xff\xff\xff"), "not valid CBOR"},
        {"CBOR but not a map", frame(1, 0, QCborValue(42).toCbor()), "not a map"},
        {"no type", frame(1, 0, cbor({{QStringLiteral("a"), 1}})), "\"t\""},
        {"unknown type", frame(1, 0, cbor({{QStringLiteral("t"), 99}})), "unknown message type 99"},
        {"field of the wrong kind",
         frame(1, 0, cbor({{QStringLiteral("t"), 3}, {QStringLiteral("b"), 5}, {QStringLiteral("w"), true}})),
         "\"b\""},
        {"row longer than its fields",
         frame(1, 0,
               cbor({{QStringLiteral("t"), 4},
                     {QStringLiteral("e"), QString()},
                     {QStringLiteral("r"), 0},
                     {QStringLiteral("s"), QCborArray{badTable}}})),
         "one value per field"},
        {"count as a huge float",
         frame(1, 0,
               cbor({{QStringLiteral("t"), 4},
                     {QStringLiteral("e"), QString()},
                     {QStringLiteral("r"), 2.8e20},
                     {QStringLiteral("s"), QCborArray{}}})),
         "\"r\""},
        {"cell that is not UTF-8", frame(1, 0, rowSetWith(QStringLiteral("cellvalue"))),
         "neither null, number nor text"},
        {"cell longer than the frame",
         frame(1, 0,
               rowSetWith(QStringLiteral("cellvalue"), QByteArray("\x7a\x7f\xff\xff\xff"
                                                                  "ab",
                                                                  7))),
         "neither null, number nor text"},
        {"field name that is not UTF-8", frame(1, 0, rowSetWith(QStringLiteral("fieldname"))),
         "invalid UTF-8"},
        {"compressed without size", frame(1, 1, "ab"), "without its size"},
        {"compressed garbage", frame(1, 1, compressed(100, "garbage!")), "corrupt"},
        {"compressed size that lies", frame(1, 1, compressed(10, zlib(login))), "corrupt"},
        {"compressed bomb", frame(1, 1, compressed(quint32(4 * kMax), bomb)), "exceeds the limit"},
    };
    // Each case is decoded as a whole byte array against the 1 MiB limit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded d = decodeFrame(c.bytes, kMax);
        ASSERT_EQ(d.status, Decoded::Status::Bad);
        EXPECT_TRUE(d.error.contains(QString::fromUtf8(c.reason))) << d.error.toStdString();
    }
}

TEST(LoginThrottleTest, FailuresSlowDownTheAccountAndTheAddress) {
    // The clock is set to a variable so waits are exact milliseconds and time moves only when the
    // test moves it.
    server::LoginThrottle throttle;
    qint64 now = 1'000'000;
    throttle.setClock([&] { return now; });
    const QString address = QStringLiteral("10.0.0.1");
    // The first kFreeFailures failures cost nothing: the wait stays 0 before each of them and
    // after the last.
    for (int i = 0; i < server::LoginThrottle::kFreeFailures; ++i) {
        EXPECT_EQ(throttle.waitMs(QStringLiteral("office"), address), 0) << i;
        throttle.recordFailure(QStringLiteral("office"), address);
    }
    EXPECT_EQ(throttle.waitMs(QStringLiteral("office"), address), 0);
    // The kFreeFailures + 1st failure, spelled with a capital and a trailing space, counts for
    // "office" and locks the account for 1000 ms even from another address.
    throttle.recordFailure(QStringLiteral("Office "), address); // same account, other spelling
    EXPECT_EQ(throttle.waitMs(QStringLiteral("office"), QStringLiteral("10.0.0.2")), 1000);
    now += 1000;
    // After the 1000 ms have passed the wait is 0 again, yet the count is kept: the next failure
    // doubles the wait to 2000.
    EXPECT_EQ(throttle.waitMs(QStringLiteral("office"), address), 0);
    throttle.recordFailure(QStringLiteral("office"), address);
    EXPECT_EQ(throttle.waitMs(QStringLiteral("office"), address), 2000); // doubled
    // The address has only kFreeFailures + 2 failures, not enough to slow another account tried
    // from it.
    EXPECT_EQ(throttle.waitMs(QStringLiteral("CS__"), address), 0);      // the address is not yet locked

    // Many accounts tried from one address lock the address.
    for (int i = 0; i <= 4 * server::LoginThrottle::kFreeFailures; ++i)
        throttle.recordFailure(QStringLiteral("user%1").arg(i), QStringLiteral("10.9.9.9"));
    EXPECT_GT(throttle.waitMs(QStringLiteral("fresh"), QStringLiteral("10.9.9.9")), 0);

    // A success clears the account's failures at this address, so the wait drops to 0 at once,
    // without waiting out the lock.
    throttle.recordSuccess(QStringLiteral("office"), address);
    EXPECT_EQ(throttle.waitMs(QStringLiteral("office"), address), 0);
}

// Wrong passwords for an account from elsewhere lock it for everyone but its user at an address it
// has logged in from; guessing from that address is slowed all the same.
TEST(LoginThrottleTest, AnAttackerCannotLockTheUserOutOfItsKnownAddress) {
    server::LoginThrottle throttle;
    qint64 now = 1'000'000;
    throttle.setClock([&] { return now; });
    const QString office = QStringLiteral("10.0.0.1"), attacker = QStringLiteral("10.6.6.6"),
                  elsewhere = QStringLiteral("10.0.0.3");
    throttle.recordSuccess(QStringLiteral("office"), office);
    for (int i = 0; i < 3 * server::LoginThrottle::kFreeFailures; ++i)
        throttle.recordFailure(QStringLiteral("OFFICE"), attacker);
    EXPECT_GT(throttle.waitMs(QStringLiteral("office"), attacker), 0);
    EXPECT_GT(throttle.waitMs(QStringLiteral("office"), elsewhere), 0);
    // From the known address neither this account nor another one is slowed by those failures.
    EXPECT_EQ(throttle.waitMs(QStringLiteral("office"), office), 0);
    EXPECT_EQ(throttle.waitMs(QStringLiteral("cs__"), office), 0);
    // Failures from the known address have a count of their own: kFreeFailures of them still cost
    // nothing, and one more gives the first lock's 1000 ms.
    for (int i = 0; i < server::LoginThrottle::kFreeFailures; ++i)
        throttle.recordFailure(QStringLiteral("office"), office);
    EXPECT_EQ(throttle.waitMs(QStringLiteral("office"), office), 0);
    throttle.recordFailure(QStringLiteral("office"), office);
    EXPECT_EQ(throttle.waitMs(QStringLiteral("office"), office), 1000);
    now += 1000;
    // Once the 1000 ms have passed, a success from the known address clears that count and the
    // wait there is 0 again.
    throttle.recordSuccess(QStringLiteral("office"), office);
    EXPECT_EQ(throttle.waitMs(QStringLiteral("office"), office), 0);
}

} // namespace
} // namespace dudodu::protocol
