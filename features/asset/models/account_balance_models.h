#pragma once
// The balance records of the asset endpoints. Readers never fail: a field of another JSON type
// stays absent. Money stays in the server's decimal texts; screens parse them as Decimal.
#include "common/market/market_rows.h"
#include "common/models/token_model.h"
#include "features/trade/common/models/trade_side.h"
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

/// One fund account's valuation (the three account record kinds share this shape).
struct AccountAssetBalance
{
    std::optional<QString> totalUsdtAmount, totalBtcAmount, netBtcAmount;
    static AccountAssetBalance fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    bool operator==(const AccountAssetBalance&) const = default;
};
struct FinanceAssetBalance : AccountAssetBalance
{
    static FinanceAssetBalance fromJson(const QJsonObject& json) { return {AccountAssetBalance::fromJson(json)}; }
};
struct FutureAssetBalance : AccountAssetBalance
{
    static FutureAssetBalance fromJson(const QJsonObject& json) { return {AccountAssetBalance::fromJson(json)}; }
};

/// One entry per fund account, each read only when its value is a map.
struct AssetsBalance
{
    std::optional<AccountAssetBalance> spot;      ///< "SPOT"
    std::optional<FinanceAssetBalance> finance;   ///< "FINANCE"
    std::optional<FutureAssetBalance> futuresU;   ///< "FUTURES_U"
    std::optional<FutureAssetBalance> invest;     ///< "INVEST"
    std::optional<AccountAssetBalance> ravuCard;  ///< "ravu_CARD"
    std::optional<AccountAssetBalance> visa;      ///< "VISA"

    /// The entry under its server key, or nothing.
    std::optional<AccountAssetBalance> byKey(const QString& key) const;
    static AssetsBalance fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    bool operator==(const AssetsBalance&) const = default;
};

struct TotalAssetsBalance
{
    std::optional<QString> totalUsdtAmount, totalBtcAmount, totalBtcNetAmount;
    std::optional<AssetsBalance> assets;
    static TotalAssetsBalance fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    bool operator==(const TotalAssetsBalance&) const = default;
};

/// One coin of the futures account.
struct FutureAsset
{
    std::optional<QString> coin, walletBalance, convertBtcAmount, convertUsdtAmount, openOrderMarginFrozen,
        isolatedMargin, crossedMargin, availableBalance, bonus, coupon, eventAmount, amount, totalAmount, notProfit,
        profit;
    qint64 underlyingType = 2;

    /// A positive bonus while some margin is in use.
    bool disabledByBonus() const;
    /// A positive bonus with no margin in use at all.
    bool needShowBonusInvalidTip() const;
    static FutureAsset fromJson(const QJsonObject& json);
    /// The sixteen keys in the table's order, absent ones as null.
    OrderedJson toJson() const;
    bool operator==(const FutureAsset&) const = default;
};

struct SpotAssets
{
    std::optional<QString> totalUsdtAmount, totalBtcAmount;
    std::optional<QList<SpotAsset>> assets;
    static SpotAssets fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

/// The pledge figures; every field the text of its JSON value, "0" when missing.
struct AiPledgeAccountOverviewData
{
    QString vevozPledgeAsset = QStringLiteral("0"), availablePledgeAsset = QStringLiteral("0"),
            riskBufferAsset = QStringLiteral("0"), usedPledgeAsset = QStringLiteral("0"),
            utilizationRate = QStringLiteral("0"), maxUtilizationRate = QStringLiteral("0"),
            liquidationFactor = QStringLiteral("0"), healthIndex = QStringLiteral("0"), vevozPnl = QStringLiteral("0");
    static AiPledgeAccountOverviewData fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    bool operator==(const AiPledgeAccountOverviewData&) const = default;
};

struct AiPledgeAccountOverviewModel
{
    std::optional<AiPledgeAccountOverviewData> data;
    static AiPledgeAccountOverviewModel fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    QString toString() const;
};

/// One spot fill of the trade history.
struct TradeHistory
{
    std::optional<QString> symbol, tradeId, orderId, orderSide, orderType, bizType, time, price, quantity, quoteQty,
        baseCurrency, quoteCurrency, fee, feeCurrency, takerMaker;
    static TradeHistory fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    /// The base and quote codes in upper case ("" when absent).
    QString base() const { return baseCurrency.value_or(QString()).toUpper(); }
    QString quote() const { return quoteCurrency.value_or(QString()).toUpper(); }
    bool isSell() const { return orderSide == QStringLiteral("SELL"); }
    /// Taker only for exactly "TAKER"; any other value, and none, is the maker.
    TradeRole role() const { return takerMaker == QStringLiteral("TAKER") ? TradeRole::taker : TradeRole::maker; }
    /// The fill time as local "yyyy/MM/dd HH:mm:ss", the present moment when it has none; worked out once
    /// and kept with the record, so the row keeps showing the same text.
    QString displayTime() const;

private:
    mutable std::optional<QString> _displayTime;
};

struct TradeHistoryList
{
    bool hasPrev = false, hasNext = false;
    std::optional<QList<TradeHistory>> items;
    static TradeHistoryList fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};
