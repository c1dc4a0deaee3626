#pragma once
// The records of the history and contract-information lists: pages of orders, fills, bills, past
// funding rates, risk-fund records and index candles. Values of the wrong JSON type throw
// RecordParseError, which fails the request that carried them.
#include "features/trade/common/models/market_records.h"
#include "platform/core/ordered_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

struct FuturesOrderPaging
{
    /// Unset when the page has no "items".
    std::optional<QList<FuturesOrder>> items;
    /// "page", "ps" and "total" must be integers when present; they are not kept.
    static FuturesOrderPaging fromJson(const QJsonObject& json);
};

/// One insurance-fund record; "id" is the paging cursor.
struct RiskFundModel
{
    std::optional<QString> id, symbol, amount, coin;
    std::optional<qint64> createdTime;
    static RiskFundModel fromJson(const QJsonObject& json);
    /// id, coin, amount, createdTime in this order; an absent member as null.
    OrderedJson toJson() const;
};

struct RiskFundPaging
{
    std::optional<bool> hasNext, hasPrev;
    std::optional<QList<RiskFundModel>> items;
    static RiskFundPaging fromJson(const QJsonObject& json);
    /// hasNext, hasPrev, items: "items" as an array of objects, an absent list as null.
    OrderedJson toJson() const;
};

struct FundingRatesModel
{
    std::optional<QString> symbol, id, fundingRate;
    std::optional<qint64> createdTime, collectionInternal;
    static FundingRatesModel fromJson(const QJsonObject& json);
    /// symbol, id, fundingRate, createdTime, collectionInternal in this order.
    OrderedJson toJson() const;
};

struct FundingRatesPaging
{
    std::optional<bool> hasNext, hasPrev;
    std::optional<QList<FundingRatesModel>> items;
    static FundingRatesPaging fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

struct FundingSingleRatesModel
{
    std::optional<QString> symbol;
    /// Must be a number with a fraction: a whole number fails the read.
    std::optional<double> fundingRate;
    std::optional<qint64> nextCollectionTime;
    static FundingSingleRatesModel fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

/// The fee split of one fill; every field is the value's text form, "" when absent. Nothing shows it.
struct FuturesTradeFeeDetail
{
    QString bonusFee, couponFee, realFee;
    static FuturesTradeFeeDetail fromJson(const QJsonObject& json);
};

struct FuturesTradeInfo
{
    std::optional<QString> fee, feeCoin, orderId, price, quantity, symbol, takerMaker;
    std::optional<qint64> timestamp;
    std::optional<FuturesTradeFeeDetail> tradeFeeDetailVO;
    static FuturesTradeInfo fromJson(const QJsonObject& json);
};

/// The split of a bill's amount; every field is the value's text form, "" when absent.
struct FutureBillAmountDetail
{
    QString amount, bonusAmount, couponAmount, realAmount;
    static FutureBillAmountDetail fromJson(const QJsonObject& json);
};

struct BalanceBillsModel
{
    std::optional<QString> afterAmount, amount, coin, id, symbol, type;
    std::optional<qint64> createdTime;
    std::optional<FutureBillAmountDetail> balanceBonusDetailVO;
    static BalanceBillsModel fromJson(const QJsonObject& json);
};

/// One index-price candle.
struct IndexRoot
{
    std::optional<QString> s, p, o, c, h, l, a, v;
    std::optional<qint64> t;
    static IndexRoot fromJson(const QJsonObject& json);
    /// s, p, t, o, c, h, l, a, v in this order.
    OrderedJson toJson() const;
};
