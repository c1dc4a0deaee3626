// The asset screens against the sandbox in both themes: the assets page with the overview as rows,
// as the ring and as the deposit task card, the spot and futures tabs, the single-coin page, the
// valuation sheet, the bill category sheet and the withdrawal stepper.
#include "common/network/websocket/market_web_sockets.h"
#include "common/service/currency_service.h"
#include "common/service/market_data/market_data_source.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "features/account/account_fixture_test.h"
#include "features/asset/controller/asset_controller.h"
#include "features/asset/controller/future_asset_tab_controller.h"
#include "features/asset/fund_records/spot_bill.h"
#include "features/home/controller/home_controller.h"
#include "platform/router/router.h"

#include <QQuickItem>

namespace {

using account_test::AccountSandboxTest;

const QString kAssetPages = QStringLiteral("qrc:/App/features/asset/pages/");
const QString kAssetWidgets = QStringLiteral("qrc:/App/features/asset/widgets/");

class AssetPageTest : public AccountSandboxTest, public ::testing::WithParamInterface<PageTheme>
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        locale = std::make_unique<ScopedLocale>();
        loadAppFonts();
        updateTheme(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
        page = std::make_unique<PageHarness>();
    }
    void TearDown() override
    {
        page.reset();
        Router::instance().reset();
        Get::reset();
        SpotPublicWs::resetForTest();
        SpotMarketDataSource::resetForTest();
        locale.reset();
        AccountSandboxTest::TearDown();
    }
    QString shot(const QString& name) const { return name + "_" + pageThemeName(GetParam()) + ".png"; }
    void settle(int ms = 300) { page->waitFor([] { return false; }, ms); }
    void startServices(bool demo)
    {
        if (demo)
            signInDemo();
        else
            signUp();
        Get::put(new CurrencyService(), {}, true);
        Get::put(new HomeController(), {}, true);
        asset = Get::put(new AssetController());
    }
    void signUp()
    {
        ApiClient::GetOptions o;
        o.isShowLoading = false;
        const auto data = await(ApiClient::instance().get(QStringLiteral("/sandbox/signup/session"), std::move(o)));
        ASSERT_TRUE(data.has_value());
        ASSERT_TRUE(await(AuthorizeController::instance().login(AuthorizeToken::fromJson(*data))).has_value());
    }
    bool shows(const QString& name) { return page->exists(name) && page->item(name)->isVisible(); }

    std::unique_ptr<ScopedLocale> locale;
    std::unique_ptr<PageHarness> page;
    AssetController* asset = nullptr;
};

} // namespace

TEST_P(AssetPageTest, OverviewAsRowsAndAsTheRingThenTheOtherTabs)
{
    startServices(true);
    ASSERT_TRUE(page->load(kAssetPages + "AssetPage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return asset->hasBalance() && shows("overviewRow_spot"); }));
    settle();
    EXPECT_EQ(page->text("overviewTotalFigure"), asset->totalAssetAmount());
    EXPECT_TRUE(page->text("overviewRowFiat_spot").startsWith("≈"));
    EXPECT_TRUE(shows("overviewRow_card"));
    page->screenshot(shot("asset_overview_rows"));

    page->tap("overviewPieMode");
    ASSERT_TRUE(page->waitFor([&] { return shows("fundPieRing"); }));
    EXPECT_TRUE(page->text("fundPieLegendShare0").endsWith("%"));
    page->screenshot(shot("asset_overview_ring"));

    page->tap("overviewEye");
    ASSERT_TRUE(page->waitFor([&] { return page->text("overviewTotalFigure") == "******"; }));
    EXPECT_EQ(page->text("fundPieLegendShare0"), "**** ");
    page->tap("overviewEye");

    page->tap("assetTabLabel1");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("spotRow0"); }, 5000));
    settle();
    EXPECT_FALSE(page->text("spotRowQuantity0").isEmpty());
    page->screenshot(shot("asset_spot_tab"));

    asset->selectTabByWord("account");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("futureCard0"); }, 5000));
    settle();
    EXPECT_EQ(asset->tabIndex(), 2);
    EXPECT_TRUE(Get::find<FutureAssetTabController>()->polling());
    page->screenshot(shot("asset_futures_tab"));

    QStringList events;
    for (const VendorCall& c : analytics.callsOf("logEvent"))
        events << c.args.value("name").toString();
    EXPECT_GE(events.count("asset_overview_view"), 1) << events.join(',').toStdString();
    EXPECT_EQ(events.count("asset_spot_view"), 1);
    EXPECT_EQ(events.count("asset_contract_view"), 1);
}

TEST_P(AssetPageTest, AFreshAccountSeesTheDepositTaskCard)
{
    startServices(false);
    ASSERT_TRUE(page->load(kAssetPages + "AssetPage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return shows("assetDepositTaskWidget") && page->exists("depositGuideRow0"); }, 5000));
    settle();
    page->screenshot(shot("asset_overview_deposit_task"));
    asset->goToFutureAssetTab();
    ASSERT_TRUE(page->waitFor([&] { return shows("futureNotOpen"); }, 5000));
    settle();
    page->screenshot(shot("asset_futures_not_open"));
}

TEST_P(AssetPageTest, SingleCoinPageShowsTheHoldingPairsAndBills)
{
    startServices(true);
    SpotAssetModel usdt;
    usdt.token.id = 3;
    usdt.token.currency = "USDT";
    usdt.token.displayName = "USDT";
    usdt.token.maxPrecision = 6;
    usdt.token.depositStatus = 1;
    usdt.token.withdrawStatus = 0;
    usdt.token.transferEnabled = 1;
    SpotAsset a;
    a.totalAmount = "10000";
    a.availableAmount = "9000";
    a.frozenAmount = "1000";
    usdt.asset = a;
    ASSERT_TRUE(page->load(kAssetPages + "SpotCoinAssetPage.qml", QVariantMap{{"routeArguments", QVariant::fromValue(usdt)}}));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("spotCoinBill0"); }, 5000));
    settle();
    EXPECT_EQ(page->text("spotCoinTotal"), "10,000.000000");
    EXPECT_EQ(page->text("spotCoinFrozen"), "1,000.000000");
    page->screenshot(shot("asset_spot_coin"));
}

TEST_P(AssetPageTest, ValuationSheetBillTypesAndWithdrawalStepper)
{
    startServices(true);
    ASSERT_TRUE(page->load(kAssetWidgets + "SelectConvertCurrencyBottomDialog.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("fiatRow_EUR") && page->exists("cryptoRow_BTC"); }, 5000));
    settle();
    page->screenshot(shot("asset_valuation_sheet"));

    ASSERT_TRUE(page->load(kAssetWidgets + "SpotBillTypeSheet.qml",
                           QVariantMap{{"choices", QVariantList{QVariantMap{{"key", "all"}, {"name", "All"}, {"selected", true}},
                                                     QVariantMap{{"key", "deposit"}, {"name", "Deposit"}, {"selected", false}}}}}));
    page->screenshot(shot("asset_bill_types"));

    ASSERT_TRUE(page->load(kAssetWidgets + "RavuWithdrawProgress.qml", QVariantMap{{"status", "inProgress"}}));
    EXPECT_EQ(page->text("withdrawStep2"), "Done");
    page->screenshot(shot("asset_withdraw_progress"));
}

INSTANTIATE_TEST_SUITE_P(Themes, AssetPageTest, ::testing::Values(PageTheme::Light, PageTheme::Dark),
                         [](const ::testing::TestParamInfo<PageTheme>& info) { return pageThemeName(info.param).toStdString(); });
