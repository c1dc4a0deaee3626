#pragma once
// A futures contract as the market lists show it: the contract's configuration from the public
// symbol list plus the ticker figures copied onto it, with the display texts of every list.
#include "common/market/spot_symbol.h"
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

struct FutureSymbol
{
    std::optional<qint64> id;
    std::optional<QString> symbol;
    std::optional<qint64> symbolGroupId;
    std::optional<QString> pair, contractType, productType, predictEventType, predictEventParam, predictEventSort,
        underlyingType, contractSize;
    std::optional<bool> tradeSwitch, openSwitch, isDisplay, isOpenApi;
    std::optional<qint64> state, initLeverage;
    std::optional<QString> initPositionType, baseCoin, quoteCoin;
    std::optional<qint64> baseCoinPrecision, baseCoinDisplayPrecision, quoteCoinPrecision, quoteCoinDisplayPrecision,
        quantityPrecision, pricePrecision;
    std::optional<QString> supportOrderType, supportTimeInForce, supportEntrustType, supportPositionType, minQty,
        minNotional, maxNotional, multiplierDown, multiplierUp;
    std::optional<qint64> maxOpenOrders, maxEntrusts;
    std::optional<QString> makerFee, takerFee, liquidationFee, marketTakeBound;
    std::optional<qint64> depthPrecisionMerge;
    std::optional<QList<QString>> labels;
    std::optional<qint64> onboardDate;
    std::optional<QString> enName, cnName, minStepPrice, minPrice, maxPrice;
    std::optional<qint64> deliveryDate;
    std::optional<QString> deliveryPrice;
    std::optional<bool> deliveryCompletion;
    std::optional<QString> cnDesc, enDesc, cnRemark, enRemark;
    std::optional<QList<qint64>> plates;

    std::optional<qint64> time;
    std::optional<QString> changeRate, open, close, high, low, amount, volume;

    QString closePrice() const;
    /// "BTCUSDT".
    QString displayPair() const { return baseCoin.value_or(QString()).toUpper() + quoteCoin.value_or(QString()).toUpper(); }
    bool isPerpetual() const { return contractType == QLatin1String("PERPETUAL"); }
    /// "Perp" for a perpetual contract, "Delivery" for every other, in the app's language.
    QString getDisplayContractTypeName() const;
    QString displayChangePercent() const;
    ChangeTone displayChangeTone() const;
    /// "positive", "negative" or "emptyGrey".
    QString displayChangePercentColor() const;
    QString displayChangeIcon() const;
    QString displayVolume() const;
    bool isEmpty() const { return !id && !symbol; }

    /// Guarded keys are taken when typed right; minPrice, maxPrice, deliveryPrice, the remarks and
    /// the predict-event keys must be texts or null, labels and plates elements of their type.
    static FutureSymbol fromJson(const QJsonObject& json);
    /// Every configuration key in the list's order, absent values as null; labels (after
    /// depthPrecisionMerge) and plates (last) only when present. Ticker figures are not written.
    OrderedJson toJson() const;

    friend bool operator==(const FutureSymbol& a, const FutureSymbol& b);
};

namespace FutureSymbolListExt {
const FutureSymbol* find(const QList<FutureSymbol>& list, const QString& name);
}
