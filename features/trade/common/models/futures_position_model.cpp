/*
 * Turns futures position JSON into records and back, and derives the figures and labels shown for
 * a position. A table per record pairs JSON keys with members and readers, and fromMap or fromJson
 * runs it over the object. A socket event passes through FuturesPosition::fromJson, then toMap,
 * then FuturesPositionModel::fromMap, so the key names are the contract between event and model.
 * The helpers parse sizes and prices from texts and calculate in Decimal; a leader order reaches
 * them once toPostionModel has made it a position.
 */
#include "features/trade/common/models/futures_position_model.h"

#include "common/market/decimal_ext.h"
#include "common/market/record_readers.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "l10n/lt.h"
#include "l10n/lt_text.h"

#include <QJsonValue>

namespace {
using PM = FuturesPositionModel;
using P = FuturesPosition;
using L = FuturesLeaderOrderModel;
using B = FuturesPositionBillModel;

// Texts and flags must be such; leverage and the trigger prices come as numbers or their texts.
const json_record::Fields<PM>& positionFields()
{
    // Built on the first call and shared afterwards. fromMap and toMap both run on these rows, so
    // a changed key changes reading and writing together. A member without a row keeps its default
    // after fromMap and is missing from toMap.
    static const json_record::Fields<PM> table{
        json_record::custom("contactMessage", &PM::contactMessage, &record::text),
        json_record::custom("autoMargin", &PM::autoMargin, &record::boolean),
        json_record::custom("closeOrderSize", &PM::closeOrderSize, &record::text),
        json_record::custom("entryPrice", &PM::entryPrice, &record::text),
        json_record::custom("isolatedMargin", &PM::isolatedMargin, &record::text),
        json_record::custom("leverage", &PM::leverage, &json_record::integerOrTextValue),
        json_record::custom("positionSide", &PM::positionSide, &record::text),
        json_record::custom("positionSize", &PM::positionSize, &record::text),
        json_record::custom("origQty", &PM::origQty, &record::text),
        json_record::custom("positionType", &PM::positionType, &record::text),
        json_record::custom("realizedProfit", &PM::realizedProfit, &record::text),
        json_record::custom("symbol", &PM::symbol, &record::text),
        json_record::custom("openOrderMarginFrozen", &PM::openOrderMarginFrozen, &record::text),
        json_record::custom("availableCloseSize", &PM::availableCloseSize, &record::text),
        json_record::custom("openOrderSize", &PM::openOrderSize, &record::text),
        json_record::custom("contractType", &PM::contractType, &record::text),
        json_record::custom("isEffective", &PM::isEffective, &record::boolean),
        json_record::custom("profitId", &PM::profitId, &record::text),
        json_record::custom("triggerPriceType", &PM::triggerPriceType, &record::text),
        json_record::custom("triggerProfitPrice", &PM::triggerProfitPrice, &json_record::numberOrTextValue),
        json_record::custom("triggerStopPrice", &PM::triggerStopPrice, &json_record::numberOrTextValue),
        json_record::custom("specId", &PM::specId, &record::text),
        json_record::custom("welfareAccount", &PM::welfareAccount, &record::boolean)};
    return table;
}

// Every field as sent, each of its own kind; the trigger prices any scalar in its text form.
const json_record::Fields<P>& eventFields()
{
    // Used for reading only, since FuturesPosition::toMap lists its keys by hand. A new event
    // field needs a row here, an entry in toMap and a row in positionFields before it reaches the
    // model. isEffective has no row because fromJson derives it.
    static const json_record::Fields<P> table{
        json_record::custom("autoMargin", &P::autoMargin, &record::boolean),
        json_record::custom("closeOrderSize", &P::closeOrderSize, &record::text),
        json_record::custom("entryPrice", &P::entryPrice, &record::text),
        json_record::custom("isolatedMargin", &P::isolatedMargin, &record::text),
        json_record::custom("leverage", &P::leverage, &record::integer),
        json_record::custom("positionSide", &P::positionSide, &record::text),
        json_record::custom("positionSize", &P::positionSize, &record::text),
        json_record::custom("positionType", &P::positionType, &record::text),
        json_record::custom("realizedProfit", &P::realizedProfit, &record::text),
        json_record::custom("symbol", &P::symbol, &record::text),
        json_record::custom("openOrderMarginFrozen", &P::openOrderMarginFrozen, &record::text),
        json_record::custom("availableCloseSize", &P::availableCloseSize, &record::text),
        json_record::custom("openOrderSize", &P::openOrderSize, &record::text),
        json_record::custom("contractType", &P::contractType, &record::text),
        json_record::custom("profitId", &P::profitId, &record::text),
        json_record::custom("triggerPriceType", &P::triggerPriceType, &record::text),
        json_record::custom("triggerProfitPrice", &P::triggerProfitPrice, &json_record::scalarTextValue),
        json_record::custom("triggerStopPrice", &P::triggerStopPrice, &json_record::scalarTextValue),
        json_record::custom("specId", &P::specId, &record::text),
        json_record::custom("welfareAccount", &P::welfareAccount, &record::boolean),
        json_record::custom("underlyingType", &P::underlyingType, &record::text)};
    return table;
}

// Figures and whole numbers in any form never fail (0 instead); texts must be texts.
const json_record::Fields<L>& leaderFields()
{
    // avatar has no row because no member keeps it; fromMap checks it separately.
    static const json_record::Fields<L> table{
        json_record::custom("closeOrderSize", &L::closeOrderSize, &json_record::numberOrTextValue),
        json_record::custom("closeTime", &L::closeTime, &json_record::integerOrTextValue),
        json_record::custom("id", &L::id, &json_record::integerOrTextValue),
        json_record::custom("leaderNickname", &L::leaderNickname, &record::text),
        json_record::custom("openLeverage", &L::openLeverage, &json_record::integerOrTextValue),
        json_record::custom("openMargin", &L::openMargin, &json_record::numberOrTextValue),
        json_record::custom("openPrice", &L::openPrice, &json_record::numberOrTextValue),
        json_record::custom("openTime", &L::openTime, &json_record::integerOrTextValue),
        json_record::custom("orderId", &L::orderId, &json_record::integerOrTextValue),
        json_record::custom("positionSide", &L::positionSide, &record::text),
        json_record::custom("positionSize", &L::positionSize, &json_record::numberOrTextValue),
        json_record::custom("positionType", &L::positionType, &record::text),
        json_record::custom("symbolName", &L::symbolName, &record::text),
        json_record::custom("trackNo", &L::trackNo, &json_record::integerOrTextValue),
        json_record::custom("triggerPriceType", &L::triggerPriceType, &record::text),
        json_record::custom("triggerProfitPrice", &L::triggerProfitPrice, &json_record::numberOrTextValue),
        json_record::custom("triggerStopPrice", &L::triggerStopPrice, &json_record::numberOrTextValue)};
    return table;
}

// The sizes, entryPrice and openSide must be texts, while id and time also come as texts of
// numbers. openSide is kept as sent because isOpening compares it with the exact text ADD.
const json_record::Fields<B>& billFields()
{
    static const json_record::Fields<B> table{
        json_record::custom("closePositionSize", &B::closePositionSize, &record::text),
        json_record::custom("entryPrice", &B::entryPrice, &record::text),
        json_record::custom("id", &B::id, &json_record::integerOrTextValue),
        json_record::custom("openSide", &B::openSide, &record::text),
        json_record::custom("positionSize", &B::positionSize, &record::text),
        json_record::custom("time", &B::time, &json_record::integerOrTextValue)};
    return table;
}
} // namespace

FuturesPositionModel FuturesPositionModel::fromMap(const QJsonObject& j) { return positionFields().read(j); }

QJsonObject FuturesPositionModel::toMap() const { return positionFields().write(*this); }

// Goes by way of JSON so that defaults and conversions stay in positionFields. An absent event
// field is written as null and ends as the model's default. The trigger prices turn from text into
// number here: "0.5" becomes 0.5. The event has no origQty, so that stays empty, and
// underlyingType is dropped because the model has no such field.
FuturesPositionModel FuturesPositionModel::fromPosition(const FuturesPosition& p) { return fromMap(p.toMap()); }

FuturesPosition FuturesPosition::fromJson(const QJsonObject& j)
{
    FuturesPosition p = eventFields().read(j);
    // Without a positionSize, isEffective stays false. "3" makes it true, while "-3" or an
    // unreadable text makes it false. size is tested first because a failed parse holds no value
    // to ask.
    if (p.positionSize) {
        const auto size = Decimal::parse(*p.positionSize);
        p.isEffective = size && size->isPositive();
    }
    return p;
}

// Writes each key even when the event omitted it, with null for the absent value. The names must
// match those in positionFields, or fromPosition ends up with a default and no error.
QJsonObject FuturesPosition::toMap() const
{
    return QJsonObject{
        {QStringLiteral("contactMessage"), valueOrNull(contactMessage)},
        {QStringLiteral("autoMargin"), valueOrNull(autoMargin)},
        {QStringLiteral("closeOrderSize"), valueOrNull(closeOrderSize)},
        {QStringLiteral("entryPrice"), valueOrNull(entryPrice)},
        {QStringLiteral("isolatedMargin"), valueOrNull(isolatedMargin)},
        {QStringLiteral("leverage"), leverage ? QJsonValue(*leverage) : QJsonValue()},
        {QStringLiteral("positionSide"), valueOrNull(positionSide)},
        {QStringLiteral("positionSize"), valueOrNull(positionSize)},
        {QStringLiteral("positionType"), valueOrNull(positionType)},
        {QStringLiteral("realizedProfit"), valueOrNull(realizedProfit)},
        {QStringLiteral("symbol"), valueOrNull(symbol)},
        {QStringLiteral("openOrderMarginFrozen"), valueOrNull(openOrderMarginFrozen)},
        {QStringLiteral("availableCloseSize"), valueOrNull(availableCloseSize)},
        {QStringLiteral("openOrderSize"), valueOrNull(openOrderSize)},
        {QStringLiteral("contractType"), valueOrNull(contractType)},
        {QStringLiteral("isEffective"), isEffective},
        {QStringLiteral("profitId"), valueOrNull(profitId)},
        {QStringLiteral("triggerPriceType"), valueOrNull(triggerPriceType)},
        {QStringLiteral("triggerProfitPrice"), valueOrNull(triggerProfitPrice)},
        {QStringLiteral("triggerStopPrice"), valueOrNull(triggerStopPrice)},
        {QStringLiteral("specId"), valueOrNull(specId)},
        {QStringLiteral("welfareAccount"), valueOrNull(welfareAccount)},
        {QStringLiteral("underlyingType"), valueOrNull(underlyingType)},
    };
}

namespace FuturesPositionModelEx {
// With size 100, par 0.001 and entry 50000 the USDT branch gives 100 × 0.001 × 50000 = 5000. With
// par 10 the other branch gives 1000 ÷ 50000 = 0.02. That branch divides by a price the record may
// lack, so it uses safeQuotient and not a bare division.
QString positionValue(const FuturesPositionModel& p, bool usdt, const QString& par)
{
    const Decimal s = StringDecimal::decimal(p.positionSize), e = StringDecimal::decimal(p.entryPrice),
                  pr = StringDecimal::decimal(par);
    return (usdt ? s * pr * e : (safeQuotient((s * pr), e))).toString();
}

// Parses the text from positionValue back before dividing, so both figures rest on one formula: a
// value of 5000 at leverage 10 gives 500. leverage is 0 in a record that lacks it, which is the
// case safeQuotient has to take.
QString startMargins(const FuturesPositionModel& p, bool usdt, const QString& par)
{
    return (safeQuotient(StringDecimal::decimal(positionValue(p, usdt, par)), Decimal(p.leverage))).toString();
}

// Case is ignored, so "perpetual" matches too. Any other text, an empty one included, is labelled
// as delivery; toPostionModel leaves contractType empty.
QString showContractType(const FuturesPositionModel& p)
{
    return p.contractType.toUpper() == QLatin1String("PERPETUAL") ? Lt::of().futures_perpetual()
                                                                   : Lt::of().futures_delivery();
}

// Copies the symbol first because QString::remove edits in place. All underscores go, so btc_usdt
// becomes BTCUSDT.
QString showContractName(const FuturesPositionModel& p) { return QString(p.symbol).remove(QLatin1Char('_')).toUpper(); }

// Leverage 10 ends the tag with "·10X". The overload for a position passes isIsolated, so a
// positionType other than exactly ISOLATED, even an empty one, gets the full_warehouse text.
QString marginModeTag(bool isolated, qint64 leverage)
{
    return lt(isolated ? "futures_isolated" : "full_warehouse") + QStringLiteral("·") + QString::number(leverage)
           + QLatin1Char('X');
}
} // namespace FuturesPositionModelEx

FuturesLeaderOrderModel FuturesLeaderOrderModel::fromMap(const QJsonObject& j)
{
    record::text(j, "avatar"); // not kept, but a record with another kind there is refused
    return leaderFields().read(j);
}

// Fills just what a leader order carries; the other members, such as realizedProfit, keep the
// defaults of an empty map. Figures become texts because positionValue and startMargins parse
// texts. One missing from the order is 0 there, so it arrives as the text of zero and not as an
// empty text.
FuturesPositionModel FuturesLeaderOrderModelEx::toPostionModel(const FuturesLeaderOrderModel& o)
{
    FuturesPositionModel p = FuturesPositionModel::fromMap({});
    const auto text = [](double v) { return DoubleDecimal::shortestText(v); };
    p.symbol = o.symbolName;
    // The order has a single margin figure, so it fills both margin members.
    p.isolatedMargin = text(o.openMargin);
    p.openOrderMarginFrozen = text(o.openMargin);
    p.positionType = o.positionType;
    p.positionSide = o.positionSide;
    p.leverage = o.openLeverage;
    p.entryPrice = text(o.openPrice);
    p.positionSize = text(o.positionSize);
    p.closeOrderSize = text(o.closeOrderSize);
    p.triggerProfitPrice = o.triggerProfitPrice;
    p.triggerStopPrice = o.triggerStopPrice;
    p.triggerPriceType = o.triggerPriceType;
    return p;
}

FuturesPositionBillModel FuturesPositionBillModel::fromMap(const QJsonObject& j) { return billFields().read(j); }
