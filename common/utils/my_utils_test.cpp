// The team formatting helpers: pictures, banners by language, signs and colours, grouped and
// compact numbers, times and the referral and level-difference labels and tags.
#include "common/utils/my_utils.h"

#include <QDateTime>
#include <gtest/gtest.h>

// The paths are computed while the table is built, so the loop just compares strings.
TEST(MyUtils, PicturePaths)
{
    struct Case
    {
        QString got, want;
    };
    // The rejected names fail for different reasons: "VIP7" on the digit, "vip1" on the upper-case
    // prefix, "SVIP1" and the empty name on the length.
    const QList<Case> cases{
        {MyUtils::urlSpit("x"), "assets/images/my_team/x.svg"},
        {MyUtils::urlSplitPng("x"), "assets/images/my_team/x.png"},
        {MyUtils::vipLogoImgPathPng("VIP0"), "assets/images/my_team/my_team_user_level0_img.png"},
        {MyUtils::vipLogoImgPathPng("VIP6"), "assets/images/my_team/my_team_user_level6_img.png"},
        {MyUtils::vipLogoImgPathPng("VIP7"), ""},
        {MyUtils::vipLogoImgPathPng("vip1"), ""},
        {MyUtils::vipLogoImgPathPng("SVIP1"), ""},
        {MyUtils::vipLogoImgPathPng(""), ""},
        {MyUtils::vipLogoImgPathPngNew(3), "assets/images/my_team/vip3.png"},
        {MyUtils::themeImage("b", true), "assets/image/dark/b.png"},
        {MyUtils::themeImage("b", false), "assets/image/light/b.png"},
        {MyUtils::isUp(2, 1), "assets/images/my_team/my_team_up_img.svg"},
        {MyUtils::isUp(1, 2), "assets/images/my_team/my_team_down_img.svg"},
        {MyUtils::isUp(2, 2), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(MyUtils, BannersByLanguage)
{
    struct Case
    {
        const char* tag;
        const char* suffix;
    };
    // The pairs to watch are "zh-TW" against "zh_TW", which lead to different pictures, and "en"
    // against "en-US", where the longer tag falls back to cn. "vi-VN" loses its region and finds
    // its own banners.
    const QList<Case> cases{{"en", "en"},       {"en-US", "cn"}, {"zh-CN", "cn"}, {"zh-TW", "tw"}, {"zh_TW", "cn_tw"},
                            {"vi-VN", "vi"},    {"ko-KR", "ko"}, {"ja-JP", "ja"}, {"es-ES", "cn"}, {"pt-BR", "cn"},
                            {"ru", "ru"},       {"", "cn"}};
    for (const Case& c : cases) {
        const QStringList got = MyUtils::languageBannerList(c.tag, true);
        const QString s = QString::fromLatin1(c.suffix);
        // The extra parentheses keep the macro from splitting the braced list at its comma.
        EXPECT_EQ(got, (QStringList{"assets/image/dark/my_team_banner1_" + s + ".png", "assets/image/dark/my_team_banner2_" + s + ".png"}))
            << c.tag;
    }
    // One light case is enough, since the theme changes the folder and not the suffix.
    EXPECT_TRUE(MyUtils::languageBannerList("en", false).first().startsWith("assets/image/light/"));
}

TEST(MyUtils, SignsColoursAndNumbers)
{
    EXPECT_EQ(MyUtils::getTxtSign(0.1), "+");
    EXPECT_EQ(MyUtils::getTxtSign(0), "");
    EXPECT_EQ(MyUtils::getTxtSign(-1), "");
    EXPECT_EQ(MyUtils::getTxtColor(1).rgba(), 0xFF00BDDEu);
    EXPECT_EQ(MyUtils::getTxtColor(-1).rgba(), 0xFFFC495Cu);
    EXPECT_EQ(MyUtils::getTxtColor(0).rgba(), 0xFF808080u);
    // NaN is neither above nor below zero, so it must land on the neutral grey and not on a gain
    // or loss colour.
    EXPECT_EQ(MyUtils::getTxtColor(std::nan("")).rgba(), 0xFF808080u);
    EXPECT_TRUE(MyUtils::isInteger(1200.0));
    EXPECT_FALSE(MyUtils::isInteger(1200.5));
    EXPECT_FALSE(MyUtils::isInteger(std::nan("")));

    // The locale is fixed so the expected separators do not depend on the machine that runs the
    // test.
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    struct Case
    {
        double value;
        bool compact;
        const char* want;
    };
    // Covers the edges of the compact form: 999.5 stays unshortened, 1000 is the first K, and
    // 999,999 must not reach 1000.00K. 2,048,180 is 2.04818 million and is cut to 2.04M. Negative
    // values must match their positive twins apart from the sign.
    const QList<Case> cases{
        {1000, true, "1.00K"},          {999.5, true, "999.50"},   {1'000'000'000, true, "1.00B"}, {-1234, true, "-1.23K"},
        {1'234'567, true, "1.23M"},     {999'999, true, "999.99K"}, {-2500, true, "-2.50K"},
        {1150, true, "1.15K"},          {2'048'180, true, "2.04M"}, {290'000, true, "290.00K"}, // cut on the digits, not a cent low
        {1'234'567, false, "1,234,567"}, {1234.5, false, "1,234.50"}, {1200.0, false, "1,200"},    {0, false, "0"},
        // Cut on the decimal digits, not on a product in floating point (1150 / 1000 * 100 is 114.99…).
        {1150, true, "1.15K"},          {1140, true, "1.14K"},     {1160, true, "1.16K"},          {1159, true, "1.15K"},
        {-1150, true, "-1.15K"},        {4'100, true, "4.10K"},    {1'150'000, true, "1.15M"},     {2'290'000'000, true, "2.29B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyUtils::formatNumberWithCommas(c.value, c.compact, en), c.want) << c.value;
    // German groups with a point and marks decimals with a comma, so this shows that the locale
    // argument is really used.
    EXPECT_EQ(MyUtils::formatNumberWithCommas(1234.5, false, QLocale(QLocale::German)), "1.234,50") << "the locale's separators";
    // Counts the mismatches over 99,900 values, so a systematic error gives one failure instead of
    // thousands of lines.
    int low = 0;
    // A step of 10 is exactly 0.01K, so the expected text is exact and needs no cutting.
    for (int v = 1000; v < 1'000'000; v += 10) {
        const int hundredths = v / 10;
        // Built with integers alone, so it cannot share a floating-point error with the code under
        // test: 1150 gives 115 hundredths, then 1 and 15. The zero fill matters for 1050, which
        // must read "1.05K" and not "1.5K".
        const QString want = QStringLiteral("%1.%2K").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
        low += MyUtils::formatNumberWithCommas(v, true, en) != want;
    }
    EXPECT_EQ(low, 0) << "multiples of 10 from 1,000 to 999,990 shown a digit low";

    EXPECT_EQ(MyUtils::getRecommendPercentDouble(0), 0);
    EXPECT_EQ(MyUtils::getRecommendPercentDouble(12.3456), 12.35);
    // Below half a hundredth the value rounds to zero; the next case rounds up over a whole
    // number, 99.999 to 100.
    EXPECT_EQ(MyUtils::getRecommendPercentDouble(0.004), 0);
    EXPECT_EQ(MyUtils::getRecommendPercentDouble(99.999), 100);
}

TEST(MyUtils, TimesInLocalTime)
{
    // Built from a local date and time, so the milliseconds vary with the machine's time zone
    // while the formatted texts below do not.
    const qint64 t = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)).toMSecsSinceEpoch();
    EXPECT_EQ(MyUtils::getDateTimeStr(t), "2026-03-04 05:06:07");
    EXPECT_EQ(MyUtils::getDateTimeStrWithoutDay(t), "2026-03-04");
    EXPECT_EQ(MyUtils::timestampToMonthDay(t), "03/04");
    const qint64 day = 86'400'000;
    EXPECT_EQ(MyUtils::getBeforeXDayTimeInt(1, t), t);
    // 31 days counted with today means going back 30 steps of 24 hours.
    EXPECT_EQ(MyUtils::getBeforeXDayTimeInt(31, t), t - 30 * day);
    // Zero is one less than today's count of 1, so the result lies a day ahead.
    EXPECT_EQ(MyUtils::getBeforeXDayTimeInt(0, t), t + day);
}

TEST(MyUtils, LabelsAndTags)
{
    struct Case
    {
        QString got, want;
    };
    // An empty referral type still gets the key for other, while unknown values of the other two
    // mappings give an empty key. "rating" shows that case counts.
    const QList<Case> keys{
        {MyUtils::referralTypeKey("DIRECT"), "finance_promotion_earnings_type_direct"},
        {MyUtils::referralTypeKey("INDIRECT"), "finance_promotion_earnings_type_indirect"},
        {MyUtils::referralTypeKey("OTHER"), "finance_bill_filter_other_type_title"},
        {MyUtils::referralTypeKey(""), "finance_bill_filter_other_type_title"},
        {MyUtils::difVipKey("EXTREME_GAP"), "my_team_level_profit"},
        {MyUtils::difVipKey("RATING"), "my_team_text_10"},
        {MyUtils::difVipKey("BURN_OUT"), "my_team_surpass"},
        {MyUtils::difVipKey("rating"), ""},
        {MyUtils::cateKey("DIRECT_COMMISSION"), "my_team_direct_push_difference"},
        {MyUtils::cateKey("INDIRECT_COMMISSION"), "my_team_indirect_push_difference"},
        {MyUtils::cateKey("LEVEL_DIFF_COMMISSION"), "my_team_level_difference"},
        {MyUtils::cateKey("PEER_COMMISSION"), "my_team_equal_level_difference"},
        {MyUtils::cateKey("BURN_OUT"), "my_team_burn"},
        {MyUtils::cateKey("X"), ""},
    };
    for (const Case& c : keys)
        EXPECT_EQ(c.got, c.want);
    // The expected words here and in the tag table are the English catalogue texts, so these
    // checks depend on English being the language in use.
    EXPECT_EQ(MyUtils::referralTypeStr("DIRECT"), "Direct bonus");
    EXPECT_EQ(MyUtils::difVipWidgetStr("X"), "");

    struct TagCase
    {
        QVariantMap tag;
        const char* text;
        QRgb color, background;
    };
    // Each background has alpha 0x1A. It repeats the text's colour except for "OTHER", where the
    // two greys differ, so both are listed in full.
    const QList<TagCase> tags{
        {MyUtils::referralTypeWidget("DIRECT"), "Direct", 0xFF00BDDE, 0x1A00BDDE},
        {MyUtils::referralTypeWidget("INDIRECT"), "Indirect", 0xFFA5E100, 0x1AA5E100},
        {MyUtils::referralTypeWidget("OTHER"), "Other", 0xFF808080, 0x1A999B9D},
        {MyUtils::difVipWidget("EXTREME_GAP"), "Tier Income", 0xFFFECA39, 0x1AFECA39},
        {MyUtils::difVipWidget("RATING"), "Parallel Earnings", 0xFF02D549, 0x1A02D549},
        {MyUtils::difVipWidget("BURN_OUT"), "Surpass", 0xFFFFA4F4, 0x1AFFA4F4},
    };
    for (const TagCase& c : tags) {
        EXPECT_EQ(c.tag.value("text").toString(), c.text);
        EXPECT_EQ(c.tag.value("color").value<QColor>().rgba(), c.color) << c.text;
        EXPECT_EQ(c.tag.value("background").value<QColor>().rgba(), c.background) << c.text;
    }
    // The same empty value has a label in referralTypeKey but no tag here.
    EXPECT_TRUE(MyUtils::referralTypeWidget("").isEmpty());
    EXPECT_TRUE(MyUtils::difVipWidget("").isEmpty());

    // The tag row: referral tag first, then the level-difference tag; a value without a tag leaves a gap out.
    const auto texts = [](const QVariantList& row) {
        // Reduces a row to its texts, so that a single comparison checks both which tags are there
        // and their order.
        QStringList out;
        for (const QVariant& tag : row)
            out << tag.toMap().value("text").toString();
        return out;
    };
    EXPECT_EQ(texts(MyUtils::getTypeUI("INDIRECT", "RATING")), (QStringList{"Indirect", "Parallel Earnings"}));
    EXPECT_EQ(texts(MyUtils::getTypeUI("", "BURN_OUT")), (QStringList{"Surpass"}));
    EXPECT_EQ(texts(MyUtils::getTypeUI("OTHER", "")), (QStringList{"Other"}));
}

TEST(MyUtils, HighlightFindsEveryOccurrenceIgnoringCase)
{
    using P = QList<QPair<QString, bool>>;
    // The hits are at 0, 5 and 7. The last two touch, so no empty piece may appear between them,
    // and each piece keeps the capitals of the name.
    EXPECT_EQ(MyUtils::highlightPieces("AnnaBanana", "an"),
              (P{{"An", true}, {"naB", false}, {"an", true}, {"an", true}, {"a", false}}));
    EXPECT_EQ(MyUtils::highlightPieces("Mia", ""), (P{{"Mia", false}}));
    EXPECT_EQ(MyUtils::highlightPieces("Mia", "x"), (P{{"Mia", false}}));
    // After the hit at 0 the search goes on from 2, so the match that starts at 1 is not reported.
    EXPECT_EQ(MyUtils::highlightPieces("aaa", "aa"), (P{{"aa", true}, {"a", false}})) << "no overlaps";
    // An empty name still gives one piece, so a caller has something to show.
    EXPECT_EQ(MyUtils::highlightPieces("", "a"), (P{{"", false}}));
}
