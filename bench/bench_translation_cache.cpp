// The translation cache's bound under a flood of distinct statement shapes: runs a million
// statements of different shapes (each a new column alias, so each is translated and prepared)
// through one engine, one of the client's offering statements in between, and prints the shapes
// kept, the translations made and the process's resident memory as it goes. The cache must stay at
// its limit and the memory flat once it is full, however many shapes pass.
//
//   bench_translation_cache [--shapes 1000000] [--every 100000]
// Uses the demo database in $DUDODU_BENCH_DB, or creates one at scale 1 in a temporary folder.
#include "BenchDemo.h"
#include "model/OfferingSql.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace dudodu::engine;

namespace {

// The process's resident memory in MiB, from /proc.
double residentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("shapes"), QStringLiteral("Distinct shapes to run."),
                      QStringLiteral("n"), QStringLiteral("1000000")});
    parser.addOption({QStringLiteral("every"), QStringLiteral("Print a line every n shapes."),
                      QStringLiteral("n"), QStringLiteral("100000")});
    parser.process(app);
    const qint64 shapes = parser.value(QStringLiteral("shapes")).toLongLong();
    const qint64 every = qMax<qint64>(1, parser.value(QStringLiteral("every")).toLongLong());

    QTemporaryDir temp;
    QString error;
    std::unique_ptr<Engine> engine = Engine::open(dudodu::bench::demoFolder(temp), &error);
    if (!engine) qFatal("open: %s", qPrintable(error));
    const QString often = dudodu::OfferingRoomsSql(1);

    std::printf("%10s %8s %12s %10s %8s\n", "shapes", "kept", "translations", "rss MiB", "seconds");
    QElapsedTimer clock;
    clock.start();
    int errors = 0;
    for (qint64 i = 1; i <= shapes; ++i) {
        if (!engine->execute(QStringLiteral("select %1 as c%1").arg(i)).ok()) ++errors;
        if (i % 100 == 0 && !engine->execute(often).ok()) ++errors;
        if (i % every == 0 || i == shapes)
            std::printf("%10lld %8d %12lld %10.1f %8.1f\n", i, engine->cachedTranslations(),
                        engine->translations(), residentMiB(), double(clock.elapsed()) / 1000.0);
    }
    std::printf("errors: %d\n", errors);
    return errors == 0 ? 0 : 1;
}
