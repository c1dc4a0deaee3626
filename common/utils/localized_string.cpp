/*
 * Looks texts up by key through Intl, formats amounts through Decimal and turns UTC times into
 * local ones. Amount texts pass through readDecimal first, which makes zero of unreadable text, so
 * the formatters have no parse failure to handle.
 */
#include "common/utils/localized_string.h"

#include "common/extensions/number_format_extension.h"
#include "common/service/currency_service.h"
#include "common/service/market_data/market_data_source.h"
#include "common/utils/safe_convert.h"
#include "platform/core/text_runs.h"
#include "common/network/api_response.h"
#include "platform/get/get.h"
#include "l10n/intl/intl.h"
#include "l10n/intl/message_lookup.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

namespace LocalizedString {

QString local(const QString& defaultText, const QString& key, const std::optional<QVariantList>& values)
{
    if (key.isEmpty())
        return defaultText;
    const QString text = Intl::messageOrDefault(defaultText, key, values ? &*values : nullptr);
    // A text equal to the default may still hold unfilled marks, so it goes on to the filling
    // below; a differing one is returned as Intl gave it.
    if (text != defaultText || !values || values->isEmpty())
        return text;
    static const QRegularExpression mark(QStringLiteral("\\{[A-Za-z_]+\\}"));
    QString out;
    qsizetype next = 0;
    // Marks are filled by position and their names ignored: "{a} of {b}" with the values x and y
    // gives "x of y", with x alone "x of {b}". Surplus values are dropped.
    for (const TextRun& run : splitAtMatches(defaultText, mark))
        out += run.matched && next < values->size() ? messageArgumentText(values->at(next++)) : run.text;
    return out;
}

namespace {
Decimal readDecimal(const QString& text)
{
    return StringDecimalExtension::toDecimalOrZero(text);
}
} // namespace

int spotScale(const QString& coin, bool usePricePrecision)
{
    const QString lower = coin.toLower();
    // "dudi" goes by the symbol "qv" in both the pair lookup and the token precision.
    const QString symbol = lower == QLatin1String("dudi") ? QStringLiteral("qv") : lower;
    if (usePricePrecision && symbol != QLatin1String("usdt")) {
        const auto entry = SpotMarketDataSource::instance().current()->allSymbols.find(symbol + QStringLiteral("_usdt"));
        // Clamping happens in 64 bits, before the cast, so an outsized precision becomes 36 and a
        // negative one 0 instead of wrapping in the int.
        if (entry && entry->symbol.pricePrecision)
            return int(std::clamp<qint64>(*entry->symbol.pricePrecision, 0, 36));
        return 2;
    }
    const auto* currency = Get::tryFind<CurrencyService>();
    return currency ? currency->getTokenPrecision(symbol) : 8;
}

QString formatAtScale(const QString& amount, const QString& coin, int scale, bool useSeparator)
{
    const Decimal value = readDecimal(amount);
    if (DecimalNumberFormatExtension::isZero(value))
        return QStringLiteral("0.00");
    // Without a coin both scale and useSeparator are ignored.
    if (coin.isEmpty())
        return DecimalNumberFormatExtension::formatDown(value, 2, true);
    return DecimalNumberFormatExtension::formatDown(value, scale, useSeparator);
}

QString scaleCeilFormat(const QString& amount, int scale)
{
    return DecimalNumberFormatExtension::format(readDecimal(amount), scale, scale, false, RoundingMode::ceil);
}

QString toLocalTime(const QString& text, const QString& format)
{
    static const QRegularExpression utc(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}Z$"));
    if (!utc.match(text).hasMatch())
        return text;
    QDateTime t = QDateTime::fromString(text, Qt::ISODate);
    // The pattern only counts digits, so "2024-13-01T00:00:00Z" gets as far as this check and is
    // returned as it came.
    if (!t.isValid())
        return text;
    t.setTimeZone(QTimeZone::utc());
    return t.toLocalTime().toString(format);
}

} // namespace LocalizedString

QString financeErrorMsg(const QJsonObject& envelope)
{
    const QString msg = envelope.value(QStringLiteral("msg")).toString();
    const QJsonValue code = envelope.value(QStringLiteral("code"));
    // A code no 64-bit integer holds (1e300, NaN) names no message; converting it is undefined.
    const std::optional<qint64> number = code.isString() ? code.toString().toLongLong() : exactInt64(code.toDouble());
    if (!number)
        return msg;
    // A missing code reads as 0, as does a string that is no number, so both look up
    // "ERROR_MSG_0".
    const QString key = QStringLiteral("ERROR_MSG_") + QString::number(*number);
    return Intl::message(msg, key).value_or(msg);
}

