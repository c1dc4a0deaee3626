#pragma once
// Records of the card's money moves: the card account balances, the top-up request, the payee
// book's payee, the payee limits and rates, and the remittance request. Readers are lenient: a
// missing or mistyped value gives the empty text, none or 0, never an error.
#include "common/market/market_rows.h"
#include "features/ravu_card/models/ravu_card_models.h"
#include "platform/core/ordered_json.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

struct ravuCardFiatAsset
{
    QString currency;
    QString amount;
    static ravuCardFiatAsset fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    /// "currency", "amount", in that order.
    OrderedJson toOrderedJson() const;
};

/// Balances of the card account.
struct RavuCardAssets
{
    QString totalUsdtAmount;
    QString totalBtcAmount;
    QList<SpotAsset> assets;
    QList<ravuCardFiatAsset> fiatAssets;

    static RavuCardAssets fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    /// The four keys in the record's order, each asset in its own writer's order.
    OrderedJson toOrderedJson() const;
    /// The first asset whose currency is USDT in any letter case.
    std::optional<SpotAsset> usdtCryptoAsset() const;
    /// Its available amount, "" when there is none.
    QString usdtCryptoAvailableAmount() const;
};

/// Body of the top-up.
struct ravuCardDepositReq
{
    int type = 2;
    qint64 id = 0;
    QString amount;
    /// "12." is sent as "12"; anything else as typed.
    static QString amountOf(const QString& typed);
    QJsonObject toJson() const;
    /// The body as sent: "type", "id", "amount" in that order.
    QByteArray toBody() const;
};

enum class PayeeLimitType { VISAH_SINGLE, VISAK_SINGLE, VISAH_PAY_SINGLE, VISAK_PAY_SINGLE, DAY_LIMIT, YEAR_LIMIT };

namespace payee_limit_type {
/// The six server keys, compared exactly; none for anything else.
std::optional<PayeeLimitType> fromString(const QString& text);
QString name(PayeeLimitType type);
/// The per-transfer minimum kind of the card type.
PayeeLimitType singleMinimumOf(RavuCardVisaCardType type);
} // namespace payee_limit_type

struct CardPayeeLimitItem
{
    std::optional<qint64> id;
    std::optional<QString> payeeLimit;
    std::optional<QString> currency;
    std::optional<QString> type;
    std::optional<PayeeLimitType> limitType;

    static CardPayeeLimitItem fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    /// "id", "payeeLimit", "currency", "type" in that order.
    OrderedJson toOrderedJson() const;
    /// "100CNY"; a missing part is "-".
    QString displayLimitAmount() const;
};

struct CardPayeeRate
{
    std::optional<double> rate;
    std::optional<double> feeRate;
    std::optional<qint64> cardType;

    static CardPayeeRate fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    /// "rate", "feeRate", "cardType" in that order.
    OrderedJson toOrderedJson() const;
};

/// Body of the remittance. The amount stays the typed decimal text and is written into the JSON
/// as a number digit for digit: a double would change an amount of more than 17 digits.
struct CardPayeeReq
{
    std::optional<RavuCardVisaCardType> cardType;
    QString transferAmount;
    QString remark;
    qint64 payeeId = 0;
    QString currency = QStringLiteral("CNY");

    /// The amount as the JSON number's text: no grouping, no trailing point, "0" when unreadable.
    QString amountNumberText() const;
    /// {"cardType","transferAmount","remark","payeeId","currency"} in that order.
    QByteArray toBody() const;
};

/// A saved recipient of remittances.
struct ravuCardPayee
{
    QString id, idNumber, idType, mobile, bankName, address, faceImage, passImage, backImage, firstName;
    bool isDefault = false;
    QString name, cardNumber, signatureImage;

    static ravuCardPayee fromJson(const QJsonObject& json);
    /// All fourteen keys; also the edit form's route argument.
    QJsonObject toJson() const;
    /// The same fourteen keys in the record's order.
    OrderedJson toOrderedJson() const;
    QString displayName() const { return name.isEmpty() ? firstName : name; }
};
