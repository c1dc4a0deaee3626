#include "features/trade/common/utils/input_formatter/formatter.h"

QString NumberTextInputFormatter::format(const QString& text) const
{
    if (text.isEmpty())
        return text;
    const QString maxInt = _max.section(QLatin1Char('.'), 0, 0);
    QString out;
    bool point = false, equalSoFar = true, refused = false;
    int intDigits = 0, decDigits = 0;
    for (const QChar ch : text) {
        if (ch.isDigit() && ch.unicode() < 128) {
            if (!point) {
                if (out == QLatin1String("0")) { // no leading zeros
                    out.clear();
                    intDigits = 0;
                    equalSoFar = true;
                    refused = false;
                }
                if (refused || intDigits >= maxInt.size())
                    continue;
                if (equalSoFar) {
                    const QChar limit = maxInt.at(intDigits);
                    if (ch > limit) {
                        refused = true; // this digit and every later integer digit
                        continue;
                    }
                    if (ch < limit)
                        equalSoFar = false;
                }
                out += ch;
                ++intDigits;
            } else {
                if (_decimals && decDigits >= *_decimals)
                    continue;
                out += ch;
                ++decDigits;
            }
        } else if (ch == QLatin1Char('.')) {
            if (point || (_decimals && *_decimals == 0))
                continue;
            if (out.isEmpty())
                out = QStringLiteral("0");
            out += ch;
            point = true;
        }
    }
    return out;
}
