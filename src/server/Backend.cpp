#include "server/Backend.h"

#include "db/EngineReply.h"
#include "engine/Engine.h"
#include "server/ServerConfig.h"

namespace dudodu::server {

namespace {

class EngineBackend : public Backend {
  public:
    explicit EngineBackend(std::unique_ptr<engine::Engine> engine) : m_engine(std::move(engine)) {}

    TBatchReply execute(const QString& batch) override { return toBatchReply(m_engine->execute(batch)); }
    void restrictTo(engine::UserKind kind) override { m_engine->setUserKind(kind); }
    void setReplyLimits(engine::ReplyLimits limits) override { m_engine->setReplyLimits(limits); }
    void setBatchLimits(engine::BatchLimits limits) override { m_engine->setBatchLimits(limits); }
    void cancel() override { m_engine->cancel(); }

  private:
    std::unique_ptr<engine::Engine> m_engine;
};

} // namespace

std::unique_ptr<Backend> engineBackend(std::unique_ptr<engine::Engine> engine) {
    return std::make_unique<EngineBackend>(std::move(engine));
}

engine::BatchLimits batchLimits(const ServerConfig& config) {
    engine::BatchLimits limits;
    limits.timeMs = config.maxBatchMs;
    limits.statements = config.maxBatchStatements;
    limits.valueBytes = config.maxValueBytes;
    return limits;
}

std::unique_ptr<Backend> openBackend(const ServerConfig& config, QString* error) {
    std::unique_ptr<Backend> backend;
    if (config.backend == ServerConfig::Backend::Odbc) {
        backend = openOdbcBackend(config.odbcConnection, error);
    } else if (auto engine = engine::Engine::open(config.databaseFolder, error)) {
        engine->setWriteWait(config.writeWaitMs);
        backend = engineBackend(std::move(engine));
    }
    if (backend) {
        backend->setReplyLimits({config.maxReplyRows, config.maxReplyBytes});
        backend->setBatchLimits(batchLimits(config));
    }
    return backend;
}

std::unique_ptr<Backend> restrictedBackend(const ServerConfig& config, std::unique_ptr<Backend> backend,
                                           engine::UserKind kind, QString* error) {
    if (config.backend == ServerConfig::Backend::Odbc) {
        const QString& connection = kind == engine::UserKind::CurriculumOffice ? config.odbcOffice
                                    : kind == engine::UserKind::SystemUser     ? config.odbcSystemUser
                                                                               : config.odbcDepartment;
        if (!connection.isEmpty()) {
            auto own = openOdbcBackend(connection, error);
            if (own) {
                own->setReplyLimits({config.maxReplyRows, config.maxReplyBytes});
                own->setBatchLimits(batchLimits(config));
            }
            return own;
        }
    }
    backend->restrictTo(kind);
    return backend;
}

} // namespace dudodu::server
