/*
 * Converts between hex text and QColor. Parsing puts "ff" before texts of six or seven characters,
 * then drops the first '#', so "#1A2B3C" passes through "ff#1A2B3C" to ff1A2B3C; empty or non-hex
 * input throws.
 */
#include "common/theme/hex_color.h"

QColor HexColor::from(const QString& text)
{
    QString s = text;
    if (s.size() == 6 || s.size() == 7)
        s.prepend(QStringLiteral("ff"));
    if (const qsizetype hash = s.indexOf(QLatin1Char('#')); hash >= 0)
        s.remove(hash, 1);
    const bool allHex = !s.isEmpty() && s.size() <= 8
        && std::all_of(s.cbegin(), s.cend(), [](QChar c) { return std::isxdigit(c.unicode()) && c.unicode() < 128; });
    if (!allHex)
        throw HexColorFormatError("not a hex colour: " + text.toStdString());
    return QColor::fromRgba(QRgb(s.toUInt(nullptr, 16)));
}

QString HexColor::toHex(const QColor& color)
{
    return QStringLiteral("#%1").arg(QString::number(color.rgba(), 16).rightJustified(8, QLatin1Char('0')));
}
