#pragma once
// The state records of market and account data (prices, funding, fee tier, balances, ranks,
// coupons) and the event records they are made from. State records take a default for every
// missing key; a value of the wrong JSON type throws RecordParseError.
#include "features/trade/futures/constant/futures_enums.h"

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

/// An order of any kind as the open lists hold it (the fields the state and the lists read).
struct FuturesOrderModel
{
    qint64 id = 0; ///< "orderId"
    QString profitId, entrustId, symbol, orderSide, orderType, positionSide, positionType, price, origQty,
        executedQty, avgPrice, state, stopPrice, marginFrozen, triggerPriceType, activationPrice, callback, type;
    qint64 leverage = 0, createdTime = 0, updatedTime = 0;
    bool closePosition = false, welfareAccount = false;
    static FuturesOrderModel fromMap(const QJsonObject& json);
    friend bool operator==(const FuturesOrderModel&, const FuturesOrderModel&) = default;
};
