// A small database for the model tests: the empty schema of the engine, filled by each test with the
// handful of rows it needs, reached through a query dataset as the windows reach theirs.
#pragma once

#include "FakeViews.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/EngineReply.h"
#include "engine/Engine.h"
#include "model/ClassRoomList.h"
#include "model/OfferingWrite.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace dudodu::test {

// A connection straight to an engine the test holds, so that the test can fill it and fix its clock.
class TEngineConnection : public TConnection {
  public:
    explicit TEngineConnection(engine::Engine& engine) : m_engine(engine) {}
    void open(const QString&, const QString&) override {}
    void close() override {}
    bool isActive() const override { return true; }
    QString serverAddress() const override { return QStringLiteral("test"); }
    TBatchReply execute(const QString& batch) override {
        batches.append(batch);
        if (!failWith.isEmpty() || (failIf && failIf(batch))) {
            TBatchReply refused;
            refused.error = failWith.isEmpty() ? QStringLiteral("refused by the test") : failWith;
            return refused;
        }
        return toBatchReply(m_engine.execute(batch));
    }
    QStringList batches;                        // every batch sent, in order
    QString failWith;                           // when set, every batch fails with this server text
    std::function<bool(const QString&)> failIf; // batches it picks fail

  private:
    engine::Engine& m_engine;
};

class ModelDbTest : public ::testing::Test {
  protected:
    // Made before the members of derived fixtures, which may hold on to the dataset.
    ModelDbTest() {
        engine = engine::Engine::create(dir.filePath(QStringLiteral("db")), &createError);
        if (engine) connection = std::make_unique<TEngineConnection>(*engine);
        if (connection) query = std::make_unique<TQueryDataSet>(*connection, QStringLiteral("q_tmp"));
    }

    void SetUp() override { ASSERT_TRUE(query) << createError.toStdString(); }

    // Runs statements that fill the fixture; a failure ends the test.
    void exec(const QString& batch) {
        const engine::BatchResult result = engine->execute(batch);
        ASSERT_TRUE(result.ok()) << result.error.toStdString() << "\n" << batch.toStdString();
    }

    QTemporaryDir dir;
    QString createError;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<TEngineConnection> connection;
    std::unique_ptr<TQueryDataSet> query;
};

// The state of a save as the checks read it.
class TTestBookingContext : public TBookingContext {
  public:
    explicit TTestBookingContext(TQueryDataSet& query) : m_query(query) {}
    QString YearText() const override { return year; }
    QString SemesterText() const override { return semester; }
    QString LimitText() const override { return limit; }
    QStringList TeacherLines() const override { return teachers; }
    bool IsCurriculumOffice() const override { return curriculumOffice; }
    int CurrentSerial() const override { return serial; }
    QStringList& RentalConflicts() override { return conflicts; }
    TQueryDataSet& Query() override { return m_query; }

    QString year = QStringLiteral("113");
    QString semester = QStringLiteral("1");
    QString limit = QStringLiteral("50");
    QStringList teachers;
    bool curriculumOffice = false;
    int serial = 0;
    QStringList conflicts;

  private:
    TQueryDataSet& m_query;
};

// The main window as the insert and the update read it.
class TTestWriteContext : public OfferingWriteContext {
  public:
    explicit TTestWriteContext(TQueryDataSet& query) : m_query(query) {}
    QString YearText() const override { return year; }
    QString SemesterText() const override { return semester; }
    QString LimitText() const override { return QStringLiteral("50"); }
    QStringList TeacherLines() const override { return {}; }
    bool IsCurriculumOffice() const override { return true; }
    int CurrentSerial() const override { return 0; }
    QStringList& RentalConflicts() override { return conflicts; }
    TQueryDataSet& Query() override { return m_query; }
    bool TermSelected() const override { return termSelected; }
    QString TermIdText() const override { return termId; }
    QString SuiText() const override { return sui; }
    int ClassScheduleIndex() const override { return schedule; }
    QStringList FeaturedItems() const override { return featured; }
    QStringList FeaturedSubItems() const override { return featuredSub; }

    QString year = QStringLiteral("115");
    QString semester = QStringLiteral("2");
    QStringList conflicts;
    bool termSelected = false;
    QString termId = QStringLiteral("0");
    QString sui;
    int schedule = 0;
    QStringList featured, featuredSub;

  private:
    TQueryDataSet& m_query;
};

} // namespace dudodu::test
