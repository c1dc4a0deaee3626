#pragma once
// The futures trial bonus: its summary, its bills and the bills query. Every field is read
// tolerantly (a wrong type falls back to the default, never fails the read).
#include "common/network/page_direction.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

struct FuturesContractGiftInfo
{
    std::optional<qint64> accountId;
    double currentAvailableGrant = 0;
    double grantAmountTotal = 0;
    double historicalTotalGrant = 0;
    QString levelName;
    std::optional<qint64> remainingDays;
    double usedAmount = 0;
    double coverableLoss = 0;
    double ownFundAmount = 0;
    QString status;
    bool checkPassed = false;
    QString currency = QStringLiteral("USDT");

    static FuturesContractGiftInfo fromJson(const QJsonObject& json);
    static const FuturesContractGiftInfo& empty();
    /// "Available", "Unavailable", "Expired", "Cleared", "Used Up", else "--".
    QString statusText() const;
    /// Whether the trade screen shows the card: some amount above 0.
    bool hasAny() const;
};

struct FuturesContractGiftBillItem
{
    qint64 id = 0;
    qint64 billType = 0;
    QString changeAmount;
    QString createdAt;

    static FuturesContractGiftBillItem fromJson(const QJsonObject& json);
    QString title() const;
    QString remarkText() const;
    bool isNegative() const;
    /// "+12.5", "-3.0"; "0" for an empty amount; an unparsable one as it is.
    QString amountText() const;
    /// "--" when empty; epoch seconds or milliseconds in local time; anything else as it came.
    QString createdAtText() const;
};

struct FuturesContractGiftBillPage
{
    bool hasNext = false;
    QList<FuturesContractGiftBillItem> items;
    static FuturesContractGiftBillPage fromJson(const QJsonObject& json);
};

enum class FuturesContractGiftBillFilterType { all, grant, recycle, lossDeduction, clear };

namespace FuturesContractGiftBillFilterTypeEx {
QList<FuturesContractGiftBillFilterType> values();
/// The server code; none for all.
std::optional<int> type(FuturesContractGiftBillFilterType t);
QString label(FuturesContractGiftBillFilterType t);
} // namespace FuturesContractGiftBillFilterTypeEx

struct FuturesContractGiftBillsQuery
{
    std::optional<qint64> id;
    PageDirection direction = PageDirection::next;
    int limit = 20;
    std::optional<qint64> startTime, endTime;
    FuturesContractGiftBillFilterType type = FuturesContractGiftBillFilterType::all;

    /// The detail page's: three bills of every kind, newest first.
    static FuturesContractGiftBillsQuery detailPage() { return {std::nullopt, PageDirection::next, 3, std::nullopt, std::nullopt, {}}; }
    QVariantMap toJson() const;
};

namespace contract_gift_read {
/// Shortest text that reads back as value, always with a fraction ("100.0", "12.5").
QString shortestAmount(double value);
} // namespace contract_gift_read
