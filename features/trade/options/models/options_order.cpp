/*
 * Turns an order from the server into the texts and colours the screens show. fromJson() keeps
 * amounts as text, and each display method parses them again when called, with unreadable text
 * counting as zero. Profit and capital share one helper that decides between win and loss.
 */
#include "features/trade/options/models/options_order.h"

#include "common/extensions/number_format_extension.h"
#include "common/service/currency_service.h"
#include "common/utils/date_util.h"
#include "common/utils/safe_convert.h"
#include "l10n/lt_runtime.h"
#include "platform/get/get.h"

#include <QDateTime>

namespace {
Decimal decOrZero(const QString& text) { return StringDecimalExtension::toDecimalOrZero(text); }

QString localTime(qint64 ms)
{
    return DateFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss")).format(QDateTime::fromMSecsSinceEpoch(ms));
}

// A loss ignores the computed value and shows the stake with a minus in front, so an unreadable
// amount gives "-0". A win is held at zero: income 1.5 with a fee of 2 would be -0.5 and shows
// "0".
QString winOrLoss(const OptionsOrder& o, const Decimal& won)
{
    if (!o.isWin)
        return QLatin1Char('-') + optionsGrouped(decOrZero(o.amount));
    return optionsGrouped(won.isNegative() ? Decimal() : won);
}
} // namespace

QString optionsGrouped(const Decimal& value)
{
    return DecimalNumberFormatExtension::format(value, 18, 0, true, RoundingMode::round);
}

QString optionsProfitMargin(const QString& odds)
{
    const Decimal percent = decOrZero(odds) * Decimal(100);
    // The scale is taken before rounding, so zeros can remain: 0.85 is 85 and shows "85%", but
    // 0.85001 is 85.001, is given two decimals and shows "85.00%".
    const int scale = std::min(percent.strippedScale(), 2);
    return percent.round(scale).toPlainString() + QLatin1Char('%');
}

QString optionsDisplayPair(const QString& symbol)
{
    QString s = symbol;
    const qsizetype at = s.indexOf(QLatin1Char('_'));
    if (at >= 0)
        s[at] = QLatin1Char('/');
    return s.toUpper();
}

QString OptionsOrder::displayPair() const { return optionsDisplayPair(symbol); }

// Only the token's name is lowered for the comparison, so the symbol has to be in lower case, as
// in "btc_usdt". Without a registered currency service or a matching token the result is empty.
QString OptionsOrder::baseCurrencyLogo() const
{
    const qsizetype at = symbol.indexOf(QLatin1Char('_'));
    const QString base = at >= 0 ? symbol.left(at) : symbol;
    const auto* currencies = Get::tryFind<CurrencyService>();
    if (!currencies)
        return {};
    for (const auto& token : currencies->tokenList()) {
        if (token.currency.value_or(QString()).toLower() == base)
            return token.logo.value_or(QString());
    }
    return {};
}

QString OptionsOrder::displayType() const
{
    return LtRuntime::textByKey(orderType ? QStringLiteral("options_direction_bullish") : QStringLiteral("options_direction_bearish"));
}

ColorRole OptionsOrder::displayTypeColor() const { return orderType ? ColorRole::positive : ColorRole::negative; }
// isWin is false by default, so an order without that flag takes the colour and texts of a loss;
// isSettled() tells whether the result counts yet.
ColorRole OptionsOrder::displayIncomeColor() const { return isWin ? ColorRole::positive : ColorRole::negative; }

QString OptionsOrder::profit() const { return winOrLoss(*this, decOrZero(income) - decOrZero(fee)); }
// Differs from profit() for wins only: amount 1,000, income 850 and fee 8.5 give 1,841.5 here and
// 841.5 there. For a loss both show the stake with a minus.
QString OptionsOrder::capitalProfit() const { return winOrLoss(*this, decOrZero(amount) + decOrZero(income) - decOrZero(fee)); }
QString OptionsOrder::displayProfitMargin() const { return optionsProfitMargin(odds); }
QString OptionsOrder::displayOpenTime() const { return localTime(createdTime); }
QString OptionsOrder::displayCloseTime() const { return localTime(settlementTime); }

OptionsOrder OptionsOrder::fromJson(const QJsonObject& json)
{
    OptionsOrder o;
    o.id = asInt(json, QStringLiteral("id"));
    o.symbol = asString(json, QStringLiteral("symbol"));
    o.amount = asString(json, QStringLiteral("amount"));
    o.odds = asString(json, QStringLiteral("odds"));
    o.price = asString(json, QStringLiteral("price"));
    o.settlementPrice = asString(json, QStringLiteral("settlementPrice"));
    o.income = asString(json, QStringLiteral("income"));
    o.fee = asString(json, QStringLiteral("fee"));
    o.orderType = asBool(json, QStringLiteral("orderType"));
    o.settlementTime = asInt(json, QStringLiteral("settlementTime"));
    o.isWin = asBool(json, QStringLiteral("isWin"));
    o.orderStatus = asInt(json, QStringLiteral("orderStatus"));
    // The currency is raised to upper case for display, while the symbol is kept as received
    // because the logo lookup compares it as it stands.
    o.currency = asString(json, QStringLiteral("currency")).toUpper();
    o.createdTime = asInt(json, QStringLiteral("createdTime"));
    return o;
}

OptionsOrderLists OptionsOrderLists::fromJson(const QJsonObject& json)
{
    OptionsOrderLists page;
    page.hasNext = asBool(json, QStringLiteral("hasNext"));
    const QJsonValue items = json.value(QStringLiteral("items"));
    // Anything but a list gives an empty page, and entries that are not objects are skipped, so
    // one bad entry does not cost the others.
    if (items.isArray()) {
        for (const QJsonValue& v : items.toArray())
            if (v.isObject())
                page.items.append(OptionsOrder::fromJson(v.toObject()));
    }
    return page;
}
