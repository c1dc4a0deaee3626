// The alert list in both themes against the sandbox: rows with their alerts, manage mode with
// Select All (hidden alerts untouched, Delete sends at once) and the empty list.
#include "common/service/market_data/market_cache.h"
#include "features/trade/common/trade_navigator_fixture_test.h"
#include "features/trade/pricewarning/apis/price_warning_type.h"
#include "features/trade/pricewarning/controller/price_warning_create_logic.h"
#include "features/trade/pricewarning/apis/price_warning_repository.h"
#include "features/trade/pricewarning/controller/price_warning_list_logic.h"
#include "sandbox/src/price_warning/sandbox_price_warning.h"
#include "sandbox/src/sandbox_server.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "common/theme/screen_util.h"
#include "l10n/lt.h"
#include "tests/support/submit_failure_cases.h"

#include <QtMath>
#include <algorithm>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace {

/// Signed in against the sandbox with both market data sources empty; each page's fixture opens
/// the harness or the navigator after.
class PriceWarningPagesTest : public TradeNavigatorTest
{
protected:
    // The base fixture comes first, since the steps after it build on what it sets up. The data
    // sources are emptied before signing in, so no market entry from an earlier test can turn up
    // in a list.
    void SetUp() override
    {
        TradeNavigatorTest::SetUp();
        SpotMarketDataSource::resetForTest();
        FutureMarketDataSource::resetForTest();
        signIn();
    }
};

class PriceWarningPages : public PriceWarningPagesTest
{
protected:
    void SetUp() override
    {
        PriceWarningPagesTest::SetUp();
        openHarness();
    }
};

// Takes one page through its states in turn: loaded list, open tile under a price move, manage
// mode, deletion, empty view. The steps share the same logic and sandbox data, so a step moved
// elsewhere would meet a different list.
TEST_P(PriceWarningPages, ListManageAndEmpty)
{
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/pricewarning/pages/PriceWarningListPage.qml")));
    PriceWarningListLogic* logic = nullptr;
    // The condition looks the logic up again on every poll and tests the pointer before using it.
    // The assertion ends the test if it never appears, which is what makes the later uses of the
    // pointer valid.
    ASSERT_TRUE(page().waitFor([&] { return (logic = Get::tryFind<PriceWarningListLogic>()) && logic->hasAlerts(); }));
    // Hands the current spot data straight to the handler, so the rows do not depend on when the
    // source next announces a change.
    logic->onSpotData(*SpotMarketDataSource::instance().current());
    ASSERT_TRUE(page().waitFor([&] { return logic->marketList().size() >= 2; }));
    page().settle();
    EXPECT_EQ(page().text("priceWarningRow_0Pair").contains("BTC"), true);
    // The position of the futures row is not assumed: the pair texts of all rows are gathered and
    // searched, and printed together if the search fails.
    QStringList pairs;
    for (int i = 0; i < logic->marketList().size(); ++i)
        pairs << page().text(QStringLiteral("priceWarningRow_%1Pair").arg(i));
    EXPECT_TRUE(pairs.contains("BTCUSDT PERP")) << "the futures pair is in upper case, its suffix too: " << pairs.join(" | ").toStdString();
    page().screenshot(shot("price_warning_list"));
    {
        // A tile slid open stays open while the prices move.
        int at = -1;
        // Stops at the first row with a futures entry. With none, the index stays -1 and the
        // assertion ends the test before it is used on a list.
        for (int i = 0; i < logic->marketList().size() && at < 0; ++i)
            if (logic->marketList()[i].future)
                at = i;
        ASSERT_GE(at, 0);
        // The same index is used for rows() and marketList(), so this relies on both listing the
        // markets in the same order.
        const QVariantList alerts = logic->rows()[at].toMap().value("alerts").toList();
        ASSERT_FALSE(alerts.isEmpty());
        const QString tile = QStringLiteral("priceWarningTile_%1Slider").arg(alerts.first().toMap().value("id").toLongLong());
        // QPointer turns null if the item is destroyed, for instance when a refresh rebuilds the
        // row, so it never dangles.
        QPointer<QQuickItem> slider = page().item(tile);
        ASSERT_TRUE(slider);
        // Opens the tile by 22 % of its width, 88 for a tile 400 wide. Setting contentX alone is
        // no gesture, so movementEnded is invoked afterwards to stand for the finger letting go.
        const qreal open = slider->width() * 0.22;
        slider->setProperty("contentX", open);
        QMetaObject::invokeMethod(slider, "movementEnded");
        // The entry is reached through a pointer, so the new price lands in the object the logic
        // lists. Price and revision are both set before the signal is emitted by hand, so the page
        // never reads one without the other.
        const FutureMarketEntryPtr moved = logic->marketList()[at].future;
        moved->ticker.c = Decimal(65123);
        ++moved->tickerRevision;
        Q_EMIT logic->marketListChanged();
        page().settle();
        EXPECT_TRUE(page().text(QStringLiteral("priceWarningRow_%1Price").arg(at)).contains("65,123")) << page().text(QStringLiteral("priceWarningRow_%1Price").arg(at)).toStdString();
        // The tile is looked up again, because the refresh may have replaced the item. The offset
        // is compared with a small tolerance, being the product of a width and a fraction.
        QQuickItem* now = page().item(tile);
        ASSERT_NE(now, nullptr);
        EXPECT_NEAR(now->property("contentX").toReal(), open, 0.01) << "the open tile stays open through a price move";
        // The list starting to move must close the tile. Nothing settles between this call and the
        // check, so the offset has to be 0 at once and not at the end of an animation.
        QMetaObject::invokeMethod(page().item("priceWarningList"), "movementStarted");
        EXPECT_EQ(now->property("contentX").toReal(), 0.0);
        // A second price move after closing shows that the refresh does not bring back the offset
        // of 22 % that the tile had before.
        ++moved->tickerRevision;
        moved->ticker.c = Decimal(65000);
        Q_EMIT logic->marketListChanged();
        page().settle();
        EXPECT_EQ(page().item(tile)->property("contentX").toReal(), 0.0) << "a closed tile stays closed";
    }

    page().tap("priceWarningManage");
    ASSERT_TRUE(logic->isManaging());
    // The expected height is 64 scaled to the screen's width plus the bottom inset, so the check
    // holds on screens with and without an inset.
    EXPECT_DOUBLE_EQ(page().item("priceWarningManageBar")->height(), ScreenUtil::instance().w(64) + ScreenUtil::instance().bottomSafeInset())
        << "the manage bar keeps clear of the home indicator";
    {
        // Nothing marked: Delete is its own colour at 59 %.
        QQuickItem* del = page().item("priceWarningDeleteChecked");
        EXPECT_FALSE(del->isEnabled());
        EXPECT_DOUBLE_EQ(del->opacity(), 0.59);
        EXPECT_EQ(del->findChild<QQuickItem*>("xTextButtonBackground")->property("color").value<QColor>(),
                  AppThemeData::instance().currentColors()->btnPrimary());
    }
    page().tap("priceWarningSelectAll");
    EXPECT_TRUE(logic->allChecked());
    page().settle();
    page().screenshot(shot("price_warning_list_manage"));
    page().tap("priceWarningDeleteChecked");
    // The tap only starts the deletion; its ids can be read once the sandbox has recorded the
    // request.
    ASSERT_TRUE(page().waitFor([&] { return !sandbox().requests(PriceWarningRepository::deletePath).isEmpty(); }));
    // The ids travel as one comma-separated query value. Splitting it compares whole ids: a plain
    // text search for 8805 would also match inside 88051.
    const QString ids = sandbox().requests(PriceWarningRepository::deletePath).first().query.queryItemValue("ids");
    EXPECT_FALSE(ids.split(',').contains(QString::number(8805))) << "the alert on the delisted symbol was not shown";
    // Clear the rest, hidden ones included, for the empty view.
    ASSERT_TRUE(page().waitFor([&] { return logic->marketList().isEmpty(); }));
    // The ids come from warningList(), which still holds alerts that have no row, while
    // marketList() is already empty here. They are copied first, so the deletion does not work on
    // a list that changes under it.
    QList<qint64> rest;
    for (const auto& a : logic->warningList())
        rest << a.id;
    await(logic->deleteItems(rest, true));
    page().settle();
    // Manage mode ends along with the last alert, so the empty view is pictured without the manage
    // bar.
    EXPECT_FALSE(logic->isManaging());
    page().screenshot(shot("price_warning_list_empty"));
}

// A TEST_P body runs only once its suite is instantiated; this line supplies the themes as
// parameters.
INSTANTIATE_PAGE_THEMES(PriceWarningPages);
} // namespace

namespace {

/// The creation page inside the navigator, opened by its route with symbolId and bizType.
class PriceWarningCreatePages : public PriceWarningPagesTest
{
protected:
    void SetUp() override
    {
        PriceWarningPagesTest::SetUp();
        openNavigator();
    }
    /// The create page of BTC/USDT spot, once it has its market, price and alert list; null if it never has.
    PriceWarningCreateLogic* openSpotCreate()
    {
        // Route parameters are passed as text, the numeric symbol id included.
        RouteParameters params;
        params.insert("symbolId", "1");
        params.insert("bizType", "SPOT");
        Router::instance().toNamed("/priceWarning/create", {}, params);
        PriceWarningCreateLogic* logic = nullptr;
        // Market, price and alert list arrive separately, so each has its own condition. The
        // lookup stands first, because the conditions after it use the pointer.
        const bool ready = page().waitFor([&] {
            return (logic = Get::tryFind<PriceWarningCreateLogic>()) && logic->hasMarketItem() && logic->latestPrice()
                   && sandbox().answered(PriceWarningRepository::listPath) > 0;
        });
        // The stack is waited for only when the data is there. Either wait running out gives null,
        // so callers have to check the result before using it.
        return ready && page().waitForStackIdle() ? logic : nullptr;
    }
};

// Follows one alert through its whole life: refused, corrected, created, found on the list page,
// deleted there, and gone on return. The alert count taken at the start and the id of the new
// alert tie the steps together.
TEST_P(PriceWarningCreatePages, CreateCheckFindOnTheListAndDeleteThere)
{
    // Read the server's spot lists, not the copies packaged for an offline first start.
    MarketCache::saveSpotSymbolList({});
    MarketCache::saveSpotTickerList(QList<QJsonObject>{});
    PriceWarningCreateLogic* logic = openSpotCreate();
    ASSERT_NE(logic, nullptr);
    EXPECT_TRUE(logic->isFollowingTicker());
    EXPECT_TRUE(page().text("priceWarningCreateHeaderPair").contains("BTC"));
    // The sandbox may or may not hold alerts for this symbol, so later checks count from this
    // number, and the picture is named after the state it shows.
    const int before = int(logic->currentSymbolList().size());
    settle();
    page().screenshot(shot(before ? "price_warning_create_filled" : "price_warning_create_empty"));

    // Rise to: a value at the latest price is refused and nothing is sent.
    logic->selectTypeCode(priceWarningTypeCode(PriceWarningType::riseTo));
    const QString latest = *logic->latestPrice();
    // Types the whole part and then sets the exact text: with a latest price of 65123.45 the field
    // gets 65123, then 65123.45. Equal is not higher, so the form must refuse it.
    page().typeText("priceWarningValueField", QString::number(qFloor(latest.toDouble())));
    logic->setPriceText(latest);
    page().tapShown("priceWarningCreateSubmit");
    ASSERT_TRUE(page().waitFor([&] { return shows("priceWarningError"); }));
    EXPECT_EQ(page().text("priceWarningError"), "The reminder price must be higher than the latest price.");
    // The refusal has to come from the form itself, so no add request may have reached the
    // sandbox.
    EXPECT_TRUE(sandbox().requests(PriceWarningRepository::addPath).isEmpty());
    settle();
    page().screenshot(shot("price_warning_create_error"));

    page().tapShown("priceWarningTypeField");
    ASSERT_TRUE(page().waitFor([&] { return shows("priceWarningType_4"); }));
    settle();
    // The kind the form holds is the one checked.
    for (PriceWarningType t : priceWarningTypes())
        EXPECT_EQ(shows("priceWarningTypeCheck_" + QString::number(priceWarningTypeCode(t))), t == PriceWarningType::riseTo);
    page().screenshot(shot("price_warning_type_picker"));
    page().tapShown("priceWarningType_4");
    // The picker closes with the picked code, so the form is examined only once the sheet is gone.
    // Row 4 yields rise24, a percentage kind, which also changes the decimals and the suffix.
    ASSERT_TRUE(page().waitFor([&] { return !shows("priceWarningTypeFilterPage"); }));
    EXPECT_EQ(logic->warningType(), PriceWarningType::rise24);
    EXPECT_EQ(logic->decimals(), 2);
    EXPECT_EQ(page().text("priceWarningSuffix"), "%");

    page().tapShown("priceWarningRepeatInfo");
    ASSERT_TRUE(page().waitFor([&] { return shows("priceWarningRepeatTitle"); }));
    EXPECT_TRUE(shows("okDialogCancel")) << "the shared dialog's two buttons";
    settle();
    page().screenshot(shot("price_warning_repeat_dialog"));
    Router::instance().closeDialog();
    ASSERT_TRUE(page().waitFor([&] { return !shows("priceWarningRepeatTitle"); }));

    page().tapShown("priceWarningRepeatSwitch");
    EXPECT_TRUE(logic->isRepeat());
    // The third decimal is cut off and not rounded: 5.555 becomes 5.55, where rounding half up
    // would give 5.56.
    logic->setPriceText("5.555");
    EXPECT_EQ(page().text("priceWarningValueField"), "5.55") << "two decimals for a percentage";
    page().tapShown("priceWarningCreateSubmit");
    ASSERT_TRUE(page().waitFor([&] { return int(logic->currentSymbolList().size()) == before + 1; }));
    // A successful submission empties the field, and with it the form can no longer be submitted,
    // so a second tap cannot add the same alert twice.
    EXPECT_EQ(page().text("priceWarningValueField"), "");
    EXPECT_FALSE(logic->canSubmit());
    // Takes the larger id of the two ends, which finds the new alert whether the list runs newest
    // first or oldest first, as long as ids grow. With 9001 in front and 9007 at the back it is
    // 9007. The list has at least one entry here, so both ends exist.
    const qint64 created = logic->currentSymbolList().front().id > logic->currentSymbolList().back().id
                               ? logic->currentSymbolList().front().id
                               : logic->currentSymbolList().back().id;
    settle();
    page().screenshot(shot("price_warning_create_added"));
    // A tile slid open on this page closes when the page moves, as on the list.
    QQuickItem* current = page().item("priceWarningCurrent_0Slider");
    ASSERT_NE(current, nullptr);
    current->setProperty("contentX", current->width() * 0.22);
    QMetaObject::invokeMethod(page().item("priceWarningCreateScroller"), "movementStarted");
    EXPECT_EQ(current->property("contentX").toReal(), 0.0);

    page().tapShown("priceWarningCreateAll");
    PriceWarningListLogic* list = nullptr;
    // The list page loads its own alerts, so the wait ends when the new id is among them and not
    // merely when the logic exists.
    ASSERT_TRUE(page().waitFor([&] {
        if (!(list = Get::tryFind<PriceWarningListLogic>()))
            return false;
        return std::any_of(list->warningList().begin(), list->warningList().end(), [&](const PriceWarningModel& a) { return a.id == created; });
    }));
    // The page change must be over before the tile is used, since its width is read next to work
    // out how far to slide it.
    ASSERT_TRUE(page().waitForStackIdle());
    // A slid tile closes when the list moves; slid again, its delete action removes the alert.
    const QString tile = QStringLiteral("priceWarningTile_%1").arg(created);
    QQuickItem* slider = page().item(tile + "Slider");
    const qreal open = slider->width() * 0.22;
    slider->setProperty("contentX", open);
    QMetaObject::invokeMethod(page().item("priceWarningList"), "movementStarted");
    EXPECT_EQ(slider->property("contentX").toReal(), 0.0);
    // The tile is slid open again because its delete action is tapped next, and the list's
    // movement has just closed it.
    slider->setProperty("contentX", open);
    settle();
    page().tapShown(tile + "Delete");
    ASSERT_TRUE(page().waitFor([&] {
        return std::none_of(list->warningList().begin(), list->warningList().end(), [&](const PriceWarningModel& a) { return a.id == created; });
    }));
    // The last delete request must name this one id, which shows that the tile's action does not
    // take other alerts of the same market with it.
    EXPECT_EQ(sandbox().requests(PriceWarningRepository::deletePath).last().query.queryItemValue("ids"), QString::number(created));

    // The create page stayed in the stack below the list, so its logic pointer is still the one in
    // use. Its count falls back only if it reads the alerts again.
    Router::instance().back();
    ASSERT_TRUE(page().waitFor([&] { return int(logic->currentSymbolList().size()) == before; })) << "refetched on return";
    // Delete All is shown only while there are alerts, so with none left there is nothing to tap.
    if (!logic->currentSymbolList().isEmpty()) {
        page().tapShown("priceWarningDeleteAll");
        ASSERT_TRUE(page().waitFor([&] { return logic->currentSymbolList().isEmpty(); }));
    }
    EXPECT_FALSE(shows("priceWarningDeleteAll")) << "no Delete All without alerts";
    settle();
    page().screenshot(shot("price_warning_create_empty_after"));
}

// Sends the same form through every failure case, then does the same with Delete All. Each round
// must show exactly one message and leave the alerts as they were, so the next round starts from
// the same state.
TEST_P(PriceWarningCreatePages, AnAlertTheServerDidNotTakeSaysWhyAndKeepsTheForm)
{
    PriceWarningCreateLogic* logic = openSpotCreate();
    ASSERT_NE(logic, nullptr);
    logic->selectTypeCode(priceWarningTypeCode(PriceWarningType::priceTo));
    // Reduces the alerts to their ids, so comparing two results catches an added, missing or
    // reordered alert.
    const auto alertIds = [&] {
        QList<qint64> ids;
        for (const auto& a : logic->currentSymbolList())
            ids << a.id;
        return ids;
    };
    // openSpotCreate() waits for the server's answer to the list request, which can come before
    // the logic has stored it, so the seeded alerts are waited for separately.
    ASSERT_TRUE(page().waitFor([&] { return !logic->currentSymbolList().isEmpty(); }));
    const QList<qint64> before = alertIds();
    const std::vector<SubmitFailureCase> cases = submitFailureCases(QStringLiteral("Too many alerts"));
    // Typed once: every retry goes with what stayed in the field.
    page().typeText("priceWarningValueField", "12345");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The failure is armed before the tap, so that the request already meets it. The wait
        // below expects a count of exactly 1 in every round, which needs the count to start anew
        // with each arming.
        armFailure(sandbox(), PriceWarningRepository::addPath, c);
        page().tapShown("priceWarningCreateSubmit");
        ASSERT_TRUE(page().waitFor([&] { return sandbox().answered(PriceWarningRepository::addPath) == 1 && !Loading::isShowing(); }));
        // Comparing with a list of one entry also fails if the same error is shown twice.
        EXPECT_EQ(shownErrors(), QStringList{c.shown});
        EXPECT_EQ(page().text("priceWarningValueField"), "12345") << "what was typed stays";
        EXPECT_TRUE(logic->canSubmit());
        EXPECT_EQ(alertIds(), before);
    }
    // A deletion the server did not take leaves the alerts listed and says so.
    ASSERT_FALSE(before.isEmpty()) << "the sandbox seeds alerts on this symbol";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        armFailure(sandbox(), PriceWarningRepository::deletePath, c);
        page().tapShown("priceWarningDeleteAll");
        // The page reads the list again after a failed deletion. The wait includes that answer, so
        // the ids compared are those after the new read and not just the ones left on screen.
        ASSERT_TRUE(page().waitFor([&] {
            return sandbox().answered(PriceWarningRepository::deletePath) == 1 && sandbox().answered(PriceWarningRepository::listPath) == 1
                   && !Loading::isShowing();
        }));
        EXPECT_EQ(shownErrors(), QStringList{c.shown});
        EXPECT_EQ(alertIds(), before);
    }
}

TEST_P(PriceWarningCreatePages, AMissingParameterClosesThePage)
{
    // Opens another page first, so that the create page has one to fall back to. Depth 1 then
    // means that it has closed.
    Router::instance().toNamed("/trade/options/order");
    ASSERT_TRUE(page().waitFor([] { return Router::instance().depth() == 1; }));
    ASSERT_TRUE(page().waitForStackIdle());
    RouteParameters params;
    // Only symbolId is given; bizType is left out on purpose.
    params.insert("symbolId", "1");
    Router::instance().toNamed("/priceWarning/create", {}, params);
    ASSERT_TRUE(page().waitFor([] { return Router::instance().depth() == 1; }));
    // No list request may have gone out, so the page has to give up before it loads anything.
    EXPECT_TRUE(sandbox().requests(PriceWarningRepository::listPath).isEmpty());
}

INSTANTIATE_PAGE_THEMES(PriceWarningCreatePages);
} // namespace
