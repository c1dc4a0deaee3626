#pragma once
// The market tab's shared controller: tab requests, the search text every list filters by, and the
// live all-market tickers, followed only while the market page is shown with the app in front.
#include "common/base/base_controller.h"
#include "features/trade/market/controller/all_market_tickers.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class MarketController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("registered by the tab shell")
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    /// The search text as the screen shows it (the same value).
    Q_PROPERTY(QString searchTextValue READ searchText NOTIFY searchTextValueChanged)
    Q_PROPERTY(bool isSearchFocused READ isSearchFocused WRITE setSearchFocused NOTIFY isSearchFocusedChanged)
    /// The last requested destination; -1 before the first.
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY tabRequested)
    Q_PROPERTY(bool followingTickers READ followingTickers NOTIFY followingTickersChanged)
    Q_PROPERTY(int searchMaxLength READ searchMaxLength CONSTANT)

public:
    static constexpr int kSearchMaxLength = 20;

    explicit MarketController(QObject* parent = nullptr);
    ~MarketController() override;

    /// Requests the default tab.
    void onInit() override;
    void onClose() override;

    const QString& searchText() const { return _searchText; }
    /// Keeps the text without its leading and trailing blanks.
    void setSearchText(const QString& text);
    bool isSearchFocused() const { return _isSearchFocused; }
    void setSearchFocused(bool focused);

    /// n selects market tab n − 1 (tab 0 for n = 0); 0 and 1 also pick the favourites' sub-tab.
    Q_INVOKABLE void jumpTabToIndex(int n);
    int tabIndex() const { return _tabIndex; }

    /// The market page reports whether it is shown; the app's foreground state is followed here.
    Q_INVOKABLE void setPageVisible(bool visible);
    void onWidgetCreateOrVisible();
    void onWidgetInvisible();
    bool followingTickers() const { return _tickers.following(); }
    const WsChannelSubscriptionPtr& spotTickersSubscription() const { return _tickers.spotTickersSubscription(); }
    const WsChannelSubscriptionPtr& futureTickersSubscription() const { return _tickers.futureTickersSubscription(); }

    /// The market page tab a request selects, and the favourites sub-tab (−1: unchanged).
    Q_INVOKABLE int pageTabForRequest(int n) const { return n >= 1 ? n - 1 : 0; }
    Q_INVOKABLE int starSubTabForRequest(int n) const { return n >= 0 && n < 2 ? n : -1; }
    int searchMaxLength() const { return kSearchMaxLength; }

Q_SIGNALS:
    void searchTextChanged();
    void searchTextValueChanged();
    void isSearchFocusedChanged();
    void tabRequested(int n);
    void followingTickersChanged();

private:
    QString _searchText;
    bool _isSearchFocused = false;
    int _tabIndex = -1;
    AllMarketTickers _tickers;
};
