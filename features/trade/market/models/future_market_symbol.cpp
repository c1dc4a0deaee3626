/*
 * Reads a futures contract's configuration from JSON and derives the texts, tone and icon that the
 * lists display. Parsing fills only the configuration fields; the ticker figures stay empty until
 * a caller sets them, and the display methods read them at each call, with nothing cached. Change
 * text, tone, colour and icon all start from the same changeRate, and colour and icon go through
 * the tone, so a change to the tone's rule reaches both.
 */
#include "features/trade/market/models/future_market_symbol.h"

#include "common/utils/safe_convert.h"

#include "common/extensions/number_format_extension.h"
#include "features/trade/common/models/depth_models.h"

#include <QJsonArray>

namespace {
Decimal dec(const std::optional<QString>& t)
{
    return StringDecimalExtension::toDecimalOrZero(t.value_or(QString()));
}
} // namespace

FutureSymbol FutureSymbol::fromJson(const QJsonObject& j)
{
    FutureSymbol s;
    // The whole object is kept because toJson returns it as is: later changes to the typed fields
    // do not show up in the written JSON.
    s.config = j;
    s.id = record::integerIf(j, "id");
    s.symbol = record::textIf(j, "symbol");
    s.pair = record::textIf(j, "pair");
    s.contractType = record::textIf(j, "contractType");
    // The results are dropped on purpose: these keys get no field of their own and are read here
    // only for the type check. Their values remain reachable through config.
    for (const char* always : {"predictEventType", "predictEventParam", "predictEventSort", "minPrice", "maxPrice",
                               "deliveryPrice", "cnRemark", "enRemark"})
        record::text(j, always);
    s.isDisplay = record::boolIf(j, "isDisplay");
    s.baseCoin = record::textIf(j, "baseCoin");
    s.quoteCoin = record::textIf(j, "quoteCoin");
    s.pricePrecision = record::integerIf(j, "pricePrecision");
    s.quantityPrecision = record::integerIf(j, "quantityPrecision");
    s.enName = record::textIf(j, "enName");
    s.cnName = record::textIf(j, "cnName");
    s.labels = record::textList(j, "labels", "label is not a text");
    s.plates = record::integerList(j, "plates", "plate id is not an integer");
    return s;
}

QJsonObject FutureSymbol::toJson() const
{
    return config;
}

QString FutureSymbol::closePrice() const
{
    // Only an absent price gives the dash; a price of zero is still formatted.
    if (!close)
        return QStringLiteral("-");
    return StringDecimalExtension::formatDown(*close, int(pricePrecision.value_or(8)), true);
}

QString FutureSymbol::displayContractTypeNameKey() const
{
    return isPerpetual() ? QStringLiteral("futures_perpetual") : QStringLiteral("futures_delivery");
}

QString FutureSymbol::displayChangePercent() const
{
    // The rate is a fraction: 0.01234 becomes 1.234, then "+1.23%". The plus depends on the
    // unrounded rate, so 0.00001 reads "+0.00%"; a minus comes from the number itself.
    const Decimal r = dec(changeRate);
    const QString text = (r * Decimal(100)).setScale(2, Decimal::Rounding::HalfUp).toString() + u'%';
    return r.isPositive() ? u'+' + text : text;
}

ChangeTone FutureSymbol::displayChangeTone() const
{
    const Decimal r = dec(changeRate);
    return r.isPositive() ? ChangeTone::positive : r.isNegative() ? ChangeTone::negative : ChangeTone::neutral;
}

QString FutureSymbol::displayChangePercentColor() const
{
    switch (displayChangeTone()) {
    case ChangeTone::positive: return QStringLiteral("positive");
    case ChangeTone::negative: return QStringLiteral("negative");
    case ChangeTone::neutral: break;
    }
    return QStringLiteral("emptyGrey");
}

QString FutureSymbol::displayChangeIcon() const
{
    // Neutral shares the downward icon; only the colour sets it apart from a fall.
    return displayChangeTone() == ChangeTone::positive ? QStringLiteral("dropUp") : QStringLiteral("dropDown");
}

QString FutureSymbol::displayVolume() const
{
    return DecimalNumberFormatExtension::toEnglishAbbreviationString(dec(volume));
}

bool operator==(const FutureSymbol& a, const FutureSymbol& b)
{
    // Only identity, visibility and ticker figures count. Contracts that differ just in time,
    // precision, labels or config compare equal.
    return a.id == b.id && a.symbol == b.symbol && a.pair == b.pair && a.isDisplay == b.isDisplay &&
           a.changeRate == b.changeRate && a.open == b.open && a.close == b.close && a.high == b.high &&
           a.low == b.low && a.amount == b.amount && a.volume == b.volume;
}

// Ignores case and returns the first match, or null. The pointer refers into the caller's list, so
// it must not outlive that list or a change to it.
const FutureSymbol* FutureSymbolListExt::find(const QList<FutureSymbol>& list, const QString& name)
{
    const QString wanted = name.toLower();
    for (const FutureSymbol& s : list) {
        if (s.symbol && s.symbol->toLower() == wanted)
            return &s;
    }
    return nullptr;
}
