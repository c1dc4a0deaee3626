// The subscription form's arithmetic and rules: coin lists merged from spot and AI balances, the
// minted amount and estimates per coin and product kind, the tips, coupons (the automatic funding
// match, the cash and funding pins), the order of the submit checks, and the home page's figures
// (card rates that never throw, daily-yield sums, recommendation order, sparkline and radar geometry).
#include "features/ai/controller/ai_create_order_page_controller.h"
#include "features/ai/controller/ai_home_page_controller.h"
#include "features/ai/widgets/ai_charts.h"
#include "features/ai/widgets/radarChart/radar_chart_widget.h"
#include "features/ai/widgets/ai_subscription_dialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <cmath>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Builds a product the way the app gets one, through fromJson, so the tests also depend on the
// JSON keys. Type 1 is given id 2 and the 30-day name; other types get id 1 and the daily name.
ProductListItems product(int type, const char* dailyRate, std::optional<int> hosting, const char* minQuantity = "100")
{
    QJsonObject o{{"id", type == 1 ? 2 : 1}, {"productType", type}, {"dailyReturnRate", QString::fromLatin1(dailyRate)},
                  {"minQuantity", QString::fromLatin1(minQuantity)}, {"productName", type == 1 ? "AI 30D" : "AI Daily"}};
    // With no term the key is left out instead of being sent as 0, so the tests can tell a missing
    // hosting period from a zero one.
    if (hosting)
        o.insert("hostingPeriod", *hosting);
    return ProductListItems::fromJson(o);
}

// The balance goes into both bizType and value, because the merge has to keep the two in step and
// its test reads the sum from each.
AiPayEntry coin(const char* name, const char* available, int id = 3)
{
    AiPayEntry e;
    e.id = id;
    e.name = QString::fromLatin1(name);
    e.bizType = QString::fromLatin1(available);
    e.value = QString::fromLatin1(available);
    return e;
}

// The type string passes through unchanged, which lets a test mix "FUNDING" with "funding". The
// hosting period is fixed at 7 and matches none of the products built here, so no test may rely on
// it.
CouponItemEntity coupon(qint64 id, const char* type, double amount, double minOrder = 0, const char* currency = "usdt")
{
    return CouponItemEntity::fromJson(QJsonObject{{"couponId", id}, {"couponType", QString::fromLatin1(type)}, {"amount", amount},
                                                  {"minOrderAmount", minOrder}, {"currency", QString::fromLatin1(currency)},
                                                  {"hostingPeriod", 7}});
}

// A controller with product, rates and payment coin already set, so a test only has to type an
// amount. Balances come from the coin passed in, and the coin's minimum is not loaded here: tests
// that need it wait for _fetchCovertMapData themselves.
struct Form
{
    AiCreateOrderPageController c;
    Form(const ProductListItems& p, const AiPayEntry& pay, QMap<QString, QMap<QString, Decimal>> rates = {})
    {
        // Product and rates go in before the coin, so that both are in place when the coin is
        // chosen.
        c.applyProduct(p);
        c.setConvertMapForTest(rates);
        c.setSelectedCoinForTest(pay);
    }
    // Stands for one edit in the amount field: the text is stored first, then amountChange reacts
    // to it. Setting the text alone would skip that reaction, the coupon match included.
    void type(const QString& amount)
    {
        c.setAmountText(amount);
        c.amountChange();
    }
};

// One coin's price in USDT. Callers give the coin in lower case ("eth") although the entry is
// named "ETH", so the controller's lookup has to bridge the case.
QMap<QString, QMap<QString, Decimal>> rate(const char* coinName, const char* usdt)
{
    return {{QString::fromLatin1(coinName), {{QStringLiteral("usdt"), Decimal::fromString(usdt)}}}};
}

} // namespace

// Balances with the same coin are summed as decimals and compared as text: 0.1 + 0.2 must read
// "0.3", where doubles would leave a trailing error.
TEST(AiCreateOrderForm, MergesACoinHeldInBothAccountsExactly)
{
    // An entry without an id cannot be matched to a coin and is dropped, which is why three coins
    // remain and XRP is not among them.
    AiPayEntry noId = coin("XRP", "5");
    noId.id.reset();
    const QList<AiPayEntry> merged = AiCreateOrderPageController::mergeCoinPairDatas(
        {coin("USDT", "60", 3), coin("ETH", "0.1", 4), noId}, {coin("USDT", "40", 3), coin("ETH", "0.2", 4), coin("MVT", "7", 9)});
    // An assertion, not an expectation, since the at() calls below would run past a shorter list.
    ASSERT_EQ(merged.size(), 3);
    EXPECT_EQ(merged.at(0).name, "USDT");
    EXPECT_EQ(merged.at(0).bizType.toString(), "100");
    EXPECT_EQ(merged.at(1).bizType.toString(), "0.3");
    EXPECT_EQ(merged.at(1).value, "0.3");
    EXPECT_EQ(merged.at(2).name, "MVT") << "first appearance order, AI-only coins last";
}

// The minted amount is amount × USDT rate, less 0.2 % when a mint product (type 1) is paid in a
// coin that needs a swap. For ETH: 0.5 × 3000 = 1,500, × 0.998 = 1,497.00. MVT pays no fee, so 500
// × 0.2 stays 100.00.
TEST(AiCreateOrderForm, MintedAmountPerCoinAndProductKind)
{
    struct Case
    {
        const char* name;
        int productType;
        const char* coinName;
        QMap<QString, QMap<QString, Decimal>> rates;
        const char* amount;
        const char* minted;
    };
    const QList<Case> cases{
        {"USDT on a mint product pays the swap fee", 1, "USDT", {}, "100", "99.80"},
        {"USDT on a flexible product", 0, "USDT", {}, "100", "100.00"},
        {"ETH at 3000 on a mint product", 1, "ETH", rate("eth", "3000"), "0.5", "1,497.00"},
        {"ETH at 3000 on a flexible product", 0, "ETH", rate("eth", "3000"), "0.5", "1,500.00"},
        {"MVT needs no swap", 1, "MVT", rate("mvt", "0.2"), "500", "100.00"},
        {"USDQ without a rate counts one to one", 1, "USDQ", {}, "50", "49.90"},
    };
    for (const Case& k : cases) {
        // The balance of 100000 is far above each amount in the table, so the balance rule cannot
        // affect these figures.
        Form f(product(k.productType, "0.3", 30), coin(k.coinName, "100000"), k.rates);
        f.type(QString::fromLatin1(k.amount));
        EXPECT_EQ(f.c.mintQuantity(), k.minted) << k.name;
        EXPECT_EQ(f.c.mintQuantityText(), QStringLiteral("≈ ") + k.minted) << k.name;
    }
}

// The figures build on the unrounded daily yield: 998 × 0.003 = 2.994, shown as 2.99. Thirty days
// give 89.82 and 365 days 1,092.81; starting from the rounded 2.99 would give 89.70 instead.
// Maturity equals the 30-day figure only because the term is 30.
TEST(AiCreateOrderForm, EstimatesAndTheDailyFigureWithoutATerm)
{
    Form f(product(1, "0.3", 30), coin("USDT", "5000"));
    f.type("1000");
    // 998 USDQ at 0.3 % a day.
    EXPECT_EQ(f.c.estimated30DayEarnings(), "89.82");
    EXPECT_EQ(f.c.estimatedAnnualEarnings(), "1,092.81");
    EXPECT_EQ(f.c.estimatedMaturityEarnings(), "89.82");
    EXPECT_EQ(f.c.estimatedDailyEarnings(), "2.99");
    EXPECT_TRUE(f.c.isAmountValid());

    // Without a term the daily figure falls to 0.00, while the 30-day one does not depend on the
    // term: 1000 × 0.003 × 30 = 90.00, with no swap fee on type 0.
    Form noTerm(product(0, "0.3", std::nullopt), coin("USDT", "5000"));
    noTerm.type("1000");
    EXPECT_EQ(noTerm.c.estimatedDailyEarnings(), "0.00");
    EXPECT_EQ(noTerm.c.estimated30DayEarnings(), "90.00");

    // Clearing the field resets the figures and makes the amount invalid, yet gives no tip: an
    // empty form is not reported as an error.
    f.type("");
    for (const QString& v : {f.c.estimated30DayEarnings(), f.c.estimatedAnnualEarnings(), f.c.estimatedMaturityEarnings(),
                             f.c.estimatedDailyEarnings(), f.c.mintQuantity()})
        EXPECT_EQ(v, "0.00");
    EXPECT_FALSE(f.c.isAmountValid());
    EXPECT_TRUE(f.c.amountTips().isEmpty());
}

TEST(AiCreateOrderForm, TipsForBalanceAndMinimum)
{
    Form f(product(1, "0.3", 30), coin("USDT", "500"));
    // The minimum comes with the coin rebuild; USDT takes the product's text as it is.
    QCoro::waitFor(f.c._fetchCovertMapData(QStringLiteral("USDT")));
    // waitFor runs an event loop until the fetch has finished, so the minimum is certain to be set
    // by this line.
    EXPECT_EQ(f.c.minAmountInCoin(), "100");
    // The three amounts lie on either side of both limits: 600 exceeds the 500 balance, 50 is
    // under the minimum of 100, and 150 fits between them.
    f.type("600");
    EXPECT_EQ(f.c.amountTips(), "Insufficient balance");
    EXPECT_FALSE(f.c.isAmountValid());
    f.type("50");
    EXPECT_EQ(f.c.amountTips(), "Minimum amount is 100 USDT");
    EXPECT_FALSE(f.c.isAmountValid());
    f.type("150");
    EXPECT_TRUE(f.c.amountTips().isEmpty());
    EXPECT_TRUE(f.c.isAmountValid());
}

// Among the funding coupons whose minimum the amount reaches, the largest amount wins, then the
// larger id. At 300, coupon 11 is out because it needs 500, and 13 beats 12 on id. At 600, coupon
// 11 qualifies and its 200 beats 100.
TEST(AiCreateOrderForm, TheBestFundingCouponIsMatchedWhileTyping)
{
    Form f(product(1, "0.3", 30), coin("USDT", "1000"));
    f.c.setCouponsForTest({coupon(11, "FUNDING", 200, 500), coupon(12, "FUNDING", 100, 100), coupon(13, "funding", 100, 100)});
    // Matching runs only while the field has the focus; the second form below shows the case
    // without it.
    f.c.setAmountFocused(true);
    f.type("300");
    EXPECT_EQ(f.c.selectedCoupon().couponId, 13) << "equal amounts: the larger id; the type in any case";
    EXPECT_TRUE(f.c.shouldShowAutoMatchedFundingTips());
    EXPECT_FALSE(f.c.autoRenewal());
    // (300 + 100) × 0.998 = 399.20. Taking the fee from the typed 300 alone would give 399.40.
    EXPECT_EQ(f.c.mintQuantity(), "399.20") << "the coupon's 100 USDT is added before the fee";
    f.type("600");
    EXPECT_EQ(f.c.selectedCoupon().couponId, 11);
    EXPECT_EQ(f.c.selectedFundingCouponAmountText(), "200");
    // Lowered below its minimum, the coupon stays with the tip; submitting stops there.
    f.type("300");
    // Coupon 13 still qualifies at 300, so the match moves back to it. A coupon is kept below its
    // minimum only when no other one fits, which the next lines set up by leaving 11 as the sole
    // coupon.
    EXPECT_EQ(f.c.selectedCoupon().couponId, 13);
    f.c.setCouponsForTest({coupon(11, "FUNDING", 200, 500)});
    // The old selection is dropped along with the old list, so that 11 is matched afresh at 600.
    // Matching still works after this clear.
    f.c.clearSelectedCoupon(false);
    f.type("600");
    f.type("300");
    EXPECT_EQ(f.c.selectedCoupon().couponId, 11);
    EXPECT_TRUE(f.c.shouldShowFundingMinOrderInlineTips());
    // The kept coupon does not block typing; it is this check that refuses the order, and the tip
    // read next names the coupon's own minimum, not the product's.
    EXPECT_FALSE(f.c.validateFundingCouponBeforeSubmit());
    EXPECT_EQ(f.c.amountTips(), "This funding coupon requires a minimum managed amount of 500 USDT");

    // The whole balance is no trigger, nor an amount typed without the focus.
    Form g(product(1, "0.3", 30), coin("USDT", "1000"));
    // The coupon's minimum of 100 is met by both amounts below, so only the full balance and then
    // the missing focus can explain why nothing is matched.
    g.c.setCouponsForTest({coupon(12, "FUNDING", 100, 100)});
    g.c.setAmountFocused(true);
    g.type("1000");
    EXPECT_FALSE(g.c.selectedCoupon().couponId);
    g.c.setAmountFocused(false);
    g.type("300");
    EXPECT_FALSE(g.c.selectedCoupon().couponId);
}

TEST(AiCreateOrderForm, AnotherCoinDropsTheFundingCouponButKeepsTheAmount)
{
    Form f(product(1, "0.3", 30), coin("USDT", "1000"));
    f.c.setCouponsForTest({coupon(12, "FUNDING", 100, 100)});
    f.c.setAmountFocused(true);
    f.type("300");
    // Without this the later check for no funding coupon would pass even if none had ever been
    // matched.
    ASSERT_TRUE(f.c.isFundingCouponSelected());
    f.c.setSelectedCoinForTest(coin("ETH", "2", 4));
    f.c.handlePaymentCoinChangedByUser();
    EXPECT_FALSE(f.c.isFundingCouponSelected());
    // 300 is far more than the 2 ETH now available, yet the text is neither cleared nor capped.
    EXPECT_EQ(f.c.amountText(), "300");
}

// Each row names the first step that stops the order. The blank amount would also fall short of
// the minimum, so its row shows that enterAmount is decided first; the two spaces count as empty.
TEST(AiCreateOrderForm, TheSubmitChecksInTheirOrder)
{
    struct Case
    {
        const char* name;
        bool deposited;
        const char* amount;
        bool cash;
        bool needBind;
        const char* step;
    };
    const QList<Case> cases{
        {"no deposit yet", false, "150", false, false, "deposit"},
        {"no amount", true, "  ", false, false, "enterAmount"},
        {"above the balance", true, "900", false, false, "lowBalance"},
        {"below the minimum", true, "50", false, false, "minimum"},
        {"no inviter", true, "150", false, true, "bind"},
        {"a sound order", true, "150", false, false, "order"},
        {"a trial coupon skips the deposit, balance and minimum", false, "100", true, false, "order"},
    };
    for (const Case& k : cases) {
        Form f(product(0, "0.3", std::nullopt), coin("USDT", "500"));
        // Loads the 100 USDT minimum that the row with 50 has to fall below.
        QCoro::waitFor(f.c._fetchCovertMapData(QStringLiteral("USDT")));
        f.c.setHasDepositedForTest(k.deposited);
        f.c.setNeedBindInviterForTest(k.needBind);
        // The trial row gets a coin with a zero balance and a pinned CASH coupon; with no deposit
        // either, only the coupon can let the order through.
        if (k.cash) {
            f.c.setSelectedCoinForTest(coin("USDT", "0"));
            f.c.setSelectedCouponForTest(coupon(21, "CASH", 100));
        }
        // Only the text is set, without amountChange, so submitStep has to work from the current
        // state and not from an earlier edit's result.
        f.c.setAmountText(QString::fromLatin1(k.amount));
        EXPECT_EQ(f.c.submitStep(), k.step) << k.name;
    }
}

// These codes are the ones SwitchPaymentAccountController::accountType returns: -1 for both
// accounts, 0 for spot, 1 for AI. An unknown code gives no name.
TEST(AiCreateOrderForm, AccountNamesAndPayTypes)
{
    EXPECT_EQ(AiCreateOrderPageController::getAccountName(-1), "Spot Account & AI Account");
    EXPECT_EQ(AiCreateOrderPageController::getAccountName(0), "Spot Account");
    EXPECT_EQ(AiCreateOrderPageController::getAccountName(1), "Ai Account");
    EXPECT_FALSE(AiCreateOrderPageController::getAccountName(2));
}

// The first constructor argument says whether an inviter exists; if so, the invite step is left
// out. Steps count from 0, so the last of six is step 5.
TEST(AiOrderGuidance, SixStepsWithoutAnInviterFiveWithOne)
{
    OrderGuidanceController without(false, {});
    EXPECT_EQ(without.totalSteps(), 0) << "counted when the sheet starts";
    EXPECT_FALSE(without.videoPlayer());
    without.onInit();
    EXPECT_EQ(without.totalSteps(), 6);
    ASSERT_TRUE(without.videoPlayer());
    // Starts at -1 to show that the signal never came. The handler reads currentStep while the
    // signal is being sent, so a 4 proves the step had changed before playback was requested.
    int stepWhenPlayed = -1;
    QObject::connect(without.videoPlayer(), &OrderGuidanceVideoPlayer::playRequested, [&] { stepWhenPlayed = without.currentStep(); });
    for (int i = 0; i < 5; ++i)
        without.next();
    EXPECT_EQ(stepWhenPlayed, 4) << "the clip starts once its step shows";
    EXPECT_EQ(without.currentStep(), 5);
    EXPECT_FALSE(without.canComplete());
    // The last step can be completed with a code or by skipping. Skipping empties the code, so the
    // two are never both in force.
    without.setInviteCode("RAVU2026");
    EXPECT_TRUE(without.canComplete());
    without.setSkipInvite(true);
    EXPECT_TRUE(without.inviteCode().isEmpty()) << "skipping clears the code";
    EXPECT_TRUE(without.canComplete());

    OrderGuidanceController with(true, {});
    with.onInit();
    EXPECT_EQ(with.totalSteps(), 5);
    // Four calls reach the last of five steps; the two extra ones show that the index stops there.
    for (int i = 0; i < 6; ++i)
        with.next();
    EXPECT_EQ(with.currentStep(), 4) << "the video step is the last";
    EXPECT_FALSE(with.isPlaying());
}

// A home controller before any load: loading, an account assumed, the carousels on their first page.
TEST(AiHomeFigures, AFreshHomeControllerStartsEmpty)
{
    AiHomePageController home;
    EXPECT_EQ(home.loadState(), int(LoadState::State_Loading));
    EXPECT_TRUE(home.hasAiAccount());
    EXPECT_FALSE(home.fromVisa());
    EXPECT_EQ(home.recommendIndexClamped(), 0);
    EXPECT_EQ(home.bannerIndex(), 0);
    EXPECT_EQ(home.recommendHeight(), 280);
    EXPECT_TRUE(home.aiTipText().isEmpty());
    EXPECT_TRUE(home.iconList().isEmpty());
    const AiProductStatisticsInfoEntity& stats = home.statisticsInfo();
    EXPECT_FALSE(stats.recommendProductNum || stats.totalUsers || stats.productNum || stats.icon) << "every field null";
}

// Text that is not a plain number, including one with a thousands separator, becomes "--".
TEST(AiHomeFigures, CardRatesNeverThrow)
{
    const QList<QPair<QString, QString>> cases{{"182.5", "182.50"}, {"7", "7.00"}, {"-0.5", "-0.50"},
                                              {"abc", "--"},     {"", "--"},     {"1,234.5", "--"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(AiHomePageController::convertToPercentageTx(in), out) << in.toStdString();

    // A product without a rate or a term shows "--" instead of failing the card.
    const QVariantMap flexible = AiHomePageController::cardOf(product(0, "0.5", std::nullopt));
    // A flexible product shows a yearly figure, 0.5 × 365 = 182.50; a fixed one shows the yield
    // over its term, 0.3 × 30 = 9.00, and so has nothing to show without a term.
    EXPECT_EQ(flexible.value("returnFigure").toString(), "182.50%");
    EXPECT_EQ(AiHomePageController::cardOf(product(1, "0.3", 30)).value("returnFigure").toString(), "9.00%");
    EXPECT_EQ(AiHomePageController::cardOf(product(1, "0.3", std::nullopt)).value("returnFigure").toString(), "--");
    EXPECT_EQ(AiHomePageController::cardOf(ProductListItems::fromJson(QJsonObject{{"productType", 0}, {"dailyReturnRate", "x"}}))
                  .value("returnFigure")
                  .toString(),
              "--");
    EXPECT_EQ(AiHomePageController::cardOf(ProductListItems::fromJson(QJsonObject{{"last30DaysWinRate", 85.5}})).value("winRate"), "85.50%");
    // A missing win rate reads as zero, unlike a missing return rate, which reads "--".
    EXPECT_EQ(AiHomePageController::cardOf(ProductListItems::fromJson(QJsonObject{})).value("winRate"), "0.00%");
    // Rates are cut to two decimals, and the daily yields add up in decimals.
    EXPECT_EQ(AiHomePageController::cardOf(ProductListItems::fromJson(QJsonObject{{"last30DaysWinRate", 85.559}})).value("winRate"), "85.55%");
    const auto apyOf = [](QJsonObject days) {
        return AiHomePageController::cardOf(ProductListItems::fromJson(QJsonObject{{"dailyYieldRates", days}})).value("strategyApy").toString();
    };
    // The first day is left out: 0.28 + 0.29 = 57.00%. Since figures are cut and not rounded, a
    // binary result just under 57 would show as 56.99%.
    EXPECT_EQ(apyOf({{"1", 0.5}, {"2", 0.28}, {"3", 0.29}}), "57.00%");
    // 12.3459 is cut to 12.34; rounding would give 12.35.
    EXPECT_EQ(apyOf({{"1", 0.5}, {"2", 0.123459}}), "12.34%");
    EXPECT_EQ(apyOf({{"1", 0.5}}), "0.00%");
}

TEST(AiHomeFigures, DailyYieldSumsLeaveOutTheFirstDay)
{
    // The value is wrapped under "v" so that a case can pass an array as easily as an object.
    const auto sum = [](const char* json) {
        return AiHomePageController::sumDailyYieldRatesExcludingFirst(QJsonDocument::fromJson(json).object().value("v"));
    };
    EXPECT_NEAR(sum(R"({"v":{"1":0.01,"2":0.02,"3":0.03}})"), 5.0, 1e-9);
    // In number order 9 comes first and is left out, leaving 0.5, or 50. Sorted as text, "10"
    // would come first and the sum would be 10.
    EXPECT_NEAR(sum(R"({"v":{"10":0.5,"9":0.1}})"), 50.0, 1e-9) << "keys sort as numbers";
    EXPECT_EQ(sum(R"({"v":{"1":0.5}})"), 0);
    EXPECT_EQ(sum(R"({"v":[0.1,0.2]})"), 0);
    // The key "a" is ignored before the first day is picked, so "1" is the day left out. "2" has
    // no numeric value and adds nothing, leaving 0.2, or 20.
    EXPECT_NEAR(sum(R"({"v":{"a":9,"1":0.1,"2":"x","3":0.2}})"), 20.0, 1e-9);
}

// Both lists are pooled before sorting: 12, 9, 8, 7, 5, with 3 and 1 cut by the limit. Ids compare
// as numbers; as text, "9" would precede "12".
TEST(AiHomeFigures, RecommendationsByIdLargestFirstAtMostFive)
{
    QList<ProductListItems> flexible, fixed;
    for (int id : {3, 12, 9, 7})
        flexible.append(ProductListItems::fromJson(QJsonObject{{"id", id}, {"isRecommended", true}}));
    for (int id : {1, 5, 8})
        fixed.append(ProductListItems::fromJson(QJsonObject{{"id", id}, {"isRecommended", true}, {"productType", 1}}));
    QStringList ids;
    for (const ProductListItems& p : AiHomePageController::recommended(flexible, fixed))
        ids.append(p.id.text());
    EXPECT_EQ(ids, QStringList({"12", "9", "8", "7", "5"}));

    // Pointers are needed here, as the loop must change the products inside the lists and not
    // copies of them.
    for (ProductListItems* p : {&flexible[0], &flexible[1], &flexible[2], &flexible[3], &fixed[0], &fixed[1], &fixed[2]})
        p->isRecommended = false;
    ids.clear();
    for (const ProductListItems& p : AiHomePageController::recommended(flexible, fixed))
        ids.append(p.id.text());
    // The fallback takes the flexible list and then the fixed one, unsorted, under the same limit
    // of five, so 5 and 8 drop out.
    EXPECT_EQ(ids, QStringList({"3", "12", "9", "7", "1"})) << "none recommended: the lists in order";
}

// The range always takes in zero. A negative minimum is widened by a fifth, -3 to -3.6, while the
// top is not padded. All zeros get a top of 10, so the range is not empty. For the split, zero
// counts as positive, which cuts {-1, 0, -1} into three runs.
TEST(AiCharts, SparklineRangesAndSignSplit)
{
    struct Case
    {
        QList<double> ys;
        double lower, upper;
        QList<bool> signs;
    };
    const QList<Case> cases{
        {{1, 2, 3}, 0, 3, {true}},
        {{-1, -2, -3}, -3.6, 0, {false}},
        {{1, -1}, -1.2, 1, {true, false}},
        {{0, 0}, 0, 10, {true}},
        {{5, 5}, 0, 5, {true}},
        {{-1, 0, -1}, -1.2, 0, {false, true, false}},
    };
    for (const Case& k : cases) {
        const ai_spark::Range r = ai_spark::initData(k.ys);
        EXPECT_NEAR(ai_spark::lowerBound(r), k.lower, 1e-9);
        EXPECT_NEAR(r.maxY, k.upper, 1e-9);
        QList<QPointF> pts;
        for (qsizetype i = 0; i < k.ys.size(); ++i)
            pts.append({double(i), k.ys.at(i)});
        QList<bool> signs;
        for (const ai_spark::Series& s : ai_spark::splitLineData(pts))
            signs.append(s.positive);
        EXPECT_EQ(signs, k.signs);
    }
    EXPECT_EQ(ai_spark::lowerBound(ai_spark::initData({})), -5) << "no points: the flat placeholder";
    // The component keeps its ranges when its points go.
    SpotGridTradeListItemKline spark;
    spark.setPoints({1.0, -2.0, 3.0});
    EXPECT_EQ(spark.range().maxX, 2);
    // The range holds the raw minimum; the widening is applied only in lowerBound.
    EXPECT_EQ(spark.range().minY, -2);
    spark.setPoints({});
    spark.initData();
    EXPECT_EQ(spark.range().maxX, 2) << "no points leave the state as it was";
    EXPECT_EQ(spark.range().maxY, 3);
    const QList<ai_spark::Series> split = ai_spark::splitLineData({{0, 1}, {1, -1}});
    // From 1 down to -1 the line crosses zero halfway, at x = 0.5. That point ends one run and
    // starts the next, so the two colours meet without a gap.
    EXPECT_NEAR(split.at(0).points.last().x(), 0.5, 1e-9);
    EXPECT_EQ(split.at(1).points.first(), split.at(0).points.last());
}

// Only a change from existing points is animated. The event loop has to run for the animation to
// advance, so the test pumps it by hand.
TEST(AiCharts, SparklineMovesToNewPointsOverAQuarterSecond)
{
    SpotGridTradeListItemKline chart;
    chart.setPoints({1.0, 2.0, 3.0});
    EXPECT_FALSE(chart.isAnimating()) << "a chart's first points draw at once";
    chart.setPoints({3.0, 2.0, 1.0});
    ASSERT_TRUE(chart.isAnimating());
    QElapsedTimer clock;
    clock.start();
    // The 3000 ms limit turns an animation that never ends into a failed check instead of a hang.
    while (chart.isAnimating() && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(chart.isAnimating());
    // The bound is below 250 ms because the clock starts slightly after the animation does and
    // timers are not exact.
    EXPECT_GE(clock.elapsed(), 200);
}

TEST(AiCharts, RadarGeometry)
{
    // The radius is half the shorter side less twice the label size: 100 - 24 = 76, and 100 - 28 =
    // 72.
    EXPECT_DOUBLE_EQ(ai_radar::radius(QSizeF(300, 200), 12), 76);
    EXPECT_DOUBLE_EQ(ai_radar::radius(QSizeF(300, 200), 14), 72);
    const QPointF c(100, 100);
    // Angle 0 points straight up, which in screen coordinates means a smaller y. Angles then grow
    // counterclockwise, so 60 degrees lies to the left.
    const QPointF up = ai_radar::toRectangularPoint(c, 50, 0);
    EXPECT_NEAR(up.x(), 100, 1e-9);
    EXPECT_NEAR(up.y(), 50, 1e-9);
    const QPointF second = ai_radar::toRectangularPoint(c, 50, 60);
    EXPECT_LT(second.x(), 100) << "axis 1 lies up and to the left";
    EXPECT_LT(second.y(), 100);
    const QList<AxisT> three{{"a", 0, 10}, {"b", 0, 10}, {"c", 0, 10}};
    // Two values for three axes: 5 of 10 lies at half the radius, 12 of 10 at 120, and the third
    // has no value.
    const QList<QPointF> v = ai_radar::vertices(c, 100, {5, 12}, three);
    EXPECT_NEAR(v.at(0).y(), 50, 1e-9);
    EXPECT_NEAR(QLineF(c, v.at(1)).length(), 120, 1e-9) << "unclamped past the outer ring";
    EXPECT_EQ(v.at(2), c) << "a missing value lies at the centre";
    // An axis whose minimum equals its maximum has no span to divide by; its point goes on the
    // outer ring.
    EXPECT_NEAR(QLineF(c, ai_radar::vertices(c, 100, {3}, {{"flat", 4, 4}}).at(0)).length(), 100, 1e-9);
    EXPECT_TRUE(ai_radar::vertices(c, 100, {1}, {}).isEmpty());

    // Titles sit above axis 0, below the middle axis of an even count, left of the first half, right of the rest.
    const QSizeF box(80, 30);
    // The box is 80 × 30. Axis 0 is centred above its point: 100 - 40 = 60 and 20 - 30 = -10. The
    // bottom one sits 2 below. Side titles keep a gap of 7 and are centred in height: 50 - 80 - 7
    // = -37 and 60 - 15 = 45.
    EXPECT_EQ(AxisTitleLayoutDelegate(0, 6).getPositionForChild({100, 20}, box), QPointF(60, -10));
    EXPECT_EQ(AxisTitleLayoutDelegate(3, 6).getPositionForChild({100, 180}, box), QPointF(60, 182));
    EXPECT_EQ(AxisTitleLayoutDelegate(1, 6).getPositionForChild({50, 60}, box), QPointF(-37, 45));
    EXPECT_EQ(AxisTitleLayoutDelegate(4, 6).getPositionForChild({150, 140}, box), QPointF(157, 125));
    // Whole numbers keep one decimal place; longer fractions are not shortened to match.
    EXPECT_EQ(ai_radar::valueText(7), "7.0");
    EXPECT_EQ(ai_radar::valueText(6.25), "6.25");
}

TEST(AiCharts, RadarPainterDrawsNothingWithoutAxesAndWritesTheSize)
{
    QImage image(300, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    RadarDataSets data;
    QPainter painter(&image);
    RadarPainter(data).paint(&painter, image.size());
    // The painter writes the size into the caller's data object, so that object must outlive the
    // painter and is changed by painting.
    EXPECT_EQ(data.size, QSizeF(300, 200));
    EXPECT_EQ(image.pixel(150, 100), qRgba(0, 0, 0, 0)) << "no axes: not even a ring";
    data.axes = {{"a", 0, 10}, {"b", 0, 10}, {"c", 0, 10}, {"d", 0, 10}, {"e", 0, 10}, {"f", 0, 10}};
    // Each value is at its axis maximum, so the vertices lie on the outer ring and the first dot's
    // place can be computed.
    data.polygons = {PolygonDataSets{{10, 10, 10, 10, 10, 10}}};
    RadarPainter(data).paint(&painter, image.size());
    painter.end();
    // R = 100 - 28 = 72 with the default label size: the first vertex's dot straight up.
    const QColor dot = image.pixelColor(150, 100 - 72 + 2);
    // The sample is taken two pixels inside the vertex, at y = 30. The tolerance of 16 allows for
    // blending with what is drawn around the dot.
    EXPECT_GT(dot.alpha(), 200);
    EXPECT_NEAR(dot.green(), RadarPainter::kAccent.green(), 16);
    EXPECT_NEAR(dot.blue(), RadarPainter::kAccent.blue(), 16);

    // Rings are dashed 5 on, 5 off: a capped pen would reach into each gap.
    QImage line(40, 5, QImage::Format_ARGB32);
    line.fill(Qt::transparent);
    QPainter dashes(&line);
    dashes.setRenderHint(QPainter::Antialiasing); // a cap's half pixel shows as coverage
    QPainterPath path;
    // y = 2.5 is the middle of pixel row 2, the row sampled below.
    path.moveTo(0, 2.5);
    path.lineTo(40, 2.5);
    // Opaque black makes a pixel's alpha a direct measure of how much of it the pen covers.
    data.equidistantLineStyle.color = Qt::black;
    RadarPainter::drawDashedPath(&dashes, path, RadarPainter(data).equidistantLinePaint());
    dashes.end();
    // The first and last pixel of each dash and each gap are checked, because a cap would show at
    // those ends first.
    for (int x : {0, 4, 10, 14})
        EXPECT_GT(qAlpha(line.pixel(x, 2)), 0) << x;
    for (int x : {5, 9, 15, 19})
        EXPECT_LT(qAlpha(line.pixel(x, 2)), 16) << x;
}

TEST(AiCreateOrderForm, ThePaymentAccountSheetNeedsAnAccountAndNamesTheChoice)
{
    const QVariantList accounts{QVariantMap{{"id", 0}, {"name", "Spot"}, {"selected", true}},
                                QVariantMap{{"id", 1}, {"name", "AI"}, {"selected", false}}};
    QVariantList confirmed;
    // 99 is no account code, so finding it unchanged later proves that the callback did not run.
    int chosen = 99;
    SwitchPaymentAccountController sheet(accounts, [&](const QVariantList& entries, int type) {
        confirmed = entries;
        chosen = type;
    });
    EXPECT_TRUE(sheet.accountList().isEmpty()) << "filled when the sheet starts";
    sheet.onInit();
    EXPECT_EQ(SwitchPaymentAccountController::accountType(sheet.accountList()), 0) << "the spot account only";
    // The toggles go from spot only to both, then to AI only, then to none. Ids equal row
    // positions in this data, so the test does not tell which of the two toggle uses.
    sheet.toggle(1);
    EXPECT_EQ(SwitchPaymentAccountController::accountType(sheet.accountList()), -1) << "both";
    sheet.toggle(0);
    EXPECT_EQ(SwitchPaymentAccountController::accountType(sheet.accountList()), 1) << "the AI account only";
    sheet.toggle(1);
    sheet.toggle(7); // no such row
    EXPECT_FALSE(sheet.canConfirm());
    EXPECT_FALSE(sheet.confirm()) << "none chosen: the sheet stays and nothing runs";
    EXPECT_EQ(chosen, 99);
    sheet.toggle(1);
    ASSERT_TRUE(sheet.confirm());
    EXPECT_EQ(chosen, 1);
    // The callback receives the whole list with its flags, the unselected spot row included, so
    // the AI entry is still at position 1.
    EXPECT_EQ(confirmed.at(1).toMap().value("selected").toBool(), true);
}

TEST(AiCreateOrderForm, SignalFiguresAndTheGuidelineTables)
{
    struct Case
    {
        std::optional<double> fraction;
        const char* text;
    };
    // Fractions are cut to two decimals of a percent: 0.60559 gives 60.55, not 60.56. With -0.0029
    // a binary product just short of -0.29 would be cut to -0.28. An absent value and NaN both
    // show "--".
    for (const Case& c : {Case{0.0512, "5.12%"}, Case{0.6, "60.00%"}, Case{-0.0031, "-0.31%"}, Case{0.00005, "0.00%"}, Case{0.60559, "60.55%"},
                          Case{-0.0029, "-0.29%"},
                          Case{std::nullopt, "--"}, Case{std::nan(""), "--"}})
        EXPECT_EQ(AiCreateOrderPageController::signalPercentText(c.fraction), c.text) << c.text;

    // The payout rows all state the same instants; week 5 keeps its trailing zero.
    const QVariantList payout = AiCreateOrderPageController::payoutScheduleRows();
    ASSERT_EQ(payout.size(), 10);
    // A zone label, then three times. 17:00 at UTC+9 is 8:00 at UTC, so the row checked next must
    // be nine hours earlier in each column.
    EXPECT_EQ(payout.at(0).toStringList(), (QStringList{"UTC+9", "17:00", "17:10", "18:00"}));
    EXPECT_EQ(payout.at(5).toStringList(), (QStringList{QString::fromUtf8("UTC\u00B10"), "8:00", "8:10", "9:00"}));
    const QVariantList weeks = AiCreateOrderPageController::weeklyRateRows();
    ASSERT_EQ(weeks.size(), 6);
    // mid(1) skips the week label. The yearly figure is the daily rate × 365: 0.22 × 365 = 80.30.
    EXPECT_EQ(weeks.at(4).toStringList().mid(1), (QStringList{"0.22%", "Approximately 80.30%"}));
}

TEST(AiCreateOrderForm, ThePageStateNamesReadTheFormsFields)
{
    // A new controller, read under the page-state names: every starting value (the two payment
    // accounts come with start-up).
    AiCreateOrderPageController c;
    EXPECT_TRUE(c.payAccountList().isEmpty());
    EXPECT_TRUE(c.payCoinList().isEmpty());
    EXPECT_EQ(c.amountErrorText(), "");
    EXPECT_EQ(c.equivalentAmount(), "0.00");
    EXPECT_FALSE(c.isRulesTab());
    EXPECT_EQ(c.tabTitles().size(), 2);
    EXPECT_EQ(AiCreateOrderPageController::signalSymbols().size(), 4);
    EXPECT_FALSE(c.needsInviteBinding());
    // True before a product is set as well as with a fixed-term one, so this flag alone does not
    // tell that such a product is loaded.
    EXPECT_TRUE(c.showConversionInfo());
    EXPECT_FALSE(c.isFixedTermProduct());
    EXPECT_TRUE(c.signalsHasMore());
    EXPECT_EQ(c.signalsPageNo(), 1);
    EXPECT_EQ(c.aiSignalRangeHours(), 24);
    EXPECT_FALSE(c.signalReturns() || c.signalWinRate() || c.signalOrders());
    for (const QString& v : {c.estimatedYearEarnings(), c.estimated30dEarnings(), c.estimatedTotalEarnings(), c.minAmount()})
        EXPECT_EQ(v, "0.00");
    EXPECT_EQ(c.minQuantityText(), "0");
    EXPECT_EQ(c.hostingPeriodText(), "0");
    EXPECT_EQ(c.annualRateText(), "--");
    EXPECT_FALSE(c.canSubmit());
    EXPECT_TRUE(c.earningsExpanded());
    EXPECT_EQ(c.autoMatchedCouponTips(), "");
    EXPECT_FALSE(c.newUserCheck() || c.inviteTimeData());
    EXPECT_TRUE(c.activityTasks().isEmpty());

    // A fixed-term product sets both product-kind flags.
    c.applyProduct(ProductListItems::fromJson(QJsonObject{{"id", 2}, {"productType", 1}, {"dailyReturnRate", 0.25}}));
    EXPECT_TRUE(c.isFixedTermProduct());
    EXPECT_TRUE(c.showConversionInfo());
    // 0.25 × 365 = 91.25. The rate arrives here as a JSON number, where the product helper sends
    // text; both forms have to parse.
    EXPECT_EQ(c.annualRateText(), "91.25");
}
