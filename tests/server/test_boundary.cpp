// The row boundary and the write audit through a real dudodu-server on loopback: each kind of account
// saves into its own departments only, and every batch that wrote is on record with its account and
// row count. (The attacks themselves run against the server program: test_attacks_child.cpp.)
#include "DatabaseFiles.h"
#include "ServerFixture.h"

#include "accounts/AccountStore.h"
#include "model/OfferingBatches.h"
#include "model/OfferingSql.h"
#include "server/AuditLog.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>

namespace dudodu::test {
namespace {

// Runs during static initialisation, before any test in this binary, so every account store here
// uses hash limits of zero. The bool only gives the call a place to run.
const bool kQuickHashes = [] {
    accounts::AccountStore::setHashLimits(0, 0);
    return true;
}();

// The editor's save of a new offering (the batch with its rows and rentals) through the server: a
// department and a curriculum-system user save into their own departments and are refused in
// another, which is left as it was. Every account has two sessions open throughout, used in turn
// between the other accounts' saves: the connections the server shares among an account's sessions
// carry none of one account's rights to another.
TEST(BoundaryServerTest, TheSaveOfANewOfferingRunsForOwnDepartmentsOnly) {
    TestServer server;
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    Files files(server.folder);
    // The rental window for year 115, semester 2. Exactly one row is required, because its two
    // columns become the offering's rent start and end.
    const QList<QStringList> window =
        files.rows(QStringLiteral("select SDATE, EDATE from GADEP.RMR_YEARSEME where YEAR=115 and SEME=2"));
    ASSERT_EQ(window.size(), 1);
    struct Case {
        const char* account;
        const char* department;
        bool allowed;
    };
    // The allowed flags give each account's reach: CS__ only CS__, cssuser GC__ but not EDU_, and
    // office EDU_. The cases interleave the accounts, so each account's saves fall between other
    // accounts' saves.
    const Case cases[] = {{"CS__", "CS__", true},     {"CS__", "GC__", false},  {"cssuser", "GC__", true},
                          {"cssuser", "EDU_", false}, {"office", "EDU_", true}, {"CS__", "EDU_", false},
                          {"cssuser", "GC__", true},  {"CS__", "GC__", false}};
    // Two sessions per account, all opened before the first save and kept open throughout. turn %
    // 2 below picks which of the two a case uses.
    std::map<QString, std::unique_ptr<TTlsConnection>> sessions[2];
    for (const char* account : {"CS__", "cssuser", "office"})
        for (auto& s : sessions) {
            s[QString::fromUtf8(account)] = loggedIn(server, QString::fromUtf8(account));
            ASSERT_TRUE(s[QString::fromUtf8(account)]);
        }
    // turn counts cases across all accounts, so an account's session alternates with the number of
    // cases before it, not with its own saves.
    int turn = 0;
    qint64 serial = 115299900;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + " saves for " + c.department);
        // Each call pre-increments serial and returns the first value that is used neither as a
        // subject serial, nor as a group, nor as a rent number. If nothing is taken, the first
        // case gets 115299901 for the offering and 115299902 for its rental.
        const auto free = [&] {
            while (files.one(
                       QStringLiteral("select count(*) from VELM_DBASE.SEMESUBJECT where RSUBJ_SERNO=%1 or "
                                      "SUBJECT_GROUP=%1")
                           .arg(++serial)) != QLatin1String("0") ||
                   files.one(QStringLiteral("select count(*) from GADEP.RMR_Rent_master where rent_no='%1'")
                                 .arg(serial)) != QLatin1String("0")) {
            }
            return serial;
        };
        dudodu::OfferingWrite o;
        // One free value serves as both the offering's serial and its subject group.
        o.rsubjSerno = o.subjectGroup = free();
        o.department = o.belong = QString::fromUtf8(c.department);
        // Codes built from the department, so the whole offering belongs to the department it is
        // saved for.
        o.depyrCode = o.department + QStringLiteral("115B1");
        o.subjectId = o.department + QStringLiteral("9201A");
        o.year = 115;
        o.semester = 2;
        o.yearText = QStringLiteral("115");
        o.semesterText = QStringLiteral("2");
        o.sName = QStringLiteral("邊界測試");
        o.crUserId = QString::fromUtf8(c.account);
        o.teachers = {{10001, QStringLiteral("甲")}};
        o.fields = {{QStringLiteral("1"), QStringLiteral("人文與藝術")}};
        o.rooms = {{101, QStringLiteral("綜101"), 1, {{4, 3}, {4, 4}}}};
        o.featured = {QStringLiteral("永續發展課程")};
        o.rentStart = window[0][0];
        o.rentEnd = window[0][1];
        o.rentNos = {QString::number(free())};
        // The account's session for this turn, taken from whichever of the two maps turn selects.
        auto& connection = sessions[turn++ % 2][QString::fromUtf8(c.account)];
        // Snapshot of the database files before the save. A refused save must leave them byte for
        // byte the same.
        const QByteArray before = files.contents();
        const TBatchReply reply = connection->execute(dudodu::InsertOfferingBatch(o));
        // Counts the rental rows under the new rent number. A positive count shows that the
        // rentals were written along with the offering.
        const QString stored = files.one(
            QStringLiteral("select count(*) from GADEP.RMR_Rent_list where rent_no='%1'").arg(o.rentNos[0]));
        if (c.allowed) {
            EXPECT_TRUE(reply.ok()) << reply.error.toStdString();
            EXPECT_GT(stored.toInt(), 0) << "the rentals are booked";
        } else {
            // The refusal must name the refused department, and the unchanged files show that no
            // part of the batch stayed.
            EXPECT_TRUE(reply.error.contains(QStringLiteral("department ") + o.department))
                << reply.error.toStdString();
            EXPECT_EQ(files.contents(), before);
        }
    }
}

// The audit through the server: one entry per batch that wrote, committed or rolled back, with its
// account, session and rows; a read-only batch leaves none. The file is the owner's alone.
TEST(BoundaryServerTest, EveryWriteBatchIsOnRecord) {
    // Two I/O threads: the two sessions are served by different ones and still get different numbers.
    TestServer server([](server::ServerConfig& config) { config.ioThreads = 2; });
    ASSERT_TRUE(server.ok()) << server.error.toStdString();
    Files files(server.folder);
    // Values from each department's data, passed to StatusUpdateSql below.
    const QString cs = offeringOf(files, QStringLiteral("CS__"));
    const QString gc = offeringOf(files, QStringLiteral("GC__"));
    // The committed update touches every CS__ row, so its audit entry should record this count.
    const QString csCount =
        files.one(QStringLiteral("select count(*) from VELM_DBASE.SEMESUBJECT where DEPARTMENT='CS__'"));
    auto department = loggedIn(server, QStringLiteral("CS__"));
    auto office = loggedIn(server, QStringLiteral("office"));
    ASSERT_TRUE(department && office);
    // A read-only batch, which must leave no audit entry. That is why five batches yield three
    // expected entries.
    ASSERT_TRUE(department->execute(QStringLiteral("select count(*) from VELM_DBASE..SEMESUBJECT")).ok());
    ASSERT_TRUE(department
                    ->execute(QStringLiteral("update VELM_DBASE..SEMESUBJECT set NOTE=NOTE where "
                                             "DEPARTMENT='CS__'"))
                    .ok());
    // CS__ changing a GC__ row is refused. Its entry is expected as "rolled back" with 0 rows.
    ASSERT_FALSE(department->execute(dudodu::StatusUpdateSql(1, gc.toLongLong())).ok());
    ASSERT_TRUE(office->execute(dudodu::StatusUpdateSql(3, cs.toLongLong())).ok());
    // A read-only batch from the office, which must leave no entry either.
    ASSERT_TRUE(office->execute(QStringLiteral("select 1")).ok());

    const QString file = QDir(server.folder).filePath(QStringLiteral("audit.log"));
    // Masks out the owner and user read/write bits. Any other bit left over, such as group or
    // other access, fails the check.
    EXPECT_EQ(QFileInfo(file).permissions() &
                  ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
    QList<QJsonObject> entries;
    QString error;
    // An empty filter passes every entry to the callback, in file order.
    ASSERT_TRUE(server::readAudit(
        file, 9, {}, [&](const QJsonObject& e) { entries << e; }, &error))
        << error.toStdString();
    struct Expected {
        const char* account;
        qint64 rows;
        const char* outcome;
        QString batchStart;
    };
    const Expected expected[] = {
        {"CS__", csCount.toLongLong(), "committed",
         QStringLiteral("update VELM_DBASE..SEMESUBJECT set NOTE")},
        {"CS__", 0, "rolled back", dudodu::StatusUpdateSql(1, gc.toLongLong())},
        {"office", 1, "committed", dudodu::StatusUpdateSql(3, cs.toLongLong())},
    };
    // Exactly three entries, in the order their batches ran.
    ASSERT_EQ(entries.size(), std::size(expected));
    for (int i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject& e = entries[i];
        EXPECT_EQ(e.value(QStringLiteral("account")).toString(), QString::fromUtf8(expected[i].account));
        EXPECT_EQ(e.value(QStringLiteral("rows")).toInteger(), expected[i].rows);
        EXPECT_EQ(e.value(QStringLiteral("outcome")).toString(), QString::fromUtf8(expected[i].outcome));
        EXPECT_TRUE(e.value(QStringLiteral("batch")).toString().startsWith(expected[i].batchStart));
        EXPECT_TRUE(e.value(QStringLiteral("address")).toString().startsWith(QStringLiteral("127.0.0.1:")));
        EXPECT_GT(e.value(QStringLiteral("session")).toInteger(), 0);
    }
    // Both CS__ batches came from one session. The office's session number differs, even though
    // two I/O threads serve the two sessions.
    EXPECT_EQ(entries[0].value(QStringLiteral("session")), entries[1].value(QStringLiteral("session")));
    EXPECT_NE(entries[0].value(QStringLiteral("session")), entries[2].value(QStringLiteral("session")));
    EXPECT_EQ(entries[0].value(QStringLiteral("departments")).toArray(), QJsonArray{QStringLiteral("CS__")});
    // The operational log still holds no SQL.
    for (const QString& line : server.logLines())
        EXPECT_FALSE(line.contains(QStringLiteral("SEMESUBJECT"))) << line.toStdString();
}

TEST(AuditLogTest, FiltersByAccountDepartmentAndTime) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("audit.log"));
    server::AuditLog log(file, 0, 9, 10);
    QString error;
    ASSERT_TRUE(log.open(&error)) << error.toStdString();
    // Fixed UTC times one hour apart, so the since and until filters fall between entries.
    const QDateTime t0 = QDateTime(QDate(2026, 12, 13), QTime(9, 0), QTimeZone::utc());
    ASSERT_TRUE(log.record({t0,
                            QStringLiteral("CS__"),
                            QStringLiteral("a"),
                            1,
                            QStringLiteral("k"),
                            {QStringLiteral("CS__")},
                            2,
                            false,
                            false,
                            QStringLiteral("update one")}));
    ASSERT_TRUE(log.record({t0.addSecs(3600),
                            QStringLiteral("cssuser"),
                            QStringLiteral("a"),
                            2,
                            QStringLiteral("k"),
                            {QStringLiteral("GC__"), QStringLiteral("TH__")},
                            1,
                            true,
                            true,
                            QStringLiteral("a batch longer than ten characters")}));
    // An entry with no departments. The department case expects it to match the TH__ filter.
    ASSERT_TRUE(log.record({t0.addSecs(7200),
                            QStringLiteral("office"),
                            QStringLiteral("a"),
                            3,
                            QStringLiteral("k"),
                            {},
                            5,
                            false,
                            false,
                            QStringLiteral("update three")}));
    struct Case {
        const char* name;
        server::AuditFilter filter;
        QStringList accounts;
    };
    // Filter fields in order: account, department, since, until. Since t0 + 60 s drops CS__,
    // written at t0. Until t0 + 3600 s keeps cssuser, written at exactly that time, so the bound
    // includes its end.
    const Case cases[] = {
        {"all", {}, {"CS__", "cssuser", "office"}},
        {"account", {QStringLiteral("cssuser"), {}, {}, {}}, {"cssuser"}},
        {"department (the office may change any)",
         {{}, QStringLiteral("TH__"), {}, {}},
         {"cssuser", "office"}},
        {"since", {{}, {}, t0.addSecs(60), {}}, {"cssuser", "office"}},
        {"until", {{}, {}, {}, t0.addSecs(3600)}, {"CS__", "cssuser"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList accounts;
        ASSERT_TRUE(server::readAudit(
            file, 9, c.filter,
            [&](const QJsonObject& e) { accounts << e.value(QStringLiteral("account")).toString(); },
            &error));
        EXPECT_EQ(accounts, c.accounts);
    }
    QStringList shown;
    server::readAudit(
        file, 9, {QStringLiteral("cssuser"), {}, {}, {}},
        [&](const QJsonObject& e) { shown << server::formatAuditEntry(e); }, &error);
    ASSERT_EQ(shown.size(), 1);
    // The batch text is shown as its first ten characters, "a batch lo", followed by its full
    // length, 34. The timestamp is the second entry's time, t0 plus one hour.
    EXPECT_EQ(shown.first(),
              QStringLiteral("2026-12-13T10:00:00.000Z account=cssuser addr=a session=2 kind=\"k\" "
                             "departments=GC__,TH__ rows=1 rolled back\n    a batch lo\n    ... (34 "
                             "characters in all)"));
}

TEST(AuditLogTest, RotatesBySizeAndKeepsTheNewestFiles) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("audit.log"));
    // Entries carry sessions 1 to 20, and twenty of them pass 400 bytes many times over, so
    // rotation has to happen.
    server::AuditLog log(file, 400, 2, 100);
    QString error;
    ASSERT_TRUE(log.open(&error)) << error.toStdString();
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(log.record({QDateTime::currentDateTimeUtc(),
                                QStringLiteral("CS__"),
                                QStringLiteral("a"),
                                quint64(i + 1),
                                QStringLiteral("k"),
                                {},
                                i,
                                false,
                                false,
                                QStringLiteral("update %1").arg(i)}));
    QList<qint64> sessions;
    ASSERT_TRUE(server::readAudit(
        file, 2, {},
        [&](const QJsonObject& e) { sessions << e.value(QStringLiteral("session")).toInteger(); }, &error));
    // As the checks expect, only .1 and .2 are kept beside the current file, and none of the three
    // exceeds 400 bytes.
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".3")));
    for (const QString& f : {file, file + QStringLiteral(".1"), file + QStringLiteral(".2")}) {
        EXPECT_LE(QFileInfo(f).size(), 400) << f.toStdString();
        EXPECT_EQ(QFileInfo(f).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }
    // The newest entries, in order, without a gap.
    ASSERT_FALSE(sessions.isEmpty());
    EXPECT_EQ(sessions.last(), 20);
    // The entries read back are consecutive and end at session 20, so nothing is missing from the
    // kept range.
    for (int i = 1; i < sessions.size(); ++i)
        EXPECT_EQ(sessions[i], sessions[i - 1] + 1);
}

} // namespace
} // namespace dudodu::test
