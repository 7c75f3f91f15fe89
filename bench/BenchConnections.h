// The connections the window benchmarks compare, one after another on the same folder: embedded,
// through a dudodu-server over loopback TLS, and through a latency proxy for each round-trip time.
#pragma once

#include "LatencyProxy.h"
#include "ServerHarness.h"
#include "db/EmbeddedConnection.h"
#include "db/TlsConnection.h"

#include <functional>
#include <memory>

namespace dudodu::bench {

// Hands each connection to run with the label of its table row. embeddedOnly skips the server;
// rttList holds the proxy's round-trip times in ms, comma-separated (none: no proxy rows).
inline void forEachConnection(const QString& folder, bool embeddedOnly, const QString& rttList,
                              const std::function<void(const char*, std::unique_ptr<TConnection>)>& run) {
    run("embedded", std::make_unique<TEmbeddedConnection>(folder));
    if (embeddedOnly) return;
    ServerHarness::Options options;
    options.database = folder;
    ServerHarness server(options);
    run("loopback TLS",
        std::make_unique<TTlsConnection>(QStringLiteral("127.0.0.1"), server.port, server.certificate));
    for (const QString& rttText : rttList.split(u',', Qt::SkipEmptyParts)) {
        const int rtt = rttText.toInt();
        LatencyProxy proxy(server.port, rtt);
        const QByteArray label = QStringLiteral("rtt %1 ms").arg(rtt).toUtf8();
        run(label.constData(),
            std::make_unique<TTlsConnection>(QStringLiteral("127.0.0.1"), proxy.port(), server.certificate));
    }
}

} // namespace dudodu::bench
