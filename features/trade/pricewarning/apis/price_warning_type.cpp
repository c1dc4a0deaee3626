/*
 * Maps the alert enums to and from what the back end exchanges and to what the screens show. The
 * order of one list drives most of it: an alert kind's code is its position in that list plus one,
 * and the name lookup uses the same position. Unknown keys and codes fall back to spot and
 * price-to instead of failing.
 */
#include "features/trade/pricewarning/apis/price_warning_type.h"

#include "l10n/lt_runtime.h"

QString priceWarningBizTypeKey(PriceWarningBizType type)
{
    return type == PriceWarningBizType::future ? QStringLiteral("FUTURE") : QStringLiteral("SPOT");
}

PriceWarningBizType priceWarningBizTypeFromKey(const QString& key)
{
    return key == QLatin1String("FUTURE") ? PriceWarningBizType::future : PriceWarningBizType::spot;
}

// Built on first use and returned by reference, valid for the rest of the program. The order is
// part of the request format: moving an entry changes the codes sent and read, and the name keys
// below must move with it.
const QList<PriceWarningType>& priceWarningTypes()
{
    static const QList<PriceWarningType> all{PriceWarningType::priceTo, PriceWarningType::riseTo, PriceWarningType::dropTo,
                                             PriceWarningType::rise24, PriceWarningType::drop24};
    return all;
}

// Drop-to sits at index 2, so its code is 3.
int priceWarningTypeCode(PriceWarningType type) { return int(priceWarningTypes().indexOf(type)) + 1; }

PriceWarningType priceWarningTypeFromCode(qint64 code)
{
    // The range test must come first, because at() requires a valid index. Code 4 reads index 3,
    // the 24-hour rise.
    return code >= 1 && code <= 5 ? priceWarningTypes().at(int(code - 1)) : PriceWarningType::priceTo;
}

bool priceWarningTypeIsPercent(PriceWarningType type)
{
    return type == PriceWarningType::rise24 || type == PriceWarningType::drop24;
}

QString priceWarningTypeName(PriceWarningType type)
{
    // Runs parallel to the list of kinds; a new kind needs its key at the same position, or the
    // lookup reads the wrong entry or past the end.
    static const char* keys[] = {"trade_pw_type_price", "trade_pw_type_price_up", "trade_pw_type_price_down",
                                 "trade_pw_type_up_percent", "trade_pw_type_down_percent"};
    return LtRuntime::textByKey(QLatin1String(keys[priceWarningTypeCode(type) - 1]));
}

QString priceWarningTypePlaceholder(PriceWarningType type)
{
    return LtRuntime::textByKey(priceWarningTypeIsPercent(type) ? QStringLiteral("futures_tracking_ratio_tips")
                                                                : QStringLiteral("enter_price"));
}

QString priceWarningTypeSuffix(PriceWarningType type, const QString& quoteCurrency)
{
    return priceWarningTypeIsPercent(type) ? QStringLiteral("%") : quoteCurrency.toUpper();
}

QString priceWarningTypeIcon(PriceWarningType type)
{
    switch (type) {
    case PriceWarningType::priceTo:
        return QStringLiteral("assets/images/trade/ic_trade_pw_price_to.svg");
    case PriceWarningType::riseTo:
    case PriceWarningType::rise24:
        return QStringLiteral("assets/images/trade/ic_trade_pw_price_up.svg");
    case PriceWarningType::dropTo:
    case PriceWarningType::drop24:
        return QStringLiteral("assets/images/trade/ic_trade_pw_price_down.svg");
    }
    // Reached when the value matches none of the cases; the five kinds all return above.
    return {};
}
