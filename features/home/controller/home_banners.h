#pragma once
// The home page's banner lists: the app banners of the old list (action type 7 only), the
// carousel ("HOME_BANNER_NEW") and the help cards ("HOME_HELP"). Each shows its stored copy at
// once, then the server's answer. It holds no timer: the carousel's auto-play lives in its item.
//
// HomeController owns one and exposes it to QML as `banners`; its loads run in the home
// controller's reload sequences:
//
//   _banners.loadCached();                 // the stored copies, before any answer
//   co_await _banners.loadTopBanners();    // one list from the server (kept on a failure)
//   home.banners.homeTopBannerList         // QML: the carousel's rows
//   home.banners.openBanner(index)         // QML: a carousel tap
#include "features/home/models/home_models.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class HomeBanners : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HomeController")
    /// [{id, pic, blackPic, title, desc, url, templateCode}]
    Q_PROPERTY(QVariantList homeTopBannerList READ homeTopBannerVariant NOTIFY homeTopBannerListChanged)
    Q_PROPERTY(QVariantList homeHelpBannerList READ homeHelpBannerVariant NOTIFY homeHelpBannerListChanged)
    Q_PROPERTY(int bannerCount READ bannerCount NOTIFY bannerListChanged)

public:
    explicit HomeBanners(QObject* parent = nullptr);

    /// The stored lists, so the page has banners before any answer.
    void loadCached();
    /// The app banners: saved (an empty answer too); an empty answer keeps those on screen.
    QCoro::Task<> requestBannerData();
    /// The carousel: saved and shown; a failure keeps the list.
    QCoro::Task<> loadTopBanners();
    /// The help cards: saved and shown; a failure empties them.
    QCoro::Task<> loadHelpBanners();

    /// The carousel's banner at index came into view: "home_banner_view" with its slot and id.
    Q_INVOKABLE void logBannerView(int index) const;
    /// A carousel banner's tap: "home_banner_click", then its flash-sale page or its link.
    Q_INVOKABLE void openBanner(int index) const;

    /// Only app banners of action type 7, in order.
    static QList<BannerModel> visibleBanners(const QList<BannerModel>& list);

    const QList<BannerModel>& bannerList() const { return _bannerList; }
    const QList<HomeBannerItem>& homeTopBannerList() const { return _homeTopBannerList; }
    const QList<HomeBannerItem>& homeHelpBannerList() const { return _homeHelpBannerList; }
    QVariantList homeTopBannerVariant() const;
    QVariantList homeHelpBannerVariant() const;
    int bannerCount() const { return int(_bannerList.size()); }

Q_SIGNALS:
    void homeTopBannerListChanged();
    void homeHelpBannerListChanged();
    void bannerListChanged();

private:
    QList<BannerModel> _bannerList;
    QList<HomeBannerItem> _homeTopBannerList;
    QList<HomeBannerItem> _homeHelpBannerList;
};
