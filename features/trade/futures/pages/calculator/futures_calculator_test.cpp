/*
 * Checks the calculator formulas against figures worked by hand, then the page and its state
 * object under the page themes. The small builders make contracts and brackets for both halves:
 * the formula tests pass them straight in, the screen tests put them into the shared futures state
 * and then tap and type on the loaded page. That state and the shared side live outside a single
 * test, so each screen test sets the contract it needs, and the one that goes short returns the
 * side to long.
 */
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/models/futures_contract_fixture_test.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/pages/calculator/futures_calculator_math.h"
#include "features/trade/futures/pages/calculator/futures_calculator_state.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "features/trade/futures/pages/futures_screens_fixture_test.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {
using namespace FuturesCalculatorMath;
using L = LongShortDirection;

// One contract is 0.01 BTC, given alike as text and as number. The price precision is a parameter
// because the liquidation cases expect two places and the USDT target cases one.
FuturesSymbolModel usdtContract(qint64 pricePrecision = 2)
{
    FuturesSymbolModel m = btcUsdtPerpetualNamesForTest();
    m.contractSizeString = QStringLiteral("0.01");
    m.contractSize = 0.01;
    m.pricePrecision = pricePrecision;
    m.quoteCoinDisplayPrecision = 2;
    return m;
}

// Turns the USDT contract into a coin-margined one worth 100 USD per contract. Both size fields
// have to change: the calculator prefers the text, so a new number alone would leave 0.01 in
// force.
FuturesSymbolModel coinContract(qint64 pricePrecision = 1)
{
    FuturesSymbolModel m = usdtContract(pricePrecision);
    m.symbol = QStringLiteral("btc_usd");
    m.quoteCoin = QStringLiteral("usd");
    m.underlyingType = QStringLiteral("COIN_BASED");
    m.contractSizeString = QStringLiteral("100");
    m.contractSize = 100;
    m.baseCoinDisplayPrecision = 8;
    return m;
}

// Each pair is a maximum leverage and its maintenance rate. The amount between them is the same
// for every bracket, as the calculator does not read it.
QList<FuturesLeverageModel> brackets(std::initializer_list<std::pair<const char*, const char*>> maxAndRate)
{
    QList<FuturesLeverageModel> out;
    for (const auto& [max, rate] : maxAndRate)
        out.append({QString::fromLatin1(max), QStringLiteral("1000000"), QString::fromLatin1(rate)});
    return out;
}

TEST(FuturesCalculatorMathTest, LiquidationPricesOfBothMarginKinds)
{
    const auto one = brackets({{"20", "0.005"}});
    // Three steps, so that 20X and 21X fall into neighbouring brackets with different rates.
    const auto three = brackets({{"20", "0.004"}, {"50", "0.01"}, {"100", "0.02"}});
    struct Case
    {
        const char* name;
        FuturesSymbolModel symbol;
        QList<FuturesLeverageModel> brackets;
        L side;
        const char* entry;
        int leverage;
        // No value means that the calculator refuses the input and the screen keeps its text,
        // which differs from the "--" of a price that cannot be given.
        std::optional<QString> expected;
    };
    // The less obvious figures: 20X with 0.004 gives 100 × 0.954 = 95.40. 21X takes the rate 0.01,
    // so 100 × (1.01 - 0.047619) = 96.238, cut to 96.23. 75X is above both brackets, so the rate
    // is 0 and 100 × (1 - 0.013333) = 98.667 is cut to 98.66.
    const std::vector<Case> cases{
        {"usdt long", usdtContract(), one, L::LONG, "100", 20, QStringLiteral("95.50 USDT")},
        {"usdt short", usdtContract(), one, L::SHORT, "100", 20, QStringLiteral("104.50 USDT")},
        {"usdt rounds down", usdtContract(), one, L::LONG, "100.0628", 20, QStringLiteral("95.55 USDT")},
        {"coin long rounds to nearest", coinContract(), one, L::LONG, "100", 20, QStringLiteral("95.7 USD")},
        {"lowest bracket that allows 20", usdtContract(), three, L::LONG, "100", 20, QStringLiteral("95.40 USDT")},
        {"21 takes the next bracket", usdtContract(), three, L::LONG, "100", 21, QStringLiteral("96.23 USDT")},
        {"above every bracket the rate is 0", usdtContract(), brackets({{"20", "0.005"}, {"50", "0.01"}}), L::LONG,
         "100", 75, QStringLiteral("98.66 USDT")},
        {"no brackets: a rate of 0", usdtContract(), {}, L::LONG, "100", 20, QStringLiteral("95.00 USDT")},
        {"coin divisor of zero", coinContract(), brackets({{"125", "0"}}), L::SHORT, "100", 1, QStringLiteral("--")},
        {"empty entry", usdtContract(), one, L::LONG, "", 20, QStringLiteral("0.00 USDT")},
        {"negative entry keeps the result", usdtContract(), one, L::LONG, "-5", 20, std::nullopt},
    };
    // The case name goes into the failure message, since all rows fail on the same line; an EXPECT
    // lets the remaining rows run.
    for (const Case& c : cases)
        EXPECT_EQ(liquidationPrice(c.symbol, c.brackets, c.side, QString::fromLatin1(c.entry), Decimal(c.leverage)), c.expected)
            << c.name;
}

TEST(FuturesCalculatorMathTest, ProfitAndTargetWorkedExamples)
{
    // One contract of 0.01 at 30000 is worth 300, so 20X holds 15. The rise of 1000 earns 10, and
    // 10 / 15 is 66.67 %.
    auto p = profit(usdtContract(), UnitType::cont, L::LONG, QStringLiteral("1"), QStringLiteral("30000"),
                    QStringLiteral("31000"), Decimal(20));
    // Stops the test here, as the lines below read through the optional.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->margin, QStringLiteral("15.00 USDT"));
    EXPECT_EQ(p->profit, QStringLiteral("10.00 USDT"));
    EXPECT_EQ(p->yield, QStringLiteral("66.67%"));
    // The same move against a short: the margin is unchanged, profit and yield only change sign.
    p = profit(usdtContract(), UnitType::cont, L::SHORT, QStringLiteral("1"), QStringLiteral("30000"),
               QStringLiteral("31000"), Decimal(20));
    EXPECT_EQ(p->profit, QStringLiteral("-10.00 USDT"));
    EXPECT_EQ(p->yield, QStringLiteral("-66.67%"));
    // 10 contracts are 1000 USD, or 0.02 BTC at 50000, and 10X holds a tenth of that. The profit
    // is 1000 × (1/50000 - 1/55000), and 0.00181818 / 0.002 is 90.91 %. Amounts in the coin show
    // eight places.
    p = profit(coinContract(), UnitType::cont, L::LONG, QStringLiteral("10"), QStringLiteral("50000"),
               QStringLiteral("55000"), Decimal(10));
    EXPECT_EQ(p->margin, QStringLiteral("0.00200000 BTC"));
    EXPECT_EQ(p->profit, QStringLiteral("0.00181818 BTC"));
    EXPECT_EQ(p->yield, QStringLiteral("90.91%"));
    // Zero contracts make both profit and margin 0, so the yield is 0 over 0 and has to come out
    // as 0.00%.
    p = profit(usdtContract(), UnitType::cont, L::LONG, QStringLiteral("0.5"), QStringLiteral("30000"),
               QStringLiteral("31000"), Decimal(20));
    EXPECT_EQ(p->margin, QStringLiteral("0.00 USDT")) << "half a contract is none";
    EXPECT_EQ(p->yield, QStringLiteral("0.00%"));
    EXPECT_FALSE(profit(usdtContract(), UnitType::cont, L::LONG, QStringLiteral("1"), QStringLiteral("1"),
                        QStringLiteral("-1"), Decimal(20)));

    // 50 % on the margin at 20X needs a price move of 2.5 %, which is 750 on 30000. The profit is
    // half of the margin of 15.
    auto t = target(usdtContract(1), UnitType::cont, L::LONG, QStringLiteral("1"), QStringLiteral("30000"),
                    QStringLiteral("50"), Decimal(20));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->targetPrice, QStringLiteral("30,750.0 USDT"));
    EXPECT_EQ(t->margin, QStringLiteral("15.00 USDT"));
    EXPECT_EQ(t->profit, QStringLiteral("7.50 USDT"));
    // The same step of 750, taken downwards.
    t = target(usdtContract(1), UnitType::cont, L::SHORT, QStringLiteral("1"), QStringLiteral("30000"), QStringLiteral("50"),
               Decimal(20));
    EXPECT_EQ(t->targetPrice, QStringLiteral("29,250.0 USDT"));
    // 100 % at 10X on the reciprocal price: 1/50000 less a tenth of itself is 0.000018, and 1 /
    // 0.000018 is 55,555.56.
    t = target(coinContract(2), UnitType::cont, L::LONG, QStringLiteral("1"), QStringLiteral("50000"), QStringLiteral("100"),
               Decimal(10));
    EXPECT_EQ(t->targetPrice, QStringLiteral("55,555.56 USD"));
    // A short adds the tenth instead: 1 / 0.000022 is 45,454.55. The two targets do not lie
    // equally far from 50000, as they would with a USDT contract.
    t = target(coinContract(2), UnitType::cont, L::SHORT, QStringLiteral("1"), QStringLiteral("50000"), QStringLiteral("100"),
               Decimal(10));
    EXPECT_EQ(t->targetPrice, QStringLiteral("45,454.55 USD"));
    // A long yield of 2000 % at 10X: 1/E - r/E/L is below 0, so no finite price reaches it.
    t = target(coinContract(2), UnitType::cont, L::LONG, QStringLiteral("1"), QStringLiteral("50000"), QStringLiteral("2000"),
               Decimal(10));
    // The divisor is 0.00002 - 0.00004, and the calculator answers 0 instead of dividing by it.
    EXPECT_EQ(t->targetPrice, QStringLiteral("0.00 USD")) << "never a negative price";
    // An empty yield reads as 0 and is not refused, so the step is 0.
    t = target(usdtContract(1), UnitType::cont, L::LONG, QStringLiteral("1"), QStringLiteral("30000"), QString(), Decimal(20));
    EXPECT_EQ(t->targetPrice, QStringLiteral("30,000.0 USDT")) << "a yield of 0 is the entry";
    EXPECT_FALSE(target(usdtContract(), UnitType::cont, L::LONG, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("-1"),
                        Decimal(20)));
}

// Adds nothing to the fixture; it gives these tests a suite name of their own, which the
// instantiation at the end refers to.
class FuturesCalculatorScreen : public FuturesScreensTest
{
};

TEST_P(FuturesCalculatorScreen, TabsComputeFromTheStateAndShareTheSide)
{
    auto& n = futuresStateProvider(KlineMarketType::uType);
    // The state is filled before the page loads, so the first texts already belong to this
    // contract.
    n.updateSymbol(usdtContract());
    n.updateUnitType(UnitType::cont);
    n.updateSymbolLeverList(brackets({{"20", "0.005"}, {"50", "0.01"}}));
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/calculator/FuturesCalculatorPage.qml"),
                            {{QStringLiteral("coinType"), int(KlineMarketType::uType)}}));
    EXPECT_EQ(page().text("calculatorHeaderName"), QStringLiteral("BTCUSDT Perp"));
    EXPECT_EQ(page().text("calculatorLeverageText"), QStringLiteral("20X"));
    // The shared leverage field steps by one and keeps within 1 to 100.
    page().tap("calculatorLeveragePlus");
    EXPECT_EQ(page().text("calculatorLeverageText"), QStringLiteral("21X"));
    page().tap("calculatorLeverageMinus");
    EXPECT_EQ(page().text("calculatorLeverageText"), QStringLiteral("20X"));
    // Nothing is typed yet; empty rows count as 0.
    EXPECT_EQ(page().text("calculatorResultText_0"), QStringLiteral("0.00 USDT")) << "zeros from the start";
    page().typeText("calculatorRowText_0Input", QStringLiteral("1"));
    page().typeText("calculatorRowText_1Input", QStringLiteral("30000"));
    page().typeText("calculatorRowText_2Input", QStringLiteral("31000"));
    EXPECT_EQ(page().text("calculatorResultText_1"), QStringLiteral("10.00 USDT"));
    page().screenshot(shot("futures_calculator_profit"));

    // Reads the colour anew on each call, because the side changes between the two checks.
    const auto pill = [this] { return page().item("calculatorSideIndicator")->property("color").value<QColor>(); };
    const AppColors& colours = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    EXPECT_EQ(pill(), colours.themeNormal()) << "long: the brand colour";
    EXPECT_EQ(page().item("calculatorShortLabel")->property("color").value<QColor>(), QColor(0x80, 0x80, 0x80)) << "the other side in grey";
    page().tap("calculatorShort");
    // No row is typed again: the change of side alone has to recalculate the results.
    EXPECT_EQ(page().text("calculatorResultText_1"), QStringLiteral("-10.00 USDT"));
    EXPECT_EQ(pill(), QColor(0xFC, 0x49, 0x5C)) << "short: the fixed red";
    page().tap("futuresTab_2");
    page().settle();
    // The tab bar: 44 high, labels medium 14, the selected one in the primary text colour.
    EXPECT_EQ(page().item("futuresCalculatorTabs")->implicitHeight(), 44);
    for (int i = 0; i < 3; ++i) {
        const QQuickItem* label = page().item("futuresTabLabel_" + QString::number(i));
        const QFont font = label->property("font").value<QFont>();
        // The expected size goes through ScreenUtil, since the page scales its fonts and a plain
        // 14 would hold on one screen size only.
        EXPECT_DOUBLE_EQ(font.pointSizeF(), ScreenUtil::instance().spFont(14)) << i;
        EXPECT_EQ(font.weight(), QFont::Medium) << i;
        EXPECT_EQ(label->property("color").value<QColor>(), i == 2 ? colours.textPrimary() : colours.textSecondary()) << i;
    }
    // This tab has a state object of its own, so the short chosen on the first tab can reach it
    // only through the shared provider.
    EXPECT_TRUE(page().find<QObject>("futuresCalculatorForcePricePage")->property("calcState").value<QObject*>()->property("isShort").toBool())
        << "the side is shared";
    // Row 1 is the entry price. Still short, at 20X and the rate 0.005: 100 × (1 - 0.005 + 0.05) =
    // 104.50.
    page().typeText("calculatorRowText_1Input", QStringLiteral("100"));
    EXPECT_EQ(page().text("calculatorResultText_0"), QStringLiteral("104.50 USDT"));
    page().screenshot(shot("futures_calculator_liq"));
    page().tap("futuresTab_1");
    page().settle();
    EXPECT_TRUE(page().text("calculatorRowText_1").isEmpty()) << "a tab starts afresh";
    page().screenshot(shot("futures_calculator_target"));
    // The provider outlives the page; left short, the run in the next theme would start with the
    // wrong colour and the wrong sign.
    calcSideProvider().set(LongShortDirection::LONG);
}

TEST_P(FuturesCalculatorScreen, LeverageStaysWithinOneToAHundredWhateverTheContractAllows)
{
    auto& n = futuresStateProvider(KlineMarketType::uType);
    n.updateSymbol(usdtContract());
    // The highest bracket ends at 50X, so a kept 75X shows that the brackets do not limit the
    // field.
    n.updateSymbolLeverList(brackets({{"20", "0.005"}, {"50", "0.01"}}));
    FuturesCalculatorState s;
    s.setMarketType(int(KlineMarketType::uType));
    // One value above the brackets but in range, one above the range and one below it.
    for (const auto& [asked, kept] : {std::pair{75, 75}, std::pair{150, 100}, std::pair{0, 1}}) {
        s.setLeverage(asked);
        EXPECT_EQ(s.leverage(), kept) << asked;
    }
    EXPECT_EQ(s.maxLeverage(), 100) << "above the brackets' 50X too";
}

// A tap outside the fields, in the scrolling content too, closes the keyboard.
TEST_P(FuturesCalculatorScreen, ATapOutsideTheFieldsTakesTheFocus)
{
    futuresStateProvider(KlineMarketType::uType).updateSymbol(usdtContract());
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/calculator/FuturesCalculatorPage.qml"),
                            {{QStringLiteral("coinType"), int(KlineMarketType::uType)}}));
    // One target lies in the scrolling content and one outside it, as a tap could be handled in
    // one place and lost in the other.
    for (const char* outside : {"calculatorResultText_0", "futuresCalculatorNavBar"}) {
        page().typeText("calculatorRowText_1Input", QStringLiteral("1"));
        // Without this check the expectation below would also pass if the field had never taken
        // the focus.
        ASSERT_TRUE(page().item("calculatorRowText_1Input")->hasActiveFocus());
        page().tap(QString::fromLatin1(outside));
        EXPECT_FALSE(page().item("calculatorRowText_1Input")->hasActiveFocus()) << outside;
    }
}

// Supplies the theme parameter; a TEST_P suite without an instantiation has no cases to run.
INSTANTIATE_PAGE_THEMES(FuturesCalculatorScreen);

} // namespace
