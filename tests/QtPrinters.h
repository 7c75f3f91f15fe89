// How GoogleTest prints Qt values in its failure messages: texts as UTF-8 text instead of the bytes
// of their characters, so a mismatch of two Chinese texts can be read. Every test source gets this
// header ahead of its own text through the shared precompiled header (TestPch.h, dudodu_add_test);
// the overloads must be seen wherever the assertions are compiled, and QString's namespace is the
// global one, where GoogleTest finds them.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

// Quoted, in UTF-8, with quotes, backslashes and control characters escaped (a line break in a
// message must not break the line of the failure).
inline void PrintTo(const QString& text, std::ostream* os) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    *os << '"';
    for (const char c : text.toStdString()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            *os << '\\' << c;
        else if (c == '\n')
            *os << "\\n";
        else if (c == '\r')
            *os << "\\r";
        else if (c == '\t')
            *os << "\\t";
        else if (byte < 0x20 || byte == 0x7f)
            *os << "\\x" << kHex[byte >> 4] << kHex[byte & 0xf];
        else
            *os << c;
    }
    *os << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *os << (i ? ", " : " ");
        PrintTo(texts.at(i), os);
    }
    *os << (texts.isEmpty() ? "}" : " }");
}

// The type and the value as text; NULL for an invalid variant (how the engine gives SQL NULL).
inline void PrintTo(const QVariant& value, std::ostream* os) {
    if (!value.isValid()) {
        *os << "NULL";
        return;
    }
    *os << value.typeName() << ' ';
    if (value.typeId() == QMetaType::QString)
        PrintTo(value.toString(), os);
    else if (value.canConvert<QString>())
        *os << value.toString().toStdString();
    else
        *os << "(no text form)";
}
