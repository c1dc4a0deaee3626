// The asset client and the tab controllers against the sandbox's ledger: the signed-out gate,
// the queries sent, the demo account's figures following a change after a pull to refresh, an
// account switch that never shows the previous figures, the spot rows and the futures poll.
#include "common/network/websocket/market_web_sockets.h"
#include "common/repository/token_repository.h"
#include "common/service/currency_service.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "common/market/record_readers.h"
#include "common/service/market_data/market_data_source.h"
#include "features/account/account_fixture_test.h"
#include "common/extensions/number_format_extension.h"
#include "features/asset/controller/asset_controller.h"
#include "features/asset/controller/first_deposit_state.h"
#include "features/asset/controller/future_asset_tab_controller.h"
#include "features/asset/controller/spot_asset_tab_controller.h"
#include "features/asset/controller/spot_coin_asset_controller.h"
#include "features/asset/controller/withdraw/withdraw_page_controllers.h"
#include "features/asset/repository/asset_repository.h"
#include "features/trade/market/apis/market_indicator_repository.h"
#include "platform/core/app_lifecycle.h"

#include <QSignalSpy>
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/kline/sandbox_kline.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"
#include "tests/support/demo_session.h"

namespace {

using account_test::AccountSandboxTest;

// Adds to the shared account fixture what the asset tests need: a teardown that empties the
// locator and the market singletons, a count of requests per path, and shortcuts to the session
// now signed in. Tests put most controllers into the locator with Get::put and leave their removal
// to TearDown.
class AssetSandboxTest : public AccountSandboxTest
{
protected:
    // The order matters. Requests still on their way are drained while the controllers that take
    // their answers are still registered, then the locator is emptied, then the socket and market
    // data singletons are reset so that no subscription or list carries over into the next test.
    // The base fixture's own teardown comes last.
    void TearDown() override
    {
        drainRequests();
        Get::reset();
        SpotPublicWs::resetForTest();
        SpotMarketDataSource::resetForTest();
        AccountSandboxTest::TearDown();
    }
    AssetRepository& repo() { return AssetRepository::instance(); }
    // The count covers all requests the sandbox has logged for the path, so a test that expects
    // one more request takes the count beforehand and compares. The cast to int lets the result be
    // compared with plain integer literals.
    int requestsTo(const QString& path) { return static_cast<int>(sandbox().requests(path).size()); }
    /// The query's names as they went out on the wire.
    static QStringList queryNames(const QUrlQuery& query)
    {
        // The order of the query is kept, so comparing the result with a literal list checks three
        // things at once: which names were sent, that no further name was sent, and the order they
        // went out in.
        QStringList names;
        for (const auto& item : query.queryItems())
            names << item.first;
        return names;
    }
    // Read at the moment of the call, so it belongs to whichever account is signed in then and
    // must be asked for again after a switch. Without an access token it gives an empty string.
    QString bearer() const { return Get::find<UserService>()->authToken().accessToken().value_or(QString()); }
    /// Switches to a freshly signed-up account (the sign-in signs the current one out first).
    void switchToNewAccount()
    {
        // A fatal assertion in a helper returns from the helper only, and the calling test runs
        // on. A test that depends on the switch therefore has to check for itself that the account
        // changed.
        ASSERT_TRUE(demo_session::signIn(demo_session::kFresh));
    }
    qint64 userId() { return Get::find<UserService>()->getUserId(); }
    /// The coin page opened on USDT, as the spot tab's row opens it.
    static void openUsdt(SpotCoinAssetController& page)
    {
        // Only the token's currency and display name are filled in and no asset is set, so the
        // bills and pairs the page shows must come from its own requests.
        SpotAssetModel usdt;
        usdt.token.currency = "USDT";
        usdt.token.displayName = "USDT";
        page.attach(QVariant::fromValue(usdt));
    }
};

} // namespace

// Covers calls made with the loading overlay asked for and without it. Each must come back without
// a value, the total's path must see no request, and no overlay may be left showing afterwards.
TEST_F(AssetSandboxTest, SignedOutSendsNothingAndPublicDataStillLoads)
{
    EXPECT_FALSE(await(repo().getTotalAssetsBalance(true)).has_value());
    EXPECT_FALSE(await(repo().getFutureAssets(false)).has_value());
    EXPECT_FALSE(await(repo().confirmFundFirstDeposit()).has_value());
    EXPECT_EQ(requestsTo("/v1/spot/balance/balance/total"), 0);
    EXPECT_FALSE(Loading::isShowing());
    // Either outcome shows that the gate does not cover public data: an answer with a value, or,
    // when the answer held none, exactly one request that did go out.
    EXPECT_TRUE(await(MarketIndicatorRepository::instance().getMarketFearGreedIndex()).has_value()
                || requestsTo("/v1/spot/market/public/market/fear-greed-index") == 1);
}

TEST_F(AssetSandboxTest, QueriesAndAnswersOfTheDemoAccount)
{
    signInDemo();
    const auto total = await(repo().getTotalAssetsBalance(false));
    ASSERT_TRUE(total && total->assets);
    for (const char* key : {"SPOT", "FUTURES_U", "INVEST", "FINANCE", "ravu_CARD", "VISA"})
        EXPECT_TRUE(total->assets->byKey(key).has_value()) << key;
    EXPECT_EQ(await(repo().confirmFundFirstDeposit()), true);
    const auto futures = await(repo().getFutureAssets(false));
    ASSERT_TRUE(futures);
    EXPECT_EQ(futures->size(), 1);

    // A bill query with its types set to empty text and its other fields left alone. The checks
    // below tell the two apart: the empty types still goes out as a parameter, while the unset
    // currency and fromId are left out altogether.
    AssetRepository::BillQuery q;
    q.types = QString();
    const auto first = await(repo().getSpotBillList(q));
    ASSERT_TRUE(first && first->items);
    EXPECT_EQ(first->items->size(), 10);
    const auto sent = sandbox().requests("/v1/spot/balance/balance/bills").last().query;
    EXPECT_TRUE(sent.hasQueryItem("types")) << "types goes even when empty";
    EXPECT_FALSE(sent.hasQueryItem("currency"));
    EXPECT_FALSE(sent.hasQueryItem("fromId"));
    EXPECT_EQ(sent.queryItemValue("limit"), "10");

    // The two other bill calls share the same path but fix their own page size: 20 here and 10 for
    // the event contract list. The latter is given no currency and still sends USDT. Reading the
    // last logged request is right only because each call is awaited first.
    await(repo().getOtherBillList(QString("USDT"), 1, 2, std::nullopt, false, SpotBillType::other));
    EXPECT_EQ(sandbox().requests("/v1/spot/balance/balance/bills").last().query.queryItemValue("limit"), "20");
    await(repo().getEventContractBillList(1, 2, QString("5"), false, "A,B"));
    const auto ec = sandbox().requests("/v1/spot/balance/balance/bills").last().query;
    EXPECT_EQ(ec.queryItemValue("limit"), "10");
    EXPECT_EQ(ec.queryItemValue("currency"), "USDT");
    EXPECT_EQ(ec.queryItemValue("fromId"), "5");
    EXPECT_EQ(queryNames(ec), QStringList({"currency", "types", "startTime", "endTime", "fromId", "limit"}));

    // A server error must come back as an empty optional, which a caller can tell apart from an
    // answer that holds an empty list.
    sandbox().injectHttpFault("/v1/future-u/user/compat/balance/list", SandboxHttpFault::withStatus(500));
    EXPECT_FALSE(await(repo().getFutureAssets(false)).has_value()) << "a failure answers nothing";
    sandbox().clearHttpFaults();
}

// The deposit task card's guide rows: a failed request is said once, in the error snack bar, and the
// rows shown stay; an answer that does not read as a banner list reaches the caller, whose check
// survives it.
TEST_F(AssetSandboxTest, TheGuideRowsSayAFailureOnceAndPassAnUnreadableAnswerOn)
{
    switchToNewAccount();
    FirstDepositState state;
    await(state.check());
    ASSERT_EQ(state.exists(), false) << "a fresh account has made no deposit";
    ASSERT_EQ(state.guideBanners().size(), 3);
    // Collects the text of every error snack bar raised so far in the order raised, leaving other
    // kinds out, so one comparison of whole lists catches a missing message as well as a repeated
    // one.
    const auto errorsSaid = [] {
        QStringList texts;
        for (const SnackBarMessage& m : SnackBarState::instance().calls())
            if (m.kind == SnackBarKind::error)
                texts << m.text;
        return texts;
    };

    const QString path = QStringLiteral("/v1/app/public/banner/listNew");
    // The errors said before the fault are the baseline. The refusal's text is appended once after
    // the check, so the lists match only if exactly one new error was said; two would make the
    // list one longer.
    QStringList said = errorsSaid();
    sandbox().injectHttpFault(path, SandboxHttpFault::refused(20999, QStringLiteral("Banners are resting")));
    await(state.check());
    said << QStringLiteral("Banners are resting");
    EXPECT_EQ(errorsSaid(), said);
    EXPECT_EQ(state.guideBanners().size(), 3) << "the rows shown stay";
    EXPECT_EQ(state.exists(), false);

    // The data list in this answer is empty. Had the state taken it over, the guide rows would
    // fall from 3 to 0, so the count of 3 below shows that the rows already held were kept.
    sandbox().injectHttpFault(path, SandboxHttpFault::bookedAnswering(R"({"data":[],"ts":"soon"})"));
    // Asked directly, the repository lets the parse error through to whoever awaits it. The
    // state's check, awaited next against the same path, must catch it itself, because an
    // exception leaving that await would fail the test.
    EXPECT_THROW(await(repo().getHomeBannerListNew(QStringLiteral("ASSET_OVERVIEW_GUIDE"))), RecordParseError);
    await(state.check());
    EXPECT_EQ(state.guideBanners().size(), 3);
    EXPECT_EQ(errorsSaid(), said) << "an unreadable answer is not the request's failure to say";
    sandbox().clearHttpFaults();
}

TEST_F(AssetSandboxTest, DemoFiguresFollowTheLedgerAndAnotherAccountNeverSeesThem)
{
    signInDemo();
    AssetController* asset = Get::put(new AssetController());
    SpotAssetTabController* spot = Get::put(new SpotAssetTabController());
    // The demo's figures have to be in before they are noted below. Otherwise the first load alone
    // could make the totals differ from the noted ones and pass for the effect of the refresh.
    ASSERT_TRUE(waitFor([&] { return asset->hasBalance(); }));
    spot->load();
    ASSERT_TRUE(waitFor([&] { return spot->rowCount() > 0; }));
    const QString before = asset->totalAssetAmount();
    const QString spotBefore = spot->totalAssetAmount();
    const QString demoFigure = asset->spotAssetAmount();

    // The sandbox changes the demo's spot USDT; a pull to refresh shows it in both totals.
    SandboxSpotTrading::of(sandbox()).setBalance(bearer(), "usdt", Decimal::fromString("20000"));
    // Only the spot tab is refreshed, yet the wait below needs both totals to change, so the pull
    // must also reach the overview held by the asset controller.
    spot->refresh();
    ASSERT_TRUE(waitFor([&] { return asset->totalAssetAmount() != before && spot->totalAssetAmount() != spotBefore; }));
    EXPECT_TRUE(asset->spotRefreshController()->headerStatus() != RefreshController::RefreshStatus::refreshing);

    // Another account (a fresh sign-up): never the demo's figures, not even for a moment.
    const QString demoSpot = asset->spotAssetAmount();
    const QString demoTotal = asset->totalAssetAmount();
    // Filled on each text change while the controller holds a user other than the demo. Comparing
    // only the final figures would miss a demo amount that showed briefly during the switch and
    // was then replaced.
    QStringList seen;
    const qint64 demoId = userId();
    QObject::connect(asset, &AssetController::textsChanged, asset, [&] {
        if (asset->heldUserId() != demoId)
            seen << asset->totalAssetAmount() << asset->spotAssetAmount();
    });
    switchToNewAccount();
    // Makes sure the switch really took place. With the same user still signed in, the recording
    // above would stay empty and the checks on it would pass without proving anything.
    ASSERT_NE(userId(), demoId);
    // A balance alone is not enough, since the demo's balance would satisfy that. The held user id
    // must also be the new account's before the figures are compared.
    ASSERT_TRUE(waitFor([&] { return asset->hasBalance() && asset->heldUserId() == userId(); }));
    EXPECT_NE(asset->totalAssetAmount(), demoTotal);
    EXPECT_FALSE(seen.contains(demoSpot)) << seen.join(',').toStdString();
    EXPECT_FALSE(seen.contains(demoTotal));
    EXPECT_EQ(spot->rowCount(), 0);
    (void)demoFigure;
}

TEST_F(AssetSandboxTest, SpotRowsJoinTokensMarkTransitionCoinsAndHideSmallOnes)
{
    signInDemo();
    Get::put(new AssetController());
    SpotAssetTabController* spot = Get::put(new SpotAssetTabController());
    // A holding of 0.001 SOL is worth less than 1 USDT and serves as the row that the hide switch
    // must remove at the end of the test.
    SandboxSpotTrading::of(sandbox()).setBalance(bearer(), "sol", Decimal::fromString("0.001"));
    spot->load();
    ASSERT_TRUE(waitFor([&] { return spot->rowCount() >= 4; }));
    const auto& shown = spot->shownList();
    // Neighbouring rows are compared, so the whole list must run from the highest USDT value to
    // the lowest. Equal values may stand side by side, and a row without a converted amount counts
    // as zero.
    for (int i = 1; i < shown.size(); ++i)
        EXPECT_GE(StringDecimalExtension::toDecimalOrZero(shown[i - 1].asset->convertUsdtAmount.value_or("")),
                  StringDecimalExtension::toDecimalOrZero(shown[i].asset->convertUsdtAmount.value_or("")));
    // Starts false, so a missing XRP row fails the test as well. The row passes only if the token
    // carries the transition flag and the map built for the view has the matching tag.
    bool xrpMarked = false;
    for (const SpotAssetModel& m : shown)
        if (m.token.currency.value_or("").toLower() == "xrp")
            xrpMarked = m.token.isTransition && spot->rowMap(m).value("tag") == "delisted";
    EXPECT_TRUE(xrpMarked);
    const int all = spot->rowCount();
    spot->setHideLessThanOneUsdt(true);
    EXPECT_LT(spot->rowCount(), all) << "the dust of SOL is hidden";
    // The choice is also written to the key-value storage under the tab's own key, not just held
    // in the controller.
    EXPECT_TRUE(KeyValueStorage::instance().getBool(SpotAssetTabController::hideKey));
}

TEST_F(AssetSandboxTest, FuturesPollRunsOnlyWhileVisibleAndStopsAtSignOut)
{
    signInDemo();
    Get::put(new AssetController());
    FutureAssetTabController* tab = Get::put(new FutureAssetTabController());
    tab->onCreatedOrVisible();
    // The opened state has three values: empty while unknown, false for no futures account and
    // true for an open one. Comparing the optional with true holds only once a positive answer has
    // arrived.
    ASSERT_TRUE(waitFor([&] { return tab->futureAccountOpened() == true && !tab->futureAssets().isEmpty(); }));
    EXPECT_TRUE(tab->polling());
    // Taken after the first load, so the request found after the clock moves by one interval has
    // to be newer than the load.
    const int before = requestsTo("/v1/future-u/user/compat/balance/list");
    QSignalSpy applied(tab, &FutureAssetTabController::cardsChanged);
    QSignalSpy pledge(tab, &FutureAssetTabController::aiPledgeOverviewChanged);
    advance(FutureAssetTabController::refreshMs);
    ASSERT_TRUE(waitFor([&] { return requestsTo("/v1/future-u/user/compat/balance/list") > before; }));
    // All three of the poll's answers (assets, gift grant, pledge overview) are in before the clock
    // moves on: moving it over a request still on its way would time that request out and send it again.
    ASSERT_TRUE(waitFor([&] { return applied.count() >= 2 && pledge.count() >= 1; }));
    EXPECT_EQ(tab->cards().size(), 1);
    // The tab reads the account the futures screen trades: its positions' unrealised profit now.
    Decimal unrealised;
    // The expected profit is worked out from the engine's own positions. A position counts only if
    // its contract is found and settles in USDT; a symbol without a contract gives a null pointer
    // and is skipped.
    const SandboxFuturesEngine& engine = sandboxFuturesEngine();
    for (const SandboxFuturesEngine::Position& p : engine.positions())
        if (const auto* c = engine.contract(p.symbol); c && c->ledgerCoin() == QLatin1String("usdt"))
            unrealised += engine.unrealisedPnl(p);
    // Dividing by 1 changes no value and serves to cut the sum to eight decimals: 1.234567899
    // becomes 1.23456789. Both sides are compared as decimals, so trailing zeros in the card's
    // text make no difference.
    EXPECT_EQ(Decimal::fromString(tab->cards().first().toMap().value("notProfit").toString()),
              unrealised.divide(Decimal(1), 8, Decimal::Rounding::Down));

    tab->onInvisible();
    EXPECT_FALSE(tab->polling());
    const int stopped = requestsTo("/v1/future-u/user/compat/balance/list");
    // Three intervals pass at once, so a timer that survived onInvisible would have come due.
    advance(3 * FutureAssetTabController::refreshMs);
    // A request of another kind sent after the moves arrives after any poll they would have sent.
    await(repo().getTotalAssetsBalance(true));
    EXPECT_EQ(requestsTo("/v1/future-u/user/compat/balance/list"), stopped);

    // Polling is started again so that the sign-out has something to stop. After it the opened
    // state must be empty rather than false, since false would claim that an account without
    // futures had been asked about.
    tab->onCreatedOrVisible();
    EXPECT_TRUE(tab->polling());
    ASSERT_TRUE(await(AuthorizeController::instance().logout(true)));
    ASSERT_TRUE(waitFor([&] { return !tab->polling() && !tab->futureAccountOpened().has_value(); }));
    EXPECT_TRUE(tab->futureAssets().isEmpty());
}

TEST_F(AssetSandboxTest, EnableFuturesOpensAFreshAccountAndShowsItsEmptyUsdtCard)
{
    switchToNewAccount();
    Get::put(new AssetController());
    FutureAssetTabController* tab = Get::put(new FutureAssetTabController());
    tab->onCreatedOrVisible();
    EXPECT_TRUE(Loading::isShowing()) << "the first question, with no answer held, covers the screen";
    // An empty optional does not equal false, so this waits for a real answer that no account is
    // open and not merely for the starting state.
    ASSERT_TRUE(waitFor([&] { return tab->futureAccountOpened() == false && !Loading::isShowing(); }));
    EXPECT_TRUE(tab->cards().isEmpty());

    tab->openAccount();
    EXPECT_TRUE(Loading::isShowing());
    // The opening waits 500 ms after the server's answer, then asks again.
    ASSERT_TRUE(waitFor([&] {
        // The clock moves on in small steps with each try because the 500 ms begin only when the
        // server's answer is in. One single move of 500 ms could be spent before that wait had
        // even started.
        advance(50);
        return tab->futureAccountOpened() == true && !tab->cards().isEmpty();
    }));
    EXPECT_EQ(requestsTo("/v1/future-u/user/account/open"), 1);
    ASSERT_TRUE(waitFor([&] { return !Loading::isShowing(); }));
    const QVariantMap card = tab->cards().first().toMap();
    EXPECT_EQ(card.value("coin").toString(), "USDT");
    for (const char* figure : {"walletBalance", "notProfit", "totalAmount", "amount", "bonus"})
        EXPECT_EQ(card.value(figure).toString(), "0.00") << figure;
    // The hide switch belongs to the asset controller, not to the tab, yet the tab's cards must
    // follow it: the same five figures that read 0.00 before now read as asterisks.
    Get::find<AssetController>()->setHideAssetAmount(true);
    const QVariantMap masked = tab->cards().first().toMap();
    for (const char* figure : {"walletBalance", "notProfit", "totalAmount", "amount", "bonus"})
        EXPECT_EQ(masked.value(figure).toString(), "****") << figure;
    tab->setHideLessThanOneUsdt(true);
    EXPECT_TRUE(tab->cards().isEmpty()) << "the empty account is worth less than 1 USDT";
    EXPECT_TRUE(KeyValueStorage::instance().getBool(FutureAssetTabController::hideKey));
}

TEST_F(AssetSandboxTest, AnOpenStateAskedForOneAccountNeverReachesTheNext)
{
    signInDemo();
    Get::put(new AssetController());
    FutureAssetTabController* tab = Get::put(new FutureAssetTabController());
    // The demo's futures account is open; its answer comes back after the switch.
    const QString open = QStringLiteral("/v1/future-u/user/compat/account/open");
    sandbox().injectHttpFault(open, SandboxHttpFault::held(1));
    tab->onCreatedOrVisible();
    // The question must have left under the demo's session before the switch, or there would be no
    // late answer to drop.
    ASSERT_TRUE(waitFor([&] { return !sandbox().requests(open).isEmpty(); }));
    switchToNewAccount();
    // The question's overlay ends when its late answer has come back.
    const int dismissed = LoadingState::instance().dismissCount();
    // The number released is 1, which shows that the demo's answer was still held after the switch
    // and is delivered only now, with the new account signed in.
    EXPECT_EQ(sandbox().releaseHeld(open), 1);
    ASSERT_TRUE(waitFor([&] { return LoadingState::instance().dismissCount() > dismissed; }, 6000));
    EXPECT_FALSE(tab->futureAccountOpened().has_value()) << "the demo's open account is not the new one's";
    EXPECT_TRUE(tab->futureAssets().isEmpty());
    EXPECT_FALSE(Loading::isShowing());

    // Dropping the late answer must not leave the tab stuck as if a question were still open:
    // shown again, it asks for the new account and learns that it has no futures account.
    tab->onCreatedOrVisible();
    ASSERT_TRUE(waitFor([&] { return tab->futureAccountOpened() == false; }));
}

TEST_F(AssetSandboxTest, CoinPageBillsPageOnceAndDropLateOrRepeatedPages)
{
    signInDemo();
    SpotCoinAssetController page;
    openUsdt(page);
    ASSERT_TRUE(waitFor([&] { return page.billList().has_value(); }));
    ASSERT_EQ(page.billList()->items->size(), 10);
    EXPECT_TRUE(page.hasNext());
    const QString last = *page.billList()->items->last().id;

    // Two requests for more at once: only the one that continues the list is kept.
    page.loadMore();
    // Both calls come before any answer can be handled, so both see the same end of the list. If
    // the answers of both were appended, the same ten bills would appear twice.
    page.loadMore();
    const QString bills = QStringLiteral("/v1/spot/balance/balance/bills");
    ASSERT_TRUE(waitFor([&] { return page.billList()->items->size() > 10 && sandbox().answered(bills) == requestsTo(bills); }));
    ScopedVirtualClock::pumpEvents(); // the last answer's delivery
    QStringList ids;
    for (const SpotBill& b : *page.billList()->items)
        ids << *b.id;
    // removeDuplicates returns how many entries it removed, so 0 means that each id was there
    // once.
    EXPECT_EQ(ids.removeDuplicates(), 0) << "no page twice";
    // Index 10 is the first bill of the second page. It must not be the bill whose id ended the
    // first page, so the cursor has to leave that bill out.
    EXPECT_EQ(page.billList()->items->at(10).id == last, false);

    // More asked for again while the next page is on its way asks for nothing.
    const int asked = requestsTo(bills);
    // Holding one answer keeps the next page on its way for as long as the test needs, so the
    // second pull is certain to meet a request in flight.
    sandbox().injectHttpFault(bills, SandboxHttpFault::held(1));
    page.loadMore();
    ASSERT_TRUE(waitFor([&] { return requestsTo(bills) == asked + 1; }));
    // Asks with the same last id as the page in flight. The await returns without a request of its
    // own, leaving the count at one more than before.
    await(page.pullBillList(SpotBillType::all, page.billList()->items->last().id));
    EXPECT_EQ(requestsTo(bills), asked + 1);
    EXPECT_EQ(sandbox().releaseHeld(bills), 1);
    ASSERT_TRUE(waitFor([&] { return sandbox().answered(bills) == requestsTo(bills); }));

    // A category switch drops what was held; a late page of the old category is dropped too.
    page.changeBillType("transfer");
    EXPECT_FALSE(page.billList().has_value());
    ASSERT_TRUE(waitFor([&] { return page.billList().has_value(); }));
    for (const SpotBill& b : *page.billList()->items)
        EXPECT_EQ(b.typeEnum(), SpotBillType::transfer);
    const QVariantList rows = page.bills().toList();
    // The loop above would pass on an empty list without checking a bill, so the rows must be
    // shown not to be empty. A transfer's text has to name two different accounts.
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_NE(rows.first().toMap().value("info").toString(), "Spot > Spot");
}

// A reload's first page that lands after the category was left and picked again belongs to no list.
TEST_F(AssetSandboxTest, CoinPageBillsOfAReloadOvertakenByACategorySwitchAreDropped)
{
    signInDemo();
    SpotCoinAssetController page;
    openUsdt(page);
    ASSERT_TRUE(waitFor([&] { return page.billList().has_value(); }));
    const QString bills = QStringLiteral("/v1/spot/balance/balance/bills");
    sandbox().injectHttpFault(bills, SandboxHttpFault::held(1));
    bool landed = false;
    // Wraps the pull so that the flag is set once it has finished. The task and the flag's address
    // are passed as parameters because a coroutine keeps those in its own frame, whereas captures
    // would live in the temporary lambda, which is gone after this statement.
    QCoro::Task<> late = [](QCoro::Task<> t, bool* done) -> QCoro::Task<> {
        co_await std::move(t);
        *done = true;
    }(page.pullBillList(SpotBillType::all), &landed);
    // Leaving the category and coming back ends on the same type as the held request. Comparing
    // types alone could not tell the old answer from the new one.
    page.changeBillType("transfer");
    page.changeBillType("all");
    ASSERT_TRUE(waitFor([&] { return page.billList().has_value(); }));
    ASSERT_EQ(page.billList()->items->size(), 10);
    EXPECT_EQ(sandbox().releaseHeld(bills), 1);
    // The ids are checked only after the overtaken pull has run to its end. Checked earlier, the
    // list would hold ten bills whether or not the late page gets added.
    ASSERT_TRUE(waitFor([&] { return landed; }));
    QStringList ids;
    for (const SpotBill& b : *page.billList()->items)
        ids << *b.id;
    EXPECT_EQ(ids.size(), 10);
    EXPECT_EQ(ids.removeDuplicates(), 0) << "the first page once";
}

TEST_F(AssetSandboxTest, CoinPageHoldsOneTickerHandleSoLeavingEndsTheChannel)
{
    signInDemo();
    // Looks at the channel from the server's side, while tickerSubscribed tells what the page
    // believes. The test needs both, since a leaked handle would leave the page unsubscribed and
    // the channel still running.
    const auto ticking = [&] { return sandbox().subscriptions(SandboxSocketKind::SpotPublic).contains("tickers"); };
    SpotCoinAssetController page;
    openUsdt(page);
    ASSERT_TRUE(waitFor([&] { return !page.pairs().isEmpty() && page.tickerSubscribed() && ticking(); }));

    // Visible again, twice: each time the held handle goes before the next one is taken.
    page.onCreatedOrVisible();
    page.onCreatedOrVisible();
    // One release must be enough after the page was opened and then shown twice more. A handle
    // kept from an earlier showing would hold the shared channel open.
    page.onInvisible();
    EXPECT_FALSE(page.tickerSubscribed());
    ASSERT_TRUE(waitFor([&] { return !ticking(); })) << "the page's one release ends the shared channel";

    page.onCreatedOrVisible();
    // A channel taken again within a second of the last subscribe goes out when that second ends.
    ASSERT_TRUE(waitFor([&] {
        advance(100);
        return ticking();
    }));
    // The route's pop ends the registration; the locator's close releases the channel.
    EXPECT_EQ(Get::tryFind<SpotCoinAssetController>(), &page);
    // The page lives on the stack, so detaching ends its registration and its work but not the
    // object, which can still be asked for its cancel token afterwards.
    page.detach();
    EXPECT_EQ(Get::tryFind<SpotCoinAssetController>(), nullptr);
    EXPECT_TRUE(page.cancelToken()->isCancelled());
    ASSERT_TRUE(waitFor([&] { return !ticking(); }));
}

// Opened from a coin's code, the page waits for the token list under the app's overlay: a list that
// cannot be read must not leave the overlay up for good, blocking every tap. (A failed request falls
// back on the packaged list.)
TEST_F(AssetSandboxTest, CoinPageFromACodeEndsItsOverlayWhenTheTokenListIsUnreadable)
{
    signInDemo();
    const QString path = TokenRepository::currenciesPath;
    const QList<std::pair<const char*, QByteArray>> cases{
        {"a currency that is no object", R"({"code":0,"msg":"success","data":{"currencies":["usdt"]}})"},
        {"a code that is no text", R"({"code":0,"msg":"success","data":{"currencies":[{"currency":7}]}})"},
    };
    for (const auto& [name, body] : cases) {
        Get::put(new CurrencyService(), {}, true); // no tokens held yet
        // The status is 200, so the request itself succeeds and only reading the body fails. That
        // keeps the case apart from a failed request, which has its own fallback.
        SandboxHttpFault fault = SandboxHttpFault::withStatus(200);
        fault.body = body;
        sandbox().injectHttpFault(path, fault);
        const int asked = requestsTo(path);
        SpotCoinAssetController page;
        // The task is kept but not awaited. If opening never finished, an await would hang the
        // test, whereas the bounded waits below report the failure along with the case's name.
        QCoro::Task<> opening = page.setInitCurrency("usdt");
        // The request must be seen first. Otherwise the check that no overlay shows could pass
        // before the page had started waiting at all.
        ASSERT_TRUE(waitFor([&] { return requestsTo(path) > asked; })) << name;
        EXPECT_TRUE(waitFor([] { return !Loading::isShowing(); })) << name << ": the overlay stayed";
        sandbox().clearHttpFaults();
    }
}

// The withdrawal's coin list waits for the token list under the overlay too, and lists no coins
// rather than waiting for good when that list cannot be read.
TEST_F(AssetSandboxTest, WithdrawCoinListEndsItsOverlayWhenTheTokenListIsUnreadable)
{
    signInDemo();
    const QString path = TokenRepository::currenciesPath;
    Get::put(new CurrencyService(), {}, true); // no tokens held yet
    SandboxHttpFault fault = SandboxHttpFault::withStatus(200);
    fault.body = R"({"code":0,"msg":"success","data":{"currencies":["usdt"]}})";
    sandbox().injectHttpFault(path, fault);
    const int asked = requestsTo(path);
    SelectWithdrawCurrencyController list(QVariant(), {});
    list.onInit();
    ASSERT_TRUE(waitFor([&] { return requestsTo(path) > asked; }));
    EXPECT_TRUE(waitFor([] { return !Loading::isShowing(); })) << "the overlay stayed";
    // An ended overlay is not enough here: the list must also count as loaded, so that the page
    // can show that it has no coins instead of waiting on.
    EXPECT_TRUE(waitFor([&] { return list.loaded(); }));
}

TEST_F(AssetSandboxTest, CoinPageFiatLineFollowsRatesThatArriveAfterIt)
{
    signInDemo();
    CurrencyService* currency = Get::put(new CurrencyService(), {}, true);
    // An empty rate map makes sure the page starts without a USDT rate, whatever the service held
    // before.
    currency->setConvertMap(ConvertMap());
    SpotCoinAssetController page;
    SpotAssetModel usdt;
    usdt.token.currency = "USDT";
    SpotAsset a;
    a.totalAmount = "10000";
    usdt.asset = a;
    page.setInitCoinAsset(usdt);
    EXPECT_EQ(page.coinTexts().fiat, "≈0.00 USD") << "no rate yet";
    QSignalSpy changed(&page, &SpotCoinAssetController::coinChanged);
    // With the rate in, 10000 USDT at 0.9995 gives 9,995.00 USD. Nothing is awaited between this
    // call and the checks, so the page must signal the change and have the new text ready before
    // setConvertMap returns.
    currency->setConvertMap(ConvertMap{{"usdt", {{"usd", Decimal::fromString("0.9995")}}}});
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(page.coinTexts().fiat, "≈9,995.00 USD");
    // The page's pairs come from the market lists; let that load end before the sources go.
    ASSERT_TRUE(waitFor([&] { return !SpotMarketDataSource::instance().isRefreshing() && !page.pairs().isEmpty(); }));
}

TEST_F(AssetSandboxTest, DepositWithdrawalTransferAndTradeRecordsOfTheDemoAccount)
{
    EXPECT_FALSE(await(repo().getDepositHistoryList(1, 20, {})).has_value()) << "signed out: nothing";
    EXPECT_EQ(requestsTo("/v1/spot/wallet/deposit/history"), 0);
    signInDemo();

    AssetRepository::DepositQuery dq;
    dq.currency = "USDT";
    const auto deposits = await(repo().getDepositHistoryList(1, 5, dq));
    ASSERT_TRUE(deposits && deposits->items);
    EXPECT_EQ(deposits->items->size(), 5);
    EXPECT_EQ(deposits->totalCount, 24);
    // 24 deposits at 5 a page make 5 pages: four full ones and a last one with 4.
    EXPECT_EQ(deposits->pageCount, 5);
    for (const DepositHistory& d : *deposits->items)
        EXPECT_EQ(d.currency, "USDT");
    auto sent = sandbox().requests("/v1/spot/wallet/deposit/history").last().query;
    EXPECT_FALSE(sent.hasQueryItem("status"));
    EXPECT_FALSE(sent.hasQueryItem("startTime"));
    EXPECT_EQ(sent.queryItemValue("size"), "5");

    // The end of the time range comes from the sandbox's own clock, which the tests move, and not
    // from the system's.
    const qint64 now = sandbox().nowMs();
    const auto withdrawals = await(repo().getWithdrawHistoryList(std::nullopt, withdraw_status::codes(WithdrawStatus::success),
                                                                 std::nullopt, 0, now, 1, false));
    ASSERT_TRUE(withdrawals && withdrawals->items && withdrawals->items->size() == 20);
    EXPECT_EQ(withdrawals->totalCount, 25);
    EXPECT_EQ(withdrawals->items->first().statusEnum(), WithdrawStatus::success);
    sent = sandbox().requests("/v1/spot/wallet/withdraw/history").last().query;
    EXPECT_EQ(sent.queryItemValue("multiStatus"), "3");
    EXPECT_EQ(sent.queryItemValue("size"), "20");
    EXPECT_FALSE(sent.hasQueryItem("type"));
    EXPECT_EQ(queryNames(sent), QStringList({"multiStatus", "startTime", "endTime", "page", "size"}));
    // A status that matches nothing answers with a list that is present and empty, unlike the
    // missing value of the signed-out call above and of the failed call at the end.
    const auto inReview = await(repo().getWithdrawHistoryList(std::nullopt, withdraw_status::codes(WithdrawStatus::inReview),
                                                              0, 0, now, 1, false));
    ASSERT_TRUE(inReview && inReview->items);
    EXPECT_TRUE(inReview->items->isEmpty());

    const auto transfers = await(repo().getTransferHistoryList(std::nullopt, 0, now, std::nullopt, false));
    ASSERT_TRUE(transfers && transfers->items && transfers->items->size() == 20);
    EXPECT_EQ(transfers->items->first().bizType, "INVEST") << "newest first";
    EXPECT_EQ(transfers->items->first().toBizType, "SPOT");
    EXPECT_TRUE(transfers->hasNext);
    // Continues from the first transfer's id. The answer must begin with the second transfer of
    // the earlier list, which shows that the cursor's own record is left out.
    const auto after = await(repo().getTransferHistoryList(QString("USDT"), 0, now, transfers->items->first().id, false));
    ASSERT_TRUE(after && after->items && after->items->size() == 20);
    EXPECT_EQ(after->items->first().id, transfers->items->at(1).id);
    sent = sandbox().requests("/v1/spot/balance/fund/transfer-record").last().query;
    EXPECT_EQ(sent.queryItemValue("limit"), "20");
    EXPECT_EQ(sent.queryItemValue("fromId"), *transfers->items->first().id);
    EXPECT_EQ(queryNames(sent), QStringList({"currency", "startTime", "endTime", "fromId", "limit"}));

    // Trades: the demo's month of fills (as local runs seed them), newest first, more than one page by cursor.
    seedSandboxDemoSpotBook(sandbox(), bearer());
    const auto trades = await(repo().getTradeHistoryList(std::nullopt, std::nullopt, 0, now, std::nullopt, false));
    ASSERT_TRUE(trades && trades->items && trades->items->size() == 20);
    EXPECT_TRUE(trades->hasNext);
    ASSERT_TRUE(trades->items->last().tradeId.has_value());
    const auto olderTrades =
        await(repo().getTradeHistoryList(std::nullopt, std::nullopt, 0, now, trades->items->last().tradeId, false));
    ASSERT_TRUE(olderTrades && olderTrades->items && !olderTrades->items->isEmpty());
    // The older page's first trade must be strictly earlier than the last trade of the page
    // before. A missing time reads as 0.
    EXPECT_LT(olderTrades->items->first().time.value_or("").toLongLong(), trades->items->last().time.value_or("").toLongLong());
    const auto sells = await(repo().getTradeHistoryList(QString("eth_usdt"), QString("SELL"), 0, now, std::nullopt, false));
    ASSERT_TRUE(sells && sells->items && !sells->items->isEmpty());
    for (const TradeHistory& t : *sells->items)
        EXPECT_TRUE(t.symbol == "eth_usdt" && t.orderSide == "SELL");

    sandbox().injectHttpFault("/v1/spot/wallet/withdraw/history", SandboxHttpFault::withStatus(500));
    EXPECT_FALSE(await(repo().getWithdrawHistoryList(std::nullopt, std::nullopt, std::nullopt, 0, now, 1, false)).has_value());
    sandbox().clearHttpFaults();
}
