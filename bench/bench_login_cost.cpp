// The work a wrong password costs the server, by the kind of account named: an account that does
// not exist, a demo account that has never logged in (its hash is a cheap one until its first
// login) and one whose hash is Argon2id already. The three should cost about the same, so that the
// time of a refusal tells nothing about the account.
// Run: build-*/bench/bench_login_cost
#include "accounts/AccountStore.h"
#include "demo/DemoData.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using dudodu::accounts::AccountStore;

namespace {

QString demoFolder() {
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("demo"));
        dudodu::demo::DemoOptions options;
        options.scale = 0.05;
        QString error;
        if (!dudodu::demo::createDemoDatabase(path, options, &error)) qFatal("demo: %s", qPrintable(error));
        // One account logs in once, so that its hash is Argon2id from then on.
        AccountStore::open(path)->verifyPassword(QStringLiteral("office"), QStringLiteral("demo1234"));
        return path;
    }();
    return folder;
}

void BM_WrongPassword(benchmark::State& state, const char* account) {
    const auto store = AccountStore::open(demoFolder());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            store->verifyPassword(QString::fromLatin1(account), QStringLiteral("wrong")));
}
BENCHMARK_CAPTURE(BM_WrongPassword, unknown_account, "nosuchaccount")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WrongPassword, demo_account_never_logged_in, "CS__")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WrongPassword, account_with_argon2_hash, "office")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
