// Load generator: N concurrent sessions through dudodu-server over loopback TLS, each running the
// course-list statement sequence of the largest demo department (the list, then per offering its
// teacher and room queries) for a number of rounds. Prints throughput, per-statement p50/p99/max,
// errors, and the CPU time per statement of the clients and of the server for each N.
//
// The headline figure is closed-loop: every session sends its next statement as soon as the last
// one is answered, with no think time, so by Little's law the mean latency is N / throughput. The
// server runs as a child process (the real dudodu-server binary) unless --in-process is given;
// either way clients and server share this machine's cores. --pause-ms adds a pause after each
// department load (a paced variant, labelled as such; not the headline figure).
//
// Two load drivers: "threads" (the default) runs each session in a thread of its own through the
// client's own TTlsConnection, as the desktop client does; "events" runs the sessions on a few
// event-loop threads over the same wire protocol, as a load tool does, so that the load's own cost
// (a thread woken and switched to for every statement of every session) takes less of the cores
// the server shares with it. Compare servers with one driver; the rows say which.
//
//   bench_server_load [--sessions 10,50,100] [--rounds 3] [--pause-ms 0] [--in-process]
//                     [--io-threads 0] [--batch-threads 0] [--server PATH]
//                     [--driver threads|events] [--driver-threads 2]
// Uses the demo database in $DUDODU_BENCH_DB, or creates one at scale 1 in a temporary folder.
#include "ServerHarness.h"

#include "db/Protocol.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QMutex>
#include <QRandomGenerator>
#include <QSslSocket>
#include <algorithm>
#include <cstdio>
#include <latch>
#include <sys/resource.h>

using namespace dudodu;

namespace {

struct Outcome {
    QList<qint64> micros; // one per statement
    QStringList errors;
};

double percentile(QList<qint64> sorted, double p) {
    if (sorted.isEmpty()) return 0;
    const qsizetype index = std::min(sorted.size() - 1, qsizetype(p * double(sorted.size() - 1) + 0.5));
    return double(sorted[index]) / 1000.0;
}

double ownCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// One session of the events driver: logs in, then runs the course-list sequence rounds times on
// its driver thread's event loop, each statement sent as soon as the last one is answered.
class EventSession : public QObject {
  public:
    EventSession(const bench::ServerHarness& h, const QString& account, int rounds, int pauseMs)
        : m_h(h), m_account(account), m_rounds(rounds), m_pauseMs(pauseMs) {}

    // Called on the driver thread; ready once the login is decided, done once the rounds are over.
    void open(std::function<void()> ready, std::function<void(Outcome&)> done) {
        m_ready = std::move(ready);
        m_done = std::move(done);
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setProtocol(QSsl::TlsV1_2OrLater);
        config.setPeerVerifyMode(QSslSocket::VerifyPeer);
        config.setCaCertificates(QSslCertificate::fromPath(m_h.certificate, QSsl::Pem));
        m_socket.setSslConfiguration(config);
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(&m_socket, &QSslSocket::encrypted, this, [this] {
            send(protocol::LoginRequest{m_account, QStringLiteral("demo1234"), QStringLiteral("bench"), {}});
        });
        connect(&m_socket, &QSslSocket::readyRead, this, &EventSession::onReadyRead);
        connect(&m_socket, &QSslSocket::errorOccurred, this, [this] { fail(m_socket.errorString()); });
        m_socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), m_h.port);
    }

    // Called on the driver thread once every session is ready.
    void begin() {
        if (!m_loggedIn) return finish();
        if (m_pauseMs > 0)
            QTimer::singleShot(QRandomGenerator::global()->bounded(m_pauseMs), this, [this] { statement(); });
        else
            statement();
    }

  private:
    void send(const protocol::Message& message) {
        m_socket.write(protocol::encodeFrame(message));
        m_socket.flush();
    }

    // The next statement of the sequence: the list, then each offering's teachers and rooms.
    void statement() {
        const qsizetype step = m_step;
        const QString sql = step == 0       ? m_h.listQuery()
                            : step % 2 == 1 ? m_h.teacherQuery(m_groups[(step - 1) / 2])
                                            : m_h.roomQuery(m_groups[(step - 1) / 2]);
        m_clock.start();
        send(protocol::ExecuteRequest{sql, true});
    }

    void answered(TBatchReply& reply) {
        m_outcome.micros << m_clock.nsecsElapsed() / 1000;
        if (!reply.ok()) m_outcome.errors << reply.error;
        if (m_step == 0) {
            m_groups.clear();
            if (!reply.results.isEmpty())
                for (const QVariantList& row : reply.results[0].rows)
                    m_groups << row[1].toLongLong();
        }
        if (++m_step > 2 * m_groups.size()) {
            m_step = 0;
            if (++m_round >= m_rounds || m_groups.isEmpty()) return finish();
            if (m_pauseMs > 0) return QTimer::singleShot(m_pauseMs, this, [this] { statement(); });
        }
        statement();
    }

    void onReadyRead() {
        m_buffer += m_socket.readAll();
        for (;;) {
            protocol::Decoded decoded = protocol::decodeFrame(m_buffer, 1 << 30);
            if (decoded.status == protocol::Decoded::Status::Incomplete) return;
            if (decoded.status == protocol::Decoded::Status::Bad) return fail(decoded.error);
            m_buffer.remove(0, decoded.consumed);
            if (auto* verdict = std::get_if<protocol::LoginVerdict>(&decoded.message)) {
                m_loggedIn = verdict->accepted;
                if (!m_loggedIn) m_outcome.errors << QStringLiteral("login failed");
                std::exchange(m_ready, nullptr)();
            } else if (auto* reply = std::get_if<TBatchReply>(&decoded.message)) {
                answered(*reply);
            } else if (auto* closing = std::get_if<protocol::Closing>(&decoded.message)) {
                return fail(closing->reason);
            }
        }
    }

    void fail(const QString& why) {
        m_outcome.errors << why;
        if (m_ready) std::exchange(m_ready, nullptr)();
        finish();
    }

    void finish() {
        m_socket.disconnect(this);
        if (m_done) std::exchange(m_done, nullptr)(m_outcome);
    }

    const bench::ServerHarness& m_h;
    QString m_account;
    int m_rounds, m_pauseMs;
    QSslSocket m_socket{this}; // a child: it moves to the driver thread with the session
    QByteArray m_buffer;
    bool m_loggedIn = false;
    QList<qint64> m_groups;
    qsizetype m_step = 0;
    int m_round = 0;
    QElapsedTimer m_clock;
    Outcome m_outcome;
    std::function<void()> m_ready;
    std::function<void(Outcome&)> m_done;
};

// The threads driver: a thread per session, each through the client's TTlsConnection. Returns once
// every session has logged in; go() starts them, and their outcomes are in all once joined.
struct ThreadsLoad {
    ThreadsLoad(const bench::ServerHarness& h, int sessions, int rounds, int pauseMs) : ready(sessions + 1) {
        for (int s = 0; s < sessions; ++s) {
            threads.emplace_back(QThread::create([&h, this, s, rounds, pauseMs] {
                Outcome mine;
                auto connection = h.connect(s % 2 ? QStringLiteral("office") : QStringLiteral("programmer"));
                if (!connection) mine.errors << QStringLiteral("login failed");
                ready.count_down();
                go.wait();
                QElapsedTimer clock;
                auto statement = [&](const QString& sql) {
                    clock.start();
                    TBatchReply reply = connection->execute(sql);
                    mine.micros << clock.nsecsElapsed() / 1000;
                    if (!reply.ok()) mine.errors << reply.error;
                    return reply;
                };
                // Paced sessions start spread over one pause, as users do not all click at once.
                if (pauseMs > 0) QThread::msleep(QRandomGenerator::global()->bounded(pauseMs));
                for (int r = 0; connection && r < rounds; ++r) {
                    if (r > 0 && pauseMs > 0) QThread::msleep(pauseMs);
                    const TBatchReply list = statement(h.listQuery());
                    if (list.results.isEmpty()) break;
                    for (const QVariantList& row : list.results[0].rows) {
                        statement(h.teacherQuery(row[1].toLongLong()));
                        statement(h.roomQuery(row[1].toLongLong()));
                    }
                }
                QMutexLocker lock(&mutex);
                all.micros += mine.micros;
                all.errors += mine.errors;
            }));
            threads.back()->start();
        }
        ready.arrive_and_wait();
    }
    void start() { go.count_down(); }
    void wait() {
        for (auto& t : threads)
            t->wait();
    }

    std::latch ready;
    std::latch go{1};
    QMutex mutex;
    Outcome all;
    std::vector<std::unique_ptr<QThread>> threads;
};

// The events driver: the sessions spread over a few threads' event loops.
struct EventsLoad {
    EventsLoad(const bench::ServerHarness& h, int sessions, int rounds, int pauseMs, int driverThreads)
        : ready(sessions), done(sessions) {
        for (int t = 0; t < qMax(1, driverThreads); ++t) {
            threads.push_back(std::make_unique<QThread>());
            threads.back()->start();
        }
        for (int s = 0; s < sessions; ++s) {
            auto session = std::make_unique<EventSession>(
                h, s % 2 ? QStringLiteral("office") : QStringLiteral("programmer"), rounds, pauseMs);
            session->moveToThread(threads[s % threads.size()].get());
            EventSession* on = session.get();
            QMetaObject::invokeMethod(on, [this, on] {
                on->open([this] { ready.count_down(); },
                         [this](Outcome& outcome) {
                             {
                                 QMutexLocker lock(&mutex);
                                 all.micros += outcome.micros;
                                 all.errors += outcome.errors;
                             }
                             done.count_down();
                         });
            });
            this->sessions.push_back(std::move(session));
        }
        ready.wait();
    }
    ~EventsLoad() {
        // Each session is deleted on its own thread (its socket's notifiers are there), then the
        // threads end.
        for (auto& session : sessions)
            session.release()->deleteLater();
        for (auto& thread : threads) {
            thread->quit();
            thread->wait();
        }
    }
    void start() {
        for (auto& session : sessions)
            QMetaObject::invokeMethod(session.get(), [on = session.get()] { on->begin(); });
    }
    void wait() { done.wait(); }

    std::latch ready, done;
    QMutex mutex;
    Outcome all;
    std::vector<std::unique_ptr<QThread>> threads;
    std::vector<std::unique_ptr<EventSession>> sessions;
};

template <typename Load> void measure(const bench::ServerHarness& h, int sessions, Load& load) {
    const double clientCpu = ownCpuSeconds(), serverCpu = h.serverCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    load.start();
    load.wait();
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    Outcome& all = load.all;
    const double statements = double(qMax<qsizetype>(1, all.micros.size()));
    const double clientUs = (ownCpuSeconds() - clientCpu) * 1e6 / statements;
    const double serverUs = h.serverInProcess() ? -1 : (h.serverCpuSeconds() - serverCpu) * 1e6 / statements;
    std::sort(all.micros.begin(), all.micros.end());
    std::printf("%8d %8lld %10.0f %9.2f %9.2f %9.2f %7lld %9.0f %9.0f\n", sessions, qint64(all.micros.size()),
                double(all.micros.size()) / seconds, percentile(all.micros, 0.50),
                percentile(all.micros, 0.99), all.micros.isEmpty() ? 0.0 : double(all.micros.last()) / 1000.0,
                qint64(all.errors.size()), clientUs, serverUs);
    if (!all.errors.isEmpty()) std::printf("         first error: %s\n", qPrintable(all.errors.first()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption sessionsOption(QStringLiteral("sessions"),
                                            QStringLiteral("Session counts to run."),
                                            QStringLiteral("N,N,..."), QStringLiteral("10,50,100"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Sequences per session."),
                                          QStringLiteral("R"), QStringLiteral("3"));
    const QCommandLineOption pauseOption(QStringLiteral("pause-ms"),
                                         QStringLiteral("Pause after each sequence (paced variant)."),
                                         QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption inProcessOption(QStringLiteral("in-process"),
                                             QStringLiteral("Run the server in a thread of this process."));
    const QCommandLineOption ioOption(QStringLiteral("io-threads"), QStringLiteral("Server I/O threads."),
                                      QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption batchOption(QStringLiteral("batch-threads"),
                                         QStringLiteral("Server batch threads."), QStringLiteral("N"),
                                         QStringLiteral("0"));
    const QCommandLineOption serverOption(QStringLiteral("server"),
                                          QStringLiteral("The dudodu-server binary to run (another build)."),
                                          QStringLiteral("PATH"), QStringLiteral(DUDODU_SERVER_BINARY));
    const QCommandLineOption driverOption(
        QStringLiteral("driver"), QStringLiteral("threads: a thread per session; events: a few event loops."),
        QStringLiteral("threads|events"), QStringLiteral("threads"));
    const QCommandLineOption driverThreadsOption(QStringLiteral("driver-threads"),
                                                 QStringLiteral("Event-loop threads of the events driver."),
                                                 QStringLiteral("N"), QStringLiteral("2"));
    parser.addOptions({sessionsOption, roundsOption, pauseOption, inProcessOption, ioOption, batchOption,
                       serverOption, driverOption, driverThreadsOption});
    parser.process(app);

    bench::ServerHarness::Options options;
    options.where = parser.isSet(inProcessOption) ? bench::ServerHarness::Where::InProcess
                                                  : bench::ServerHarness::Where::ChildProcess;
    options.ioThreads = parser.value(ioOption).toInt();
    options.batchThreads = parser.value(batchOption).toInt();
    options.serverBinary = parser.value(serverOption);
    const int pauseMs = parser.value(pauseOption).toInt();
    const bool events = parser.value(driverOption) == QLatin1String("events");
    if (!events && parser.value(driverOption) != QLatin1String("threads")) {
        std::fprintf(stderr, "--driver is threads or events\n");
        return 2;
    }
    const bench::ServerHarness h(options);
    std::printf(
        "department %s, %d offerings: %d statements per sequence; server %s; driver %s; %s\n",
        qPrintable(h.department), h.offerings, 1 + 2 * h.offerings,
        h.serverInProcess() ? "in this process" : "in a child process",
        events ? qPrintable(QStringLiteral("events (%1 threads)").arg(parser.value(driverThreadsOption)))
               : "threads (one per session)",
        pauseMs > 0 ? qPrintable(QStringLiteral("PACED: %1 ms pause after each sequence").arg(pauseMs))
                    : "closed loop, no think time");
    // CPU per statement: this process (the clients, and the server too when it runs in here) and
    // the server's child process (-1 when there is none).
    std::printf("%8s %8s %10s %9s %9s %9s %7s %9s %9s\n", "sessions", "stmts", "stmts/s", "p50 ms", "p99 ms",
                "max ms", "errors", h.serverInProcess() ? "all us/st" : "cli us/st", "srv us/st");
    for (const QString& n : parser.value(sessionsOption).split(u',', Qt::SkipEmptyParts))
        if (events) {
            EventsLoad load(h, n.toInt(), parser.value(roundsOption).toInt(), pauseMs,
                            parser.value(driverThreadsOption).toInt());
            measure(h, n.toInt(), load);
        } else {
            ThreadsLoad load(h, n.toInt(), parser.value(roundsOption).toInt(), pauseMs);
            measure(h, n.toInt(), load);
        }
    return 0;
}
