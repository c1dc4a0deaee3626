// The provider purchase: its records, the purchase page's choices and checks (an https provider
// address opens once per tap, anything else opens nothing), the order list's paging and filters,
// the purchase return closing only the purchase screens, and the screens in both themes.
#include "common/constant/router_name.h"
#include "common/service/currency_service.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "features/account/account_fixture_test.h"
#include "features/asset/deposit/otc_payment_method_controller.h"
#include "features/otc/otc_feature.h"
#include "features/otc/api/otc_repository.h"
#include "features/otc/controller/otc_controllers.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/router/router.h"
#include "platform/vendors/url_launcher/url_launcher.h"
#include "sandbox/src/deposit/sandbox_deposit.h"
#include "tests/support/sandbox_app_fixture.h"

#include <QJsonDocument>

namespace {

using account_test::AccountSandboxTest;

// Text that does not parse gives an empty object, so a typo in a literal shows up as missing
// fields and not as a parse error.
OtcSupportCoinData support(const char* json)
{
    return OtcSupportCoinData::fromJson(QJsonDocument::fromJson(json).object());
}

// Adds to the signed-in sandbox a scoped locale and a URL launcher that records the addresses it
// is handed, so a test can check what would have left the app.
class OtcTest : public AccountSandboxTest
{
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the sandbox outlives what is put on top
        // of it here.
        AccountSandboxTest::SetUp();
        locale = std::make_unique<ScopedLocale>();
        launcher = std::make_unique<ScopedVendor<UrlLauncher>>(launches);
    }
    void TearDown() override
    {
        // The launcher override ends first, then the router and the registry are emptied, so no
        // page or controller from one test is found by the next.
        launcher.reset();
        Router::instance().reset();
        Get::reset();
        locale.reset();
        AccountSandboxTest::TearDown();
    }
    std::unique_ptr<ScopedLocale> locale;
    // Declared before launcher, which is built over it. Members are destroyed in reverse order, so
    // the override goes before the recorder even if TearDown did not get to it.
    RecordingUrlLauncher launches;
    std::unique_ptr<ScopedVendor<UrlLauncher>> launcher;
};

} // namespace

TEST(OtcRecords, ReadWriteClassesAndTheHistoryQuery)
{
    // Three cases in one answer: 1.0 is read as the integer 1, the missing buyStatus stays empty,
    // and a text where a list belongs counts as no list.
    const OtcSupportCoinData d = support(R"({"kycStatus":1.0,"cryptoCurrencies":[{"name":"USDT"}],"currencies":"x"})");
    EXPECT_EQ(d.kycStatus, 1);
    EXPECT_FALSE(d.buyStatus.has_value());
    EXPECT_FALSE(d.currencies.has_value());

    const QJsonObject full = QJsonDocument::fromJson(R"({"id":"a","orderId":"TK1","userId":7,"status":2,
        "detailStatus":"completed","createdTimes":1700000000000,"memo":null})").object();
    const OtcBuyCoinHistoryItem item = OtcBuyCoinHistoryItem::fromJson(full);
    // Equality compares each member and tells absent from present, so this fails when a key is
    // read under one name and written under another.
    EXPECT_EQ(OtcBuyCoinHistoryItem::fromJson(toQJsonValue(item.toJson()).toObject()), item);
    EXPECT_TRUE(item.toJson().at("memo").is_null());
    // Written in the record's order, nulls included.
    QStringList keys;
    const OrderedJson written = item.toJson();
    // The keys are taken from the ordered form itself; a QJsonObject sorts its keys and would hide
    // a wrong order.
    for (auto it = written.begin(); it != written.end(); ++it)
        keys << QString::fromStdString(it.key());
    EXPECT_EQ(keys, (QStringList{"id", "orderId", "feeAmount", "userId", "currency", "currencyCoin", "paymentChanel",
                                 "paymentAmount", "price", "chain", "transferToAccount", "address", "blockLink",
                                 "completeBlockLink", "transactionId", "tradeLink", "completeTradeLink", "memo", "status",
                                 "detailStatus", "amount", "confirmations", "maxConfirmations", "createdTimes",
                                 "confirmTimes", "updatedTimes"}));
    EXPECT_EQ(dumpCompact(d.toJson()), R"({"cryptoCurrencies":[{"name":"USDT","description":null,"icon":null}],"currencies":null,"kycStatus":1,"buyStatus":null})")
        << "the coin lists, then the two switches";
    // Only one of the two addresses is set, to show that the other is still written, as null.
    OtcThirdDepositAddressData address;
    address.urlApp = QStringLiteral("https://a");
    EXPECT_EQ(dumpCompact(address.toJson()), R"({"url_app":"https://a","url":null})");

    // "mystery" plays a status the app does not know: it must get a class of its own and not pass
    // for a failure or a success.
    for (const auto& [status, klass] : std::vector<std::pair<const char*, OtcOrderClass>>{
             {"payment_pending_transfer", OtcOrderClass::processing}, {"crypto_transferred", OtcOrderClass::onChain},
             {"expired", OtcOrderClass::failed}, {"refunded", OtcOrderClass::refunded}, {"mystery", OtcOrderClass::unrecognised}})
        EXPECT_EQ(otc_order::classOf(QString::fromLatin1(status)), klass) << status;
    EXPECT_EQ(otc_order::textOf(OtcOrderClass::unrecognised), "-");
    EXPECT_EQ(otc_order::formatTime(0), "");

    using Q = QList<QPair<QString, QString>>;
    // A filter that is absent or empty adds no key, so the bare query holds just the page number
    // and the page size.
    EXPECT_EQ(OtcRepository::historyQuery(std::nullopt, "", "", "", 1), (Q{{"pageNum", "1"}, {"pageSize", "20"}}));
    // An empty first argument is dropped like an absent one, and a start time of 5 is sent on its
    // own while the empty text after it adds nothing.
    EXPECT_EQ(OtcRepository::historyQuery(QString(""), "2", "5", "", 3),
              (Q{{"pageNum", "3"}, {"pageSize", "20"}, {"status", "2"}, {"startTime", "5"}}));
}

// An order's whole numbers are taken as they were sent: a long user id keeps its last digit, a
// fraction keeps its whole part, a time past 64 bits is no time at all.
TEST(OtcRecords, AnOrdersWholeNumbersAreTakenOnlyWhenExact)
{
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; read through a
    // double it would end in 2. 1e20 lies beyond the 64-bit limit of about 9.2e18, and neither a
    // quoted number nor a boolean counts as a number.
    const struct
    {
        const char* json;
        std::optional<qint64> userId;
    } cases[] = {{"7", 7}, {"7.9", 7}, {"9007199254740993", 9007199254740993LL}, {"1e20", std::nullopt}, {"-1e300", std::nullopt},
                 {"\"7\"", std::nullopt}, {"true", std::nullopt}};
    for (const auto& c : cases) {
        // The literal is spliced in as text so that the parser meets the number exactly as
        // written; a JSON value made from a double would already have been rounded.
        const QByteArray order = QByteArray("{\"userId\":") + c.json + ",\"createdTimes\":" + c.json + "}";
        const OtcBuyCoinHistoryItem item = OtcBuyCoinHistoryItem::fromJson(QJsonDocument::fromJson(order).object());
        EXPECT_EQ(item.userId, c.userId) << c.json;
        // The same literal went into both fields, so an id and a time are held to one rule.
        EXPECT_EQ(item.createdTimes, c.userId) << c.json;
    }
    // The support record reads its integers one by one and not through a field table, so its range
    // check is tested separately.
    EXPECT_EQ(support(R"({"kycStatus":1e20})").kycStatus, std::nullopt);
}

TEST(OtcRecords, FiatPickerSortsByLetterAndSearchesNameAndDescription)
{
    OtcSelectCryptoController c;
    // The choices are applied directly, with no request and no preset. Each selection is then the
    // first entry as sent, USDT and USD, and not the first one after the picker's sorting.
    c.applySupportCoin(support(R"({"buyStatus":1,"cryptoCurrencies":[{"name":"USDT"},{"name":"BTC","description":"Bitcoin"}],
        "currencies":[{"name":"USD"},{"name":"1ZZ"},{"name":""},{"name":"EUR","description":"Euro"}]})"));
    EXPECT_EQ(c.selectedCrypto().name, "USDT");
    EXPECT_EQ(c.selectedFiat().name, "USD");
    QList<OtcSupportCoinCurrencyUI> list;
    for (const char* n : {"USD", "1ZZ", "", "EUR"})
        list.append(OtcSupportCoinCurrencyUI::from(OtcSupportCoinCurrency{QString::fromLatin1(n), {}, {}}));
    QStringList order, heads;
    // _handleList is called on its own, without a picker or a sheet, as it needs only the list.
    for (const auto& u : OtcSelectCoinController::_handleList(list)) {
        order << u.name;
        heads << (u.isShowSuspension ? u.tagIndex : QString());
    }
    // The order follows the index letter: the empty name has "#", which comes before the digits,
    // and the digits come before the letters.
    EXPECT_EQ(order, (QStringList{"", "1ZZ", "EUR", "USD"}));
    // The four names fall under four different letters, so each one is the first of its group and
    // carries the header flag.
    EXPECT_EQ(heads, (QStringList{"#", "1", "E", "U"}));
}

TEST_F(OtcTest, BuyingChecksAvailabilityAndIdentityAndOpensOnlyAnHttpsAddressOncePerTap)
{
    signInDemo();
    OtcSelectCryptoController c;
    c.onInit(QVariantMap{{"displayName", "bitcoin"}});
    // onInit returns before the answer is in, so the selected name is what shows that the choices
    // have arrived.
    ASSERT_TRUE(waitFor([&] { return !c.selectedCrypto().name.isEmpty(); }));
    EXPECT_EQ(c.selectedCrypto().name, "BTC") << "a preset matching the description";
    QList<QUrl> opened;
    // Replaced before the first tap, so that addresses land in the list and do not reach the URL
    // launcher.
    c.openExternal = [&](const QUrl& u) { opened << u; };

    // buy() starts the work and returns at once, which is what lets the second tap fall while the
    // first still waits for its answers.
    c.buy();
    c.buy(); // the second tap while the first runs opens nothing more
    ASSERT_TRUE(waitFor([&] { return !c.buying(); }));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].scheme(), "https");
    EXPECT_NE(opened[0].host(), "127.0.0.1") << "an https address on the sandbox's plain-http port opens nothing";

    // The controller works from the status of its last load, so changing the sandbox has no effect
    // until getSupportCoin has run again.
    SandboxDeposit::of(sandbox()).buyStatus = 0;
    await(c.getSupportCoin());
    EXPECT_EQ(c.buyStatus(), 0);
    opened.clear();
    const bool heldBefore = c.kycAuthInfo().has_value();
    await(c.otcTrade());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(c.kycAuthInfo().has_value(), heldBefore) << "a tap while buying is unavailable fetches nothing";

    // A server address that is not https never leaves the app.
    sandbox().addRoute("GET", OtcRepository::addressPath, [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"url_app", "javascript:alert(1)"}});
    });
    // Buying is made available again first; otherwise the tap would stop at that check and the
    // script address would not be put to the test.
    SandboxDeposit::of(sandbox()).buyStatus = 1;
    await(c.getSupportCoin());
    await(c.otcTrade());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(c.kycAuthInfo().has_value()) << "the buy tap keeps the verification record it fetched";
}

TEST_F(OtcTest, APurchasePageNoBrowserTakesSaysSo)
{
    signInDemo();
    // openExternal keeps its default in this test, so the address travels through the URL launcher
    // and its failure can be seen.
    OtcSelectCryptoController c;
    c.onInit(QVariantMap{});
    ASSERT_TRUE(waitFor([&] { return !c.selectedCrypto().name.isEmpty(); }));
    const auto warnings = [] {
        // Only warnings are collected, so other messages in the history cannot upset the
        // comparison.
        QStringList out;
        for (const auto& m : SnackBarState::instance().history())
            if (m.kind == SnackBarKind::warn)
                out << m.text;
        return out;
    };
    // The run with a browser comes first because the history keeps earlier messages: it must leave
    // no warning, and the second run must then leave exactly one.
    for (const bool browser : {true, false}) {
        launches.setSchemeLaunchable("https", browser);
        // Launches from the first round stay recorded, so each round counts from its own starting
        // point.
        const qsizetype before = launches.callsOf("launch").size();
        await(c.otcTrade());
        ASSERT_TRUE(waitFor([&] { return launches.callsOf("launch").size() == before + 1; })) << "the address is handed on";
        // The message waits out a debounce time on the test's clock, so the clock is moved on
        // before the history is read.
        advance(SnackBarState::debounceMs);
        EXPECT_EQ(warnings(), browser ? QStringList() : QStringList{"No browser available"});
    }
}

TEST_F(OtcTest, OrderPagesAndFilters)
{
    signInDemo();
    OtcOrderListController list;
    // Changing the filter starts a load by itself, so onInit is not needed. The range runs from
    // 1970 to the start of 2100 and so takes in all the sandbox's orders.
    list.changeFilterTime(0, 4102444800000LL);
    ASSERT_TRUE(waitFor([&] { return list.orderList().size() == 20; }));
    EXPECT_TRUE(list.hasMore());
    // The sandbox has 45 orders at 20 a page, so the list grows to 20, 40 and 45. The last page
    // brings only 5 and ends hasMore; one more call then leaves the list as it is.
    await(list.loadMore());
    EXPECT_EQ(list.orderList().size(), 40);
    await(list.loadMore());
    EXPECT_EQ(list.orderList().size(), 45);
    EXPECT_FALSE(list.hasMore());
    await(list.loadMore());
    EXPECT_EQ(list.orderList().size(), 45);

    list.changeFilterStatus("5");
    // The old 45 rows may still be there until the answer comes, so waiting only for a list that
    // is not empty could pass too early.
    ASSERT_TRUE(waitFor([&] { return list.orderList().size() < 45 && !list.orderList().isEmpty(); }));
    // The filter sends a code, while the class is worked out from the detailStatus text, so this
    // checks that the two agree.
    for (const auto& o : list.orderList())
        EXPECT_EQ(o.orderClass(), OtcOrderClass::refunded);
    const QVariantMap shown = OtcOrderListController::display(list.orderList().first());
    EXPECT_EQ(shown.value("statusText"), "Refund");
}

// A second pull-up while the next page is on its way asks nothing and leaves the footer to that page.
TEST_F(OtcTest, ANextOrderPageIsAskedForOnce)
{
    signInDemo();
    OtcOrderListController list;
    list.changeFilterTime(0, 4102444800000LL);
    ASSERT_TRUE(waitFor([&] { return list.orderList().size() == 20; }));
    const QString path = OtcRepository::historyPath;
    // The first page has already been asked for, so the requests are counted from here.
    const int asked = int(sandbox().requests(path).size());
    RefreshController* footer = list.refreshController();
    // The next answer on this path is held back, which keeps the page under way for as long as the
    // test needs.
    holdNext(sandbox(), {path});
    footer->beginLoading(); // the user lets go of a pull-up
    list.onPullLoad();
    // Waiting for the request to reach the sandbox makes sure that the second pull-up falls while
    // the first is pending.
    ASSERT_TRUE(waitFor([&] { return int(sandbox().requests(path).size()) == asked + 1; }));
    EXPECT_TRUE(list.isLoadingMore());
    list.onPullLoad();
    // The answer is still held, so this await can end only if the repeated call returns without
    // waiting for it. It also shows that the guard covers calls made without a pull-up.
    await(list.loadMore());
    EXPECT_EQ(footer->footerStateName(), "loading") << "the page on its way keeps the footer";
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    ASSERT_TRUE(waitFor([&] { return list.orderList().size() == 40; }));
    // Counted again after the page has landed, as a repeat that was merely put off would show up
    // by now.
    EXPECT_EQ(int(sandbox().requests(path).size()), asked + 1);
    EXPECT_FALSE(list.isLoadingMore());
    EXPECT_EQ(footer->footerStateName(), "idle");
}

// A page asked for under the old filter (a next page, or the old first page) never lands in the
// list of the new one.
TEST_F(OtcTest, AnAnswerAskedForBeforeAFilterChangeNeverLandsInTheNewList)
{
    signInDemo();
    for (const bool heldIsNextPage : {true, false}) {
        // Each round has a list of its own, so the filter and the rows of the first cannot carry
        // over into the second.
        OtcOrderListController list;
        list.changeFilterTime(0, 4102444800000LL);
        ASSERT_TRUE(waitFor([&] { return list.orderList().size() == 20; })) << heldIsNextPage;
        const int asked = int(sandbox().requests(OtcRepository::historyPath).size());
        // Only the next request is held. The one sent by the filter change is answered straight
        // away and so overtakes the older one.
        holdNext(sandbox(), {OtcRepository::historyPath});
        // A QCoro task starts running when it is called, so the request goes out here. It is kept
        // and not awaited, since it cannot end before its answer is released.
        QCoro::Task<> held = heldIsNextPage ? list.loadMore() : list.getCardsData(true);
        ASSERT_TRUE(waitFor([&] { return int(sandbox().requests(OtcRepository::historyPath).size()) == asked + 1; }));
        list.changeFilterStatus("5");
        // The second request shows that a pending load does not keep a new filter from asking for
        // its own first page.
        ASSERT_TRUE(waitFor([&] { return int(sandbox().requests(OtcRepository::historyPath).size()) == asked + 2; }));
        const auto allRefunded = [&] {
            return std::all_of(list.orderList().begin(), list.orderList().end(),
                               [](const auto& o) { return o.orderClass() == OtcOrderClass::refunded; });
        };
        // all_of is true for an empty list, so the rows must also be there before the check means
        // anything.
        ASSERT_TRUE(waitFor([&] { return !list.orderList().isEmpty() && allRefunded(); })) << heldIsNextPage;
        // Taken before the old answer is let go, so that added or replaced rows would show as a
        // difference.
        const qsizetype refunded = list.orderList().size();
        sandbox().releaseHeld(OtcRepository::historyPath);
        // Awaiting the old task makes sure its answer has been dealt with; without this the list
        // could look right only because the answer was still on its way.
        await(std::move(held));
        EXPECT_EQ(list.orderList().size(), refunded) << heldIsNextPage;
        EXPECT_TRUE(allRefunded()) << heldIsNextPage;
    }
}

TEST_F(OtcTest, ThePurchaseReturnClosesOnlyThePurchaseScreensOnTheStack)
{
    Router& router = Router::instance();
    // One page serves all the routes, as only the names on the stack and its depth matter here.
    const QUrl blank("qrc:/App/app/router/ComingSoonPage.qml");
    router.setRoutes({GetPage("/", blank), GetPage("/ravu/otc/payment/method/page", blank), GetPage("/trade-market", blank),
                      GetPage("/ravu/otc/select/crypto/page", blank)});
    router.setHasContextForTesting(true);
    installDepositFeature();
    router.toNamed("/");
    router.toNamed("/ravu/otc/payment/method/page");
    router.toNamed("/ravu/otc/select/crypto/page");
    // A foreign screen lies on top of the two purchase screens, so simply going back twice would
    // close the wrong one.
    router.toNamed("/trade-market");
    EventBus::eventBus().fire(MessageEvent{224, {}});
    // Two of the four screens belong to the purchase, so two must remain.
    ASSERT_TRUE(waitFor([&] { return router.depth() == 2; }));
    EXPECT_EQ(router.stack().first().name, "/");
    EXPECT_EQ(router.currentRoute(), "/trade-market") << "the screen on top is not the purchase's";

    // Served after the purchase's own listeners, which subscribed first.
    int delivered = 0;
    // The depth is already 2, so waiting for it would prove nothing. The probe's count shows that
    // the second event has really been delivered.
    const Subscription probe = EventBus::eventBus().on<MessageEvent>([&](const MessageEvent&) { ++delivered; });
    EventBus::eventBus().fire(MessageEvent{224, {}});
    ASSERT_TRUE(waitFor([&] { return delivered == 1; }));
    EXPECT_EQ(router.depth(), 2) << "nothing of the purchase is open: nothing closes";
}

namespace {
// Runs the page tests once per theme, with a signed-in demo user and the app's navigator open.
class OtcPageTest : public OtcTest, public ::testing::WithParamInterface<PageTheme>
{
protected:
    void SetUp() override
    {
        OtcTest::SetUp();
        signInDemo();
        installOtcFeature(); // the fund records' purchase tab, as at start-up
        page = sandbox_app::openAppNavigator(GetParam());
        ASSERT_TRUE(page);
    }
    void TearDown() override
    {
        // The router lets go of its pages while their window still exists; the window goes next,
        // and only then the services below them.
        Router::instance().reset();
        page.reset();
        OtcTest::TearDown();
    }
    // The theme is part of the file name, so the runs do not overwrite each other's pictures.
    QString shot(const QString& name) const { return "otc_" + name + "_" + pageThemeName(GetParam()) + ".png"; }
    // exists is asked first, so item is not called for a name that is not on the page.
    bool shows(const QString& name) { return page->exists(name) && page->item(name)->isVisible(); }
    std::unique_ptr<PageHarness> page;
};
} // namespace

TEST_P(OtcPageTest, PurchasePageAndItsPickers)
{
    Router::instance().toNamed("/ravu/otc/select/crypto/page", QVariantMap{{"displayName", "usdt"}});
    // The label can end in the fiat's name only once the choices are loaded, so this also waits
    // for the answer.
    ASSERT_TRUE(page->waitFor([&] { return page->exists("otcBuyLabel") && page->text("otcBuyLabel").endsWith("USD"); }, 5000));
    // The fiat currency draws its own picture (1 is the image's "ready"), not the placeholder coin.
    ASSERT_TRUE(page->waitFor([&] { return page->exists("otcFiatBoxIcon") && page->item("otcFiatBoxIcon")->property("status").toInt() == 1; }, 5000))
        << "the fiat picture did not load";
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("select_crypto"));
    page->tap("otcFiatBox");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("otcFiatRow5"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("fiat_picker"));
    // The controller belongs to the page and is reached through its ctl property. The cast gives
    // null for an object of another type, which the next check reports.
    auto* ctl = qobject_cast<OtcSelectCryptoController*>(page->item("otcSelectCryptoPage")->property("ctl").value<QObject*>());
    ASSERT_NE(ctl, nullptr);
    ASSERT_NE(ctl->fiatPicker(), nullptr);
    page->tap("otcFiatRow0");
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));
    // The first row of the sorted picker is AUD, and the label must follow the choice.
    EXPECT_TRUE(page->text("otcBuyLabel").endsWith("AUD")) << page->text("otcBuyLabel").toStdString();
    // The controller holds this picker in a QPointer, which turns null when the object is deleted,
    // so the wait ends with the deletion itself.
    EXPECT_TRUE(page->waitFor([&] { return ctl->fiatPicker() == nullptr; })) << "the fiat picker ends with its sheet";
    // With no sheet open the picker comes after the next frame.
    page->tap("otcCryptoBox");
    // Frames do not come by themselves on the test's clock, so each attempt runs one; otherwise
    // the picker would not open.
    ASSERT_TRUE(page->waitFor([&] { clock().runFrame(); return page->exists("otcCryptoRow1"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("crypto_picker"));
    // Remembered so that the last opening can be checked to show this same object.
    OtcSimpleSelectCoinController* crypto = ctl->cryptoPicker();
    page->tap("otcCryptoRow1");
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));
    // The selection is compared with the picker's own second entry, so the test does not depend on
    // which coin the sandbox puts there.
    EXPECT_EQ(ctl->selectedCrypto(), crypto->showList().at(1));
    // Over an open sheet: that one closes, and the picker waits 300 ms for it to leave.
    page->tap("otcFiatBox");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("otcFiatRow0"); }, 5000));
    ctl->openCryptoPicker();
    // 299 ms must not be enough and one more must be, which pins the wait at exactly 300.
    advance(299);
    clock().runFrame();
    page->settle();
    EXPECT_FALSE(page->exists("otcCryptoRow1"));
    advance(1);
    ASSERT_TRUE(page->waitFor([&] { clock().runFrame(); return page->exists("otcCryptoRow1"); }, 5000));
    EXPECT_EQ(ctl->cryptoPicker(), crypto) << "the crypto picker is kept and not loaded again";
    // The last picker is still open, so it is closed here and no sheet is left for the teardown.
    Router::instance().closeBottomSheet();
}

TEST_P(OtcPageTest, OrdersDetailResultAndTheMethodPage)
{
    // The order list is loaded as a page of its own; the later steps navigate and so load the
    // router's stack view again.
    ASSERT_TRUE(page->load(QUrl("qrc:/App/features/otc/pages/OtcOrderListPage.qml")));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("otcOrder2"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("order_list"));

    ASSERT_TRUE(page->load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    // The detail route takes an order as a plain map. Going through the record adds the missing
    // fields as nulls, the same shape an order from the list has.
    const QVariantMap order = toQJsonValue(OtcBuyCoinHistoryItem::fromJson(QJsonDocument::fromJson(
        R"({"orderId":"TK1000004","currency":"USDT","currencyCoin":"USD","amount":"96.51","paymentAmount":"100.00",
            "detailStatus":"refunded","createdTimes":1700000000000})").object()).toJson()).toObject().toVariantMap();
    Router::instance().toNamed("/ravu/otc/order/detail/page", order);
    ASSERT_TRUE(page->waitFor([&] { return page->exists("otcDetailStatus"); }));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("otcDetailStatus"), "Refund");
    page->screenshot(shot("order_detail"));

    // Opened without an argument, the page must not claim a success.
    Router::instance().toNamed("/ravu/otc/payment/result/page");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("otcResultTitle"); }));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("otcResultTitle"), "Payment Failed");
    page->screenshot(shot("payment_result"));

    // Here the argument is a bare number, which is taken as the token id.
    Router::instance().toNamed("/ravu/otc/payment/method/page", QVariant(7));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("otcPageOnChain"); }));
    ASSERT_TRUE(page->waitFor([&] { return shows("otcPageThirdParty"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(Get::find<OtcPaymentMethodController>()->tokenId(), 7);
    page->screenshot(shot("payment_method_page"));

    // The preset as the route gives it: an id or its text, a map, and anything else as id 0.
    const struct
    {
        QVariant arguments;
        qint64 id;
        const char* name;
    } presets[] = {{QVariantMap{{"displayName", "BTC"}}, 0, "BTC"},
                   {QVariantMap{{"id", 9}, {"displayName", "ETH"}}, 9, "ETH"},
                   {QVariantList{7}, 0, ""},
                   {QVariant(QStringLiteral("7")), 7, ""},
                   {QVariant(QStringLiteral("7a")), 0, ""}};
    for (const auto& p : presets) {
        // The previous page is closed first, so each preset is read by a newly opened page and not
        // by one that already holds values.
        Router::instance().back();
        Router::instance().toNamed("/ravu/otc/payment/method/page", p.arguments);
        // Looked up again in each round, since a pointer from an earlier page may no longer be
        // valid.
        auto* ctl = Get::find<OtcPaymentMethodController>();
        // Both values are awaited together, as the old or the default ones may show for a moment.
        // "7a" must give 0 and not 7: a text counts only when all of it is a number.
        EXPECT_TRUE(page->waitFor([&] { return ctl->tokenId() == p.id && ctl->displayName() == QString::fromUtf8(p.name); }))
            << p.arguments.toString().toStdString() << " gave " << ctl->tokenId() << " " << ctl->displayName().toStdString();
    }
}

TEST_P(OtcPageTest, AnOrderFromTheListShowsItsAmountsQuoteAndProvider)
{
    ASSERT_TRUE(page->load(QUrl("qrc:/App/features/otc/pages/OtcOrderListPage.qml")));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("otcOrder2"); }, 5000));
    // The sandbox's third order: 0.00254 BTC bought for 250.00 USD at 97000.12, 3.49 in fees, by Visa.
    EXPECT_EQ(page->text("otcOrderQuantity2"), "0.00254 BTC");
    EXPECT_EQ(page->text("otcOrderPayment2"), "250.00 USD");
    EXPECT_EQ(page->item("otcOrderQuantity2")->property("font").value<QFont>().weight(), QFont::Bold);
    auto* list = qobject_cast<OtcOrderListController*>(page->root()->property("ctl").value<QObject*>());
    ASSERT_NE(list, nullptr);
    // The order comes from the loaded list and not from a literal, so the test covers the whole
    // way from the server's answer to the detail rows.
    const QVariantMap order = toQJsonValue(list->orderList().at(2).toJson()).toObject().toVariantMap();
    ASSERT_TRUE(page->load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    Router::instance().toNamed("/ravu/otc/order/detail/page", order);
    ASSERT_TRUE(page->waitFor([&] { return shows("otcDetailPriceValue"); }, 5000));
    const struct
    {
        const char* row;
        const char* shown;
    } rows[] = {{"otcDetailAmount", "0.00254"},           {"otcDetailProviderValue", "Transak"},
                {"otcDetailMethodValue", "Visa"},         {"otcDetailPaymentValue", "250.00 USD"},
                {"otcDetailQuantityValue", "0.00254 BTC"}, {"otcDetailFeeValue", "3.49 USD"},
                {"otcDetailPriceValue", "97000.12 USD"}};
    // The row's name goes into the message, as all rows share this one check.
    for (const auto& r : rows)
        EXPECT_EQ(page->text(QString::fromLatin1(r.row)).toStdString(), r.shown) << r.row;
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("order_detail_from_list"));
}

TEST_P(OtcPageTest, TheStatusSheetFiltersTheOrders)
{
    // Some page has to lie under the sheet, so that the end of the test can tell that closing the
    // sheet did not close the page as well.
    Router::instance().toNamed("/ravu/otc/payment/result/page");
    // This list is not the registered one, so the choice must reach the controller that opened the
    // sheet.
    OtcOrderListController list;
    list.showSelectStatusDialog();
    ASSERT_TRUE(page->waitFor([&] { return shows("otcStatusRow5"); }));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("status_sheet"));
    page->tap("otcStatusRow5");
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));
    EXPECT_EQ(list.filterStatus(), "5");
    EXPECT_EQ(Router::instance().currentRoute(), "/ravu/otc/payment/result/page") << "the page under the sheet stays";
    // onInit was not called on this list, so its rows come from the load that the new filter
    // started.
    ASSERT_TRUE(waitFor([&] { return !list.orderList().isEmpty(); }));
    for (const auto& o : list.orderList())
        EXPECT_EQ(o.orderClass(), OtcOrderClass::refunded);
}

TEST_P(OtcPageTest, TheCurrencyAndDateLabelsOpenTheirSheetsAndFilterTheOrders)
{
    // An existing service is used as it is, and a new one is registered only when there is none.
    // Its tokens must be in before the currency sheet is opened.
    auto* currencies = Get::isRegistered<CurrencyService>() ? Get::find<CurrencyService>() : Get::put(new CurrencyService(), {}, true);
    currencies->refreshTokenList();
    ASSERT_TRUE(page->waitFor([&] { return !currencies->tokenList().isEmpty(); }, 5000));
    Router::instance().toNamed("/asset/fundRecord", QVariant(), RouteParameters{{"tab", "otcThird"}});
    ASSERT_TRUE(page->waitFor([&] { return shows("otcFilterCurrency") && page->exists("otcOrder0"); }, 5000));
    // This is the object that installOtcFeature registers when the page is made, so the test sees
    // the same filters as the page.
    auto* list = Get::find<OtcOrderListController>();
    // With no request yet this gives an empty query, since last() must not be called on an empty
    // list; a wait on it then simply tries again.
    const auto lastQuery = [&] {
        const QList<SandboxRecord> asked = sandbox().requests(OtcRepository::historyPath);
        return asked.isEmpty() ? QUrlQuery() : asked.last().query;
    };
    EXPECT_FALSE(lastQuery().hasQueryItem("currency")) << "all coins: no currency asked";

    page->tap("otcFilterCurrency");
    ASSERT_TRUE(page->waitFor([&] { return shows("selectCurrencyRow_BTC"); }, 5000)) << "the currency sheet";
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("order_currency_sheet"));
    page->tap("selectCurrencyRow_BTC");
    ASSERT_TRUE(page->waitFor([&] { return lastQuery().queryItemValue("currency") == "BTC"; }, 5000));
    EXPECT_EQ(list->filterCurrency(), "BTC");
    QStringList names;
    // Only the first three names are compared, because the time range adds more after them.
    for (const auto& item : lastQuery().queryItems())
        names << item.first;
    EXPECT_EQ(names.mid(0, 3), QStringList({"pageNum", "pageSize", "currency"})) << "sent in the order built";
    // The request goes out before its answer comes, so rows of other coins may still be listed and
    // the check has to wait.
    ASSERT_TRUE(page->waitFor([&] {
        const auto& orders = list->orderList();
        return !orders.isEmpty() && std::all_of(orders.begin(), orders.end(), [](const OtcBuyCoinHistoryItem& o) {
            // An order without a currency is not equal to the text, so it would fail the check and
            // not slip through.
            return o.currency == QStringLiteral("BTC");
        });
    }, 5000)) << "only that coin's orders";

    const auto before = list->filterTime();
    page->tap("otcFilterDate");
    ASSERT_TRUE(page->waitFor([&] { return shows("datePreset_0"); }, 5000)) << "the date-range sheet";
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("order_date_sheet"));
    page->tap("datePreset_1"); // the sheet opens on the list's 30 days; the next chip reaches further back
    page->tap("sheetConfirm");
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }, 5000));
    ASSERT_NE(list->filterTime(), before) << "the range picked applies";
    // The start time sent is compared with the controller's own, so the test holds whatever the
    // current date is.
    ASSERT_TRUE(page->waitFor([&] {
        return lastQuery().queryItemValue("startTime") == QString::number(list->filterTime().startTime);
    }, 5000)) << lastQuery().toString().toStdString();
    // The filters add up: a new range must not clear the currency chosen before.
    EXPECT_EQ(lastQuery().queryItemValue("currency"), "BTC") << "the coin stays chosen";
}

// The TEST_P bodies run only for a suite that is instantiated, so this line is what gives them
// their themes.
INSTANTIATE_PAGE_THEMES(OtcPageTest);
