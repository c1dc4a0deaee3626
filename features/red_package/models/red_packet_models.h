#pragma once
// Red packet records as the back end sends them, the list row and the coin-with-balance record,
// and the pure rules the screens share (status names, row texts, amount formats, the code rule).
//
// Reading rules: integers are JSON numbers cut toward zero (anything else is absent), the coin's
// counts JSON integers or a JsonTypeError; texts are any scalar in its text form. Amounts stay decimal texts as sent; times are
// milliseconds since the epoch. A record expected as an object that is not one raises JsonTypeError.
#include "common/models/token_model.h"
#include "platform/decimal/decimal.h"
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace red_packet_json {
/// The value as an object; raises JsonTypeError for anything else.
QJsonObject object(const QJsonValue& value, const char* what);
} // namespace red_packet_json

struct RedPacketCurrencyItem
{
    std::optional<QString> currency, maxAmount;
    std::optional<qint64> maxRepacketCount;
    std::optional<QString> minAmount;
    std::optional<qint64> precision;
    static RedPacketCurrencyItem fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

struct CreateRedPacketRequest
{
    QString currency;
    QString totalAmount;
    qint64 totalCount = 0;
    QString packetType = QStringLiteral("RANDOM");
    std::optional<QString> blessing;
    QString faResult;
    /// The body with its keys in the server's order; "blessing" only when present.
    OrderedJson toJson() const;
    /// toJson() as the bytes sent.
    QByteArray toJsonBytes() const;
};

struct CreateRedPacketResponse
{
    std::optional<qint64> id;
    std::optional<QString> code, packetType, receiveUrl;
    static CreateRedPacketResponse fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

struct SendHistoryResponse
{
    std::optional<qint64> id, redpacketid;
    std::optional<QString> currency, blessing, status;
    std::optional<qint64> receivedStatus;
    std::optional<QString> receivedAmount, totalAmount;
    std::optional<qint64> createTime;
    std::optional<QString> code;
    static SendHistoryResponse fromJson(const QJsonObject& json);
};

struct ReceiveHistoryResponse
{
    std::optional<qint64> id, redpacketid;
    std::optional<QString> blessing;
    std::optional<qint64> senderId;
    std::optional<QString> senderName;
    std::optional<qint64> receivedStatus;
    std::optional<QString> currency, receivedAmount;
    std::optional<qint64> receiveTime;
    std::optional<QString> code;
    static ReceiveHistoryResponse fromJson(const QJsonObject& json);
};

template<class Row>
struct RedPacketPage
{
    QList<Row> items;
    std::optional<qint64> totalCount, pageCount;
    static RedPacketPage fromJson(const QJsonObject& json);
};
using SendHistoryListResponse = RedPacketPage<SendHistoryResponse>;
using ReceiveHistoryListResponse = RedPacketPage<ReceiveHistoryResponse>;

struct RedPacketDetailResponse
{
    std::optional<qint64> id;
    std::optional<QString> totalAmount, remainingAmount;
    std::optional<qint64> remainingCount, receivedCount;
    std::optional<QString> packetType;
    std::optional<qint64> expireTime;
    std::optional<QString> code, status, receiveUrl, currency, senderName, blessing, refundAmount;
    std::optional<qint64> refundStatus;

    /// After the expiry instant (the instant itself is not expired); never without an expiry.
    bool isExpired(qint64 nowMs) const;
    /// Status "FINISHED" exactly, or a remaining count below 1.
    bool isAllReceived() const;
    static RedPacketDetailResponse fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

struct ReceiveRedPacketResponse
{
    std::optional<qint64> id;
    std::optional<QString> senderName, amount, currency;
    std::optional<qint64> senderId, luckFlag;
    static ReceiveRedPacketResponse fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

/// One row of the home list and the history tabs.
struct RedPackageItem
{
    std::optional<QString> id;
    QString blessing, timeText, statusText, amount, validityText;
    bool isReceived = false;
    std::optional<QString> senderName;
    std::optional<QString> code;
    QVariantMap toVariant() const;
};

struct CurrencyBalanceModel
{
    TokenModel token;
    QString availableAmount = QStringLiteral("0"), usdtAmount = QStringLiteral("0"),
            spotAvailableAmount = QStringLiteral("0"), spotUsdtAmount = QStringLiteral("0");
    Decimal totalUsdtAmount() const;
    bool hasAvailableBalance() const;
};

enum class RedPacketStatus { CREATING, DISTRIBUTING, FINISHED, EXPIRED };
enum class RedPackageOpenStatus { notOpened, success, expired };

namespace red_packet {
/// The status a server text names (upper-cased first); none for null or any other text.
std::optional<RedPacketStatus> fromString(const std::optional<QString>& text);
QString getLocalizedName(RedPacketStatus status);
/// The status name, or "In Progress" for an absent or unknown status.
QString _getStatusText(const std::optional<QString>& status);
/// "Expired" when the status is exactly "EXPIRED", else "Valid".
QString _getValidityStatus(const std::optional<QString>& status, const char* expiredKey);
/// "yyyy-MM-dd HH:mm:ss" in local time; empty without a time.
QString timeText(const std::optional<qint64>& ms);
RedPackageItem _convertSendHistoryToItem(const SendHistoryResponse& record, const char* expiredKey);
RedPackageItem receiveRow(const ReceiveHistoryResponse& record);
/// Whether a spot balance's coin is the token's: our back end writes balances in lower case.
bool sameCoin(const std::optional<QString>& a, const std::optional<QString>& b);
/// "Random Red Packet" unless exactly "FIXED".
QString getPacketTypeText(const std::optional<QString>& packetType);

/// Eight ASCII letters or digits once trimmed.
bool isClaimCode(const QString& text);
/// The incoming code without the user's own invite code in front.
QString stripInvitePrefix(const QString& code, const QString& ownInviteCode);

/// A typed amount: trimmed plain digits with at most one point ("12", "12.5", ".5", "5."); no
/// sign, exponent, blanks inside or words. The checked value, or nothing.
std::optional<Decimal> parsePlainAmount(const QString& text);
/// A typed count: trimmed plain digits only.
std::optional<qint64> parsePlainCount(const QString& text);

/// The USDT estimate: cut to 2 decimals, trailing zeros dropped; "0" without a positive value.
QString usdtEstimate(const QString& amountText, const QString& currency, const Decimal& rateToUsdt);

/// What Continue found: the message key of the first failed check, or nothing when all passed.
struct ContinueLimits
{
    std::optional<qint64> maxCount;
    std::optional<QString> minAmount, maxAmount;
    bool hasConfig = false;
};
std::optional<QString> continueError(const QString& countText, const QString& amountText, const ContinueLimits& limits);
/// The create request's own checks of the amount it sends and the count: the message key of the
/// first that fails, or nothing when the request may be built.
std::optional<QString> createError(const QString& amountText, const QString& countText);

/// The claim sheet's amount: cut to at most 2 decimals without added zeros; "0" for zero.
QString openAmount(const QString& text);
/// The detail's amount: with a point, two decimals rounded to nearest; otherwise as given.
QString _formatAmount(const QString& text);
/// The coin of a detail in capitals; "--" when absent, since naming a default coin would show a
/// coin the packet may not hold.
QString _getCurrency(const std::optional<QString>& currency);
/// The claimed amount of a detail as decimal text (exact).
Decimal claimedAmount(const RedPacketDetailResponse& detail, bool fromSent, bool expired);

/// The first at most three characters of the name, "***", "@" and the domain; nothing unless
/// there is exactly one at sign.
std::optional<QString> maskEmail(const QString& email);

/// The share link: the default link immediately followed by the receive URL.
QString shareLink(const QString& shareDefaultLink, const std::optional<QString>& receiveUrl);
} // namespace red_packet
