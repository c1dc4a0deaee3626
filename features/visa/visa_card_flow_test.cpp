// The card account from end to end against the sandbox: the demo account opens the card tab the
// way the "/asset/home?tab=card" link selects it, sees its cards and limits, moves USDT into a
// card through "/transfer", and after a pull sees the new balance and the "Transfer In" bill; a
// freeze without a proof is refused; another account never sees the first one's cards.
#include "common/constant/router_name.h"
#include "common/service/currency_service.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "features/account/account_fixture_test.h"
#include "features/asset/controller/asset_controller.h"
#include "features/asset/transfer_page_test.h"
#include "common/service/url_router_service.h"
#include "features/home/controller/home_controller.h"
#include "features/main/nav/shell_navigation.h"
#include "features/ravu_card/ravu_card_feature.h"
#include "features/user_guide/user_intro.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/controller/visa_asset_controller.h"
#include "features/visa/visa_transfer_accounts.h"
#include "features/visa/widgets/visa_security_verification_sheets.h"
#include "features/visa/widgets/visa_sheet_entries.h"
#include "tests/support/demo_session.h"
#include "tests/support/sandbox_app_fixture.h"

#include <QQuickItem>
#include <QTest>

namespace {

using namespace account_test;

class VisaCardFlowTest : public AccountSandboxTest
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        locale = std::make_unique<ScopedLocale>();
        signInDemo();
        UserIntro::saveStatus("account");
        auto* currency = Get::put(new CurrencyService(), {}, true);
        currency->refreshTokenList();
        ASSERT_TRUE(waitFor([&] { return !currency->tokenList().isEmpty(); }));
        Get::put(new HomeController(), {}, true);
        asset = Get::put(new AssetController());
        // The transfer page reads the cards from their owners, as after start-up.
        visa_transfer::install();
        installRavuCardFeature();
        page = sandbox_app::openAppNavigator(PageTheme::Light);
        ASSERT_TRUE(page);
    }
    void TearDown() override
    {
        VisaSecurityVerificationSheet::setHandler({});
        VisaSecurityVerificationForCardSheet::setHandler({});
        VisaPinSheets::setHandler({});
        ShellNavigation::remove(&shell);
        URLRouterService::setNavigation({});
        Router::instance().reset();
        page.reset();
        // The home and asset controllers' own loads end before they go.
        drainRequests();
        Get::reset();
        locale.reset();
        AccountSandboxTest::TearDown();
    }
    void clickAt(const QString& name)
    {
        QQuickItem* item = page->item(name);
        const QPointF p = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(page->window(), Qt::LeftButton, {}, p.toPoint());
    }
    std::unique_ptr<ScopedLocale> locale;
    QObject shell; // stands for the tab shell whose navigation the links use
    std::unique_ptr<PageHarness> page;
    AssetController* asset = nullptr;
};

} // namespace

TEST_F(VisaCardFlowTest, TopUpACardThroughTransferAndSeeItsBill)
{
    // The assets page under the shell; the app link selects its card tab.
    Router::instance().to(RoutePage{QUrl("qrc:/App/features/asset/pages/AssetPage.qml"), {}}, "/");
    ASSERT_TRUE(page->waitForStackIdle());
    ShellNavigation::install(&shell);
    EXPECT_EQ(await(URLRouterService::find()->handle("ravuex://app.com/asset/home?tab=card")), QVariant(true));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaCard0") && page->text("visaBalance") == "432.65"; }, 8000));
    ASSERT_TRUE(page->waitFor([&] { return page->text("visaLimitAmount") == "20000.0 USDT"; }, 5000));

    clickAt("visaAction_recharge");
    ASSERT_TRUE(page->waitFor([] { return Router::instance().currentRoute() == "/transfer"; }));
    EXPECT_EQ(Router::instance().parameters().value("selectedCardId"), "VC-7001");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("transferAmountField"); }, 5000));
    page->typeText("transferAmountField", "25");
    ASSERT_TRUE(page->waitFor([&] { return page->item("transferConfirm")->isEnabled(); }, 5000));
    clickAt("transferConfirm");
    ASSERT_TRUE(transferPageCloses(*page, [this](qint64 ms) { advance(ms); }));

    VisaAssetController* cards = VisaAssetController::find();
    ASSERT_NE(cards, nullptr);
    cards->pullRefresh();
    ASSERT_TRUE(page->waitFor([&] { return page->text("visaBalance") == "457.65"; }, 8000));
    const auto bills = await(VisaRepository::getCardsBills("VC-7001", "0", "9999999999999", ""));
    ASSERT_TRUE(bills && !bills->isEmpty());
    EXPECT_EQ(bills->first().getBizTypeStr(), "Transfer In");
    EXPECT_EQ(bills->first().getAmountStr(), "+25.0");

    // No proof, no freeze: the client sends nothing and the service refuses a bare request.
    EXPECT_FALSE(await(cards->putCardsFreeze("VC-7001", true, "")));
    ApiClient::PutOptions o;
    o.isShowLoading = false;
    o.errorCallback = [](const ApiException&) { return true; };
    EXPECT_FALSE(await(ApiClient::instance().put(VisaRepository::freezePath("VC-7001", true), std::move(o))).has_value());

    // Another account: the first one's cards go at once and never come back.
    ASSERT_TRUE(demo_session::signIn(demo_session::kFresh));
    EXPECT_FALSE(page->exists("visaCard0") && page->item("visaCard0")->isVisible());
    cards->refresh();
    ASSERT_TRUE(page->waitFor([&] { return cards->kycCheck().has_value(); }, 8000));
    EXPECT_FALSE(page->exists("visaCard0"));
    EXPECT_EQ(page->text("visaBalance"), "0.00");
}

TEST_F(VisaCardFlowTest, CardTabTapsThroughDetailsFreezeAndUnfreezeWithTheSandboxCodes)
{
    VisaSecurityVerificationSheets::install();
    Router::instance().to(RoutePage{QUrl("qrc:/App/features/asset/pages/AssetPage.qml"), {}}, "/");
    ASSERT_TRUE(page->waitForStackIdle());
    asset->selectTabByWord("card");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaCard0") && page->text("visaBalance") == "432.65"; }, 8000));
    // Codes of the sandbox: every factor answers 123456.
    const auto verify = [&] {
        ASSERT_TRUE(page->waitFor([&] {
            return page->exists("visaSecuritySubmit") && page->item("visaSecuritySubmit")->isVisible()
                   && VisaAssetController::find() && Get::tryFind<VisaCardVerificationBase>()
                   && !Get::find<VisaCardVerificationBase>()->faCheckId().isEmpty();
        }, 5000));
        ASSERT_TRUE(page->waitForStackIdle());
        for (const char* f : {"visaEmailCode", "visaMobileCode", "visaGoogleCode"})
            if (page->item(f)->isVisible())
                page->setText(f, "123456");
        page->tapShown("visaSecuritySubmit");
    };

    clickAt("visaCard0");
    // The panel settles once the card's balance is in.
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaPanelAction_details") && page->text("visaPanelAvailable") == "312.90"; }, 8000));
    ASSERT_TRUE(page->waitForStackIdle());
    ASSERT_TRUE(page->tapShown("visaPanelAction_details"));
    verify();
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaDetailNumberValue") && page->item("visaDetailNumberValue")->isVisible(); }, 5000));
    EXPECT_EQ(page->text("visaDetailNumberValue").remove(' ').size(), 16) << "the full number, decoded";
    page->tapShown("visaDetailConfirm");
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));
    ASSERT_TRUE(page->waitForStackIdle());

    ASSERT_TRUE(page->tapShown("visaPanelAction_freeze"));
    verify();
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaPanelAction_unfreeze"); }, 8000));
    EXPECT_EQ(page->text("visaCard0Status"), "Freeze");
    ASSERT_TRUE(page->waitForStackIdle());
    ASSERT_TRUE(page->tapShown("visaPanelAction_unfreeze"));
    verify();
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaPanelAction_freeze"); }, 8000));
    const auto cards = await(VisaRepository::getCards());
    ASSERT_TRUE(cards && !cards->isEmpty());
    EXPECT_EQ(cards->first().status, "ACTIVE");
}
