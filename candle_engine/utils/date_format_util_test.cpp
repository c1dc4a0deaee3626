/*
 * Pins the exact label texts of the chart helpers: date tokens, the countdown and abbreviated
 * volumes, together with the check for absent or near-zero numbers. The cases sit mostly on the
 * borders where a layout or unit changes.
 */
#include "candle_engine/extension/num_ext.h"
#include "candle_engine/utils/date_format_util.h"
#include "candle_engine/utils/number_util.h"

#include <QTimeZone>
#include <gtest/gtest.h>

TEST(DateFormatUtilTest, TokensPrintAsDocumented)
{
    // Single-digit parts throughout, so the padded and unpadded tokens give different text.
    const QDateTime t(QDate(2024, 3, 5), QTime(9, 7, 3, 45), Qt::UTC);
    EXPECT_EQ(dateFormat(t, {"yyyy", "-", "mm", "-", "dd", " ", "HH", ":", "nn"}), "2024-03-05 09:07");
    EXPECT_EQ(dateFormat(t, {"HH", ":", "nn"}), "09:07");
    EXPECT_EQ(dateFormat(t, {}), "");
    EXPECT_EQ(dateFormat(t, {"a", "/", "b"}), "a/b");
    EXPECT_EQ(dateFormat(t, {"MM", " ", "M", " ", "DD", " ", "D", " ", "yy", " ", "m", " ", "d"}), "March Mar Tuesday Tue 24 3 5");
    EXPECT_EQ(dateFormat(t, {"ss", " ", "s", " ", "S", " ", "SSS", " ", "z", " ", "Z"}), "03 3 3 045 Z UTC");
    // Day 5 lies in the first week of the month; 64 days after 1 January give week 10.
    EXPECT_EQ(dateFormat(t, {"w", " ", "W", " ", "WW"}), "1 10 10");
    // 1 April 00:30 after the spring clock change: 90 whole days since 1 January, not 91.
    const QDateTime afterChange(QDate(2024, 4, 1), QTime(0, 30), QTimeZone("Europe/Berlin"));
    // (90 + 7) / 7 is 13, whereas 91 calendar days would give 14.
    EXPECT_EQ(dateFormat(afterChange, {"W"}), "13");
    EXPECT_EQ(dateFormat(QDateTime(QDate(2024, 3, 7), QTime(0, 30), Qt::UTC), {"hh", " ", "am", " ", "D"}), "12 AM Thur");
    EXPECT_EQ(dateFormat(QDateTime(QDate(2024, 3, 7), QTime(12, 0), Qt::UTC), {"h", " ", "am"}), "12 PM");
    EXPECT_EQ(dateFormat(QDateTime(QDate(2024, 3, 7), QTime(12, 0), QTimeZone(-5 * 3600 - 30 * 60)), {"z"}), "-0530");
}

TEST(DateFormatUtilTest, CountDown)
{
    EXPECT_EQ(countDownFormatDuration(0), "00:00");
    EXPECT_EQ(countDownFormatDuration(249000), "04:09");
    // One millisecond below the hour keeps the short layout; the next case adds the hours.
    EXPECT_EQ(countDownFormatDuration(3599999), "59:59");
    EXPECT_EQ(countDownFormatDuration(3600000), "01:00:00");
    EXPECT_EQ(countDownFormatDuration(47049000), "13:04:09");
    EXPECT_EQ(countDownFormatDuration(86400000), "1d 00h");
    EXPECT_EQ(countDownFormatDuration(29 * 3600000LL), "1d 05h");
}

TEST(NumberUtilTest, AbbreviatesLargeVolumes)
{
    const NumberFormatter f = [](double v, int d) { return QString::number(v, 'f', d); };
    // Just below the limit of 10000 the number stays whole with four decimals; the limit itself is
    // already abbreviated.
    EXPECT_EQ(NumberUtil::format(9999.5, f), "9999.5000");
    EXPECT_EQ(NumberUtil::format(10000, f), "10.00K");
    EXPECT_EQ(NumberUtil::format(2500000, f), "2.50M");
    EXPECT_EQ(NumberUtil::format(2500000000.0, f), "2.50B");
    EXPECT_EQ(NumberUtil::format(-20000, f), "-20000.0000");
    EXPECT_FALSE(notNullOrZero(std::nullopt));
    EXPECT_FALSE(notNullOrZero(0.0));
    // Values very close to zero count as zero, and the sign makes no difference: 0.00004 is
    // rejected, while 0.0001 and -0.0001 pass.
    EXPECT_FALSE(notNullOrZero(0.00004));
    EXPECT_TRUE(notNullOrZero(0.0001));
    EXPECT_TRUE(notNullOrZero(-0.0001));
}
