#pragma once
// The lottery flow's pure parts: the achievement a draw was earned by, the win dialog's parameters
// built from a draw result, the countdown's shown second and the marquee's scroll timing.
#include "features/event_contract/models/event_contract_reward_models.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Lt;

enum class EventContractRewardAchievementKind { consecutiveSuccess, continuousPrediction, pointsReward, communityGrandReward };

namespace EventContractRewardAchievementKindL10n {
QString achievementTitlePart(const Lt& lt, EventContractRewardAchievementKind kind);
/// "Achieved" followed directly by the title part.
QString pickGiftSectionTitle(const Lt& lt, EventContractRewardAchievementKind kind);
/// The kind a trigger word earns; unknown words count as consecutive wins.
EventContractRewardAchievementKind fromTrigger(const QString& trigger);
} // namespace EventContractRewardAchievementKindL10n

enum class EventContractRewardWinPrizeDisplayKind { points, cash, couponTicket };

/// The win dialog's prize: its kind and every text it shows.
struct EventContractRewardWinDialogParams
{
    Q_GADGET
    QML_VALUE_TYPE(eventContractRewardWinParams)
    /// "points", "cash" or "couponTicket".
    Q_PROPERTY(QString displayKind READ displayKindName)
    Q_PROPERTY(bool showSubtitle MEMBER showSubtitle)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString amountText MEMBER amountText)
    Q_PROPERTY(QString unitText MEMBER unitText)
    Q_PROPERTY(QString rewardAmountLine READ rewardAmountLine)
    Q_PROPERTY(QString couponTitle MEMBER couponTitle)
    Q_PROPERTY(QString usageText MEMBER usageText)
    Q_PROPERTY(QString productText MEMBER productText)
    Q_PROPERTY(QString validityText MEMBER validityText)

public:
    EventContractRewardWinPrizeDisplayKind displayKind = EventContractRewardWinPrizeDisplayKind::couponTicket;
    bool showSubtitle = false;
    QString subtitle;
    QString amountText;
    QString unitText;
    QString couponTitle;
    QString usageText;
    QString productText;
    QString validityText;

    static EventContractRewardWinDialogParams fromLotteryResult(const Lt& lt, const EventContractLotteryDrawResult& result,
                                                                bool showLuckyLevel);
    /// The rules preview's sample prize.
    static EventContractRewardWinDialogParams fromFlipPlaceholder(const Lt& lt, const QString& placeholderLabel);
    /// "+12.34 USDT"; the amount alone without a unit.
    QString rewardAmountLine() const;
    QString displayKindName() const;
    bool operator==(const EventContractRewardWinDialogParams&) const = default;
};

namespace EventContractRewardTiming {
inline constexpr int countdownSeconds = 3;
inline constexpr int countdownTickMs = 200;
inline constexpr int flowGapMs = 150;
/// The second the countdown shows with remainingMs left (1..3), 0 once it has ended.
int countdownSecondShown(qint64 remainingMs);
} // namespace EventContractRewardTiming
