#pragma once
// The state records of market and account data (prices, funding, fee tier, balances, ranks,
// coupons) and the event records they are made from. State records take a default for every
// missing key; a value of the wrong JSON type throws RecordParseError.
#include "common/market/futures_enums.h"

#include <QJsonObject>
#include <QString>
#include <optional>

struct FuturesMarkIndexPrice; // the socket event, in common/models/market_records.h
struct FuturesBalance;

struct FuturesPriceModel
{
    QString s, p;
    double t = 0;
    /// MARK only when "type" is exactly "MARK".
    CoinSelectedPrice priceType = CoinSelectedPrice::INDEX;

    static FuturesPriceModel fromMap(const QJsonObject& json);
    static FuturesPriceModel fromPrice(const FuturesMarkIndexPrice& price);
    FuturesPriceModel copyWith(CoinSelectedPrice kind) const
    {
        FuturesPriceModel m = *this;
        m.priceType = kind;
        return m;
    }
    friend bool operator==(const FuturesPriceModel&, const FuturesPriceModel&) = default;
};

struct FuturesFundRateModel
{
    QString symbol;
    double fundingRate = 0;
    qint64 nextCollectionTime = 0;
    static FuturesFundRateModel fromMap(const QJsonObject& json);
    friend bool operator==(const FuturesFundRateModel&, const FuturesFundRateModel&) = default;
};

struct FuturesUserStepRateModel
{
    QString takerFee;
    static FuturesUserStepRateModel fromMap(const QJsonObject& json);
    friend bool operator==(const FuturesUserStepRateModel&, const FuturesUserStepRateModel&) = default;
};

struct FuturesBalanceModel
{
    QString availableBalance, coin, isolatedMargin, crossedMargin, openOrderMarginFrozen, walletBalance;
    static FuturesBalanceModel fromMap(const QJsonObject& json);
    static FuturesBalanceModel fromBalance(const FuturesBalance& balance);
    friend bool operator==(const FuturesBalanceModel&, const FuturesBalanceModel&) = default;
};

struct FuturesBalance
{
    std::optional<QString> availableBalance, coin;
    std::optional<qint64> underlyingType;
    std::optional<QString> isolatedMargin, crossedMargin, openOrderMarginFrozen, walletBalance, bonus, coupon;
    static FuturesBalance fromJson(const QJsonObject& json);
    QJsonObject toMap() const;
};

struct FuturesCoinAdlModel
{
    qint64 longQuantile = 0, shortQuantile = 0;
    QString symbol;
    static FuturesCoinAdlModel fromMap(const QJsonObject& json);
    friend bool operator==(const FuturesCoinAdlModel&, const FuturesCoinAdlModel&) = default;
};

struct FuturesCouponModel
{
    QString coin, type, amount;
    static FuturesCouponModel fromMap(const QJsonObject& json);
    friend bool operator==(const FuturesCouponModel&, const FuturesCouponModel&) = default;
};

/// An order of any kind (limit, market, trigger, trailing, TP/SL), open or finished.
struct FuturesOrder;
struct FuturesProfitOrder;

struct FuturesOrderModel
{
    QString profitId;
    QString entrustId;
    QString fee;
    QString bonusFee;
    QString couponFee;
    QString avgPrice;
    bool closePosition = false;
    QString closeProfit;
    QString closeProfitForBonus;
    qint64 createdTime = 0;
    qint64 entrustOrderId = 0;
    QString entrustType;
    QString executedQty;
    bool forceClose = false;
    qint64 id = 0;  ///< "orderId"
    QString positionSize;
    QString nominalValue;
    QString markPrice;
    QString coin;
    qint64 leverage = 0;
    QString marginFrozen;
    qint64 marketOrderLevel = 0;
    QString orderSide;
    QString orderType;
    QString origQty;
    QString positionSide;
    QString positionType;
    QString price;
    QString entryPrice;
    QString state;
    QString stopPrice;
    QString symbol;
    QString timeInForce;
    QString triggerPriceType;
    QString triggerProfitPrice;
    QString triggerStopPrice;
    QString profitDelegateOrderType;
    QString profitDelegateTimeInForce;
    double profitDelegatePrice = 0;
    QString stopDelegateOrderType;
    QString stopDelegateTimeInForce;
    double stopDelegatePrice = 0;
    QString closeType;
    QString type;
    QString openOrderSize;
    QString sourceType;
    qint64 updatedTime = 0;
    bool welfareAccount = false;
    QString realizedProfit;
    QString quantity;
    QString activationPrice;
    QString callback;
    QString callbackVal;
    bool configActivation = false;
    QString currentPrice;
    bool ordinary = false;
    QString trackId;
    QString desc;
    QString triggerPriceSide;
    QString delegatePrice;
    QString delegateQty;
    QString openPrice;

    /// Texts and flags must have their JSON type (else RecordParseError); "fee", its parts and
    /// "positionType" take any scalar as its text (a list or object as none), whole numbers and
    /// figures come as numbers or their texts (0 when none).
    static FuturesOrderModel fromMap(const QJsonObject& json);
    /// The same record, every field looked up and read in a fixed order: fromMap's fallback for a
    /// value of the wrong type, so the error names the same field.
    static FuturesOrderModel readEachField(const QJsonObject& json);
    /// All 62 fields under their keys, id under "orderId".
    QJsonObject toMap() const;
    /// An order or entrust event as a model: fromMap of its toMap (the fields it lacks take their defaults).
    static FuturesOrderModel fromOrder(const FuturesOrder& order);
    /// A take-profit/stop-loss event as a model: fromMap of its toMap.
    static FuturesOrderModel fromProfitOrder(const FuturesProfitOrder& order);
    friend bool operator==(const FuturesOrderModel&, const FuturesOrderModel&) = default;
};
