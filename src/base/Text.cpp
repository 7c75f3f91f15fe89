/*
 * Converts between offering status codes and their names, turns exceptions into display text, and
 * trims and checks strings.
 */
#include "base/Text.h"

#include "base/Errors.h"

#include <algorithm>

namespace dudodu {

namespace {

struct StatusName {
    int code;
    const char16_t* text;
};
constexpr StatusName kStatusNames[] = {
    {1, u"停開"}, {2, u"正常"}, {3, u"停選"}, {4, u"統一排課"}, {5, u"新生選課"},
};

// Strips trailing, then leading characters that match.
template <typename Strip> QString trimWhere(const QString& text, Strip strip) {
    qsizetype end = text.size();
    while (end > 0 && strip(text[end - 1]))
        --end;
    qsizetype begin = 0;
    // begin stops at end, so a text made only of stripped characters yields an empty string.
    while (begin < end && strip(text[begin]))
        ++begin;
    return text.mid(begin, end - begin);
}

} // namespace

// Unknown codes and unlisted names both fall back to the normal status, code 2, so StatusToText(9)
// returns that status's name.
QString StatusToText(int status) {
    for (const StatusName& name : kStatusNames) {
        if (name.code == status) return QString::fromUtf16(name.text);
    }
    return QStringLiteral("正常");
}

int TextToStatus(const QString& text) {
    for (const StatusName& name : kStatusNames) {
        if (text == QString::fromUtf16(name.text)) return name.code;
    }
    return 2;
}

QString ErrorText(const std::exception& error) {
    const auto* appError = dynamic_cast<const TAppError*>(&error);
    return appError ? appError->message() : QString::fromUtf8(error.what());
}

QString TrimBlanks(const QString& text) {
    return trimWhere(text, [](QChar c) { return c == u' '; });
}

QString TrimText(const QString& text) {
    return trimWhere(text, [](QChar c) { return c.unicode() <= u' '; });
}

QString LeftChars(const QString& text, int count) {
    // The guard is needed because QString::left returns the whole text for a negative count.
    return count < 1 ? QString() : text.left(count);
}

bool IsDigitsOnly(const QString& text) {
    // Only ASCII digits count, and empty text passes because all_of holds over no characters.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace dudodu
