/*
 * Maps lottery draws to what the reward screens show: the achievement named for a trigger, the
 * texts of the win dialog and the countdown digit. A draw result is sorted into points, cash or
 * coupon by its type word, and that choice fixes how the amount is written and whether it has a
 * unit. The dialog parameters are built whole by one of two factory functions, which share the
 * coupon texts, and the const readers derive the combined line and the kind's name from them.
 */
#include "features/event_contract/utils/event_contract_reward_win.h"

#include "features/event_contract/utils/event_contract_format.h"
#include "features/event_contract/utils/event_contract_prize_labels.h"
#include "l10n/lt.h"

#include <algorithm>

namespace EventContractRewardAchievementKindL10n {

QString achievementTitlePart(const Lt& lt, EventContractRewardAchievementKind kind)
{
    // Every kind has a case, so the empty return after the switch is reached only by a value
    // outside the enumeration. A new kind needs its own case or its title will be blank.
    switch (kind) {
    case EventContractRewardAchievementKind::consecutiveSuccess:
        return lt.event_contract_reward_achievement_title_consecutive_success();
    case EventContractRewardAchievementKind::continuousPrediction:
        return lt.event_contract_reward_achievement_title_continuous();
    case EventContractRewardAchievementKind::pointsReward:
        return lt.event_contract_reward_achievement_title_points();
    case EventContractRewardAchievementKind::communityGrandReward:
        return lt.event_contract_reward_achievement_title_community();
    }
    return {};
}

QString pickGiftSectionTitle(const Lt& lt, EventContractRewardAchievementKind kind)
{
    return lt.event_contract_reward_achievement_label() + achievementTitlePart(lt, kind);
}

EventContractRewardAchievementKind fromTrigger(const QString& trigger)
{
    switch (EventContractLotteryTrigger::fromTrigger(trigger)) {
    case EventContractLotteryTriggerType::fiveGames:
        return EventContractRewardAchievementKind::continuousPrediction;
    case EventContractLotteryTriggerType::points:
        return EventContractRewardAchievementKind::pointsReward;
    case EventContractLotteryTriggerType::bigFeedback:
        return EventContractRewardAchievementKind::communityGrandReward;
    // Both leave the switch for the shared default below, so an unrecognised trigger still gets a
    // title.
    case EventContractLotteryTriggerType::consecutiveWin:
    case EventContractLotteryTriggerType::unknown:
        break;
    }
    return EventContractRewardAchievementKind::consecutiveSuccess;
}

} // namespace EventContractRewardAchievementKindL10n

namespace {

// Both factories call this for every prize kind, so these four fields are filled even when the
// prize is points or cash.
void couponTexts(const Lt& lt, EventContractRewardWinDialogParams& p)
{
    p.couponTitle = lt.event_contract_reward_win_dialog_coupon_title();
    p.usageText = lt.event_contract_reward_win_dialog_detail_usage();
    p.productText = lt.event_contract_reward_win_dialog_detail_product();
    p.validityText = lt.event_contract_coupon_validity_long_term();
}

QString grouped(qint64 n)
{
    return eventContractGroupThousands(QString::number(n));
}

} // namespace

EventContractRewardWinDialogParams EventContractRewardWinDialogParams::fromLotteryResult(
    const Lt& lt, const EventContractLotteryDrawResult& result, bool showLuckyLevel)
{
    EventContractRewardWinDialogParams p;
    const QString t = result.prizeType.trimmed().toUpper();
    const QString nameOrDash =
        result.prizeName.trimmed().isEmpty() ? lt.event_contract_placeholder_em_dash() : result.prizeName.trimmed();
    const bool points = t == QLatin1String("POINTS") || t == QLatin1String("RANDOM_POINTS");
    // Points are matched by exact word but cash by contained word, and cash is decided before
    // coupons: a type holding both CASH and COUPON is shown as cash.
    const bool cash = t.contains(QLatin1String("CASH")) || t == QLatin1String("FUND_PERCENT");
    if (points) {
        // Only an absent quantity falls back to the name; a present one is shown grouped, so 1500
        // gives "+1,500".
        p.amountText = result.prizeQuantity ? QLatin1Char('+') + grouped(*result.prizeQuantity) : nameOrDash;
        p.unitText = lt.event_contract_reward_win_dialog_points_unit();
        p.displayKind = EventContractRewardWinPrizeDisplayKind::points;
    } else if (cash) {
        // An amount that is absent, zero or negative falls back to the name. Others are cut and
        // not grouped: 1234.567 gives "+1234.56".
        p.amountText = result.prizeAmount && *result.prizeAmount > 0
                           ? QLatin1Char('+') + eventContractFormatUsdtTrunc2Plain(*result.prizeAmount)
                           : nameOrDash;
        p.unitText = lt.event_contract_currency_usdt();
        p.displayKind = EventContractRewardWinPrizeDisplayKind::cash;
    } else {
        // The prize name is passed as the quantity text, so a name that is just a number supplies
        // the count when prizeQuantity is absent or below 1. unitText stays empty for this kind.
        p.amountText = EventContractCouponTicketLabel::isCouponPrizeType(result.prizeType)
                           ? EventContractCouponTicketLabel::leftLine(lt, result.prizeType, result.prizeName,
                                                                      result.prizeQuantity)
                           : nameOrDash;
        p.displayKind = EventContractRewardWinPrizeDisplayKind::couponTicket;
    }
    // Levels start at 1; a missing or lower code leaves the subtitle empty, which in turn keeps
    // showSubtitle false.
    if (showLuckyLevel && result.lvCode && *result.lvCode >= 1)
        p.subtitle = EventContractLotteryPrizeConfigItem::luckyFeedbackLvTitle(lt, *result.lvCode);
    p.showSubtitle = showLuckyLevel && !p.subtitle.trimmed().isEmpty();
    couponTexts(lt, p);
    return p;
}

EventContractRewardWinDialogParams EventContractRewardWinDialogParams::fromFlipPlaceholder(const Lt& lt,
                                                                                           const QString& placeholderLabel)
{
    EventContractRewardWinDialogParams p;
    p.displayKind = EventContractRewardWinPrizeDisplayKind::couponTicket;
    p.subtitle = lt.event_contract_reward_win_dialog_subtitle_sample();
    // The label is taken as it is and no unit is set, so rewardAmountLine returns the label alone.
    p.amountText = placeholderLabel;
    couponTexts(lt, p);
    return p;
}

QString EventContractRewardWinDialogParams::rewardAmountLine() const
{
    // Trimming makes a unit of spaces count as none, which avoids a trailing gap after the amount.
    const QString unit = unitText.trimmed();
    return unit.isEmpty() ? amountText : amountText + QLatin1Char(' ') + unit;
}

QString EventContractRewardWinDialogParams::displayKindName() const
{
    // QML reads these words through the displayKind property, so changing one changes what QML
    // sees.
    return QString::fromLatin1(displayKind == EventContractRewardWinPrizeDisplayKind::points ? "points"
                               : displayKind == EventContractRewardWinPrizeDisplayKind::cash ? "cash"
                                                                                             : "couponTicket");
}

namespace EventContractRewardTiming {

int countdownSecondShown(qint64 remainingMs)
{
    if (remainingMs <= 0)
        return 0;
    // Adding 999 rounds up to whole seconds, so a digit stays until its second is used up: 2001 ms
    // shows 3, 2000 shows 2 and 1 shows 1. The upper bound keeps a longer remainder, such as 3500
    // ms, at 3.
    return int(std::clamp<qint64>((remainingMs + 999) / 1000, 1, countdownSeconds));
}

} // namespace EventContractRewardTiming
