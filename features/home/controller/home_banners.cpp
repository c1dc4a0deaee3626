/*
 * Keeps three banner lists, turns two of them into rows for QML and reports the carousel's views
 * and taps. loadCached fills the lists from HomeCache without emitting, so it belongs before the
 * page first reads them. The three loads then write the server's answer to the cache first,
 * replace the list and emit its signal. They differ in what a missing answer does to the list on
 * screen.
 */
#include "features/home/controller/home_banners.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/repository/banner_repository.h"
#include "common/service/analytics_service.h"
#include "common/utils/daily_gold_navigation_util.h"
#include "features/home/cache/home_cache.h"
#include "features/home/utils/home_marketing_link_navigation.h"

#include <QPointer>

namespace {

void logBannerFailure(const char* what, const std::exception& e)
{
    logger.w(QStringLiteral("home: %1 failed: %2").arg(QString::fromLatin1(what), QString::fromUtf8(e.what())));
}

// Rows keep the list's order, so a carousel row's index is the one logBannerView and openBanner
// expect. Missing texts become empty strings, while a missing id stays an invalid QVariant.
QVariantList bannerRows(const QList<HomeBannerItem>& list)
{
    QVariantList out;
    for (const HomeBannerItem& b : list)
        out.append(QVariantMap{{"id", b.id ? QVariant(*b.id) : QVariant()},
                               {"pic", b.pic.value_or(QString())},
                               {"blackPic", b.blackPic.value_or(QString())},
                               {"title", b.title.value_or(QString())},
                               {"desc", b.desc.value_or(QString())},
                               {"url", b.url.value_or(QString())},
                               {"templateCode", b.templateCode.value_or(QString())}});
    return out;
}

// Both keys are present in each event; a banner without an id sends empty text, not 0.
QVariantMap bannerParameters(const HomeBannerItem& b)
{
    return {{QStringLiteral("adcode_id"), b.templateCode.value_or(QString())},
            {QStringLiteral("ad_id"), b.id ? QString::number(*b.id) : QString()}};
}

} // namespace

HomeBanners::HomeBanners(QObject* parent) : QObject(parent) {}

void HomeBanners::loadCached()
{
    try {
        _bannerList = visibleBanners(HomeCache::getBannerList());
    } catch (const std::exception& e) {
        // A failed read leaves _bannerList as it was, and the other two lists are still loaded.
        logBannerFailure("reading the stored banners", e);
    }
    _homeTopBannerList = HomeCache::getHomeBannerTopList();
    _homeHelpBannerList = HomeCache::getHomeBannerList();
}

QCoro::Task<> HomeBanners::requestBannerData()
{
    QPointer<HomeBanners> self(this);
    const auto answer = co_await BannerRepository::getBannerList();
    if (!self)
        co_return;
    // No answer and an answer without data are both treated as an empty list.
    const QList<BannerModel> list = answer && answer->data ? *answer->data : QList<BannerModel>();
    // The unfiltered list is stored, which is why loadCached has to run visibleBanners again.
    HomeCache::saveBannerList(list);
    // An empty answer only empties the cache: the banners on screen stay.
    if (list.isEmpty())
        co_return;
    _bannerList = visibleBanners(list);
    Q_EMIT bannerListChanged();
}

QCoro::Task<> HomeBanners::loadTopBanners()
{
    QPointer<HomeBanners> self(this);
    try {
        const auto answer = co_await BannerRepository::getHomeBannerListNew(QStringLiteral("HOME_BANNER_NEW"));
        if (!self)
            co_return;
        // Missing data keeps both the list and its stored copy; a list that is present but empty
        // replaces both.
        if (!answer || !answer->data)
            co_return;
        HomeCache::saveHomeBannerTopList(*answer->data);
        _homeTopBannerList = *answer->data;
        Q_EMIT homeTopBannerListChanged();
    } catch (const std::exception& e) {
        logBannerFailure("loading the top banners", e);
    }
}

QCoro::Task<> HomeBanners::loadHelpBanners()
{
    QPointer<HomeBanners> self(this);
    // Stays nullopt after an exception or an answer without data; the cache is then given nullopt
    // and the cards shown become an empty list.
    std::optional<QList<HomeBannerItem>> list;
    try {
        const auto answer = co_await BannerRepository::getHomeBannerListNew(QStringLiteral("HOME_HELP"));
        if (!self)
            co_return;
        if (answer && answer->data)
            list = answer->data;
    } catch (const std::exception& e) {
        logBannerFailure("loading the help banners", e);
    }
    HomeCache::saveHomeBannerList(list);
    _homeHelpBannerList = list.value_or(QList<HomeBannerItem>());
    Q_EMIT homeHelpBannerListChanged();
}

void HomeBanners::logBannerView(int index) const
{
    // The index comes from QML and the list can be replaced by a shorter one, so an index outside
    // it is ignored.
    if (index < 0 || index >= _homeTopBannerList.size())
        return;
    AnalyticsService::instance().logEvent(QStringLiteral("home_banner_view"), bannerParameters(_homeTopBannerList.at(index)));
}

void HomeBanners::openBanner(int index) const
{
    if (index < 0 || index >= _homeTopBannerList.size())
        return;
    // A copy, so the banner stays valid even if the list is replaced while the calls below run.
    const HomeBannerItem banner = _homeTopBannerList.at(index);
    // Logged before the link is checked, so a tap on a banner without a link still counts.
    AnalyticsService::instance().logEvent(QStringLiteral("home_banner_click"), bannerParameters(banner));
    const QString link = banner.url.value_or(QString());
    if (link.isEmpty())
        return;
    // Matched anywhere in the link, so "/battle/seckill?id=3" goes to the flash-sale page. The
    // return keeps the general opener from handling the same tap.
    if (link.contains(QLatin1String("/battle/seckill"))) {
        AppErrorZone::run(DailyGoldNavigationUtil::navigateToSeckillWithUrl(link));
        return;
    }
    const QString title = banner.title.value_or(QString());
    // An empty title is passed as nullopt, the same as a banner that has none.
    AppErrorZone::run(HomeMarketingLinkNavigation::open(link, title.isEmpty() ? std::nullopt : std::optional<QString>(title)));
}

QList<BannerModel> HomeBanners::visibleBanners(const QList<BannerModel>& list)
{
    QList<BannerModel> out;
    for (const BannerModel& b : list)
        if (b.actType.value_or(-1) == 7)
            out.append(b);
    return out;
}

QVariantList HomeBanners::homeTopBannerVariant() const
{
    // Built anew on each read, so QML gets a snapshot and needs homeTopBannerListChanged to read
    // again.
    return bannerRows(_homeTopBannerList);
}

QVariantList HomeBanners::homeHelpBannerVariant() const
{
    return bannerRows(_homeHelpBannerList);
}
