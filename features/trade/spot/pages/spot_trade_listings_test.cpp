// The trade page against the sandbox's note market and pre-opening pair.
#include "features/trade/spot/pages/spot_trade_page_state.h"

#include "common/service/market_data/market_data_source.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/spot/spot_listings_fixture_test.h"
#include "features/trade/spot/utils/spot_trade_prefs.h"
#include "platform/preferences/preferences.h"
#include "platform/router/router.h"
#include "sandbox/src/spot_listings/sandbox_spot_listings.h"
#include "tests/support/page_harness.h"

#include <QQuickItem>

namespace {

using namespace sandbox_spot_listings;

class SpotListingsPage : public SpotListingsTest
{
protected:
    void TearDown() override
    {
        Router::instance().reset();
        page.reset();
        state.reset();
        SpotListingsTest::TearDown();
    }
    QQuickItem* load(const QString& symbol)
    {
        state = std::make_unique<SpotTradePageState>();
        page = std::make_unique<PageHarness>();
        auto* root = qobject_cast<QQuickItem*>(page->load(
            QStringLiteral("qrc:/App/features/trade/spot/pages/SpotTradePage.qml"),
            {{"pageState", QVariant::fromValue(state.get())}, {"autoStart", false}}));
        state->start(symbol);
        return root;
    }
    std::optional<RouteInfo> openSheet()
    {
        const auto top = Router::instance().top();
        return top && top->kind == RouteKind::BottomSheet ? top : std::nullopt;
    }
    std::unique_ptr<SpotTradePageState> state;
    std::unique_ptr<PageHarness> page;
};

TEST_F(SpotListingsPage, NoteMarketListsTheNotesAndPicksByNoteOrFaceValue)
{
    signIn();
    ASSERT_TRUE(load(kNoteSymbol));
    ASSERT_TRUE(waitFor([&] { return state->isNft() && state->softnotes().size() == 3; }))
        << state->symbol().toStdString() << " nft " << state->isNft() << " notes " << state->softnotes().size();
    EXPECT_EQ(state->symbol(), kNoteSymbol);
    page->settle();
    page->tap("spotAssetsTab");
    EXPECT_TRUE(page->item("nftCouponAsset")->isVisible());
    EXPECT_EQ(page->findAll("noteRow").size(), 3);
    page->screenshot(QStringLiteral("spot_trade_note_market.png"));

    // selling picks one of the user's notes; the available ones are his to sell (under the display name)
    page->tap("sideSell");
    EXPECT_TRUE(waitFor([&] { return page->text("availableText") == "600 vNote"; })) << page->text("availableText").toStdString();
    page->tap("quantityUnit");
    ASSERT_TRUE(waitFor([&] { return openSheet().has_value(); }));
    EXPECT_TRUE(openSheet()->page.component.toString().endsWith("SoftnoteSelectSoftnoteWidget.qml"));
    EXPECT_EQ(openSheet()->page.properties.value("notes").toList().size(), 3);
    Router::instance().reset();

    // buying picks a face value of the note currency
    page->tap("sideBuy");
    page->tap("quantityUnit");
    ASSERT_TRUE(waitFor([&] { return openSheet().has_value(); }));
    EXPECT_TRUE(openSheet()->page.component.toString().endsWith("SelectVOVozCouponValueDialog.qml"));
    EXPECT_EQ(openSheet()->page.properties.value("values").toStringList(), (QStringList{"100", "500", "1000"}));
}

TEST_F(SpotListingsPage, PreOpeningPairCountsDownToItsOpening)
{
    ASSERT_TRUE(load(kPreOpenSymbol));
    ASSERT_TRUE(waitFor([&] { return state->symbol() == kPreOpenSymbol && !state->hideOpening(); }));
    page->settle();
    EXPECT_TRUE(page->item("spotAdvanceOpenWidget")->isVisible());
    EXPECT_EQ(state->countdown()->remainingSeconds(), kOpensInMs / 1000);
    advance(1000);
    EXPECT_EQ(state->countdown()->remainingSeconds(), kOpensInMs / 1000 - 1);
    page->settle();
    QStringList units;
    for (QObject* o : page->findAll("countdownUnit"))
        units << o->property("text").toString();
    EXPECT_EQ(units.size(), 3) << "hours, minutes and seconds";
    page->screenshot(QStringLiteral("spot_trade_pre_opening.png"));
    EXPECT_EQ(state->form()->tradingDisabled(), true) << "not open for trading yet";
}

TEST_F(SpotListingsPage, MarketListsShowTheNoteMarketButNotThePairBeforeItOpens)
{
    SpotMarketDataSource::resetForTest();
    const auto data = await(SpotMarketDataSource::get().firstNotEmpty());
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->allSymbols.find(kPreOpenSymbol)) << "known, with a ticker";
    EXPECT_TRUE(data->allSymbols.find(kPreOpenSymbol)->ticker.c.has_value());
    EXPECT_FALSE(data->displaySymbols.find(kPreOpenSymbol)) << "offline until it opens";
    EXPECT_TRUE(data->displaySymbols.find(kNoteSymbol));
    SpotMarketDataSource::resetForTest();
}

} // namespace
