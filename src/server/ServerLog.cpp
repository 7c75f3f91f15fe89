/*
 * Writes UTC-stamped log lines to a file, standard error or a test sink, escaping control
 * characters so that no value can start a line of its own. write() escapes and stamps each line,
 * then holds the mutex while the line reaches the sink or file. writeLimited() counts lines per
 * window under the same mutex; when a new window opens, it first writes how many lines the last
 * window dropped.
 */
#include "server/ServerLog.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>

namespace dudodu::server {

namespace {

QString escapeControls(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // C0 controls, DEL, C1 controls and the Unicode line and paragraph separators become \x
        // with at least two hex digits: a newline (0x0a) gives \x0a, and 0x2028 gives \x2028.
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || u == 0x2028 || u == 0x2029)
            out += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

} // namespace

QString logName(const QString& value) {
    if (value.size() <= kLogNameLength) return escapeControls(value);
    // A 70-character value keeps its first 64 characters, escaped, followed by ...(70 chars).
    return escapeControls(value.left(kLogNameLength)) + QStringLiteral("...(%1 chars)").arg(value.size());
}

QString whoText(const QString& account, const QString& address) {
    return QStringLiteral("account=%1 addr=%2")
        .arg(account.isEmpty() ? QStringLiteral("-") : logName(account), address);
}

struct ServerLog::Impl {
    QMutex mutex;
    QElapsedTimer windowClock;
    int windowLines = 0;
    qint64 suppressed = 0;
    QFile file;
    bool open = false;
    std::function<void(const QString&)> sink;
};

ServerLog::ServerLog(const QString& file) : d(std::make_unique<Impl>()) {
    if (file.isEmpty()) {
        d->open = d->file.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    } else {
        d->file.setFileName(file);
        d->open = d->file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
    }
}

ServerLog::ServerLog(std::function<void(const QString&)> sink) : d(std::make_unique<Impl>()) {
    d->sink = std::move(sink);
    d->open = true;
}

ServerLog::~ServerLog() = default;

bool ServerLog::isOpen() const {
    return d->open;
}

void ServerLog::writeLimited(const QString& line) {
    qint64 dropped = 0;
    {
        QMutexLocker lock(&d->mutex);
        // An invalid clock means nothing has been limited yet. Otherwise the window has run out,
        // so the dropped count is taken and counting starts over.
        if (!d->windowClock.isValid() || d->windowClock.elapsed() >= kLimitedWindowMs) {
            dropped = d->suppressed;
            d->suppressed = 0;
            d->windowLines = 0;
            d->windowClock.start();
        }
        if (d->windowLines >= kLimitedLines) {
            ++d->suppressed;
            return;
        }
        ++d->windowLines;
    }
    // Written after the lock is released, because write() takes the same mutex.
    if (dropped > 0)
        write(QStringLiteral("log-suppressed lines=%1 (refused logins beyond the limit)").arg(dropped));
    write(line);
}

void ServerLog::write(const QString& line) {
    // Control characters inside a value (an account name, a peer's reason) must not forge log lines.
    const QString clean = escapeControls(line);
    const QString stamped = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) + u' ' + clean;
    QMutexLocker lock(&d->mutex);
    if (d->sink) {
        d->sink(stamped);
        return;
    }
    // A file that failed to open drops the line without a trace.
    if (!d->open) return;
    d->file.write((stamped + u'\n').toUtf8());
    d->file.flush();
}

} // namespace dudodu::server
