// The deposit-method sheet: when the purchase choice shows, where each choice leads, and the sheet
// as the trade screens open it, in both themes.
#include "common/network/network_fixture_test.h"
#include "common/theme/app_theme_data.h"
#include "features/asset/deposit/otc_payment_method_controller.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "platform/router/router.h"
#include "tests/support/page_harness.h"
#include "tests/support/page_theme.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>

namespace {

// Stands in for every route, since these tests check where navigation leads and not what the
// target page shows.
const QUrl kBlank("qrc:/App/app/router/ComingSoonPage.qml");

// A null text becomes nullopt, which is what getSupportCoin() passes on after a failed request.
std::optional<QJsonObject> reply(const char* json)
{
    if (!json)
        return std::nullopt;
    return QJsonDocument::fromJson(json).object();
}

// Feeds replies straight into applySupportCoin(), without network or sheet. Each case gets a new
// controller that starts with the switch at 0 and the preset unsupported, so a case that "keeps"
// or "changes nothing" expects false for both.
TEST(OtcPaymentMethodAvailability, PurchaseShowsOnlyWhenOpenAndThePresetIsSold)
{
    const char* sold = R"({"buyStatus":1,"cryptoCurrencies":[{"name":"USDT","description":"Tether"},{"name":"BTC"}]})";
    struct Case
    {
        const char* label;
        const char* preset;
        const char* json; // nullptr: the request failed
        bool supported, visible;
    };
    // The two results are separate: with buying closed, BTC is still found in the list and so
    // supported, yet the purchase is hidden because buyStatus is 0.
    const Case cases[] = {
        {"no preset", "", sold, true, true},
        {"preset by code, any case", "usdt", sold, true, true},
        {"preset by description", "TETHER", sold, true, true},
        {"preset not sold", "DOGE", sold, false, false},
        {"buying closed", "BTC", R"({"buyStatus":0,"cryptoCurrencies":[{"name":"BTC"}]})", true, false},
        {"buy switch missing", "", R"({"cryptoCurrencies":[{"name":"BTC"}]})", true, false},
        {"no coins listed keeps the old judgement", "", R"({"buyStatus":1,"cryptoCurrencies":[]})", false, false},
        {"failed request changes nothing", "", nullptr, false, false},
    };
    for (const auto& c : cases) {
        OtcPaymentMethodController controller;
        controller.setDisplayName(QString::fromUtf8(c.preset));
        controller.applySupportCoin(reply(c.json));
        EXPECT_EQ(controller.presetSupported(), c.supported) << c.label;
        EXPECT_EQ(controller.purchaseVisible(), c.visible) << c.label;
    }

    // A preset set later is not judged until the next reply arrives.
    OtcPaymentMethodController controller;
    // With no preset yet, this reply marks it as supported.
    controller.applySupportCoin(reply(sold));
    controller.setDisplayName("DOGE");
    EXPECT_TRUE(controller.purchaseVisible());
    // The same reply is now judged against "doge", which equals none of "usdt", "tether" and
    // "btc", so the purchase disappears.
    controller.applySupportCoin(reply(sold));
    EXPECT_FALSE(controller.purchaseVisible());
}

// Runs the sheet in a real router stack view, once per theme, with requests answered by the
// sandbox. Tests open it through goRechargePage(), as the trade screens do, so the opener set by
// installDepositFeature() is covered too.
class OtcPaymentMethodSheet : public NetworkTest, public ::testing::WithParamInterface<PageTheme>
{
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        usePageTheme(GetParam());
        Router& router = Router::instance();
        // The router is one shared instance, so routes left by an earlier test have to go before
        // these are set.
        router.reset();
        router.setRoutes({GetPage("/", kBlank), GetPage("/deposit", kBlank), GetPage("/deposit/selectCurrency", kBlank),
                          GetPage("/ravu/otc/select/crypto/page", kBlank)});
        router.toNamed("/");
        // Must come before any goRechargePage() call, because it sets the opener.
        installDepositFeature();
        _page = std::make_unique<PageHarness>();
        ASSERT_TRUE(_page->load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    }
    void TearDown() override
    {
        // The opener is held outside the fixture and would otherwise stay set for whatever test
        // runs next.
        setDepositSheetOpener({});
        Router::instance().reset();
        _page.reset();
        // Requests are drained before the base class takes the network set-up down.
        drainRequests();
        NetworkTest::TearDown();
    }
    PageHarness& page() { return *_page; }
    // The theme is part of the file name, so the runs do not overwrite each other's pictures.
    QString shot(const QString& name) const { return "otc_payment_method_" + name + "_" + pageThemeName(GetParam()) + ".png"; }
    OtcPaymentMethodController* controller() { return Get::tryFind<OtcPaymentMethodController>(); }
    bool opened()
    {
        // Waits for the route and for an item inside it, because the router can report the sheet
        // before its content has loaded.
        return page().waitFor([&] { return Router::instance().isBottomSheetOpen() && page().exists("otcOnChainItem"); });
    }
    // The existence check comes first, so an item that was never created counts as not shown.
    bool shows(const QString& name) { return page().exists(name) && page().item(name)->isVisible(); }
    std::unique_ptr<PageHarness> _page;
};

TEST_P(OtcPaymentMethodSheet, SignedInWithASoldCoinOffersBothAndThePurchaseOpensTheProviderPage)
{
    signIn();
    goRechargePage(11, "USDT");
    ASSERT_TRUE(opened());
    // A separate wait from opened(): the sheet can appear before the supported-coin reply, and the
    // purchase item shows only after that reply.
    ASSERT_TRUE(page().waitFor([&] { return shows("otcThirdPartyItem"); }));
    page().settle();
    EXPECT_TRUE(shows("otcNoAssetsHeading"));
    EXPECT_EQ(page().text("otcHaveAssetsHeading"), "I already possess digital assets");
    page().screenshot(shot("both"));

    page().tap("otcThirdPartyItem");
    ASSERT_TRUE(page().waitFor([&] { return Router::instance().currentRoute() == "/ravu/otc/select/crypto/page"; }));
    EXPECT_FALSE(Router::instance().isBottomSheetOpen());
    // The provider page receives the preset's name in a map, whereas the on-chain page receives
    // the bare id.
    EXPECT_EQ(Router::instance().arguments().toMap().value("displayName").toString(), "USDT");
}

TEST_P(OtcPaymentMethodSheet, OnChainOpensTheCoinsDepositOrTheCurrencyList)
{
    signIn();
    goRechargePage(11, "USDT");
    ASSERT_TRUE(opened());
    page().tap("otcOnChainItem");
    ASSERT_TRUE(page().waitFor([&] { return Router::instance().currentRoute() == "/deposit"; }));
    // The preset id arrives as the route's whole argument.
    EXPECT_EQ(Router::instance().arguments().toLongLong(), 11);

    Router::instance().popUntil("/");
    // The shared controller still holds id 11 from the first half, so this also proves that
    // opening without a preset overwrites the old one.
    goRechargePage(); // the trade screens' shortcut: no preset
    ASSERT_TRUE(opened());
    page().tap("otcOnChainItem");
    ASSERT_TRUE(page().waitFor([&] { return Router::instance().currentRoute() == "/deposit/selectCurrency"; }));
}

TEST_P(OtcPaymentMethodSheet, ThePurchaseReturnClosesTheOpenSheetAndNothingUnderIt)
{
    signIn();
    // A page under the sheet shows whether the event removes too much: "/deposit" has to remain.
    Router::instance().toNamed("/deposit");
    goRechargePage(11, "USDT");
    ASSERT_TRUE(opened());
    EventBus::eventBus().fire(MessageEvent{224, {}});
    ASSERT_TRUE(page().waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));
    EXPECT_EQ(Router::instance().currentRoute(), "/deposit");

    EventBus::eventBus().fire(MessageEvent{224, {}}); // the sheet is gone: nothing more closes
    page().settle();
    // Two routes are left, "/" and "/deposit"; a second removal would bring this down to 1.
    EXPECT_EQ(Router::instance().depth(), 2);
    EXPECT_EQ(Router::instance().currentRoute(), "/deposit");
}

TEST_P(OtcPaymentMethodSheet, UnsoldCoinOrFailedRequestLeavesOnlyOnChain)
{
    signIn();
    goRechargePage(3, "DOGE");
    ASSERT_TRUE(opened());
    // The purchase item is also missing before the reply arrives, so its absence proves something
    // only once buyStatus has turned 1.
    ASSERT_TRUE(page().waitFor([&] { return controller()->buyStatus() == 1; }));
    page().settle();
    EXPECT_FALSE(shows("otcThirdPartyItem"));
    EXPECT_FALSE(shows("otcNoAssetsHeading"));
    page().screenshot(shot("on_chain_only"));
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page().waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));

    // A fresh controller whose request fails keeps the purchase hidden.
    Get::remove<OtcPaymentMethodController>({}, true);
    int asked = 0;
    // The failing route has to be in place before the sheet opens again, because ensure() sends
    // its request as soon as it creates the new controller.
    sandbox().addRoute("GET", "/v1/spot/wallet/third-deposit/support-coin", [&](const SandboxRequest&) {
        ++asked;
        return SandboxReply::fail(500, "busy");
    });
    goRechargePage(11, "USDT");
    ASSERT_TRUE(opened());
    ASSERT_TRUE(page().waitFor([&] { return asked == 1; }));
    // Being asked is not yet being answered: the failed reply has to be handled before the missing
    // purchase item means anything.
    drainRequests();
    page().settle();
    EXPECT_TRUE(shows("otcOnChainItem"));
    EXPECT_FALSE(shows("otcThirdPartyItem"));
}

// The purchase switch is the signed-in account's (its verification): a sign-out hides the purchase,
// and a next account whose request fails does not get the last one's.
TEST_P(OtcPaymentMethodSheet, ASignOutHidesTheLastAccountsPurchase)
{
    UserService* user = signIn();
    installDepositFeature(); // follows the sign-in of the service registered now
    goRechargePage(11, "USDT");
    ASSERT_TRUE(opened());
    // Makes sure there is an offer to lose, as otherwise the sign-out check below would pass
    // without testing anything.
    ASSERT_TRUE(page().waitFor([&] { return controller()->purchaseVisible(); }));
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page().waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));

    int asked = 0;
    // Set before the sign-out, so that the next account's refresh can only fail.
    sandbox().addRoute("GET", "/v1/spot/wallet/third-deposit/support-coin", [&](const SandboxRequest&) {
        ++asked;
        return SandboxReply::fail(500, "busy");
    });
    // An empty token signs the user out, which reaches clearAvailability() through the login
    // stream.
    user->setAuthToken(AuthorizeToken());
    ASSERT_TRUE(page().waitFor([&] { return !controller()->purchaseVisible(); })) << "signed out, nothing of the account stays";
    EXPECT_EQ(controller()->buyStatus(), 0);
    user->setAuthToken(AuthorizeToken::fromJson(
        {{"accessToken", "tok-access-next"}, {"refreshToken", "tok-refresh-next"}, {"userVO", QJsonObject{{"userId", 8}}}}));
    // The controller is still registered, so ensure() sends nothing of its own and the sign-in
    // makes exactly one request.
    ASSERT_TRUE(page().waitFor([&] { return asked == 1; }));
    drainRequests();
    // A failed reply changes nothing, and what it leaves unchanged is the cleared state, not the
    // first account's offer.
    EXPECT_FALSE(controller()->purchaseVisible());
}

INSTANTIATE_PAGE_THEMES(OtcPaymentMethodSheet);

} // namespace
