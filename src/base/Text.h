// Text helpers below the widgets: trimming, the offering status texts and the message of an error.
#pragma once

#include <QString>
#include <exception>

namespace dudodu {

// --- Offering status codes: 1 "停開", 2 "正常", 3 "停選", 4 "統一排課", 5 "新生選課".

QString StatusToText(int status);      // unknown codes read "正常"
int TextToStatus(const QString& text); // unknown texts give 2

// The message of an error: the text of a TAppError, else what() read as UTF-8.
QString ErrorText(const std::exception& error);

// Removes trailing, then leading blanks (the space character only).
QString TrimBlanks(const QString& text);
// Removes leading and trailing spaces and control characters.
QString TrimText(const QString& text);
// The first count characters; empty text when count is below 1.
QString LeftChars(const QString& text, int count);
// True when every character is "0".."9" (also for empty text).
bool IsDigitsOnly(const QString& text);

} // namespace dudodu
