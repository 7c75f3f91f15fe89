// libFuzzer target for the T-SQL engine: every input is a batch that goes through the tokenizer,
// the translator and the interpreter of one engine over an empty schema. Refusals are expected;
// a crash, a sanitizer report, a hang or runaway memory is a finding.
#include "engine/Engine.h"

#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

dudodu::engine::Engine& engine() {
    static QTemporaryDir dir;
    static std::unique_ptr<dudodu::engine::Engine> e = [] {
        QString error;
        auto created = dudodu::engine::Engine::create(dir.path(), &error);
        if (!created) {
            std::fprintf(stderr, "cannot create the engine: %s\n", qPrintable(error));
            std::abort();
        }
        return created;
    }();
    return *e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString batch = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    engine().execute(batch);
    return 0;
}
