/*
 * Tests the symbol picker's filter on its own, then the loaded QML page with typed keywords. The
 * page tests swap in a fixed symbol source before loading, because the page creates its controller
 * as it loads, and they move a virtual clock by hand to step through the 300 ms typing delay.
 * Results are read from the model's labels, as the user would see them.
 */
#include "common/utils/select_symbol_controller.h"
#include "features/common/pages/select_symbol_bottom_dialog.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/page_harness.h"
#include "tests/support/virtual_time.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>

namespace {

// The quote currency is stored as given while the symbol is lower-cased: pair("ETH", "usdt") has
// the symbol eth_usdt and keeps "usdt" as its quote.
SpotSymbol pair(const QString& base, const QString& quote)
{
    SpotSymbol s;
    s.id = qHash(base + quote);
    s.symbol = base.toLower() + "_" + quote.toLower();
    s.baseCurrency = base;
    s.quoteCurrency = quote;
    return s;
}

// One quote is in lower case to test the case-blind match, and BTC appears both as base and as
// quote.
const QList<SpotSymbol> kSymbols = {pair("BTC", "USDT"), pair("ETH", "usdt"), pair("ETH", "BTC"), pair("SOL", "USDC")};

// Reads through data() and not rows(), so the All Pairs label is covered as well.
QStringList rows(SelectSymbolListModel* m)
{
    QStringList out;
    for (int i = 0; i < m->rowCount(); ++i)
        out << m->data(m->index(i, 0), SelectSymbolListModel::LabelRole).toString();
    return out;
}

} // namespace

TEST(SelectSymbolFilterTest, QuoteCurrencyIgnoresCaseAndTheKeywordSearchesThePair)
{
    auto labels = [](const QList<SpotSymbol>& list) {
        QStringList out;
        for (const auto& s : list)
            out << s.displayPair();
        return out;
    };
    EXPECT_EQ(labels(SelectSymbolSheetState::filter(kSymbols, "", "usdt")), (QStringList{"BTC/USDT", "ETH/USDT"}));
    EXPECT_EQ(labels(SelectSymbolSheetState::filter(kSymbols, "eth", "USDT")), (QStringList{"ETH/USDT"}));
    // The pair is searched without its slash: "BTCU" lies within BTCUSDT but not within ETHBTC, so
    // one row remains.
    EXPECT_EQ(labels(SelectSymbolSheetState::filter(kSymbols, "btcu", "")), (QStringList{"BTC/USDT"}));
    EXPECT_EQ(labels(SelectSymbolSheetState::filter(kSymbols, "eth", "")), (QStringList{"ETH/USDT", "ETH/BTC"}));
    EXPECT_TRUE(SelectSymbolSheetState::filter(kSymbols, "xrp", "").isEmpty());
}

namespace {

class SelectSymbolPageTest : public ThemedPageTest
{
protected:
    void SetUp() override
    {
        ThemedPageTest::SetUp();
        SelectSymbolController::setDefaultSymbolSource([]() -> QCoro::Task<QList<SpotSymbol>> { co_return kSymbols; });
    }
    void TearDown() override
    {
        // The page goes first, so that its sheet can still find and remove its controller; the
        // source and the locator are cleared afterwards so that later tests do not inherit them.
        ThemedPageTest::TearDown();
        SelectSymbolController::setDefaultSymbolSource({});
        Get::reset();
    }
    SelectSymbolSheetState* sheet() { return page().root()->property("sheetState").value<SelectSymbolSheetState*>(); }
    // Built with the fixture, so virtual time is already in force when the page loads.
    ScopedVirtualClock time;
};

} // namespace

TEST_P(SelectSymbolPageTest, TheKeywordFollowsTypingAfter300msAndAClearAtOnce)
{
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/common/pages/SelectSymbolBottomDialog.qml"),
                            {{"selectedSymbol", ""}, {"showAll", true}}));
    ASSERT_TRUE(Get::isRegistered<SelectSymbolController>()) << "the sheet registers its controller while shown";
    // Lets work that is already due run, so the symbols have arrived before the rows are read.
    time.advance(0);
    SelectSymbolListModel* model = sheet()->model();
    // Watches the model for the rest of the test and aborts if its signals and contents disagree.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(rows(model), (QStringList{"All Pairs", "BTC/USDT", "ETH/USDT", "ETH/BTC", "SOL/USDC"}));
    EXPECT_TRUE(model->data(model->index(0, 0), SelectSymbolListModel::SelectedRole).toBool())
        << "an empty choice selects All Pairs";
    ASSERT_TRUE(page().waitFor([&] { return page().exists("symbolRow_all"); }));
    page().screenshot(shotName("select_symbol_sheet"));

    // "et" at 0 ms would be due at 300, but the "h" at 200 moves that to 500. At 499 all five rows
    // still stand, and at 500 the keyword "eth" leaves two.
    page().typeText("searchBoxFieldInput", "et");
    time.advance(200);
    page().typeText("searchBoxFieldInput", "h");
    time.advance(299);
    EXPECT_EQ(model->rowCount(), 5) << "still waiting for the last keystroke's 300 ms";
    time.advance(1);
    EXPECT_EQ(rows(model), (QStringList{"ETH/USDT", "ETH/BTC"})) << "no All Pairs while a keyword is active";

    page().typeText("searchBoxFieldInput", "x");
    time.advance(300);
    EXPECT_TRUE(sheet()->isEmpty());
    EXPECT_TRUE(page().waitFor([&] { return page().item("emptyDataWidget")->isVisible(); }));
    // The clock does not advance between this tap and the next check, so the list can only have
    // come back at once.
    page().tap("searchBoxClear");
    EXPECT_EQ(model->rowCount(), 5) << "a clear brings the list back without waiting";
}

TEST_P(SelectSymbolPageTest, DeletingTheKeywordToEmptyBringsBackEveryPairAndAllPairs)
{
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/common/pages/SelectSymbolBottomDialog.qml"),
                            {{"selectedSymbol", ""}, {"showAll", true}}));
    time.advance(0);
    SelectSymbolListModel* model = sheet()->model();
    page().typeText("searchBoxFieldInput", "so");
    time.advance(300);
    EXPECT_EQ(rows(model), (QStringList{"SOL/USDC"}));
    // A backspace leaves "s", which matches the S in USDT and USDC too, so ETH/BTC is the one pair
    // missing.
    page().typeText("searchBoxFieldInput", "\b");
    time.advance(300);
    EXPECT_EQ(rows(model), (QStringList{"BTC/USDT", "ETH/USDT", "SOL/USDC"})) << "\"s\" still filters";
    page().typeText("searchBoxFieldInput", "\b");
    EXPECT_EQ(page().text("searchBoxFieldInput"), "");
    time.advance(300);
    EXPECT_EQ(rows(model), (QStringList{"All Pairs", "BTC/USDT", "ETH/USDT", "ETH/BTC", "SOL/USDC"}))
        << "an emptied keyword lists every pair again, All Pairs first";
}

TEST_P(SelectSymbolPageTest, RefusesOtherCharactersAndLongKeywords)
{
    // With showAll false there is no All Pairs row, and the lower-case quote currency still keeps
    // both USDT pairs.
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/common/pages/SelectSymbolBottomDialog.qml"),
                            {{"selectedSymbol", "btc_usdt"}, {"quoteCurrency", "usdt"}, {"showAll", false}}));
    time.advance(0);
    EXPECT_EQ(rows(sheet()->model()), (QStringList{"BTC/USDT", "ETH/USDT"}));
    // The space and the dash are refused while the letters around them are kept.
    page().typeText("searchBoxFieldInput", "bt c-");
    EXPECT_EQ(page().text("searchBoxFieldInput"), "btc");
    page().setText("searchBoxFieldInput", "");
    // Types 21 letters; the field stops at 20.
    page().typeText("searchBoxFieldInput", "abcdefghijklmnopqrstu");
    EXPECT_EQ(page().text("searchBoxFieldInput").size(), 20);
}

// Without this line the TEST_P cases above would have no parameters to run with.
INSTANTIATE_PAGE_THEMES(SelectSymbolPageTest);
