#pragma once
// Colours written as hex texts: "#1A2B3C", "1A2B3C" (opaque) or "#801A2B3C" (alpha first).
#include <QColor>
#include <QString>
#include <algorithm>
#include <cctype>
#include <stdexcept>

class HexColorFormatError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

class HexColor
{
public:
    /// Throws HexColorFormatError when the digits are not hexadecimal; no fallback colour.
    static QColor from(const QString& text);
    /// "#aarrggbb" in lower case.
    static QString toHex(const QColor& color);
};
