// The asset screens against the sandbox in both themes: the assets page with the overview as rows,
// as the ring and as the deposit task card, the spot and futures tabs, the single-coin page, the
// valuation sheet, the bill category sheet and the withdrawal stepper.
#include "common/network/websocket/market_web_sockets.h"
#include "common/service/currency_service.h"
#include "common/service/market_data/market_data_source.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/theme/themed_image.h"
#include "features/account/account_fixture_test.h"
#include "features/asset/controller/asset_controller.h"
#include "features/asset/controller/future_asset_tab_controller.h"
#include "common/models/spot_bill.h"
#include "features/asset/models/fund_pie_data.h"
#include "features/asset/repository/asset_repository.h"
#include "features/home/controller/home_controller.h"
#include "features/user_guide/user_intro.h"
#include "common/constant/router_name.h"
#include "common/widgets/common_snack_bar.h"
#include "platform/router/router.h"
#include "tests/support/demo_session.h"
#include "tests/support/scoped_instance.h"
#include "tests/support/page_theme.h"

#include <QFont>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

namespace {

using account_test::AccountSandboxTest;

const QString kAssetPages = QStringLiteral("qrc:/App/features/asset/pages/");
const QString kAssetWidgets = QStringLiteral("qrc:/App/features/asset/widgets/");

// A test calls startServices, loads a QML file into page, and then compares what the page shows
// with the controller behind it or with the sandbox's figures. The theme is the test parameter, so
// each body runs once per theme.
class AssetPageTest : public AccountSandboxTest, public ::testing::WithParamInterface<PageTheme>
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        // Locale and theme are set before the harness exists, so a page is built with them from
        // the start.
        locale = std::make_unique<ScopedLocale>();
        usePageTheme(GetParam());
        page = std::make_unique<PageHarness>();
    }
    // The order matters: the page goes before the router and the controllers its items are bound
    // to, the market data singletons are reset after those controllers, and the sandbox is taken
    // down last.
    void TearDown() override
    {
        AssetRepository::setInstance(nullptr);
        UserIntro::hideAll();
        UserIntro::setUserInfoLoader({});
        page.reset();
        Router::instance().reset();
        Get::reset();
        SpotPublicWs::resetForTest();
        SpotMarketDataSource::resetForTest();
        locale.reset();
        AccountSandboxTest::TearDown();
    }
    // The theme's name is part of the file name, so the runs of one test do not overwrite each
    // other's pictures.
    QString shot(const QString& name) const { return name + "_" + pageThemeName(GetParam()) + ".png"; }
    void startServices(bool demo, bool tour = false)
    {
        // The account tour would lay its layer over the page; only the tour test lets it show.
        if (!tour)
            UserIntro::saveStatus("account");
        // The demo session has holdings, cards and bills to show; the fresh one has none and leads
        // to the empty states. Either sign-in comes before the services and the asset controller
        // are created.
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
        ASSERT_TRUE(demo_session::signIn(demo_session::kFresh));
    }
    // Existence is asked first because a delegate may not have been created yet. isVisible is also
    // false when a parent is hidden, so an item in a hidden section does not count as shown.
    bool shows(const QString& name) { return page->exists(name) && page->item(name)->isVisible(); }
    /// Widgets without a background of their own are shot over the theme's page background.
    void pageBackground()
    {
        qobject_cast<QQuickItem*>(page->root())->window()->setColor(
            AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light).bgCommonPrimary());
    }

    std::unique_ptr<ScopedLocale> locale;
    std::unique_ptr<PageHarness> page;
    // Null until startServices has run, so that has to be a test's first step before it uses the
    // controller.
    AssetController* asset = nullptr;
};

} // namespace

TEST_P(AssetPageTest, OverviewAsRowsAndAsTheRingThenTheOtherTabs)
{
    startServices(true);
    ASSERT_TRUE(page->load(kAssetPages + "AssetPage.qml"));
    // Both conditions are needed: the controller may hold the balance a moment before the row is
    // built from it.
    ASSERT_TRUE(page->waitFor([&] { return asset->hasBalance() && shows("overviewRow_spot"); }));
    ASSERT_TRUE(page->waitForRest());
    // Compared with the controller's own text, so the check does not depend on the sandbox's
    // amount.
    EXPECT_EQ(page->text("overviewTotalFigure"), asset->totalAssetAmount());
    EXPECT_TRUE(page->text("overviewRowFiat_spot").startsWith("≈"));
    EXPECT_TRUE(shows("overviewRow_card"));
    page->screenshot(shot("asset_overview_rows"));
    {
        // The stated looks: the leading action in the brand colour with a white icon in both themes,
        // the tab strip on bg0, the overview below the status bar and 40 width units.
        const AppColors& c = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
        const struct { const char* item; const char* property; QColor want; } looks[] = {
            {"overviewAction_deposit", "backgroundColor", c.brand()},
            {"overviewAction_deposit", "borderColor", c.brand()},
            {"overviewAction_deposit", "iconColor", QColor("#FFFFFF")},
            {"overviewAction_withdraw", "backgroundColor", QColor(Qt::transparent)},
            {"overviewAction_withdraw", "borderColor", c.borderDefault()},
            {"assetTabBar", "color", c.bg0()},
            {"assetTabLabel0", "color", c.white78()},
            {"assetTabLabel1", "color", QColor("#808080")},
        };
        // Each line is checked on its own and labelled "item.property", so one wrong colour names
        // itself and does not hide the others.
        for (const auto& l : looks)
            EXPECT_EQ(page->item(l.item)->property(l.property).value<QColor>(), l.want) << l.item << "." << l.property;
        EXPECT_EQ(page->item("assetTab0")->property("keepAlive").toBool(), true) << "tabs are kept alive by the shared wrapper";
    }

    page->tap("overviewPieMode");
    ASSERT_TRUE(page->waitFor([&] { return shows("fundPieRing"); }));
    EXPECT_TRUE(page->text("fundPieLegendShare0").endsWith("%"));
    ASSERT_TRUE(page->waitForRest()); // the switch's highlight slides under the ring icon
    page->screenshot(shot("asset_overview_ring"));
    // The expected sizes go through the same width scaling as the page, so they hold for whatever
    // window size the harness uses.
    EXPECT_DOUBLE_EQ(page->item("fundPieRing")->property("holeRadius").toDouble(), ScreenUtil::instance().w(30));
    EXPECT_DOUBLE_EQ(page->item("fundPieRing")->property("thickness").toDouble(), ScreenUtil::instance().w(14));

    page->tap("overviewEye");
    ASSERT_TRUE(page->waitFor([&] { return page->text("overviewTotalFigure") == "******"; }));
    // The mask covers the shares as well as the amounts, since a share tells something about the
    // holdings too. The trailing space is part of the text.
    EXPECT_EQ(page->text("fundPieLegendShare0"), "**** ");
    // The mask is switched off again, or the figures in the later pictures would be hidden.
    page->tap("overviewEye");

    page->tap("assetTabLabel1");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("spotRow0"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_FALSE(page->text("spotRowQuantity0").isEmpty());
    page->screenshot(shot("asset_spot_tab"));
    {
        // The account header stays pinned once the coins scroll under it.
        auto* list = qobject_cast<QQuickItem*>(page->item("spotAssetList"));
        EXPECT_FALSE(shows("spotPinnedHeader"));
        // A ListView's content starts at originY, which need not be 0 when it has a header.
        // originY + pinAt + 10 is therefore 10 past the point where the header pins, and originY
        // alone is the top again.
        const double pinAt = list->property("headerItem").value<QQuickItem*>()->property("pinAt").toDouble();
        list->setProperty("contentY", list->property("originY").toDouble() + pinAt + 10);
        EXPECT_TRUE(page->waitFor([&] { return shows("spotPinnedHeader"); }));
        list->setProperty("contentY", list->property("originY").toDouble());
        EXPECT_TRUE(page->waitFor([&] { return !shows("spotPinnedHeader"); }));
    }

    // The word "account" stands for the futures tab, index 2, as the check below confirms.
    asset->selectTabByWord("account");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("futureCard0"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(asset->tabIndex(), 2);
    EXPECT_TRUE(Get::find<FutureAssetTabController>()->polling());
    page->screenshot(shot("asset_futures_tab"));

    // Collected at the end, after the ring, the mask and the scrolling, so the counts also show
    // that nothing done inside a tab logs its view a second time.
    QStringList events;
    for (const VendorCall& c : analytics.callsOf("logEvent"))
        events << c.args.value("name").toString();
    EXPECT_EQ(events.count("asset_overview_view"), 1) << events.join(',').toStdString();
    EXPECT_EQ(events.count("asset_spot_view"), 1);
    EXPECT_EQ(events.count("asset_contract_view"), 1);
}

TEST_P(AssetPageTest, EachBuiltPageLogsItsFirstTabOnce)
{
    startServices(true);
    // With no page attached, the controller only keeps the index, and the page then opens on the
    // futures tab.
    asset->goToFutureAssetTab(); // before any page: the page opens there
    const auto count = [&](const char* name) {
        int n = 0;
        // Adds 1 for each matching event and 0 for the others. The list is read anew on each call,
        // so the count can be used inside a wait.
        for (const VendorCall& c : analytics.callsOf("logEvent"))
            n += c.args.value("name").toString() == QLatin1String(name);
        return n;
    };
    ASSERT_TRUE(page->load(kAssetPages + "AssetPage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return count("asset_contract_view") == 1; }));
    ASSERT_TRUE(page->waitForRest());
    // The wait above ends at the first event; asking again once the page is at rest catches a
    // second one logged a little later.
    EXPECT_EQ(count("asset_contract_view"), 1);
    EXPECT_EQ(count("asset_overview_view"), 0);

    // A new page (the shell rebuilt the tab) logs its first tab again, once.
    ASSERT_TRUE(page->load(kAssetWidgets + "AssetEmptyState.qml"));
    // The small widget loaded in between replaced the first page, so this builds a new one rather
    // than showing the old one again.
    ASSERT_TRUE(page->load(kAssetPages + "AssetPage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return count("asset_contract_view") == 2; }));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(count("asset_contract_view"), 2);
}

TEST_P(AssetPageTest, TheOverviewStartsTheAccountTourOnItsTargets)
{
    // Answers at once that the user's info is loaded, so the tour does not wait for a request. It
    // is set before the services start, and TearDown clears it.
    UserIntro::setUserInfoLoader([]() -> QCoro::Task<bool> { co_return true; });
    startServices(true, true);
    ASSERT_TRUE(page->load(kAssetPages + "AssetPage.qml"));
    // The tour starts after a frame and waits for its targets on the app's (virtual) clock.
    const auto advanceUntil = [&](const std::function<bool()>& done) {
        // At most 200 rounds of one frame and 50 ms of virtual time, which is 10 seconds on the
        // app's clock. The short real wait lets events run, and the loop ends as soon as the
        // condition holds.
        for (int i = 0; i < 200 && !done(); ++i) {
            clock().runFrame();
            advance(50);
            page->waitFor(done, 10);
        }
        // Asked once more, so a condition met in the last round still counts as success.
        return done();
    };
    ASSERT_TRUE(advanceUntil([] { return UserIntro::layer() != nullptr; }));
    for (const char* step : {"assetsRateSwitch", "assetsRechargeBtn", "assetsWithdrawBtn", "assetsTransferBtn"})
        EXPECT_NE(GlobalKeysManager::instance().introTarget(step), nullptr) << step;
    // The tour has marked itself as seen: startServices was told not to, so the status can only
    // come from the tour's start.
    EXPECT_TRUE(UserIntro::isContainStatus("account"));
    // The layer is there before the engine opens on it, so the picture has to wait for this second
    // state.
    ASSERT_TRUE(advanceUntil([] { return UserIntro::engine() && UserIntro::engine()->isOpen(); }));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("asset_overview_tour"));
}

TEST_P(AssetPageTest, CardTabShowsTheCardAccountAndItsCards)
{
    startServices(true);
    // The recharge button pushes a real route, so the route table has to be in place before the
    // tap.
    Router::instance().setRoutes(RouterName::routerNames());
    asset->goToRavuCardAssetTab();
    ASSERT_TRUE(page->load(kAssetPages + "AssetPage.qml"));
    // The card account's available USDT over its live cards (the sandbox's four).
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaCard0") && page->text("visaBalance") == "432.65"; }, 5000));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_TRUE(page->text("visaFiatLine").startsWith("≈"));
    page->screenshot(shot("asset_card_tab"));

    page->tap("visaEye");
    ASSERT_TRUE(page->waitFor([&] { return page->text("visaBalance") == "******"; }));
    EXPECT_EQ(page->text("visaFiatLine"), "******");
    page->tap("visaEye");

    page->tap("visaAction_recharge");
    ASSERT_TRUE(page->waitFor([] { return Router::instance().currentRoute() == "/transfer"; }));
    // The transfer page gets the card account as its target and a card already chosen.
    EXPECT_EQ(Router::instance().parameters().value("toAccount"), "VISA");
    EXPECT_EQ(Router::instance().parameters().value("selectedCardId"), "VC-7001");
}

TEST_P(AssetPageTest, ACardTabWithoutACardWarnsOnRechargeAndToolbarPicture)
{
    startServices(false);
    // The controller keeps the tab, so the page opens directly on the card account.
    asset->goToRavuCardAssetTab();
    ASSERT_TRUE(page->load(kAssetPages + "AssetPage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->text("visaBalance") == "0.00"; }, 5000));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_FALSE(shows("visaCardSection")) << "a check that can open no card and holds none shows no cards";
    // Clears earlier messages, so the last one read below comes from this tap.
    SnackBarState::instance().resetForTest();
    page->tap("visaAction_recharge");
    // Read right after the tap, with no wait: the warning is given at once instead of opening the
    // transfer page.
    ASSERT_FALSE(SnackBarState::instance().calls().isEmpty());
    EXPECT_EQ(SnackBarState::instance().calls().last().text,
              "You don't have an available card account yet, please go to open a card");
    page->screenshot(shot("asset_card_tab_empty"));

    ASSERT_TRUE(page->load(kAssetWidgets + "AssetToolbarImage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->item("assetToolbarImagePicture")->width() > 0; }));
    page->screenshot(shot("asset_toolbar_image"));
}

TEST_P(AssetPageTest, PledgeAdvantagesPageReadsInTheLightThemeAndLeadsToThePledge)
{
    startServices(true);
    Router::instance().setRoutes(RouterName::routerNames());
    ASSERT_TRUE(page->load(kAssetPages + "VeVozProductAdvantagesPage.qml"));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_TRUE(page->text("veVozTrustCount").startsWith("Trusted by ")) << page->text("veVozTrustCount").toStdString();
    EXPECT_TRUE(page->text("veVozTrustCount").endsWith("+ users"));
    // The avatars, the six advantage icons, the FAQ arrows and the closing card's halo are drawn.
    for (const char* name : {"veVozAvatar0", "veVozAvatar3", "veVozAdvantageIcon0", "veVozAdvantageIcon5", "veVozFaqArrow0",
                             "veVozClosingHalo"})
        EXPECT_EQ(page->exists(name) ? page->item(name)->property("status").toInt() : -1, int(ThemedImage::Ready)) << name;
    page->screenshot(shot("asset_vevoz_advantages"));
    {
        // The badge's outline runs from cyan at its left end to lavender at its right.
        QQuickItem* badge = page->item("veVozBadge");
        const QImage frame = page->grab();
        // Items report logical units while the grabbed picture is in device pixels. At a ratio of
        // 2, a point at x = 10.5 is pixel 21.
        const qreal ratio = frame.devicePixelRatio();
        const auto at = [&](qreal x) {
            const QPointF p = badge->mapToScene(QPointF(x, badge->height() / 2)) * ratio;
            return frame.pixelColor(int(std::floor(p.x())), int(std::floor(p.y())));
        };
        // 0.5 is the middle of the first logical pixel and width - 0.5 that of the last, so at
        // half height both samples fall on the outline's ends and not beside the badge.
        const QColor left = at(0.5);
        const QColor right = at(badge->width() - 0.5);
        // The one-pixel stroke blends with the page a little at the ends.
        EXPECT_GT(left.green(), 235) << left.name().toStdString();
        EXPECT_LT(left.red(), left.green() - 100) << left.name().toStdString();
        EXPECT_GT(right.red(), 170) << right.name().toStdString();
        EXPECT_GT(right.blue(), 220) << right.name().toStdString();
        // Its label is painted in the same gradient: cyan strokes at its start, lavender ones at its end.
        QQuickItem* label = page->item("veVozBadgeLabel");
        // Searches part of the label for one pixel that passes the test. from and to are fractions
        // of its width, so 0 to 0.25 is the first quarter. A search is needed because where the
        // strokes fall depends on the font.
        const auto anyIn = [&](qreal from, qreal to, const std::function<bool(const QColor&)>& test) {
            const QRectF r = label->mapRectToScene(QRectF(label->width() * from, 0, label->width() * (to - from), label->height()));
            for (int y = int(r.top() * ratio); y < int(r.bottom() * ratio); ++y)
                for (int x = int(r.left() * ratio); x < int(r.right() * ratio); ++x)
                    if (test(frame.pixelColor(x, y)))
                        return true;
            return false;
        };
        // The limits are loose, as the edges of the strokes blend with the background; they only
        // have to keep cyan, with little red, apart from lavender, with much.
        EXPECT_TRUE(anyIn(0, 0.25, [](const QColor& c) { return c.green() > 180 && c.blue() > 180 && c.red() < 90; }))
            << "cyan at the label's start";
        EXPECT_TRUE(anyIn(0.75, 1, [](const QColor& c) { return c.red() > 150 && c.blue() - c.green() >= 30; }))
            << "lavender at the label's end";
    }
    // The comparison: wealth return alone, 100,000 to 105,000, against 113,000 with contract earnings on top.
    EXPECT_TRUE(shows("veVozCompareChart"));
    EXPECT_EQ(page->item("veVozCompareWealth0")->height(), 52);
    EXPECT_EQ(page->item("veVozCompareContract")->height(), 80);
    // The figures have to add up: 105,000 from the return alone plus 8,000 of contract earnings
    // makes 113,000.
    EXPECT_EQ(page->text("veVozCompareTraditionalValue3"), "105,000 USDT");
    EXPECT_EQ(page->text("veVozCompareVeVozValue2"), "+8,000 USDT");
    EXPECT_EQ(page->text("veVozCompareVeVozValue4"), "113,000 USDT");
    EXPECT_FALSE(shows("veVozFaqAnswer0"));
    // Uses the first question's position inside the scrolled content as the new contentY, which
    // brings it to the top of the view, so the tap below lands on something visible.
    page->item("veVozAdvantagesScroll")->setProperty("contentY", page->item("veVozFaq0")->mapToItem(
        page->item("veVozAdvantagesScroll")->property("contentItem").value<QQuickItem*>(), QPointF()).y());
    ASSERT_TRUE(page->waitForRest());
    page->tap("veVozFaq0");
    ASSERT_TRUE(page->waitFor([&] { return shows("veVozFaqAnswer0"); }));
    EXPECT_FALSE(shows("veVozFaqAnswer1")) << "each answer opens on its own";
    // Rotation 0 is open and 180 closed. It is waited for because the arrow may still be turning
    // when the answer is already shown.
    ASSERT_TRUE(page->waitFor([&] { return page->item("veVozFaqArrow0")->rotation() == 0; })) << "an open item's arrow stands upright";
    EXPECT_EQ(page->item("veVozFaqArrow1")->rotation(), 180);
    {
        // The FAQ card keeps its fixed colours in both themes.
        QObject* border = page->item("veVozFaq0")->property("border").value<QObject*>();
        // border is an object of its own inside the rectangle; without it the property reads below
        // would go through a null pointer.
        ASSERT_TRUE(border);
        EXPECT_EQ(border->property("color").value<QColor>(), QColor("#EAEBEC"));
        EXPECT_EQ(page->item("veVozFaq0")->property("radius").toReal(), 12);
        for (const char* name : {"veVozFaqQuestion0", "veVozFaqAnswer0"})
            EXPECT_EQ(page->item(name)->property("color").value<QColor>(), QColor("#070808")) << name;
        EXPECT_EQ(page->item("veVozFaqQuestion0")->property("font").value<QFont>().weight(), QFont::DemiBold);
        // The answer's top edge less the question's height is the gap between them, given a
        // question that starts at the top of their parent.
        EXPECT_NEAR(page->item("veVozFaqAnswer0")->y() - page->item("veVozFaqQuestion0")->height(), 16, 0.5) << "the answer 16 below";
    }
    page->screenshot(shot("asset_vevoz_advantages_faq"));
    QQuickItem* scroll = page->item("veVozAdvantagesScroll");
    // The content's height less the view's height is the furthest scroll position, so the closing
    // card and its button are in view for the tap.
    scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("asset_vevoz_advantages_end"));
    page->tap("veVozPledgeNowBottom");
    ASSERT_TRUE(page->waitFor([] { return Router::instance().currentRoute() == "/asset/vevoz/pledge/detail"; }));
}

TEST_P(AssetPageTest, AFreshAccountSeesTheDepositTaskCard)
{
    startServices(false);
    ASSERT_TRUE(page->load(kAssetPages + "AssetPage.qml"));
    // An account with no funds gets the deposit card on the overview, and its guide rows arrive
    // later than the card, so both are waited for.
    ASSERT_TRUE(page->waitFor([&] { return shows("assetDepositTaskWidget") && page->exists("depositGuideRow0"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("asset_overview_deposit_task"));
    QQuickItem* first = page->item("depositGuideRow0");
    QQuickItem* second = page->item("depositGuideRow1");
    ASSERT_TRUE(first && second);
    // The second row's top less the first row's bottom: the gap between them, with half a unit
    // left for rounding.
    EXPECT_NEAR(second->y() - first->y() - first->height(), 6, 0.5) << "guide rows sit 6 apart";
    asset->goToFutureAssetTab();
    // The fresh account has no futures account either, so the tab shows its not-open state instead
    // of cards.
    ASSERT_TRUE(page->waitFor([&] { return shows("futureNotOpen"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("asset_futures_not_open"));
}

TEST_P(AssetPageTest, SingleCoinPageShowsTheHoldingPairsAndBills)
{
    startServices(true);
    // The page takes its coin as a route argument, so the model is filled by hand here and no list
    // has to be loaded first.
    SpotAssetModel usdt;
    usdt.token.id = 3;
    usdt.token.currency = "USDT";
    usdt.token.displayName = "USDT";
    // Gives the six decimals in the texts below: 10000 is shown as "10,000.000000".
    usdt.token.maxPrecision = 6;
    usdt.token.depositStatus = 1;
    usdt.token.withdrawStatus = 0;
    usdt.token.transferEnabled = 1;
    SpotAsset a;
    a.totalAmount = "10000";
    // Available and frozen add up to the total: 9000 + 1000 = 10000.
    a.availableAmount = "9000";
    a.frozenAmount = "1000";
    usdt.asset = a;
    ASSERT_TRUE(page->load(kAssetPages + "SpotCoinAssetPage.qml", QVariantMap{{"routeArguments", QVariant::fromValue(usdt)}}));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("spotCoinBill0"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("spotCoinTitleName"), "USDT") << "the bar names the coin beside its logo";
    EXPECT_EQ(page->text("spotCoinTotal"), "10,000.000000");
    EXPECT_EQ(page->text("spotCoinFrozen"), "1,000.000000");
    {
        // A transfer's info line names its two accounts on either side of the arrow.
        bool named = false;
        // Walks the bills by index until one does not exist. One transfer from the AI account to
        // spot is enough, wherever it stands in the list, and once found the flag stays true.
        for (int i = 0; page->exists(QString("spotCoinBill%1").arg(i)); ++i)
            named = named || (shows(QString("spotCoinBillInfo%1").arg(i))
                              && page->text(QString("spotCoinBillFrom%1").arg(i)) == "AI Account"
                              && page->text(QString("spotCoinBillTo%1").arg(i)) == "Spot");
        EXPECT_TRUE(named);
    }
    page->screenshot(shot("asset_spot_coin"));
}

TEST_P(AssetPageTest, ValuationSheetBillTypesAndWithdrawalStepper)
{
    startServices(true);
    ASSERT_TRUE(page->load(kAssetWidgets + "SelectConvertCurrencyBottomDialog.qml"));
    // One row from each list, fiat and crypto, shows that both have been filled.
    ASSERT_TRUE(page->waitFor([&] { return page->exists("fiatRow_EUR") && page->exists("cryptoRow_BTC"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    pageBackground();
    page->screenshot(shot("asset_valuation_sheet"));
    // The shared search box: letters and digits only, a search key.
    page->typeText("searchBoxFieldInput", "u$s");
    EXPECT_EQ(page->text("searchBoxFieldInput"), "us");
    EXPECT_EQ(page->item("searchBoxField")->property("enterKeyType").toInt(), int(Qt::EnterKeySearch));

    // The choices are handed over as plain maps, so the sheet is shown without a controller behind
    // it.
    ASSERT_TRUE(page->load(kAssetWidgets + "SpotBillTypeSheet.qml",
                           QVariantMap{{"choices", QVariantList{QVariantMap{{"key", "all"}, {"name", "All"}, {"selected", true}},
                                                     QVariantMap{{"key", "deposit"}, {"name", "Deposit"}, {"selected", false}}}}}));
    pageBackground();
    page->screenshot(shot("asset_bill_types"));

    // At this status the stepper stands in the middle: the first connector counts as reached and
    // the second does not, while the last step already carries its caption.
    ASSERT_TRUE(page->load(kAssetWidgets + "RavuWithdrawProgress.qml", QVariantMap{{"status", "inProgress"}}));
    EXPECT_EQ(page->text("withdrawStep2"), "Done");
    {
        const AppColors& c = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
        EXPECT_EQ(page->item("withdrawStepLine0")->property("color").value<QColor>(), c.themeNormal()) << "a reached connector";
        EXPECT_EQ(page->item("withdrawStepLine1")->property("color").value<QColor>(), c.border()) << "a connector not reached";
        EXPECT_EQ(page->item("ravuWithdrawProgress")->property("topPadding").toDouble(), 16);
        EXPECT_EQ(page->item("ravuWithdrawProgress")->property("bottomPadding").toDouble(), 28);
    }
    pageBackground();
    page->screenshot(shot("asset_withdraw_progress"));
}

TEST_P(AssetPageTest, TheSpotTabReloadsOnceEachTimeItReturnsFullyIntoView)
{
    startServices(true);
    ASSERT_TRUE(page->load(kAssetPages + "AssetPage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return asset->hasBalance() && shows("overviewRow_spot"); }));
    ASSERT_TRUE(page->waitForRest());
    // Counts the requests the sandbox received for the spot balances, which shows a reload even
    // when the figures on screen stay the same.
    const auto loads = [&] { return static_cast<int>(sandbox().requests("/v1/spot/balance/balancesV2").size()); };
    // Taken once the page is at rest, so loads made while it was being built are not counted. If
    // it is 1, the two visits have to bring it to 2 and then 3.
    const int before = loads();
    for (int visit = 1; visit <= 2; ++visit) {
        asset->goToSpotAssetTab();
        ASSERT_TRUE(page->waitFor([&] { return loads() == before + visit && page->exists("spotRow0"); }, 5000)) << visit;
        ASSERT_TRUE(page->waitForRest());
        asset->_switchTab(0);
        ASSERT_TRUE(page->waitFor([&] { return asset->tabIndex() == 0; }));
        ASSERT_TRUE(page->waitForRest());
        // Asked again after the overview has settled, so a load caused by leaving the tab would
        // show here.
        EXPECT_EQ(loads(), before + visit) << "leaving loads nothing, and each return loads once";
    }
}

TEST_P(AssetPageTest, TheAiTabsFlashSaleCountsAndPollsOnlyWhileTheTabIsInView)
{
    startServices(true);
    ASSERT_TRUE(page->load(kAssetPages + "AssetPage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return asset->hasBalance() && shows("overviewRow_spot"); }));
    ASSERT_TRUE(page->waitForRest());
    // The AI tab is alive beside the overview, out of view.
    QObject* banner = page->item("aiAssetSeckillBanner");
    const auto polls = [&] { return banner->property("bannerState").value<QObject*>()->property("onScreen").toBool(); };
    const auto counting = [&] {
        // The countdown banner may not be built yet, and that counts as not counting.
        return page->exists("vevozCountdownBanner") &&
               page->item("vevozCountdownBanner")->property("countdown").value<QObject*>()->property("counting").toBool();
    };
    const auto guides = [&] { return static_cast<int>(sandbox().requests("/v1/seckill/public/activity/guide").size()); };
    EXPECT_FALSE(polls());
    EXPECT_FALSE(counting());

    const int before = guides();
    asset->goToAiAssetTab();
    // More than before, not exactly one more: while the tab is in view the polling may already
    // have asked again.
    ASSERT_TRUE(page->waitFor([&] { return polls() && guides() > before && counting(); }, 8000))
        << "in view it asks at once and counts down to the coming session";

    asset->_switchTab(0);
    // The banner lives on beside the overview, so it has to stop by itself; being hidden does not
    // destroy it.
    ASSERT_TRUE(page->waitFor([&] { return !polls() && !counting(); }));
}

/// The total as the test sets it; every other call goes to the sandbox.
class SetTotals : public AssetRepository
{
public:
    // Reads json at the moment of the call, so a test changes the figures by setting json and
    // reloading.
    QCoro::Task<std::optional<TotalAssetsBalance>> getTotalAssetsBalance(bool) override
    {
        co_return TotalAssetsBalance::fromJson(QJsonDocument::fromJson(json).object());
    }
    QByteArray json;
};

TEST_P(AssetPageTest, SmallAccountsLeaveTheRowsButNotTheTotal)
{
    // Declared before the scoped instance below, so it is destroyed after it and stays valid while
    // it is installed.
    SetTotals totals;
    totals.json = R"({"totalUsdtAmount":"2.49","totalBtcAmount":"0.00002",
        "assets":{"SPOT":{"totalUsdtAmount":"0.99"},"FUTURES_U":{"totalUsdtAmount":"1"},"INVEST":{"totalUsdtAmount":"0.5"}}})";
    // In place before the sign-in, so the first load already gets these totals and not the
    // sandbox's.
    ScopedInstance<AssetRepository> useTotals(totals);
    startServices(true);
    asset->setOverviewHideLessThanOneUsdt(true);
    ASSERT_TRUE(page->load(kAssetPages + "AssetPage.qml"));
    // The futures account holds exactly 1 USDT and stays; waiting for its row shows the list is
    // built before the others are found missing.
    ASSERT_TRUE(page->waitFor([&] { return asset->hasBalance() && shows("overviewRow_future"); }));
    EXPECT_FALSE(page->exists("overviewRow_spot")) << "0.99 USDT is small";
    EXPECT_FALSE(page->exists("overviewRow_ai"));
    EXPECT_FALSE(page->exists("overviewRow_card")) << "an absent account counts as 0";
    EXPECT_FALSE(shows("overviewEmpty"));

    // Both accounts are now below 1, so no row is left and the empty state shows, while the total
    // still counts them: 0.99 + 0.5 = 1.49.
    totals.json = R"({"totalUsdtAmount":"1.49","assets":{"SPOT":{"totalUsdtAmount":"0.99"},"INVEST":{"totalUsdtAmount":"0.5"}}})";
    asset->reload();
    ASSERT_TRUE(page->waitFor([&] { return shows("overviewEmpty"); }));
    EXPECT_EQ(page->text("overviewTotalFigure"), "1.49") << "the total stays";
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("asset_overview_no_assets"));
}

TEST_P(AssetPageTest, TheTabsActionsOpenTheirRoutes)
{
    startServices(true);
    Router::instance().setRoutes(RouterName::routerNames());
    ASSERT_TRUE(page->load(kAssetPages + "AssetPage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return asset->hasBalance() && shows("overviewAction_transfer"); }));
    // An action is at least 70 high under its 4 top margin (to the float: the caption's line is 1.2 x 12).
    EXPECT_GE(page->item("overviewAction_transfer")->height(), 74.0 - 1e-6);
    // One tap and what it has to lead to: the tab the button is on, the route, and the exact
    // parameters. An empty set means that none may be passed.
    struct Case
    {
        int tab;
        const char* button;
        const char* route;
        RouteParameters parameters;
    };
    const Case cases[] = {
        {0, "overviewAction_transfer", "/transfer", {{"toAccount", "SPOT"}}},
        {1, "spotAction_transfer", "/transfer", {{"toAccount", "SPOT"}}},
        {1, "spotRecords", "/asset/fundRecord", {}},
        {2, "futureAction_transfer", "/transfer", {{"toAccount", "FUTURES"}, {"coin", "USDT"}}},
    };
    // A page under the ones the taps open, so each can be popped again (the bottom one never is).
    Router::instance().push("/asset/vevoz/product/advantages");
    ASSERT_TRUE(page->waitFor([] { return Router::instance().depth() == 1; }));
    for (const Case& c : cases) {
        asset->_switchTab(c.tab);
        ASSERT_TRUE(page->waitFor([&] { return asset->tabIndex() == c.tab && shows(c.button); }, 5000)) << c.button;
        ASSERT_TRUE(page->waitForRest());
        // Taken before the tap, so opening is one deeper and going back is the same depth again,
        // whatever lies below.
        const int depth = Router::instance().depth();
        page->tap(c.button);
        ASSERT_TRUE(page->waitFor([&] { return Router::instance().depth() == depth + 1; })) << c.button;
        EXPECT_EQ(Router::instance().currentRoute(), c.route) << c.button;
        // Compares the whole set, so an extra parameter fails just as a missing one does.
        EXPECT_EQ(Router::instance().parameters(), c.parameters) << c.button;
        // Returns to the asset page before the next case; otherwise its button would lie under the
        // page just opened.
        Router::instance().back();
        ASSERT_TRUE(page->waitFor([&] { return Router::instance().depth() == depth; })) << c.button;
    }
}

TEST_P(AssetPageTest, PledgeCardCompactAndLoadingAndAPieRowSelected)
{
    startServices(true);
    // The texts arrive ready-made and the card shows them as they are: "1260.75" stays without a
    // thousands separator.
    const QVariantMap texts{{"pledged", "1260.75"}, {"available", "640.20"}, {"buffer", "120.00"}, {"used", "500.55"},
                            {"utilization", "46%"},  {"peak", "80%"},        {"pnl", "-3.00"},    {"pnlNegative", true}};
    // The futures trading screen's form: no title row, no guide buttons, nothing below.
    ASSERT_TRUE(page->load(kAssetWidgets + "VeVozPledgeOverviewCard.qml",
                           QVariantMap{{"texts", texts}, {"showHeader", false}, {"showGuideButtons", false},
                                       {"cardPadding", QVariantMap{{"left", 16}, {"top", 16}, {"right", 16}, {"bottom", 0}}}}));
    EXPECT_FALSE(shows("pledgeListIcon"));
    EXPECT_EQ(page->text("pledgeAsset"), "1260.75");
    EXPECT_EQ(page->item("veVozPledgeOverviewCard")->property("padTop").toDouble(), 16) << "the card's padding as given";
    EXPECT_EQ(page->item("veVozPledgeOverviewCard")->property("padBottom").toDouble(), 0);
    pageBackground();
    page->screenshot(shot("asset_pledge_card_compact"));
    // Only the PnL caption explains itself: the one dotted underline, under that caption.
    int underlined = 0;
    // The search also finds underlines that are hidden, so only the visible ones are counted, and
    // each must lie within the PnL caption.
    for (QObject* o : page->findAll("captionUnderline")) {
        auto* line = qobject_cast<QQuickItem*>(o);
        if (line && line->isVisible()) {
            ++underlined;
            EXPECT_TRUE(page->item("pledgePnlCaptionTap")->isAncestorOf(line));
            EXPECT_GT(line->width(), 0);
        }
    }
    EXPECT_EQ(underlined, 1);
    // While loading, the skeleton takes the place of the figures.
    ASSERT_TRUE(page->load(kAssetWidgets + "VeVozPledgeOverviewCard.qml", QVariantMap{{"isLoading", true}}));
    EXPECT_TRUE(shows("pledgeSkeleton"));
    EXPECT_FALSE(shows("pledgeAsset"));
    pageBackground();
    page->screenshot(shot("asset_pledge_card_loading"));

    const auto item = [](const char* name, const char* amount) { return QVariantMap{{"name", name}, {"amount", amount}}; };
    // Two of the four accounts hold 50 of the total of 100, so their shares are 50% each and the
    // empty ones 0%.
    const FundPieData pie = FundPieData::fromVariant(
        {{"currency", "USDT"},
         {"totalAmount", "100"},
         {"items", QVariantList{item("Spot", "0"), item("Futures", "50"), item("AI", "50"), item("Card", "0")}}});
    ASSERT_TRUE(page->load(kAssetWidgets + "FundCommonPieChart.qml", QVariantMap{{"pieData", QVariant::fromValue(pie)}}));
    EXPECT_FALSE(shows("fundPieCentre")) << "nothing is selected at first";
    // Index 1 is the futures row. Choosing it in the legend selects its part of the ring, and the
    // centre then shows its share.
    page->tap("fundPieLegend1");
    ASSERT_TRUE(page->waitFor([&] { return shows("fundPieCentre") && page->text("fundPieCentreShare") == "50%"; }));
    EXPECT_EQ(page->text("fundPieLegendShare0"), "0%");
    pageBackground();
    page->screenshot(shot("asset_pie_selected"));
}

// The tests above are parameterised and run only through this line, once for each theme.
INSTANTIATE_PAGE_THEMES(AssetPageTest);
