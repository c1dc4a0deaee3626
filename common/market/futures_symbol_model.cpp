#include "common/market/futures_symbol_model.h"

#include "common/market/decimal_ext.h"
#include "common/market/json_fields.h"
#include "l10n/lt.h"

#include <QJsonArray>
#include <cmath>

using namespace futures_json;

FuturesSymbolModel FuturesSymbolModel::fromMap(const QJsonObject& json)
{
    FuturesSymbolModel m;
    {
        const QString t = textForm(json.value(QLatin1String("id")));
        bool ok = false;
        const qint64 i = t.toLongLong(&ok);
        if (ok) {
            m.id = double(i);
            m.idIsInteger = true;
        } else {
            const double d = t.toDouble(&ok);
            m.id = ok && std::isfinite(d) ? d : 0.0;
            m.idIsInteger = !ok || !std::isfinite(d);
        }
    }
    m.minStepPrice = floatRule(json, "minStepPrice");
    m.baseCoin = textRule(json, "baseCoin");
    m.quoteCoin = textRule(json, "quoteCoin");
    m.baseCoinPrecision = intRule(json, "baseCoinPrecision");
    m.baseCoinDisplayPrecision = intRule(json, "baseCoinDisplayPrecision");
    m.basicMaintMarginRate = floatRule(json, "basicMaintMarginRate");
    m.basicStartMarginRate = floatRule(json, "basicStartMarginRate");
    m.contractSize = floatRule(json, "contractSize");
    m.contractSizeString = textRule(json, "contractSizeString");
    m.deliveryDate = intRule(json, "deliveryDate");
    m.contractType = textRule(json, "contractType");
    m.initLeverage = intRule(json, "initLeverage");
    m.initPositionType = textRule(json, "initPositionType");
    m.makerFee = floatRule(json, "makerFee");
    m.maxEntrusts = intRule(json, "maxEntrusts");
    m.maxNotional = floatRule(json, "maxNotional");
    m.maxOpenOrders = intRule(json, "maxOpenOrders");
    m.maxPrice = floatRule(json, "maxPrice");
    m.maxQty = floatRule(json, "maxQty");
    m.minNotional = floatRule(json, "minNotional");
    m.minPrice = floatRule(json, "minPrice");
    m.minQty = floatRule(json, "minQty");
    m.multiplierDown = floatRule(json, "multiplierDown");
    m.multiplierUp = floatRule(json, "multiplierUp");
    m.pair = textRule(json, "pair");
    m.pricePrecision = intRule(json, "pricePrecision");
    m.quantityPrecision = intRule(json, "quantityPrecision");
    m.quoteCoinPrecision = intRule(json, "quoteCoinPrecision");
    m.quoteCoinDisplayPrecision = intRule(json, "quoteCoinDisplayPrecision");
    m.state = intRule(json, "state");
    m.supportEntrustType = textRule(json, "supportEntrustType");
    m.supportOrderType = textRule(json, "supportOrderType");
    m.supportTimeInForce = textRule(json, "supportTimeInForce");
    m.supportPositionType = textRule(json, "supportPositionType");
    m.cnName = textRule(json, "cnName");
    m.enName = textRule(json, "enName");
    m.tradeSwitch = flagRule(json, "tradeSwitch");
    m.onboardDate = intRule(json, "onboardDate");
    m.cnDesc = textRule(json, "cnDesc");
    m.enDesc = textRule(json, "enDesc");
    m.symbol = textRule(json, "symbol");
    m.takerFee = floatRule(json, "takerFee");
    m.underlyingType = textRule(json, "underlyingType");
    m.liquidationFee = textRule(json, "liquidationFee");
    m.marketTakeBound = floatRule(json, "marketTakeBound");
    m.isCollection = flagRule(json, "isCollection");
    m.depthPrecisionMerge = intRule(json, "depthPrecisionMerge");
    m.isDisplay = flagRule(json, "isDisplay");
    m.plates = textFormList(json, "plates");
    m.labels = textFormList(json, "labels");
    return m;
}

QJsonObject FuturesSymbolModel::toMap() const
{
    // QJsonObject sorts its keys; the order-keeping writer is used where the order is part of a format.
    QJsonObject o;
    o.insert(QStringLiteral("id"), idIsInteger ? QJsonValue(qint64(id)) : QJsonValue(id));
    o.insert(QStringLiteral("minStepPrice"), minStepPrice);
    o.insert(QStringLiteral("baseCoin"), baseCoin);
    o.insert(QStringLiteral("quoteCoin"), quoteCoin);
    o.insert(QStringLiteral("baseCoinPrecision"), baseCoinPrecision);
    o.insert(QStringLiteral("baseCoinDisplayPrecision"), baseCoinDisplayPrecision);
    o.insert(QStringLiteral("basicMaintMarginRate"), basicMaintMarginRate);
    o.insert(QStringLiteral("basicStartMarginRate"), basicStartMarginRate);
    o.insert(QStringLiteral("contractSize"), contractSize);
    o.insert(QStringLiteral("contractSizeString"), contractSizeString);
    o.insert(QStringLiteral("deliveryDate"), deliveryDate);
    o.insert(QStringLiteral("contractType"), contractType);
    o.insert(QStringLiteral("initLeverage"), initLeverage);
    o.insert(QStringLiteral("initPositionType"), initPositionType);
    o.insert(QStringLiteral("makerFee"), makerFee);
    o.insert(QStringLiteral("maxEntrusts"), maxEntrusts);
    o.insert(QStringLiteral("maxNotional"), maxNotional);
    o.insert(QStringLiteral("maxOpenOrders"), maxOpenOrders);
    o.insert(QStringLiteral("maxPrice"), maxPrice);
    o.insert(QStringLiteral("maxQty"), maxQty);
    o.insert(QStringLiteral("minNotional"), minNotional);
    o.insert(QStringLiteral("minPrice"), minPrice);
    o.insert(QStringLiteral("minQty"), minQty);
    o.insert(QStringLiteral("multiplierDown"), multiplierDown);
    o.insert(QStringLiteral("multiplierUp"), multiplierUp);
    o.insert(QStringLiteral("pair"), pair);
    o.insert(QStringLiteral("pricePrecision"), pricePrecision);
    o.insert(QStringLiteral("quantityPrecision"), quantityPrecision);
    o.insert(QStringLiteral("quoteCoinPrecision"), quoteCoinPrecision);
    o.insert(QStringLiteral("quoteCoinDisplayPrecision"), quoteCoinDisplayPrecision);
    o.insert(QStringLiteral("state"), state);
    o.insert(QStringLiteral("supportEntrustType"), supportEntrustType);
    o.insert(QStringLiteral("supportOrderType"), supportOrderType);
    o.insert(QStringLiteral("supportTimeInForce"), supportTimeInForce);
    o.insert(QStringLiteral("supportPositionType"), supportPositionType);
    o.insert(QStringLiteral("cnName"), cnName);
    o.insert(QStringLiteral("enName"), enName);
    o.insert(QStringLiteral("tradeSwitch"), tradeSwitch);
    o.insert(QStringLiteral("onboardDate"), onboardDate);
    o.insert(QStringLiteral("cnDesc"), cnDesc);
    o.insert(QStringLiteral("enDesc"), enDesc);
    o.insert(QStringLiteral("symbol"), symbol);
    o.insert(QStringLiteral("takerFee"), takerFee);
    o.insert(QStringLiteral("underlyingType"), underlyingType);
    o.insert(QStringLiteral("liquidationFee"), liquidationFee);
    o.insert(QStringLiteral("marketTakeBound"), marketTakeBound);
    o.insert(QStringLiteral("isCollection"), isCollection);
    o.insert(QStringLiteral("depthPrecisionMerge"), depthPrecisionMerge);
    o.insert(QStringLiteral("isDisplay"), isDisplay);
    o.insert(QStringLiteral("plates"), QJsonArray::fromStringList(plates));
    o.insert(QStringLiteral("labels"), QJsonArray::fromStringList(labels));
    return o;
}

namespace FuturesSymbolModelEx {
QString coinUnit(const FuturesSymbolModel& m) { return (isRUVUased(m) ? m.quoteCoin : m.baseCoin).toUpper(); }
QString sellSymble(const FuturesSymbolModel& m) { return (isRUVUased(m) ? m.baseCoin : m.quoteCoin).toUpper(); }
int coinPrecision(const FuturesSymbolModel& m)
{
    return int(isRUVUased(m) ? m.quoteCoinDisplayPrecision : m.baseCoinDisplayPrecision);
}

int parPrecision(const FuturesSymbolModel& m)
{
    if (m.contractSize >= 1)
        return 0;
    const QString t = DoubleDecimal::shortestText(m.contractSize);
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(t.size() - point - 1);
}

QString contractName(const FuturesSymbolModel& m) { return QString(m.symbol).remove(QLatin1Char('_')).toUpper(); }

QString contractTypeDec(const FuturesSymbolModel& m)
{
    return m.contractType.toUpper() == QLatin1String("PERPETUAL") ? Lt::of().futures_perpetual()
                                                                   : Lt::of().futures_delivery();
}

QString singleShowName(const FuturesSymbolModel& m) { return contractName(m) + QLatin1Char(' ') + contractTypeDec(m); }

QString showType(const FuturesSymbolModel& m, bool chinese)
{
    if (isPredict(m))
        return Lt::of().flutter_futures_forecast();
    if (!isDelivery(m))
        return Lt::of().futures_perpetual();
    QString name = chinese ? m.cnName : m.enName;
    if (name.size() > 8)
        name.remove(name.size() - 6, 2);
    return name.remove(m.pair + QLatin1Char(' '));
}

QString deliveryNotPostionShowName(const FuturesSymbolModel& m)
{
    const QString first = m.pair.toUpper().remove(QLatin1Char('_'));
    const QString second = (m.symbol.size() > 4 ? m.symbol.left(4) : m.symbol).toUpper();
    return first + QLatin1Char(' ') + second;
}
} // namespace FuturesSymbolModelEx
