// The reward layer's records and their lenient readers, the prize and coupon labels, and the win
// dialog's parameters.
#include "features/event_contract/models/event_contract_models.h"
#include "features/event_contract/models/event_contract_reward_models.h"
#include "features/event_contract/utils/event_contract_prize_labels.h"
#include "features/event_contract/utils/event_contract_reward_win.h"
#include "l10n/lt.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;


QJsonValue val(const char* json)
{
    return QJsonDocument::fromJson(QByteArray("[") + json + "]").array().at(0);
}

EventContractLotteryDrawResult result(const char* json)
{
    return EventContractLotteryDrawResult::tryParse(obj(json)).value();
}

TEST(EventContractRewardRecords, CounterDefaultsAndThresholds)
{
    const struct
    {
        const char* json;
        qint64 wins, winThreshold, completedThreshold, pointThreshold, bigThreshold;
        std::optional<qint64> pending;
    } cases[] = {
        {R"("not an object")", 0, 3, 5, 300, 100, std::nullopt},
        {R"({"data": {"consecutiveWins": "2", "consecutiveWinThreshold": 0}})", 2, 1, 5, 300, 100, std::nullopt},
        {R"({"pointThreshold": "abc", "completedThreshold": 7.9, "bigFeedbackThreshold": -4})", 0, 3, 7, 300, 1, std::nullopt},
        {R"({"lotteryRecordId": 42})", 0, 3, 5, 300, 100, 42},
        {R"({"pendingLotteryRecordId": 0, "lotteryRecordId": 42})", 0, 3, 5, 300, 100, std::nullopt},
        {R"({"pendingLotteryRecordId": null, "lotteryRecordId": "9"})", 0, 3, 5, 300, 100, 9},
    };
    for (const auto& c : cases) {
        const auto counter = EventContractRewardCounter::fromJson(val(c.json));
        EXPECT_EQ(counter.consecutiveWins, c.wins) << c.json;
        EXPECT_EQ(counter.consecutiveWinThreshold, c.winThreshold) << c.json;
        EXPECT_EQ(counter.completedThreshold, c.completedThreshold) << c.json;
        EXPECT_EQ(counter.pointThreshold, c.pointThreshold) << c.json;
        EXPECT_EQ(counter.bigFeedbackThreshold, c.bigThreshold) << c.json;
        EXPECT_EQ(counter.pendingLotteryRecordId, c.pending) << c.json;
    }
    const auto triggers = EventContractRewardCounter::fromJson(val(R"({"pendingTriggers": [" five_games ", null, "", 3]})"));
    EXPECT_EQ(triggers.pendingTriggers, QStringList({"FIVE_GAMES", "3"}));
}

TEST(EventContractRewardRecords, PendingDrawResultAndMarquee)
{
    EXPECT_FALSE(EventContractLotteryPending::tryParse(val(R"({"lotteryRecordId": 0})")));
    EXPECT_FALSE(EventContractLotteryPending::tryParse(val("[1]")));
    const auto pending = EventContractLotteryPending::tryParse(val(R"({"data": {"lotteryRecordId": "7", "trigger": "POINTS"}})"));
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->lotteryRecordId, 7);
    EXPECT_EQ(pending->trigger, "POINTS");
    EXPECT_TRUE(pending->isDrawable());

    EXPECT_FALSE(EventContractLotteryDrawResult::tryParse(obj("{}")));
    EXPECT_FALSE(EventContractLotteryDrawResult::tryParse(obj(R"({"lotteryRecordId": -1})")));
    EXPECT_FALSE(result(R"({"lotteryRecordId": 1, "prizeAmount": "  "})").prizeAmount);
    EXPECT_EQ(result(R"({"lotteryRecordId": 1, "prizeAmount": "12.5"})").prizeAmount, 12.5);
    EXPECT_TRUE(result(R"({"lotteryRecordId": 1, "marqueeShown": 1})").marqueeShown);
    for (const char* notShown : {R"({"lotteryRecordId": 1, "marqueeShown": "TRUE"})",
                                 R"({"lotteryRecordId": 1, "marqueeShown": " true"})",
                                 R"({"lotteryRecordId": 1, "marqueeShown": 2})"})
        EXPECT_FALSE(result(notShown).marqueeShown) << notShown;

    const struct
    {
        const char* type;
        bool coupon, cashAccount, cash, points;
    } kinds[] = {{"free_order", true, false, false, false},   {"DOUBLE_PROFIT_COUPON", true, false, false, false},
                 {"", false, false, false, false},            {"CASH_BIG", false, true, true, false},
                 {" cash_feedback ", false, true, true, false}, {"FUND_PERCENT", false, false, true, false},
                 {"random_points", false, false, false, true}};
    for (const auto& k : kinds) {
        EventContractLotteryDrawResult r;
        r.lotteryRecordId = 1;
        r.prizeType = QString::fromUtf8(k.type);
        EXPECT_EQ(r.isCouponPrize(), k.coupon) << k.type;
        EXPECT_EQ(r.isCashAccountBalancePrize(), k.cashAccount) << k.type;
        EXPECT_EQ(r.isCashPrize(), k.cash) << k.type;
        EXPECT_EQ(r.isPointsPrize(), k.points) << k.type;
    }

    const auto m = EventContractMarqueeItem::fromJson(
        obj(R"({"lvCode": 0, "quantity": "-1", "displayRatio": "0", "highlight": "true", "id": "5"})"));
    EXPECT_FALSE(m.lvCode);
    EXPECT_FALSE(m.quantity);
    EXPECT_FALSE(m.displayRatio);
    EXPECT_TRUE(m.highlight);
    EXPECT_EQ(m.id, 5);

    using T = EventContractLotteryTriggerType;
    EXPECT_EQ(EventContractLotteryTrigger::fromTrigger(" consecutive_win "), T::consecutiveWin);
    EXPECT_EQ(EventContractLotteryTrigger::fromTrigger("LOTTERY"), T::unknown);
    EXPECT_EQ(EventContractLotteryTrigger::priority(T::unknown), 99);

    const auto table = parseEventContractLotteryPrizeConfigList(
        val(R"([{"sortOrder": 2, "lvCode": 1}, {"sortOrder": 1, "lvCode": 3}, 5, {"sortOrder": 1, "lvCode": 2}])"));
    ASSERT_EQ(table.size(), 3);
    EXPECT_EQ(table[0].lvCode, 2);
    EXPECT_EQ(table[1].lvCode, 3);
    EXPECT_EQ(table[2].lvCode, 1);
    EXPECT_TRUE(parseEventContractLotteryPrizeConfigList(val(R"({"a": 1})")).isEmpty());
}

TEST(EventContractRewardLabels, PrizeDetailLabelOverEveryType)
{
    const Lt& lt = Lt::of();
    const struct
    {
        const char* type;
        qint64 quantity;
        double fundPercent, amountMax, amountMin, singleCash;
        const char* label;
    } cases[] = {
        {"FUND_PERCENT", 0, 0, 0, 0, 0, "Reward Fund"},
        {"fund_percent", 0, 12.5, 0, 0, 0, "Reward Fund *12.5%"},
        {"FUND_PERCENT", 0, 3, 0, 0, 0, "Reward Fund *3%"},
        {"CASH_BIG", 0, 0, 50, 10, 0, "Cash back 10~50 USDT"},
        {"CASH_BIG", 0, 0, 50, 10.5, 0, "Cash back 10.50~50 USDT"},
        {"CASH_FEEDBACK", 0, 0, 0, 0, 1234.567, "Cash Rebate 1,234.56 USDT"},
        {"CASH_FEEDBACK", 2, 0, 0, 0, 0, "Cash Rebate*2"},
        {"CASH", 0, 0, 0, 0, 1234.567, "1,234.56 USDT"},
        {"CASH", 0, 0, 0, 0, 0, "Cash Rebate"},
        {"FREE_COUPON", 3, 0, 0, 0, 0, "Free Order Coupon*3"},
        {"FREE_COUPON", 0, 0, 0, 0, 0, "Free Order Coupon"},
        {"DOUBLE_PROFIT", 2, 0, 0, 0, 0, "Double Coupon*2"},
        {"DOUBLE_COUPON", 0, 0, 0, 0, 0, "Double Coupon"},
        {"RANDOM_POINTS", 0, 0, 0, 0, 0, "Random Points"},
        {"POINTS", 50, 0, 0, 0, 0, "Random 50 Points"},
        {"MYSTERY", 0, 0, 0, 0, 0, ""},
        {"MYSTERY", 0, 5, 0, 0, 0, "Reward Fund *5%"},
        {"BONUS_CASH", 0, 0, 0, 0, 7, "7.00 USDT"},
        {"EXTRA_FREE", 2, 0, 0, 0, 0, "Free Order Coupon*2"},
        {"EXTRA_POINTS", 0, 0, 0, 0, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EventContractPrizeDetailLabel::format(lt, c.type, c.quantity, c.fundPercent, c.amountMax, c.amountMin,
                                                        c.singleCash),
                  QString::fromUtf8(c.label))
            << c.type;
    EXPECT_EQ(EventContractPrizeDetailLabel::formatFundPercent(12.25), "12.25");
    EXPECT_EQ(EventContractPrizeDetailLabel::formatStakeAmount(10.509), "10.50");
}

TEST(EventContractRewardLabels, ProbabilityContentAndTileBack)
{
    const Lt& lt = Lt::of();
    const struct
    {
        const char* probability;
        const char* label;
    } probabilities[] = {{"0.05", "5%"},      {"0.123456789", "12.345679%"}, {"1", "100%"}, {"", "—"},
                         {" 5% ", "5%"},      {"12.5 %", "12.5 %"},          {"abc", "abc%"}, {"n/a%", "n/a%"}};
    for (const auto& p : probabilities) {
        EventContractLotteryPrizeConfigItem item;
        item.displayProbability = QString::fromUtf8(p.probability);
        EXPECT_EQ(item.probabilityLabel(lt), QString::fromUtf8(p.label)) << p.probability;
    }

    EventContractLotteryPrizeConfigItem item;
    item.prizeType = "MYSTERY";
    item.prizeName = " Mystery box ";
    EXPECT_EQ(item.contentLabel(lt), "Mystery box");
    EXPECT_EQ(item.itemLabel(lt), "Mystery box");
    item.lvCode = 3;
    EXPECT_EQ(item.itemLabel(lt), "Lucky Reward Lv.3");
    item.prizeType = "POINTS";
    item.quantity = 20;
    EXPECT_EQ(item.contentLabel(lt), "Random Points");

    const struct
    {
        const char* json;
        const char* label;
    } tiles[] = {
        {R"({"lotteryRecordId": 1, "prizeType": "POINTS", "prizeQuantity": 30})", "30 Points"},
        {R"({"lotteryRecordId": 1, "prizeType": "POINTS"})", "—"},
        {R"({"lotteryRecordId": 1, "prizeType": "CASH_BIG", "prizeAmount": 12.345})", "Cash 12.34 USDT"},
        {R"({"lotteryRecordId": 1, "prizeType": "FUND_PERCENT", "prizeQuantity": 5})", "Cash 5.00 USDT"},
        {R"({"lotteryRecordId": 1, "prizeType": "FREE_COUPON", "prizeQuantity": 2})", "Free Order Coupon*2"},
        {R"({"lotteryRecordId": 1, "prizeType": "THING", "prizeName": " Hat "})", "Hat"},
    };
    for (const auto& t : tiles)
        EXPECT_EQ(result(t.json).tileBackLabel(lt), QString::fromUtf8(t.label)) << t.json;
}

TEST(EventContractRewardLabels, MarqueeTexts)
{
    const Lt& lt = Lt::of();
    auto m = EventContractMarqueeItem::fromJson(obj(R"({"prizeType": "FUND_PERCENT", "prizeAmount": 0, "displayRatio": 0.05})"));
    EXPECT_EQ(m._prizeDetailBody(lt), "Reward Fund *5%");
    m.prizeAmount = 12.345;
    EXPECT_EQ(m._prizeDetailBody(lt), "Reward Fund 12.34 USDT");
    EXPECT_EQ(m.detailUserLineLabel(lt), "—");
    EXPECT_EQ(m._publishTimeText(lt), "--");

    m = EventContractMarqueeItem::fromJson(obj(R"({"prizeType": "GIFT", "prizeName": "", "lvCode": 2, "nickname": " ann "})"));
    EXPECT_EQ(m._prizeDetailBody(lt), "GIFT");
    EXPECT_EQ(m.detailRewardBody(lt), "Lucky Reward Lv.2: GIFT");
    m.publishTime = QDateTime(QDate(2026, 3, 7), QTime(9, 5, 2)).toMSecsSinceEpoch();
    EXPECT_EQ(m.marqueeLineSpans(lt), QStringList({"ann", " obtained on 3-7 09:05:02 ", "GIFT"}));
}

TEST(EventContractRewardLabels, CouponNamesUsageValidityAndExpiry)
{
    const Lt& lt = Lt::of();
    auto coupon = [](const char* type, const char* typeName, double min, double max) {
        EventContractCoupon c;
        c.id = 1;
        c.type = QString::fromUtf8(type);
        c.typeName = QString::fromUtf8(typeName);
        c.status = "AVAILABLE";
        c.minStake = min;
        c.maxStake = max;
        return c;
    };
    EXPECT_EQ(coupon("free_order ", "", 0, 0).hubLeftTypeLabel(lt), "Free Order Coupon");
    EXPECT_EQ(coupon("DOUBLE_PROFIT", "x", 0, 0).hubLeftTypeLabel(lt), "Double Coupon");
    EXPECT_EQ(coupon("VIP", " Gold ", 0, 0).hubLeftTypeLabel(lt), "Gold");
    EXPECT_EQ(coupon("VIP", "", 0, 0).hubLeftTypeLabel(lt), "Welfare Coupon");
    EXPECT_EQ(EventContractCouponTicketLabel::couponName(lt, "FREE_DOUBLE"), "Double Coupon");

    EXPECT_EQ(coupon("X", "", 10, 50).stakeUsageRestrictionLine(lt), "Usage limit: For 10-50 USDT orders");
    EXPECT_EQ(coupon("X", "", 12.5, 0).stakeUsageRestrictionLine(lt), "Usage limit: For orders ≥12.50 USDT");
    EXPECT_EQ(coupon("X", "", 0, 50).stakeUsageRestrictionLine(lt), "Usage limit: For orders ≤50 USDT");
    EXPECT_EQ(coupon("X", "", 0, 0).stakeUsageRestrictionLine(lt), lt.event_contract_reward_win_dialog_detail_usage());

    EXPECT_EQ(EventContractCouponTicketLabel::leftLine(lt, "DOUBLE", "3", std::nullopt), "Double Coupon*3");
    EXPECT_EQ(EventContractCouponTicketLabel::leftLine(lt, "DOUBLE", "0", std::nullopt), "Double Coupon");
    EXPECT_EQ(EventContractCouponTicketLabel::leftLine(lt, "DOUBLE", "abc", 0), "Double Coupon");
    EXPECT_EQ(EventContractCouponTicketLabel::leftLine(lt, "FREE", "abc", 2), "Free Order Coupon*2");

    // Stake fit with open bounds.
    const struct
    {
        double min, max, stake;
        bool fits;
    } fits[] = {{10, 0, 5, false}, {0, 50, 60, false}, {0, 50, 50, true}, {10, 50, 0, true}, {0, 0, 1e6, true}};
    for (const auto& f : fits)
        EXPECT_EQ(coupon("X", "", f.min, f.max).matchesStake(f.stake), f.fits) << f.min << " " << f.max << " " << f.stake;
    auto used = coupon("X", "", 0, 0);
    used.status = "USED";
    EXPECT_FALSE(used.matchesStake(0));

    // Validity reads "long term" even with an expiry time; within a day after expiry it is still "soon".
    const qint64 now = QDateTime(QDate(2026, 12, 1), QTime(12, 0)).toMSecsSinceEpoch();
    const qint64 hour = 3600'000, day = 24 * hour;
    auto expiring = coupon("X", "", 0, 0);
    EXPECT_EQ(expiring.validityLine(lt), "Validity period: Long-term available");
    expiring.expireTime = QDateTime(QDate(2026, 12, 8), QTime(13, 30)).toMSecsSinceEpoch();
    EXPECT_EQ(expiring.validityLine(lt), "Validity period: Long-term available");
    const struct
    {
        qint64 expireTime;
        bool soon;
    } windows[] = {{0, false},
                   {now + 7 * day + hour, true},
                   {now + 7 * day + 23 * hour, true},
                   {now + 8 * day, false},
                   {now + hour, true},
                   {now - hour, true},
                   {now - day, false},
                   {now - 2 * day, false}};
    for (const auto& w : windows) {
        expiring.expireTime = w.expireTime;
        EXPECT_EQ(expiring.isExpiringSoon(now), w.soon) << (w.expireTime - now) / hour << " h";
    }
    used.expireTime = now + hour;
    EXPECT_FALSE(used.isExpiringSoon(now));
}

TEST(EventContractRewardWin, ParamsFromResultsAndTiming)
{
    const Lt& lt = Lt::of();
    using K = EventContractRewardWinPrizeDisplayKind;
    const struct
    {
        const char* json;
        bool lucky;
        K kind;
        const char* line;
        const char* subtitle;
    } cases[] = {
        {R"({"lotteryRecordId": 1, "prizeType": "RANDOM_POINTS", "prizeQuantity": 1000})", false, K::points, "+1,000 Points", ""},
        {R"({"lotteryRecordId": 1, "prizeType": "CASH_BIG", "prizeAmount": 12.345})", false, K::cash, "+12.34 USDT", ""},
        {R"({"lotteryRecordId": 1, "prizeType": "CASH_BIG", "prizeName": "Pot"})", false, K::cash, "Pot USDT", ""},
        {R"({"lotteryRecordId": 1, "prizeType": "FUND_PERCENT", "prizeAmount": 3, "lvCode": 3})", true, K::cash, "+3.00 USDT",
         "Lucky Reward Lv.3"},
        {R"({"lotteryRecordId": 1, "prizeType": "FREE_COUPON", "prizeQuantity": 2, "lvCode": 3})", false, K::couponTicket,
         "Free Order Coupon*2", ""},
        {R"({"lotteryRecordId": 1, "prizeType": "HAT"})", false, K::couponTicket, "—", ""},
    };
    for (const auto& c : cases) {
        const auto p = EventContractRewardWinDialogParams::fromLotteryResult(lt, result(c.json), c.lucky);
        EXPECT_EQ(p.displayKind, c.kind) << c.json;
        EXPECT_EQ(p.rewardAmountLine(), QString::fromUtf8(c.line)) << c.json;
        EXPECT_EQ(p.showSubtitle, *c.subtitle != 0) << c.json;
        EXPECT_EQ(p.subtitle, QString::fromUtf8(c.subtitle)) << c.json;
        EXPECT_EQ(p.couponTitle, "Event Futures Welfare Coupon");
    }
    const auto sample = EventContractRewardWinDialogParams::fromFlipPlaceholder(lt, "Tunai 20 USDT");
    EXPECT_EQ(sample.displayKind, K::couponTicket);
    EXPECT_FALSE(sample.showSubtitle);
    EXPECT_EQ(sample.amountText, "Tunai 20 USDT");

    using A = EventContractRewardAchievementKind;
    EXPECT_EQ(EventContractRewardAchievementKindL10n::fromTrigger("BIG_FEEDBACK"), A::communityGrandReward);
    EXPECT_EQ(EventContractRewardAchievementKindL10n::fromTrigger("LOTTERY"), A::consecutiveSuccess);
    EXPECT_EQ(EventContractRewardAchievementKindL10n::pickGiftSectionTitle(lt, A::pointsReward), "AchievedPoints Reward");

    using namespace EventContractRewardTiming;
    EXPECT_EQ(countdownSecondShown(3000), 3);
    EXPECT_EQ(countdownSecondShown(2001), 3);
    EXPECT_EQ(countdownSecondShown(2000), 2);
    EXPECT_EQ(countdownSecondShown(1), 1);
    EXPECT_EQ(countdownSecondShown(0), 0);
    EXPECT_EQ(countdownSecondShown(60000), 3);
}

} // namespace
