/*
 * Pins the ai_team helpers to exact texts and flags: amounts, card figures, level names, report
 * state, distribution shares, search keys and update times. The inputs sit on the edges where a
 * result flips, such as 999.999, level 6 against 7, or 11 against 12 digits. The tests share no
 * state, so they run in any order. Inside the distribution test the order of steps matters: it
 * sorts, takes the total, then edits the sorted list and selects in it.
 */
#include "features/ai/utils/ai_team_figures.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

// Inside the namespace, so its names win over those another test of the batch brings in.
namespace ai_team {

TEST(AiTeamFigures, CompactAmountsCutTowardZeroAndDropTrailingZeros)
{
    // Pairs of input and expected text. Text that is no number comes back as it was, and grouping
    // commas are accepted. Cutting comes before any rounding up: 999.999 stays 999.99 and does not
    // become 1K, and -512.345 gives -512.34, where a floor would give -512.35. Below a thousand
    // two decimals stay, while scaled amounts lose their trailing zeros. Past T there is no larger
    // suffix, so the digits are grouped instead.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"abc", "abc"}, {"999.999", "999.99"}, {"512.3", "512.30"}, {"1,000", "1K"}, {"10000", "10K"},
        {"100000", "100K"}, {"1500", "1.5K"}, {"1,234,567.89", "1.23M"}, {"2000000000", "2B"},
        {"3500000000000", "3.5T"}, {"1234000000000000", "1,234T"}, {"-2500", "-2.5K"}, {"-512.345", "-512.34"}, {"0", "0.00"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(formatAmount(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(AiTeamFigures, SummaryCardsShowDashesForZeroAndSignTheirChange)
{
    EXPECT_EQ(summaryAmount(AiAny("0.00")), "--");
    EXPECT_EQ(summaryAmount(AiAny()), "--");
    // 12345.678 / 1000 is 12.345678, cut to 12.34.
    EXPECT_EQ(summaryAmount(AiAny("12345.678")), "12.34K");
    EXPECT_EQ(summaryAmount(AiAny(500)), "500.00");
    // Dashes stand for a true zero: 0.005 is not zero, so it is shown, although the cut leaves
    // 0.00.
    EXPECT_EQ(summaryAmount(AiAny("0.005")), "0.00");
    const Change fall = summaryChange(AiAny("-3.2"));
    EXPECT_EQ(fall.text, "-3.2%");
    EXPECT_TRUE(fall.fall);
    const Change none = summaryChange(AiAny(0));
    EXPECT_EQ(none.text, "--");
    EXPECT_FALSE(none.fall);
}

TEST(AiTeamFigures, LevelNamesAndBadges)
{
    EXPECT_EQ(vipName(0), "VIP0");
    EXPECT_EQ(vipName(6), "VIP6");
    // The numbering starts again after level 6: 7 - 6 = 1 and 10 - 6 = 4.
    EXPECT_EQ(vipName(7), "SVIP1");
    EXPECT_EQ(vipName(10), "SVIP4");
    EXPECT_EQ(levelBadge(6, false), "assets/images/my_team/vip_intro_6_light.svg");
    EXPECT_EQ(levelBadge(6, true), "assets/images/my_team/vip_intro_6.svg");
    // Level 7 gets the name without "_light" even where the flag is false, unlike level 6.
    EXPECT_EQ(levelBadge(7, false), "assets/images/my_team/vip_intro_7.svg");
}

TEST(AiTeamFigures, TheReportIsUnfinishedOnlyWhenItsAnswerSaysFalse)
{
    // The first member decides, as the answer's text orders it.
    for (const char* json : {R"({"true":"12.5","switch":true})", R"({"switch":true,"false":"0"})", "{}"})
        EXPECT_FALSE(reportNotFinished(parseOrderedJson(json))) << json;
    // The value of the "false" member does not matter: text "0" and number 0 both count as
    // unfinished.
    for (const char* json : {R"({"false":"0","switch":true})", R"({"false":0})"})
        EXPECT_TRUE(reportNotFinished(parseOrderedJson(json))) << json;
    EXPECT_FALSE(reportNotFinished(std::nullopt));
}

TEST(AiTeamFigures, DistributionSortsLargestFirstSelectsItAndSharesTheTotal)
{
    using Item = NewOrdersDistributionItemsDistribution;
    // The performance comes as text, as a number and not at all, so the sort must compare numbers:
    // as text, "5" would come before "20".
    const QList<Item> in{Item::fromJson({{"productId", 1}, {"productName", "A"}, {"performance", "5"}}),
                         Item::fromJson({{"productId", 2}, {"productName", "B"}, {"performance", 20}}),
                         Item::fromJson({{"productId", 3}, {"productName", "C"}})};
    QList<Item> out = sortDistribution(in);
    ASSERT_EQ(out.size(), 3);
    EXPECT_EQ(out[0].productName.value_or(""), "B");
    EXPECT_EQ(out[1].productName.value_or(""), "A");
    EXPECT_EQ(out[2].productName.value_or(""), "C");
    EXPECT_TRUE(out[0].isSel.value_or(false));
    // The fallback is the opposite of what is expected, so a flag left unset fails the check too.
    EXPECT_FALSE(out[1].isSel.value_or(true));
    const Decimal total = distributionTotal(out);
    // The total is 20 + 5 = 25, the missing performance adding nothing, and 20 / 25 is 80.00
    // percent.
    EXPECT_EQ(distributionShare(out[0].performance, total), "80.00");
    EXPECT_EQ(distributionShare(out[2].performance, total), "0.00");
    // A zero total must give a zero share, not a division by zero.
    EXPECT_EQ(distributionShare(AiAny(1), Decimal()), "0.00");
    // C takes B's product id, which shows that selecting goes by product and not by row.
    out[2].productId = AiAny(2);
    selectDistribution(out, 0);
    EXPECT_TRUE(out[2].isSel.value_or(false)) << "the same product is selected with it";
    EXPECT_FALSE(out[1].isSel.value_or(true));
    EXPECT_EQ(productColor(1), "#855FFF");
    EXPECT_EQ(productColor(6), "");
}

TEST(AiTeamFigures, TheOrderSearchRoutesLongTextsToTheOrderNumber)
{
    // Twelve digits are the shortest text shown to go to the order number; eleven still search by
    // user.
    EXPECT_EQ(orderSearch("123456789012").key, "orderId");
    EXPECT_EQ(orderSearch("12345678901").key, "userId");
    EXPECT_EQ(orderSearch("").key, "userId");
}

TEST(AiTeamFigures, UpdateTimesTakeTheUtcDateAndTheLocalHour)
{
    const auto at = [](const char* utc) { return QDateTime::fromString(QString::fromLatin1(utc), Qt::ISODate).toMSecsSinceEpoch(); };
    // Without an hour argument the time shown is 04:00 UTC moved to the zone: 4 + 8 = 12:00.
    EXPECT_EQ(updateTimeText(at("2026-12-16T02:00:00Z"), 8 * 3600), "12:00 (UTC+08)");
    EXPECT_EQ(updateTimeText(at("2026-12-16T02:00:00Z"), 8 * 3600, true, 6), "2026/12/16 14:00 (UTC+08)");
    // 07:00 UTC is past the 06:00 update, so the date is that of the next day's update.
    EXPECT_EQ(updateTimeText(at("2026-12-16T07:00:00Z"), 8 * 3600, true, 6), "2026/12/17 14:00 (UTC+08)");
    // 6 - 7 = -1 wraps to 23:00. In that zone it is still the 16th, but the date printed stays the
    // UTC one, the 17th.
    EXPECT_EQ(updateTimeText(at("2026-12-17T03:00:00Z"), -7 * 3600, true, 6), "2026/12/17 23:00 (UTC-07)");
    EXPECT_EQ(zoneText(5 * 3600 + 1800), "UTC+05");
    // The zone's hours are cut toward zero, so -3:30 is -03 and not -04. The time itself keeps the
    // half hour, as the last check shows with 09:30.
    EXPECT_EQ(zoneText(-(3 * 3600 + 1800)), "UTC-03");
    EXPECT_EQ(zoneText(0), "UTC+00");
    EXPECT_EQ(updateTimeText(at("2026-12-16T02:00:00Z"), 5 * 3600 + 1800), "09:30 (UTC+05)");
}

} // namespace ai_team
