#pragma once
// The reward layer's records: the winners' marquee, the user's progress counters, a pending lottery
// draw, the result of a draw and the community prize table. Every reader is lenient: missing or
// mistyped values give the defaults below, and the two tryParse readers give nothing for a payload
// that holds no record. Amounts are doubles, times epoch milliseconds.
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Lt;

struct EventContractMarqueeItem
{
    bool highlight = false;
    qint64 id = 0;
    std::optional<qint64> lvCode;
    QString nickname;
    double prizeAmount = 0;
    QString prizeName;
    QString prizeType;
    qint64 publishTime = 0;
    std::optional<qint64> quantity;
    std::optional<double> displayRatio;

    static EventContractMarqueeItem fromJson(const QJsonObject& json);
    bool operator==(const EventContractMarqueeItem&) const = default;

    /// "3-7 09:05:02" in local time; "--" without a time.
    QString _publishTimeText(const Lt& lt) const;
    /// What was won: the fund share, the prize label, else the server's name or type, else "—".
    QString _prizeDetailBody(const Lt& lt) const;
    /// The nickname trimmed, "—" when empty.
    QString detailUserLineLabel(const Lt& lt) const;
    /// The prize text after the lucky level ("Lucky Reward Lv.3: ...") when it has one.
    QString detailRewardBody(const Lt& lt) const;
    /// The prize text, after the level title when asked for and there is a level.
    QString _formatAwardBody(const Lt& lt, bool withLevel) const;
    /// The three pieces of a marquee line: name, " obtained on <time> ", prize.
    QStringList marqueeLineSpans(const Lt& lt) const;
};

struct EventContractRewardCounter
{
    qint64 consecutiveWins = 0;
    qint64 consecutiveWinThreshold = 3;
    qint64 completedCounter = 0;
    qint64 completedThreshold = 5;
    qint64 points = 0;
    qint64 pointThreshold = 300;
    qint64 bigFeedbackCounter = 0;
    qint64 bigFeedbackThreshold = 100;
    std::optional<qint64> pendingLotteryRecordId;
    QStringList pendingTriggers;

    /// Any value; a non-object gives the default counter. Thresholds are at least 1.
    static EventContractRewardCounter fromJson(const QJsonValue& value);
    bool operator==(const EventContractRewardCounter&) const = default;
};

struct EventContractLotteryPending
{
    qint64 lotteryRecordId = 0;
    qint64 queuePosition = 0;
    QString trigger;
    qint64 triggerTime = 0;

    /// Nothing for a non-object or a record id not above 0.
    static std::optional<EventContractLotteryPending> tryParse(const QJsonValue& value);
    bool isDrawable() const { return queuePosition == 0; }
    bool operator==(const EventContractLotteryPending&) const = default;
};

struct EventContractLotteryDrawResult
{
    qint64 lotteryRecordId = 0;
    std::optional<qint64> lvCode;
    bool marqueeShown = false;
    std::optional<double> prizeAmount;
    QString prizeName;
    std::optional<qint64> prizeQuantity;
    QString prizeType;

    /// Nothing for an empty object or a record id not above 0.
    static std::optional<EventContractLotteryDrawResult> tryParse(const QJsonObject& json);
    bool operator==(const EventContractLotteryDrawResult&) const = default;

    bool isCouponPrize() const;
    /// Paid into the user's account balance.
    bool isCashAccountBalancePrize() const;
    bool isFundPercentPrize() const;
    bool isCashPrize() const { return isCashAccountBalancePrize() || isFundPercentPrize(); }
    bool isPointsPrize() const;
    /// The back of a revealed gift tile.
    QString tileBackLabel(const Lt& lt) const;
};

struct EventContractLotteryPrizeConfigItem
{
    double amountMax = 0;
    double amountMin = 0;
    QString displayProbability;
    double fundPercent = 0;
    qint64 lvCode = 0;
    QString prizeName;
    QString prizeType;
    qint64 quantity = 0;
    qint64 sortOrder = 0;

    static EventContractLotteryPrizeConfigItem fromJson(const QJsonObject& json);
    bool operator==(const EventContractLotteryPrizeConfigItem&) const = default;

    static QString luckyFeedbackLvTitle(const Lt& lt, qint64 lvCode);
    /// The Item cell: the level title, else the prize name, else "—".
    QString itemLabel(const Lt& lt) const;
    QString contentLabel(const Lt& lt) const;
    QString probabilityLabel(const Lt& lt) const;
};

/// Sorted by sortOrder, then lvCode; a non-array gives an empty list.
QList<EventContractLotteryPrizeConfigItem> parseEventContractLotteryPrizeConfigList(const QJsonValue& value);
/// One item per object element, in server order.
QList<EventContractMarqueeItem> parseEventContractMarqueeList(const QJsonValue& value);

enum class EventContractLotteryTriggerType { consecutiveWin, fiveGames, points, bigFeedback, unknown };

namespace EventContractLotteryTrigger {
EventContractLotteryTriggerType fromTrigger(const QString& text);
/// Lower is drawn first; unknown triggers sort behind every known one.
int priority(EventContractLotteryTriggerType type);
} // namespace EventContractLotteryTrigger
