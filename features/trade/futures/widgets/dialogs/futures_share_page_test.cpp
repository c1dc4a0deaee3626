/*
 * Drives the share sheet and the two price-kind choosers through a real router stack, with a
 * recording clipboard and a local gallery standing in for the platform. The fixture puts one long
 * position and two differing prices into the shared futures state, so the sign of the profit tells
 * which price was used. The tests tap the shown controls, wait for the state objects to follow,
 * then check the page, the stored choice or the saved file. The shared providers and the router
 * are reset after each test.
 */
#include "common/base/error_zone.h"
#include "common/utils/local_data_store.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/widgets_fixture_test.h"
#include "features/share/controller/base_invite_controller.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/futures/models/futures_contract_fixture_test.h"
#include "features/trade/futures/models/futures_share_model.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/pages/home/futures_position_page_state.h"
#include "features/trade/futures/widgets/dialogs/futures_share_page_state.h"
#include "features/trade/futures/widgets/dialogs/futures_stop_pl_settings_form_state.h"
#include "platform/core/app_paths.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "platform/vendors/recording/recording_vendor.h"
#include "platform/vendors/share/social_share.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::q;

// The navigator's stack over a blank page, so the share sheet and the chooser open as in the app;
// an isolated long of 20 contracts at 60,000 with the mark at 59,000 and the last price at 61,000.
class FuturesSharePageTest : public TradeScreensTest
{
protected:
    // With 20 contracts of 0.001 and an entry of 60,000, the mark of 59,000 gives -20 USDT and the
    // last price of 61,000 gives +20, so a mix-up of the two cannot pass unnoticed.
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        openBlankStack();
        signIn();
        auto& n = futuresStateProvider(KlineMarketType::uType);
        n.updateAllSymbolList({btcUsdtPerpetualForTest()});
        n.updateSymbol(btcUsdtPerpetualForTest());
        n.updateUnitType(UnitType::cont);
        n.updateAllMarkPriceList({FuturesPriceModel{q("btc_usdt"), q("59000"), 1, CoinSelectedPrice::MARK}});
        n.updateAllCoinTickerList({FuturesTickertModel::fromMap({{"s", q("btc_usdt")}, {"c", q("61000")}})});
        n.updateAllPositionList({btcUsdtIsolatedLongForTest()});
        // Chosen explicitly, because the expected figures of the poster and of the position card
        // start from the mark price.
        priceTypeProvider().set(CoinSelectedPrice::MARK);
    }
    // The router is emptied before the providers and futures state its pages work with are reset;
    // the base fixture, set up first, is torn down last.
    void TearDown() override
    {
        Router::instance().reset();
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
        TradeScreensTest::TearDown();
    }
    // Moves the clock past the snack bar's debounce so that a waiting message reaches the history,
    // then returns the texts. Each call advances the clock, also when it is polled inside waitFor.
    QStringList snacks()
    {
        advance(SnackBarState::debounceMs);
        QStringList out;
        for (const auto& m : SnackBarState::instance().history())
            out << m.text;
        return out;
    }
    // Asks for an item that is shown, which is stricter than exists(): a row that is hidden but
    // still loaded does not count.
    bool visible(const char* name) { return page().shown(q(name)) != nullptr; }

    RecordingClipboard clipboard;
    LocalGallerySaver gallery;
    // Declared after the fakes they refer to, so they are destroyed first and the fakes outlast
    // their use as vendors.
    ScopedVendor<Clipboard> useClipboard{clipboard};
    ScopedVendor<GallerySaver> useGallery{gallery};
};

} // namespace

// The copy-trade orders page shares an order through its position record (its share icon is tested
// there); the poster is the same for any position, so this one opens it for the held long.
TEST_P(FuturesSharePageTest, ThePosterShowsItsChoicesSavesAndCopiesTheLink)
{
    // The task completes only when the sheet closes, so it is started without waiting; awaiting it
    // here would block the test before it could tap anything.
    AppErrorZone::run(showShareDialog(
        showShareDialogDelData(KlineMarketType::uType, priceTypeProvider()(), btcUsdtIsolatedLongForTest())));
    ASSERT_TRUE(page().waitFor([&] { return visible("futuresSharePage") && visible("shareInviteCode"); }));
    auto* sheet = qobject_cast<FuturesSharePageState*>(page().find<QObject>(q("futuresSharePage"))->property("sheet").value<QObject*>());
    ASSERT_NE(sheet, nullptr);
    // The link arrives with the invite profile, after the sheet has opened, so the code is read
    // only once the link is there.
    ASSERT_TRUE(page().waitFor([&] { return !sheet->inviteLink().isEmpty(); }));
    const QString code = sheet->inviteCode();
    EXPECT_FALSE(code.isEmpty());
    EXPECT_EQ(sheet->inviteLink(), BaseInviteController::getInviteLink(code));
    EXPECT_TRUE(sheet->inviteLink().endsWith(q("?inviteCode=") + code));
    EXPECT_EQ(page().find<QObject>(q("qrCode"))->property("text").toString(), sheet->inviteLink());
    EXPECT_EQ(page().text(q("shareInviteCode")), q("Invitation Code: ") + code);
    // A loss at the mark price: 20 × 0.001 × (59,000 − 60,000) on a margin of 60.
    EXPECT_EQ(page().text(q("shareContractTitle")), q("BTCUSDT Perp"));
    EXPECT_EQ(page().text(q("shareSideText")), q("Buy Long"));
    EXPECT_EQ(page().text(q("shareLeverageText")), q("20X"));
    // The margin is the 1,200 USDT position value at 20x, which is 60, and -20 / 60 is -33.33%.
    EXPECT_EQ(page().text(q("shareRateText")), q("-33.33%"));
    EXPECT_EQ(page().text(q("shareProfitText")), q("(-20.00USDT)")) << "the unit right after the figure";
    EXPECT_EQ(page().text(q("shareEntryPrice")), q("60,000.0"));
    // The opening transition must be over before the picture is taken and before the title's
    // position is measured below.
    page().waitForStackIdle();
    page().settle();
    page().screenshot(shot(q("futures_share_poster")));
    EXPECT_EQ(page().shown(q("routeOverlaySheetEdge")), nullptr) << "the see-through sheet draws no edge round the poster";

    // All three switched off: name, side and rate only, lower on the poster.
    const qreal titleY = page().item(q("shareContractTitle"))->mapToScene({0, 0}).y();
    ASSERT_TRUE(page().tapShown(q("shareOptionLeverage")));
    ASSERT_TRUE(page().tapShown(q("shareOptionProfit")));
    ASSERT_TRUE(page().tapShown(q("shareOptionPrice")));
    ASSERT_TRUE(page().waitFor([&] { return !visible("shareEntryRow") && !visible("shareProfitText") && !visible("shareLeverageText"); }));
    // The title's place is compared in scene coordinates and has to move down by 84, within half a
    // pixel; the wait lets the layout catch up with the switches.
    EXPECT_TRUE(page().waitFor([&] {
        return qAbs(page().item(q("shareContractTitle"))->mapToScene({0, 0}).y() - titleY - (144 - 60)) < 0.5;
    })) << "the space above the name grows from 60 to 144";
    page().settle();
    page().screenshot(shot(q("futures_share_poster_bare")));

    ASSERT_TRUE(page().tapShown(q("futuresShareCopyLink")));
    EXPECT_EQ(clipboard.text(), sheet->inviteLink());
    EXPECT_TRUE(snacks().contains(q("Copied Successfully")));

    // A refused gallery keeps the sheet; an accepted one gets the PNG and closes it.
    gallery.setAllowed(false);
    ASSERT_TRUE(page().tapShown(q("futuresShareDownload")));
    // savePoster() returns false here, so closeRequested is not emitted and the sheet has to
    // remain.
    ASSERT_TRUE(page().waitFor([&] { return snacks().contains(q("Save Failed")); }));
    EXPECT_TRUE(visible("futuresSharePage"));
    gallery.setAllowed(true);
    // funSave() ignores a tap while a save is running, so the second attempt waits for the flag to
    // drop.
    ASSERT_TRUE(page().waitFor([&] { return !sheet->saving(); }));
    ASSERT_TRUE(page().tapShown(q("futuresShareDownload")));
    // Waits until the sheet is gone, not just hidden. The sheet pointer is not used from here on,
    // as its object may go with the page.
    ASSERT_TRUE(page().waitFor([&] { return !page().exists(q("futuresSharePage")); }));
    EXPECT_TRUE(snacks().contains(q("Save Success")));
    const QStringList saved = QDir(AppPaths::documents() + q("/gallery")).entryList({q("futures_share_*.png")});
    // Exactly one file: the refused attempt must have left nothing behind. The name carries the
    // clock's milliseconds, hence the wildcard.
    ASSERT_EQ(saved.size(), 1);
    QImage picture(AppPaths::documents() + q("/gallery/") + saved.first());
    EXPECT_FALSE(picture.isNull());
    // More than 600 pixels at that scale means a poster over 200 points wide.
    EXPECT_GT(picture.width(), 600) << "rendered at three pixels per point";
}

// The TP/SL form's price kind opens the shared chooser on the stored kind; a pick is stored and
// becomes the slot's kind.
TEST_P(FuturesSharePageTest, TheTpSlPriceKindChooserMarksTheStoredKind)
{
    // Stored before the form is set up and started, so that the form finds it. This key is
    // separate from the kCoinSelectedPrice used by the positions page.
    LocalDataStore::setInt(q("kCoinSelectedPriceStopPLSetting"), 2);
    FuturesStopPLSettingsFormWidgetState form;
    form.setup(KlineMarketType::uType, FuturesStopPLSettingsTabType::all, btcUsdtIsolatedLongForTest());
    form.start();
    form.showCoinSelectedPrice();
    ASSERT_TRUE(page().waitFor([&] { return page().exists(q("itemChooseRow2")); }));
    EXPECT_TRUE(page().item(q("itemChooseCheck2"))->isVisible()) << "Index is stored";
    EXPECT_FALSE(page().item(q("itemChooseCheck0"))->isVisible());
    page().tap(q("itemChooseRow1"));
    // The pick reaches the form asynchronously; after that the provider slot and the stored
    // number, 1 for the latest price, must agree with it.
    ASSERT_TRUE(page().waitFor([&] { return form.priceType() == CoinSelectedPrice::NEW; }));
    EXPECT_EQ(stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::all)().priceType, CoinSelectedPrice::NEW);
    EXPECT_EQ(QCoro::waitFor(LocalDataStore::getInt(q("kCoinSelectedPriceStopPLSetting"))), std::optional<qint64>(1));
}

// In this chooser the row is not the stored number: row 0 is the latest price, stored as 1, and
// row 1 is the mark price, stored as 0.
TEST_P(FuturesSharePageTest, ThePriceKindChooserMarksTheStoredKindAndKeepsTheChoice)
{
    FuturesPositionPageWidgetState positions;
    // Confirms the starting point at the mark price, so the change of sign below can only come
    // from the pick.
    ASSERT_EQ(positions.cardList().front().pnl, q("-20.00"));
    positions.showCoinSelectedPrice();
    ASSERT_TRUE(page().waitFor([&] { return page().exists(q("itemChooseRow1")); }));
    EXPECT_TRUE(page().item(q("itemChooseCheck1"))->isVisible()) << "nothing stored: Mark";
    EXPECT_FALSE(page().item(q("itemChooseCheck0"))->isVisible());
    page().waitForStackIdle();
    page().settle();
    page().screenshot(shot(q("futures_price_kind_chooser")));
    page().tap(q("itemChooseRow0"));
    ASSERT_TRUE(page().waitFor([&] { return priceTypeProvider()() == CoinSelectedPrice::NEW; }));
    EXPECT_EQ(positions.cardList().front().pnl, q("+20.00")) << "the latest price now";
    // 20 / 60 of the margin; the yield carries no plus sign, unlike the profit.
    EXPECT_EQ(positions.cardList().front().yield, q("33.33%"));
    EXPECT_EQ(await(LocalDataStore::getInt(q("kCoinSelectedPrice"))), std::optional<qint64>(1));

    // Opened again, "Latest" is the marked row.
    ASSERT_TRUE(page().waitFor([&] { return !page().exists(q("itemChooseRow1")); }));
    // The first chooser had to disappear before this call, or its own row would satisfy the next
    // wait.
    positions.showCoinSelectedPrice();
    ASSERT_TRUE(page().waitFor([&] { return page().exists(q("itemChooseRow1")); }));
    EXPECT_TRUE(page().item(q("itemChooseCheck0"))->isVisible());
    page().tap(q("itemChooseRow1"));
    ASSERT_TRUE(page().waitFor([&] { return priceTypeProvider()() == CoinSelectedPrice::MARK; }));
    EXPECT_EQ(await(LocalDataStore::getInt(q("kCoinSelectedPrice"))), std::optional<qint64>(0));
}

namespace {
// Parameterized tests run only when instantiated; this runs the fixture's tests for the page
// themes.
INSTANTIATE_PAGE_THEMES(FuturesSharePageTest);
} // namespace
