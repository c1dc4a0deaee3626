/*
 * Turns spot order and fill records into finished display text for the order lists and the order
 * detail. The row builders look up the market by the record's symbol, derive currency units, side
 * and type from exact string matches, and pack the results under fixed string keys in a
 * QVariantMap, or in SpotOrderDetailHead for the detail's head. Figures pass through amount() for
 * formatting, and the field decides whether an absent one reads "--" or stays empty. Labels are
 * taken from Lt when a row is built, so a row made earlier keeps the texts of that moment.
 */
#include "features/trade/spot/widgets/orders/spot_order_rows.h"

#include "common/utils/date_util.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/utils/dateformat.h"
#include "features/trade/futures/models/order_status.h"
#include "features/trade/spot/utils/spot_order_symbol_display.h"
#include "features/trade/spot/widgets/orders/taker_maker.h"
#include "l10n/lt.h"

#include <QDateTime>

namespace spot_orders {

namespace {
const QString kDash = QStringLiteral("--");
// Text that amount() cannot format ends as the dash too, just like a missing value.
QString orDash(const std::optional<QString>& v) { return amount(v).value_or(kDash); }
QString orEmpty(const std::optional<QString>& v) { return amount(v).value_or(QString()); }
// The match is exact and case-sensitive; an absent or different side counts as a sell in tags and
// units alike.
bool isBuy(const std::optional<QString>& side) { return side.value_or(QString()) == QLatin1String("BUY"); }
// Whatever is not exactly "LIMIT", absent included, is handled as a market order by typeTag and
// the marketBuy tests below.
bool isLimit(const std::optional<QString>& type) { return type.value_or(QString()) == QLatin1String("LIMIT"); }
QString typeTag(const std::optional<QString>& type)
{
    return isLimit(type) ? Lt::of().limit_price() : Lt::of().market_price();
}
QString sideTag(const std::optional<QString>& side)
{
    return isBuy(side) ? Lt::of().trade_side_buy() : Lt::of().trade_side_sell();
}
QString roleText(const std::optional<QString>& role)
{
    // Only an exact "TAKER" gives the taker text; an absent or unknown role falls to the other
    // one.
    return takerMakerFromString(role) == TakerMaker::taker ? Lt::of().taker() : Lt::of().marker();
}
std::optional<SpotMarketConfig> configOf(const std::optional<QString>& symbol)
{
    if (!symbol)
        return std::nullopt;
    return SpotMarketConfigRepository::instance().getSpotMarketConfig(*symbol);
}
bool positive(const std::optional<QString>& v)
{
    // Absent, unparsable, zero and negative values all answer false, so "0.00" counts as nothing
    // filled.
    const auto d = v ? Decimal::parse(*v) : std::nullopt;
    return d && d->isPositive();
}
} // namespace

QString orderTime(std::optional<qint64> ms)
{
    return dateTimeFormat.format(QDateTime::fromMSecsSinceEpoch(ms.value_or(0)));
}

QString orderRowTime(std::optional<qint64> ms)
{
    // The open and history rows leave the year out to keep their tag line short.
    static const DateFormat monthDayTime(QStringLiteral("MM/dd HH:mm:ss"));
    return monthDayTime.format(QDateTime::fromMSecsSinceEpoch(ms.value_or(0)));
}

std::optional<QString> amount(const std::optional<QString>& value)
{
    if (!value)
        return std::nullopt;
    return StringExt::toDecimalString(*value);
}

// The label depends on the executed quantity as well as the state: a canceled order with "0.5"
// executed reads as partially filled, with "0" as revoked. An expired order follows the same test
// but reads as cancelled when nothing was executed.
QString statusLabel(const std::optional<QString>& state, const std::optional<QString>& executedQty)
{
    const bool filledSome = positive(executedQty);
    const std::optional<OrderStatus> status = OrderStatusEx::fromString(state);
    if (!status)
        return {};
    switch (*status) {
    case OrderStatus::partiallyFilled:
        return Lt::of().spot_partially_filled();
    case OrderStatus::filled:
        return Lt::of().spot_full_trade();
    case OrderStatus::canceled:
    case OrderStatus::rejected:
        return filledSome ? Lt::of().spot_partially_filled() : Lt::of().revoked();
    case OrderStatus::expired:
        return filledSome ? Lt::of().spot_partially_filled() : Lt::of().cancelled();
    }
    // States without a case above get no label.
    return {};
}

QString currencyName(const std::optional<QString>& currency)
{
    if (!currency || currency->isEmpty())
        return {};
    const auto c = CurrencyConfigRepository::instance().getCurrencyConfig(*currency);
    if (!c)
        return {};
    // The code stands in only when the display name is absent; a name that is present but empty is
    // returned as it is.
    return c->displayName.value_or(c->currency.value_or(QString()));
}

QVariantMap currentOrderRow(const SpotOrderInfo& o)
{
    const auto config = configOf(o.symbol);
    const QString base = config ? config->baseCurrency.value_or(QString()).toUpper() : QString();
    const QString quote = config ? config->quoteCurrency.value_or(QString()).toUpper() : QString();
    // A market buy is sized by the quote currency to spend, the other orders by the base quantity.
    // With origQuoteQty "100" a market buy shows 100 under a label ending in the quote unit; a
    // limit buy with origQty "2" shows 2 in the base unit. Label and value must switch on the same
    // flag, or the figure gets the wrong unit.
    const bool marketBuy = !isLimit(o.type) && isBuy(o.side);
    const Lt& lt = Lt::of();
    // The price, origQty and side keys carry the record's own strings beside the formatted values,
    // because the display text has grouped thousands and dashes and is not fit for further
    // calculation.
    return {{QStringLiteral("orderId"), o.orderId.value_or(QString())},
            {QStringLiteral("symbol"), o.symbol.value_or(QString())},
            {QStringLiteral("pair"), base + QLatin1Char('/') + quote},
            {QStringLiteral("isBuy"), isBuy(o.side)},
            {QStringLiteral("typeTag"), typeTag(o.type)},
            {QStringLiteral("sideTag"), sideTag(o.side)},
            {QStringLiteral("time"), orderRowTime(o.time)},
            {QStringLiteral("amountLabel"), lt.order_quantity() + QLatin1Char('(') + (marketBuy ? quote : base) + QLatin1Char(')')},
            {QStringLiteral("amountValue"), orDash(marketBuy ? o.origQuoteQty : o.origQty)},
            {QStringLiteral("filledLabel"), lt.trade_quantity() + QLatin1Char('(') + base + QLatin1Char(')')},
            {QStringLiteral("filledValue"), orDash(o.executedQty)},
            {QStringLiteral("priceLabel"), lt.order_price()},
            {QStringLiteral("priceValue"), orDash(o.price)},
            {QStringLiteral("price"), o.price.value_or(QString())},
            {QStringLiteral("origQty"), o.origQty.value_or(QString())},
            {QStringLiteral("side"), o.side.value_or(QString())}};
}

// Unlike the open row, this one takes its filled figure from tradeBase and its price from
// avgPrice, while the status label still judges by executedQty.
QVariantMap historyOrderRow(const SpotOrderInfo& o)
{
    // The config may be absent here; it is handed on together with the raw symbol, so resolve
    // alone decides the label and units for that case.
    const auto d = SpotOrderSymbolDisplay::resolve(configOf(o.symbol), o.symbol);
    const bool marketBuy = !isLimit(o.type) && isBuy(o.side);
    const Lt& lt = Lt::of();
    return {{QStringLiteral("orderId"), o.orderId.value_or(QString())},
            {QStringLiteral("pair"), d.label},
            {QStringLiteral("base"), d.base},
            {QStringLiteral("status"), statusLabel(o.state, o.executedQty)},
            {QStringLiteral("isBuy"), isBuy(o.side)},
            {QStringLiteral("typeTag"), typeTag(o.type)},
            {QStringLiteral("sideTag"), sideTag(o.side)},
            {QStringLiteral("time"), orderRowTime(o.time)},
            {QStringLiteral("amountLabel"), SpotOrderSymbolDisplay::labelWithUnit(lt.order_quantity(), marketBuy ? d.quote : d.base)},
            {QStringLiteral("amountValue"), orDash(marketBuy ? o.origQuoteQty : o.origQty)},
            {QStringLiteral("filledLabel"), SpotOrderSymbolDisplay::labelWithUnit(lt.trade_quantity(), d.base)},
            {QStringLiteral("filledValue"), orDash(o.tradeBase)},
            {QStringLiteral("priceLabel"), SpotOrderSymbolDisplay::labelWithUnit(lt.avg_price(), d.quote)},
            {QStringLiteral("priceValue"), orDash(o.avgPrice)}};
}

QVariantMap dealRow(const SpotDealHistoryItemModel& x)
{
    const auto config = configOf(x.symbol);
    const QString base = config ? config->baseCurrency.value_or(QString()) : QString();
    const QString quote = config ? config->quoteCurrency.value_or(QString()) : QString();
    // The base and quote codes are looked up in the config's own letter case and raised to upper
    // case only for the pair. The fee currency comes from the fill itself, since it need not be
    // either side of the pair. Without a market config, base and quote are empty and currencyName
    // returns empty names for them.
    const QString baseName = currencyName(base), quoteName = currencyName(quote), feeName = currencyName(x.feeCurrency);
    const Lt& lt = Lt::of();
    const auto paren = [](const QString& label, const QString& unit) { return label + QLatin1Char('(') + unit + QLatin1Char(')'); };
    // An absent quantity is left blank here, whereas an absent price, quote amount or fee shows
    // the dash.
    return {{QStringLiteral("tradeId"), x.tradeId.value_or(QString())},
            {QStringLiteral("pair"), base.toUpper() + QLatin1Char('/') + quote.toUpper()},
            {QStringLiteral("isBuy"), isBuy(x.orderSide)},
            {QStringLiteral("typeTag"), typeTag(x.orderType)},
            {QStringLiteral("sideTag"), sideTag(x.orderSide)},
            {QStringLiteral("time"), orderTime(x.time)},
            {QStringLiteral("quantityLabel"), SpotOrderSymbolDisplay::labelWithUnit(lt.transaction_quantity(), baseName)},
            {QStringLiteral("quantityValue"), orEmpty(x.quantity)},
            {QStringLiteral("priceLabel"), paren(lt.price(), quoteName)},
            {QStringLiteral("priceValue"), orDash(x.price)},
            {QStringLiteral("quoteLabel"), paren(lt.trade_amount(), quoteName)},
            {QStringLiteral("quoteValue"), orDash(x.quoteQty)},
            {QStringLiteral("feeLabel"), SpotOrderSymbolDisplay::labelWithUnit(lt.fee(), feeName)},
            {QStringLiteral("feeValue"), orDash(x.fee)},
            {QStringLiteral("roleLabel"), lt.spot_role()},
            {QStringLiteral("roleValue"), roleText(x.takerMaker)}};
}

SpotOrderDetailHead detailHead(const SpotOrderInfo& o)
{
    const auto d = SpotOrderSymbolDisplay::resolve(configOf(o.symbol), o.symbol);
    const auto avg = o.avgPrice ? Decimal::parse(*o.avgPrice) : std::nullopt;
    // A zero average is shown like a missing one. It is tested on the parsed number, so "0" and
    // "0.000" behave alike.
    const QString avgText = (!avg || avg->isZero()) ? kDash : orDash(o.avgPrice);
    // This compares with "MARKET" itself instead of negating isLimit, so an absent or other type
    // still shows the order's price.
    const QString priceText = o.type.value_or(QString()) == QLatin1String("MARKET") ? QStringLiteral("Market") : orDash(o.price);
    // The currency name is appended only when a fee exists, which keeps the plain dash free of a
    // unit.
    const QString feeText =
        o.fee ? orDash(o.fee) + QLatin1Char(' ') + currencyName(o.feeCurrency) : kDash;
    SpotOrderDetailHead head;
    head.orderId = o.orderId.value_or(QString());
    head.pair = d.label;
    head.status = statusLabel(o.state, o.executedQty);
    head.isBuy = isBuy(o.side);
    head.typeTag = typeTag(o.type);
    head.sideTag = sideTag(o.side);
    // Two figures share one field: an average of "0" on a limit order at "25.5" gives "--/25.5",
    // and a market order averaging "101.2" gives "101.2/Market".
    head.avgPrice = avgText + QLatin1Char('/') + priceText;
    head.tradeBaseLabel = Lt::of().trade_quantity();
    head.tradeBase = orEmpty(o.tradeBase);
    head.tradeQuoteLabel = Lt::of().trade_amount();
    head.tradeQuote = orEmpty(o.tradeQuote);
    head.fee = feeText;
    head.time = orderTime(o.time);
    // Tested here because orderTime would turn an absent time into the start of the epoch and show
    // it as a real date.
    head.endTime = o.updatedTime ? orderTime(o.updatedTime) : kDash;
    return head;
}

// A fill inside the order detail: absent figures stay blank instead of showing a dash, and the fee
// is the record's own text, without the grouping that amount() applies to the others. The NFT flag
// needs the exact lower-case "nft".
QVariantMap detailDealRow(const SpotDealHistoryItemModel& x)
{
    return {{QStringLiteral("tradeId"), x.tradeId.value_or(QString())},
            {QStringLiteral("time"), orderTime(x.time)},
            {QStringLiteral("price"), orEmpty(x.price)},
            {QStringLiteral("quantity"), orEmpty(x.quantity)},
            {QStringLiteral("quoteQty"), orEmpty(x.quoteQty)},
            {QStringLiteral("fee"), x.fee.value_or(QString()) + QLatin1Char(' ') + currencyName(x.feeCurrency)},
            {QStringLiteral("isNft"), x.symbolType.value_or(QString()) == QLatin1String("nft")},
            {QStringLiteral("nftId"), x.nftId.value_or(QString())},
            {QStringLiteral("role"), roleText(x.takerMaker)}};
}

} // namespace spot_orders
