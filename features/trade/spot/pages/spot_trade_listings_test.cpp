// The trade page against the sandbox's note market and pre-opening pair.
#include "common/service/market_data/market_cache.h"
#include "features/trade/spot/pages/spot_trade_page_state.h"

#include "common/service/init_service.h"
#include "common/service/market_data/market_data_source.h"
#include "common/theme/screen_util.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "features/trade/spot/spot_listings_fixture_test.h"
#include "platform/get/get.h"
#include "platform/preferences/preferences.h"
#include "platform/router/router.h"
#include "sandbox/src/spot_listings/sandbox_spot_listings.h"
#include "tests/support/page_harness.h"

#include <QQuickItem>
#include <QTest>

namespace {

using namespace sandbox_spot_listings;

// Runs a real page state against the sandbox, with or without the QML page on top. The state is
// declared before the page, so the page, which holds a pointer to it, is also destroyed first by
// default.
class SpotListingsPage : public SpotListingsTest
{
protected:
    void TearDown() override
    {
        // Open sheets go first, then the page, then the state the page points to, and last the
        // sandbox behind them all.
        Router::instance().reset();
        page.reset();
        state.reset();
        SpotListingsTest::TearDown();
    }
    // Shows the page and then starts it on the symbol. autoStart is off so that the page does not
    // start by itself, and this call alone decides the symbol. The result is null when the page
    // did not load as an item, so callers assert on it.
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
    // The top route if it is a bottom sheet. An empty router and a top route of another kind both
    // give nullopt, so "no sheet" needs one check only.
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
    // The order panel's side comes from the start-up's service, there before any page.
    const bool ownInit = !Get::isRegistered<InitService>();
    auto* init = ownInit ? Get::put(new InitService()) : Get::find<InitService>();
    // The notes are the user's own holdings, so the sign-in comes before the page asks for them.
    signIn();
    ASSERT_TRUE(load(kNoteSymbol));
    // The market type and the notes may arrive at different moments, so the wait covers both. On a
    // timeout the message shows which one is missing.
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
    // The trade kit's titled sheet holding the picker.
    EXPECT_TRUE(openSheet()->page.component.toString().endsWith("ShowModalBottomSheetDialog.qml"));
    EXPECT_EQ(openSheet()->page.properties.value("title").toString(), "Select Softnote");
    EXPECT_TRUE(openSheet()->page.properties.value("content").toUrl().toString().endsWith("SoftnoteSelectSoftnoteWidget.qml"));
    // The sheet gets the notes through its route's properties, so they can be counted there
    // without looking into the picker.
    EXPECT_EQ(openSheet()->page.properties.value("contentProperties").toMap().value("notes").toList().size(), 3);
    // Drops the sheet without picking a note, so the buying part starts with nothing open.
    Router::instance().reset();

    // buying picks a face value of the note currency from a drop-down 6 under the quantity field, 53 %
    // of the screen wide and hung from the side the form stands on; a tap beside it picks nothing
    page->tap("sideBuy");
    const double screen = ScreenUtil::instance().screenWidth();
    // The left side comes last on purpose: its round ends with the panel still open, and the pick
    // after the loop uses it.
    const struct
    {
        OrderLayoutType layout;
        bool left;
    } sides[] = {{OrderLayoutType::right, false}, {OrderLayoutType::left, true}};
    for (const auto& side : sides) {
        // Only the shared service is told; the page state has to follow it, as the next line
        // checks.
        init->setSpotOrderLayoutType(side.layout);
        ASSERT_EQ(state->layoutLeft(), side.left);
        page->settle();
        page->tap("quantityUnit");
        ASSERT_TRUE(waitFor([&] { return page->exists("faceValuePanel") && page->item("faceValue")->isVisible(); }));
        EXPECT_FALSE(openSheet().has_value()) << "no bottom sheet";
        QStringList values;
        for (QObject* o : page->findAll("faceValue"))
            values << o->property("modelData").toString();
        // The order counts as well as the values, because the pick below takes the first entry.
        EXPECT_EQ(values, (QStringList{"100", "500", "1000"}));
        QQuickItem* field = page->item("quantity");
        // The field and the panel have different parents, so both rectangles are mapped to the
        // scene before they are compared.
        const QRectF fieldRect = field->mapRectToScene(QRectF(0, 0, field->width(), field->height()));
        // A popup is not an item and has no geometry in the scene of its own, so its background is
        // measured in its place.
        auto* box = page->find<QObject>("faceValuePanel")->property("background").value<QQuickItem*>();
        ASSERT_NE(box, nullptr);
        const QRectF boxRect = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        const QString which = side.left ? QStringLiteral("left") : QStringLiteral("right");
        // A field ending at 300 puts the panel's top at 306, and a screen 375 wide makes the panel
        // 198.75 wide.
        EXPECT_NEAR(boxRect.top(), fieldRect.bottom() + 6, 0.5) << which.toStdString();
        EXPECT_NEAR(boxRect.width(), screen * 0.53, 0.5) << which.toStdString();
        EXPECT_NEAR(boxRect.height(), 148, 0.5) << which.toStdString();
        // The panel hangs from the form's side: its left edge is 16 from the window's left, or its
        // right edge 12 from the window's right, which is 363 in a window 375 wide.
        if (side.left)
            EXPECT_NEAR(boxRect.left(), 16, 0.5);
        else
            EXPECT_NEAR(boxRect.right(), page->window()->width() - 12, 0.5);
        page->screenshot(QStringLiteral("spot_trade_note_face_values_%1.png").arg(which));
        if (side.left)
            break;
        const QString before = state->form()->quantityText();
        // The click lands 40 below the panel's lower edge, level with its middle, so it is clearly
        // outside.
        QTest::mouseClick(page->window(), Qt::LeftButton, {}, QPoint(int(boxRect.center().x()), int(boxRect.bottom()) + 40));
        EXPECT_TRUE(waitFor([&] { return !page->find<QObject>("faceValuePanel")->property("visible").toBool(); }))
            << "a tap outside closes it";
        EXPECT_EQ(state->form()->quantityText(), before) << "and picks nothing";
    }
    // The first face value is 100, and picking it has to both fill the quantity and close the
    // panel.
    page->tap("faceValue");
    EXPECT_TRUE(waitFor([&] { return state->form()->quantityText() == "100"; })) << state->form()->quantityText().toStdString();
    EXPECT_TRUE(waitFor([&] { return !page->find<QObject>("faceValuePanel")->property("visible").toBool(); }))
        << "closed by the pick";
    if (ownInit)
        Get::remove<InitService>();
}

TEST_F(SpotListingsPage, PreOpeningPairCountsDownToItsOpening)
{
    ASSERT_TRUE(load(kPreOpenSymbol));
    // The symbol alone is not enough to wait for: the countdown is shown only once hideOpening()
    // has turned false.
    ASSERT_TRUE(waitFor([&] { return state->symbol() == kPreOpenSymbol && !state->hideOpening(); }));
    page->settle();
    EXPECT_TRUE(page->item("spotAdvanceOpenWidget")->isVisible());
    // The sandbox gives the time to the opening in milliseconds and the countdown runs in whole
    // seconds, so 1000 ms of advance must take off exactly one.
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

// An answer the last symbol asked for lands after a switch: the picked symbol's page stays as it is.
TEST_F(SpotListingsPage, AnswersOfTheSymbolSwitchedAwayFromAreDropped)
{
    // Requests to this path serve as the yardstick: counting them shows when a switch or a reload
    // has gone as far as asking for balances.
    const QString balances = QStringLiteral("/v1/spot/balance/balances");
    struct Case
    {
        const char* what;
        QString held;
        bool pullDown; // the late answer is a pull-down's configuration list, else a reload's notes
    };
    const Case cases[] = {
        {"a pull-down's configuration list", QStringLiteral("/v1/spot/market/public/symbol"), true},
        {"a reload's notes", QStringLiteral("/v1/spot/balance/nft/position"), false},
    };
    signIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new state for each case, without a page, so nothing from the previous case can answer
        // for this one.
        state = std::make_unique<SpotTradePageState>();
        state->start(kNoteSymbol);
        ASSERT_TRUE(waitFor([&] { return state->symbol() == kNoteSymbol && state->softnotes().size() == 3; }));
        // With every balance request answered, no earlier one is still under way to blur the
        // counts taken below.
        ASSERT_TRUE(waitFor([&] { return sandbox().answered(balances) == sandbox().requests(balances).size(); }));
        // Set only after the first load is done, so the one answer held back is that of the
        // request made next, not one the start needed.
        sandbox().injectHttpFault(c.held, SandboxHttpFault::held(1));
        const int asked = int(sandbox().requests(c.held).size());
        bool landed = false;
        std::optional<QCoro::Task<>> late;
        // The task and the flag's address are handed over as parameters, so the coroutine keeps
        // them in its own frame while it waits. The flag is a local of this round, which is why
        // the round waits for it further down.
        if (c.pullDown)
            late.emplace([](QCoro::Task<> t, bool* done) -> QCoro::Task<> {
                co_await std::move(t);
                *done = true;
            }(state->changeSymbol(kNoteSymbol, true), &landed));
        else
            state->refresh();
        // The old symbol's request must be on its way before the switch. Otherwise there would be
        // no late answer to test.
        ASSERT_TRUE(waitFor([&] { return sandbox().requests(c.held).size() == asked + 1; }));
        const int balancesBefore = int(sandbox().requests(balances).size());
        await(state->changeSymbol("btc_usdt"));
        ASSERT_EQ(state->symbol().toStdString(), "btc_usdt");
        // The switch's own balances first, so the next one can only be the late answer's.
        ASSERT_TRUE(waitFor([&] { return sandbox().requests(balances).size() == balancesBefore + 1; }));
        // A result of 1 confirms that the old answer was still held throughout the switch and
        // arrives only now.
        EXPECT_EQ(sandbox().releaseHeld(c.held), 1);
        // The two cases show in different ways that the late answer was handled. The pull-down's
        // task finishes; the reload returns nothing to wait for, so its follow-up request is
        // counted: with 4 before the switch, the switch makes 5 and the reload 6.
        if (c.pullDown)
            ASSERT_TRUE(waitFor([&] { return landed; }));
        else // the reload goes on to the balances once its notes are in
            ASSERT_TRUE(waitFor([&] { return sandbox().requests(balances).size() == balancesBefore + 2; }));
        EXPECT_EQ(state->symbol().toStdString(), "btc_usdt");
        EXPECT_FALSE(state->isNft());
        EXPECT_TRUE(state->softnotes().isEmpty());
        // Stopped before the faults are cleared, so the next case begins with a quiet state and a
        // server that holds nothing back.
        state->stop();
        sandbox().clearHttpFaults();
    }
}

TEST_F(SpotListingsPage, MarketListsShowTheNoteMarketButNotThePairBeforeItOpens)
{
    // Read the server's spot lists, not the copies packaged for an offline first start.
    MarketCache::saveSpotSymbolList({});
    MarketCache::saveSpotTickerList(QList<QJsonObject>{});
    // The source is reset after the stored lists are emptied, so that it starts again from them
    // and not from what it had already loaded.
    SpotMarketDataSource::resetForTest();
    const auto data = await(SpotMarketDataSource::get().firstNotEmpty());
    ASSERT_TRUE(data);
    // The pair is in the full list and missing from the displayed one, so it is being filtered out
    // rather than simply unknown.
    ASSERT_TRUE(data->allSymbols.find(kPreOpenSymbol)) << "known, with a ticker";
    EXPECT_TRUE(data->allSymbols.find(kPreOpenSymbol)->ticker.c.has_value());
    EXPECT_FALSE(data->displaySymbols.find(kPreOpenSymbol)) << "offline until it opens";
    EXPECT_TRUE(data->displaySymbols.find(kNoteSymbol));
    // Leaves no data source behind for the next test to pick up with these lists in it.
    SpotMarketDataSource::resetForTest();
}

} // namespace
