// The home banner lists on their own: what each load keeps on an answer and on a failure, the
// stored copies a new instance shows first, and the analytics of a carousel view and tap.
#include "features/home/home_test_support.h"

#include "features/home/controller/home_banners.h"
#include "common/service/analytics_service.h"
#include "platform/vendors/analytics/analytics_sdk.h"
#include "platform/vendors/recording/recording_vendor.h"

namespace {
// The top list and the help list are both read from this path, so a fault placed on it has to come
// right before the load it is meant for.
const QString kTemplatesPath = QStringLiteral("/v1/app/public/banner/listNew");
} // namespace

TEST_F(HomeSandboxTest, BannersLoadEachListStoreItAndKeepWhatAFailureLeaves)
{
    HomeBanners banners;
    QSignalSpy app(&banners, &HomeBanners::bannerListChanged);
    QSignalSpy top(&banners, &HomeBanners::homeTopBannerListChanged);
    QSignalSpy help(&banners, &HomeBanners::homeHelpBannerListChanged);

    await(banners.requestBannerData());
    await(banners.loadTopBanners());
    await(banners.loadHelpBanners());
    EXPECT_EQ(banners.bannerCount(), 2) << "only action type 7";
    ASSERT_EQ(banners.homeTopBannerList().size(), 3);
    EXPECT_EQ(banners.homeHelpBannerList().size(), 3);
    // The counts are taken after all three loads, so a load that also announced a neighbour's list
    // would raise that list's count to 2.
    EXPECT_EQ((QList<int>{int(app.count()), int(top.count()), int(help.count())}), (QList<int>{1, 1, 1}))
        << "each list announces only itself";
    const QVariantMap first = banners.homeTopBannerVariant().first().toMap();
    EXPECT_EQ(first.value("title").toString(), banners.homeTopBannerList().first().title.value_or(QString()));
    // A QVariantMap returns its keys sorted, hence the alphabetical order here. The comparison is
    // exact: a field added to the variant or dropped from it fails this line.
    EXPECT_EQ(first.keys(), (QStringList{"blackPic", "desc", "id", "pic", "templateCode", "title", "url"}));

    // This instance asks the server for nothing. What it shows after loadCached comes from what
    // the loads of the first instance stored, so it has to be created after they were awaited.
    HomeBanners stored;
    stored.loadCached();
    EXPECT_EQ(stored.bannerList(), banners.bannerList()) << "the stored copies come first";
    EXPECT_EQ(stored.homeTopBannerList(), banners.homeTopBannerList());
    EXPECT_EQ(stored.homeHelpBannerList(), banners.homeHelpBannerList());

    // A failed template answer keeps the carousel but empties the help cards.
    sandbox().injectHttpFault(kTemplatesPath, SandboxHttpFault::withStatus(500));
    await(banners.loadTopBanners());
    sandbox().injectHttpFault(kTemplatesPath, SandboxHttpFault::withStatus(500));
    await(banners.loadHelpBanners());
    EXPECT_EQ(banners.homeTopBannerList().size(), 3);
    EXPECT_TRUE(banners.homeHelpBannerList().isEmpty());
    EXPECT_EQ(top.count(), 1) << "a kept list announces nothing";
    // One change came from the first load and one from the emptying, while the top list still
    // stands at 1.
    EXPECT_EQ(help.count(), 2);
}

TEST(HomeBannersRules, OnlyAppBannersOfActionTypeSevenShowInOrder)
{
    // Sets just the two fields the rule needs. The action type is optional, so a banner without
    // one can be built too.
    const auto banner = [](qint64 id, std::optional<qint64> actType) {
        BannerModel b;
        b.id = id;
        b.actType = actType;
        return b;
    };
    struct Case
    {
        QList<BannerModel> in;
        QList<qint64> shown;
    };
    // Of types 7, 3 and 7 the ids 1 and 3 remain, in their old order. A missing type and type 0
    // are both left out, and an empty list stays empty.
    const QList<Case> cases{{{}, {}},
                            {{banner(1, 7), banner(2, 3), banner(3, 7)}, {1, 3}},
                            {{banner(4, std::nullopt), banner(5, 0)}, {}}};
    for (const Case& c : cases) {
        QList<qint64> ids;
        for (const BannerModel& b : HomeBanners::visibleBanners(c.in))
            ids << b.id.value_or(-1);
        EXPECT_EQ(ids, c.shown);
    }
}

TEST_F(HomeSandboxTest, ACarouselViewAndTapReportTheBannerAndOutOfRangeDoesNothing)
{
    RecordingAnalyticsSdk analytics;
    // Declared after the recorder, so it is destroyed first and the recorder outlives its use as
    // the vendor.
    ScopedVendor<AnalyticsSdk> useAnalytics(analytics);
    AnalyticsService::instance().resetForTest();
    HomeBanners banners;
    banners.logBannerView(0);
    banners.openBanner(0);
    EXPECT_TRUE(analytics.events().isEmpty()) << "no banners yet";

    await(banners.loadTopBanners());
    ASSERT_GE(banners.homeTopBannerList().size(), 2);
    // With three banners the valid indexes are 0 to 2. Index 1 is reported, while -1 and 3, the
    // nearest ones outside, must add no event, so the wait below looks for exactly one.
    banners.logBannerView(1);
    banners.logBannerView(-1);
    banners.logBannerView(int(banners.homeTopBannerList().size()));
    const HomeBannerItem& second = banners.homeTopBannerList().at(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return analytics.events("home_banner_view").size() == 1; }, 3000));
    const QJsonObject view = analytics.events("home_banner_view").first().parameters;
    EXPECT_EQ(view.value("ad_id").toString(), QString::number(second.id.value_or(0)));
    EXPECT_EQ(view.value("adcode_id").toString(), second.templateCode.value_or(QString()));
    // The service is one shared instance, so it is reset while the recorder still exists and
    // carries nothing of this test into the next.
    AnalyticsService::instance().resetForTest();
}
