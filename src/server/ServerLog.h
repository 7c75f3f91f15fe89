// The server's log: one line per session start and end and per error, with a UTC time stamp.
// Callers pass accounts, addresses and reasons only - never passwords or SQL text.
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace dudodu::server {

// A value a client chose (an account name, an application name) as a log line shows it: at most
// kLogNameLength characters, control characters escaped.
inline constexpr int kLogNameLength = 64;
QString logName(const QString& value);
// How the log names a session: "account=... addr=...", "-" for an account not known yet.
QString whoText(const QString& account, const QString& address);

class ServerLog {
  public:
    // Lines go to the file (appended), or to standard error when file is empty.
    explicit ServerLog(const QString& file = {});
    ~ServerLog();
    // Lines go to sink instead (tests).
    explicit ServerLog(std::function<void(const QString&)> sink);

    bool isOpen() const;
    // Thread-safe. Control characters are written escaped, so that no value forges a line.
    void write(const QString& line);
    // For lines a client can cause at will (refused logins): at most kLimitedLines of them per
    // kLimitedWindowMs; past that they are counted and the count is written once the window ends.
    void writeLimited(const QString& line);

    static constexpr int kLimitedLines = 50;
    static constexpr qint64 kLimitedWindowMs = 10 * 1000;

  private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace dudodu::server
