#pragma once
// The provider purchase records: what can be bought and whether this user may buy, the address
// of the provider's page, and the purchase orders. Every field is optional; integers take any JSON
// number (cut toward zero), texts only strings.
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

struct OtcSupportCoinCurrency
{
    std::optional<QString> name, description, icon;
    static OtcSupportCoinCurrency fromJson(const QJsonObject& json);
    /// Every key, nulls included, in the record's order.
    OrderedJson toJson() const;
};

struct OtcSupportCoinData
{
    std::optional<QList<OtcSupportCoinCurrency>> cryptoCurrencies, currencies;
    std::optional<qint64> kycStatus, buyStatus;
    static OtcSupportCoinData fromJson(const QJsonObject& json);
    /// Every key, nulls included, in the record's order.
    OrderedJson toJson() const;
};

/// A coin or fiat as the pickers show it: never null texts, and its index letter.
struct OtcSupportCoinCurrencyUI
{
    QString name, description, icon;
    QString tagIndex = QStringLiteral("#");
    bool isShowSuspension = false;

    static OtcSupportCoinCurrencyUI from(const OtcSupportCoinCurrency& c);
    static QString tagOf(const QString& name);
    QVariantMap toVariant() const;
    bool operator==(const OtcSupportCoinCurrencyUI&) const = default;
};

struct OtcThirdDepositAddressData
{
    std::optional<QString> urlApp, url;
    static OtcThirdDepositAddressData fromJson(const QJsonObject& json);
    /// Every key, nulls included, in the record's order.
    OrderedJson toJson() const;
};

enum class OtcOrderClass { processing, onChain, completed, failed, refunded, unrecognised };

struct OtcBuyCoinHistoryItem
{
    std::optional<QString> id, orderId, feeAmount;
    std::optional<qint64> userId;
    std::optional<QString> currency, currencyCoin, paymentChanel, paymentAmount, price, chain, transferToAccount,
        address, blockLink, completeBlockLink, transactionId, tradeLink, completeTradeLink, memo;
    std::optional<qint64> status;
    std::optional<QString> detailStatus, amount;
    std::optional<qint64> confirmations, maxConfirmations, createdTimes, confirmTimes, updatedTimes;

    static OtcBuyCoinHistoryItem fromJson(const QJsonObject& json);
    /// Every key, nulls included, in the record's order.
    OrderedJson toJson() const;
    OtcOrderClass orderClass() const;
    bool operator==(const OtcBuyCoinHistoryItem&) const = default;
};

namespace otc_order {
OtcOrderClass classOf(const std::optional<QString>& detailStatus);
/// {image, text} of a class; the unrecognised one has no image and "-".
QString imageOf(OtcOrderClass c);
QString textOf(OtcOrderClass c);
/// Local "yyyy-MM-dd HH:mm:ss" (year unpadded); empty for none or 0.
QString formatTime(const std::optional<qint64>& ms);
} // namespace otc_order
