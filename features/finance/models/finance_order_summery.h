#pragma once
#include <QPair>
// What the stake screens exchange with the earn back end: the order summary, one earn product,
// the user's earn info, and the product record the earn service holds.
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QString>
#include <optional>

/// Every text keeps the text form of its value ("null" when the key is missing).
struct FinanceOrderSummery
{
    QString dailyProduceAmount, orderTime, settleTime, interestTime, stakeRate, stakeValueAmount, totalProduceAmount,
        qvPrice, qvAmount;
    bool isNeedBuyQv = false;
    QString reckonBuyQvAmount, reckonSellCoinAmount, actualStakingCoinAmount, actualStakingQvAmount,
        minStakingCoinAmount, coinRate, reckonFeeRate, calculaTime, expectEquityQuota;
    bool isQuotaFull = false;
    QString reckonFee;

    /// No map gives the empty summary (every text "", no purchase needed).
    static FinanceOrderSummery fromJson(const std::optional<QJsonObject>& json);
    /// Only the price, rate and time fields of the answer (the amounts of a one-unit request are
    /// not the user's); withQuota also keeps the expected equity quota.
    FinanceOrderSummery pricesOnly(bool withQuota) const;
    /// The minimum stake rounded up to the coin's earn precision, the coin appended: "10.00USDT".
    QString minStakingCoinAmountFormat(const QString& coin) const;

    // Display formats of the summary blocks.
    QString pledgeRateFormat(const QString& coin, bool parentheses = true) const;
    QString pledgeAmountFormat(const QString& coin) const;
    QString pledgeQvFormat() const;
    QString stakeValueAmountFormat() const;
    QString reckonBuyQvAmountFormat() const;
    QString reckonSellCoinAmountFormat(const QString& coin) const;
    QString qvPriceFormat() const;
    QString qvUsdtValueFormat(const QString& amount) const;
    QString coinPriceFormat(const QString& coin) const;
    QString coinUsdtValueFormat(const QString& amount) const;
    QString dailyProduceFormat() const;
    QString totalProduceFormat() const;
    /// The fee rate in percent, exact, without trailing zeros: 0.0015 gives "0.15%".
    QString reckonFeeRatePercent() const;
    QJsonObject toJson() const;
};

struct ResponseUserLevel
{
    std::optional<QString> inviteCode, link;
    bool hasParent = false;
    static ResponseUserLevel fromJson(const std::optional<QJsonObject>& json);
};

struct FinanceProductItemModel
{
    std::optional<double> dailyRate;
    QString id = QStringLiteral("null");
    std::optional<QString> productName;
    QString stakeDays = QStringLiteral("null");
    std::optional<bool> status;
    std::optional<double> apy;
    bool isHot = true;
    std::optional<double> floatingRate, freeQuota;
    bool isNew = true;

    static FinanceProductItemModel fromJson(const QJsonObject& json);
    /// The ten keys in the record's order, absent values as null.
    OrderedJson toJson() const;
    /// Shortest decimal text of freeQuota with "%", keeping one decimal for whole values (12.0%).
    QString kvrtRate() const;
    QString stakeDaysStr() const;
    QString dailyRateStr() const;
    QString apyYear() const;
    QString apyWithActivity() const;
    bool hasId() const { return !id.isEmpty() && id != QLatin1String("null"); }
};

/// The limits of one product, as our product list gives them.
struct FinanceProductConfigModel
{
    QString minAmount, maxAmount;
    static FinanceProductConfigModel fromJson(const QJsonObject& json);
};

/// The earn service's current product: the item and its configuration, both absent when empty.
/// The coupon order's two amounts: the summary splits the bonus's USDT value into the coin and RAVU.
struct FinanceCouponAmountModel
{
    FinanceOrderSummery orderSummery;
    QString couponPrice;

    QString qvBalance() const { return orderSummery.actualStakingQvAmount; }
    QString qvBalanceCanUse() const;
    /// "≈ value USDT" and "(price USDT/RAVU)".
    QPair<QString, QString> qvAboutAndPrice() const;
    QString coinBalcance() const { return orderSummery.actualStakingCoinAmount; }
    QString coinBalanceCanUse(const QString& coin) const;
    /// "≈ value USDT" and "(price USDT/coin)", the price empty for a zero coin amount.
    QPair<QString, QString> coinAboutAndPrice(const QString& coin) const;
};

struct FinanceProductModel
{
    std::optional<FinanceProductItemModel> product;
    std::optional<FinanceProductConfigModel> config;
    bool operator==(const FinanceProductModel& o) const
    {
        return product.has_value() == o.product.has_value() && (!product || product->id == o.product->id);
    }
};
