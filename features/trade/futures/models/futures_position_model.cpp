#include "features/trade/futures/models/futures_position_model.h"

#include "common/market/decimal_ext.h"
#include "common/market/json_fields.h"
#include "common/utils/safe_convert.h"
#include "l10n/lt.h"
#include "l10n/lt_text.h"

#include <QJsonValue>

using namespace futures_json;

FuturesPositionModel FuturesPositionModel::fromMap(const QJsonObject& j)
{
    FuturesPositionModel m;
    m.contactMessage = textRule(j, "contactMessage");
    m.autoMargin = flagRule(j, "autoMargin");
    m.closeOrderSize = textRule(j, "closeOrderSize");
    m.entryPrice = textRule(j, "entryPrice");
    m.isolatedMargin = textRule(j, "isolatedMargin");
    m.leverage = intRule(j, "leverage");
    m.positionSide = textRule(j, "positionSide");
    m.positionSize = textRule(j, "positionSize");
    m.origQty = textRule(j, "origQty");
    m.positionType = textRule(j, "positionType");
    m.realizedProfit = textRule(j, "realizedProfit");
    m.symbol = textRule(j, "symbol");
    m.openOrderMarginFrozen = textRule(j, "openOrderMarginFrozen");
    m.availableCloseSize = textRule(j, "availableCloseSize");
    m.openOrderSize = textRule(j, "openOrderSize");
    m.contractType = textRule(j, "contractType");
    m.isEffective = flagRule(j, "isEffective");
    m.profitId = textRule(j, "profitId");
    m.triggerPriceType = textRule(j, "triggerPriceType");
    m.triggerProfitPrice = floatRule(j, "triggerProfitPrice");
    m.triggerStopPrice = floatRule(j, "triggerStopPrice");
    m.specId = textRule(j, "specId");
    m.welfareAccount = flagRule(j, "welfareAccount");
    return m;
}

QJsonObject FuturesPositionModel::toMap() const
{
    return QJsonObject{
        {QStringLiteral("contactMessage"), contactMessage},
        {QStringLiteral("autoMargin"), autoMargin},
        {QStringLiteral("closeOrderSize"), closeOrderSize},
        {QStringLiteral("entryPrice"), entryPrice},
        {QStringLiteral("isolatedMargin"), isolatedMargin},
        {QStringLiteral("leverage"), leverage},
        {QStringLiteral("positionSide"), positionSide},
        {QStringLiteral("positionSize"), positionSize},
        {QStringLiteral("origQty"), origQty},
        {QStringLiteral("positionType"), positionType},
        {QStringLiteral("realizedProfit"), realizedProfit},
        {QStringLiteral("symbol"), symbol},
        {QStringLiteral("openOrderMarginFrozen"), openOrderMarginFrozen},
        {QStringLiteral("availableCloseSize"), availableCloseSize},
        {QStringLiteral("openOrderSize"), openOrderSize},
        {QStringLiteral("contractType"), contractType},
        {QStringLiteral("isEffective"), isEffective},
        {QStringLiteral("profitId"), profitId},
        {QStringLiteral("triggerPriceType"), triggerPriceType},
        {QStringLiteral("triggerProfitPrice"), triggerProfitPrice},
        {QStringLiteral("triggerStopPrice"), triggerStopPrice},
        {QStringLiteral("specId"), specId},
        {QStringLiteral("welfareAccount"), welfareAccount},
    };
}

FuturesPositionModel FuturesPositionModel::fromPosition(const FuturesPosition& p) { return fromMap(p.toMap()); }

FuturesPosition FuturesPosition::fromJson(const QJsonObject& j)
{
    FuturesPosition p;
    p.autoMargin = optFlag(j, "autoMargin");
    p.closeOrderSize = optText(j, "closeOrderSize");
    p.entryPrice = optText(j, "entryPrice");
    p.isolatedMargin = optText(j, "isolatedMargin");
    p.leverage = optInteger(j, "leverage");
    p.positionSide = optText(j, "positionSide");
    p.positionSize = optText(j, "positionSize");
    p.positionType = optText(j, "positionType");
    p.realizedProfit = optText(j, "realizedProfit");
    p.symbol = optText(j, "symbol");
    p.openOrderMarginFrozen = optText(j, "openOrderMarginFrozen");
    p.availableCloseSize = optText(j, "availableCloseSize");
    p.openOrderSize = optText(j, "openOrderSize");
    p.contractType = optText(j, "contractType");
    p.profitId = optText(j, "profitId");
    p.triggerPriceType = optText(j, "triggerPriceType");
    for (auto [key, field] : {std::pair{"triggerProfitPrice", &p.triggerProfitPrice},
                              std::pair{"triggerStopPrice", &p.triggerStopPrice}}) {
        const QJsonValue v = j.value(QLatin1String(key));
        if (!v.isUndefined() && !v.isNull())
            *field = textForm(v);
    }
    p.specId = optText(j, "specId");
    p.welfareAccount = optFlag(j, "welfareAccount");
    p.underlyingType = optText(j, "underlyingType");
    if (p.positionSize) {
        const auto size = Decimal::parse(*p.positionSize);
        p.isEffective = size && size->isPositive();
    }
    return p;
}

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
QString positionValue(const FuturesPositionModel& p, bool usdt, const QString& par)
{
    const Decimal s = StringDecimal::decimal(p.positionSize), e = StringDecimal::decimal(p.entryPrice),
                  pr = StringDecimal::decimal(par);
    return (usdt ? s * pr * e : (safeQuotient((s * pr), e))).toString();
}

QString startMargins(const FuturesPositionModel& p, bool usdt, const QString& par)
{
    return (safeQuotient(StringDecimal::decimal(positionValue(p, usdt, par)), Decimal(p.leverage))).toString();
}

QString showContractType(const FuturesPositionModel& p)
{
    return p.contractType.toUpper() == QLatin1String("PERPETUAL") ? Lt::of().futures_perpetual()
                                                                   : Lt::of().futures_delivery();
}

QString showContractName(const FuturesPositionModel& p) { return QString(p.symbol).remove(QLatin1Char('_')).toUpper(); }

QString marginModeTag(bool isolated, qint64 leverage)
{
    return lt(isolated ? "futures_isolated" : "full_warehouse") + QStringLiteral("·") + QString::number(leverage)
           + QLatin1Char('X');
}
} // namespace FuturesPositionModelEx

FuturesLeaderOrderModel FuturesLeaderOrderModel::fromMap(const QJsonObject& j)
{
    FuturesLeaderOrderModel m;
    m.closeOrderSize = floatRule(j, "closeOrderSize");
    m.closeTime = intRule(j, "closeTime");
    m.id = intRule(j, "id");
    m.leaderNickname = textRule(j, "leaderNickname");
    m.openLeverage = intRule(j, "openLeverage");
    m.openMargin = floatRule(j, "openMargin");
    m.openPrice = floatRule(j, "openPrice");
    m.openTime = intRule(j, "openTime");
    m.orderId = intRule(j, "orderId");
    m.positionSide = textRule(j, "positionSide");
    m.positionSize = floatRule(j, "positionSize");
    m.positionType = textRule(j, "positionType");
    m.symbolName = textRule(j, "symbolName");
    m.trackNo = intRule(j, "trackNo");
    m.triggerPriceType = textRule(j, "triggerPriceType");
    m.triggerProfitPrice = floatRule(j, "triggerProfitPrice");
    m.triggerStopPrice = floatRule(j, "triggerStopPrice");
    testOnly(j, "avatar", "text");
    return m;
}

FuturesPositionModel FuturesLeaderOrderModelEx::toPostionModel(const FuturesLeaderOrderModel& o)
{
    FuturesPositionModel p = FuturesPositionModel::fromMap({});
    const auto text = [](double v) { return DoubleDecimal::shortestText(v); };
    p.symbol = o.symbolName;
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

FuturesPositionBillModel FuturesPositionBillModel::fromMap(const QJsonObject& j)
{
    FuturesPositionBillModel m;
    m.closePositionSize = textRule(j, "closePositionSize");
    m.entryPrice = textRule(j, "entryPrice");
    m.id = intRule(j, "id");
    m.openSide = textRule(j, "openSide");
    m.positionSize = textRule(j, "positionSize");
    m.time = intRule(j, "time");
    return m;
}
