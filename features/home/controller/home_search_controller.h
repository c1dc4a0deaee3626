#pragma once
// The home search: typed text filters the spot and futures pairs of the market data sources, the
// hot lists show before anything is typed, and the stored history is shown and can be cleared.
// Live figures come through the all-tickers follow while the page is shown with the app in front.
// Earn products have no source in this app, so the earn lists stay empty.
#include "common/base/base_controller.h"
#include "common/market/market_rows.h"
#include "features/home/controller/home_market_inputs.h"
#include "features/home/models/home_search_history.h"
#include "features/trade/market/controller/all_market_tickers.h"
#include "features/trade/market/models/market_list_row.h"
#include "features/trade/market/models/market_symbol_list_model.h"
#include "platform/core/clock.h"
#include "platform/get/subscription.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// Rows already built for pairs, reused while a pair's ticker figures stay the same: a keystroke then
/// copies rows instead of reading records and formatting figures for every match again.
class SearchRowCache
{
public:
    const MarketListRow& spot(const SpotMarketEntryPtr& e);
    const MarketListRow& future(const FutureMarketEntryPtr& e);
    /// Upper-case base and quote of a spot pair, and the upper-case pair text of a contract: matching
    /// reads them for every pair at every keystroke.
    struct SpotNames
    {
        SpotMarketEntryPtr entry;
        QString base, quote;
    };
    const SpotNames& spotNames(const SpotMarketEntryPtr& e);
    const QString& futurePair(const FutureMarketEntryPtr& e);
    /// Forgets pairs of lists that were replaced once the cache outgrows the live lists.
    void prune(qsizetype liveSpot, qsizetype liveFuture);

private:
    // Each slot keeps its entry alive, so a freed entry's address never meets a stale row.
    struct Spot
    {
        SpotMarketEntryPtr entry;
        SpotSymbolTicker ticker;
        MarketListRow row;
    };
    struct Future
    {
        FutureMarketEntryPtr entry;
        FutureSymbolTicker ticker;
        MarketListRow row;
    };
    QHash<const SpotMarketEntry*, Spot> _spot;
    QHash<const FutureMarketEntry*, Future> _future;
    QHash<const SpotMarketEntry*, SpotNames> _spotNames;
    QHash<const FutureMarketEntry*, std::pair<FutureMarketEntryPtr, QString>> _futurePairs;
};

/// An earn pair of the search. Nothing in the app publishes one, so it carries no fields.
struct FinancePairsModel
{};
/// One earn row (FinanceSearchItemWidget.qml); built only from a pair, so never in this app.
struct FinanceProductUiItem
{};

class HomeSearchController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the search page")
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY isSearchingChanged)
    Q_PROPERTY(QString searchKey READ searchKey NOTIFY searchKeyChanged)
    /// The history chips: [{type (0 earn, 1 spot, 2 futures), base, quote, label}], typed entries only.
    Q_PROPERTY(QVariantList historyChips READ historyChips NOTIFY searchHistoryListChanged)
    Q_PROPERTY(bool historyExpanded READ historyExpanded WRITE setHistoryExpanded NOTIFY historyExpandedChanged)
    Q_PROPERTY(int historyLineCount READ historyLineCount WRITE setHistoryLineCount NOTIFY historyLineCountChanged)
    Q_PROPERTY(MarketSymbolListModel* hotSpotList READ hotSpotList CONSTANT)
    Q_PROPERTY(MarketSymbolListModel* hotFutureList READ hotFutureList CONSTANT)
    Q_PROPERTY(MarketSymbolListModel* spotSearchList READ spotSearchList CONSTANT)
    Q_PROPERTY(MarketSymbolListModel* futureSearchList READ futureSearchList CONSTANT)
    /// The same results, the first three of each for the All tab.
    Q_PROPERTY(MarketSymbolListModel* spotPreviewList READ spotPreviewList CONSTANT)
    Q_PROPERTY(MarketSymbolListModel* futurePreviewList READ futurePreviewList CONSTANT)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool following READ following NOTIFY followingChanged)

public:
    static inline const QString historyKey = QStringLiteral("local.home.search.history");
    static constexpr int kMaxTextLength = 20;
    static constexpr int kPreviewRows = 3;
    static constexpr int kHotRows = 3;

    explicit HomeSearchController(QObject* parent = nullptr);
    ~HomeSearchController() override;

    void onInit() override;
    void onClose() override;

    bool isSearching() const { return _isSearching; }
    QString searchKey() const { return _searchKey; }
    /// The field's text: its trimmed form is searched, a blank one shows the default view.
    Q_INVOKABLE void setText(const QString& text);

    const QList<HomeSearchHistory>& searchHistoryList() const { return _history; }
    void setSearchHistoryList(QList<HomeSearchHistory> list);
    QVariantList historyChips() const;
    bool historyExpanded() const { return _historyExpanded; }
    void setHistoryExpanded(bool expanded);
    int historyLineCount() const { return _historyLineCount; }
    void setHistoryLineCount(int count);
    Q_INVOKABLE void clearHistory();
    /// A history chip: futures and spot open their trade page, earn its order page (after sign-in).
    Q_INVOKABLE void openHistory(int index);

    MarketSymbolListModel* hotSpotList() { return &_hotSpot; }
    MarketSymbolListModel* hotFutureList() { return &_hotFuture; }
    MarketSymbolListModel* spotSearchList() { return &_spotResults; }
    MarketSymbolListModel* futureSearchList() { return &_futureResults; }
    MarketSymbolListModel* spotPreviewList() { return &_spotPreview; }
    MarketSymbolListModel* futurePreviewList() { return &_futurePreview; }
    /// "Hot on Earn" and the earn results: made from the earn pairs, which never arrive (always empty).
    const QList<FinanceProductUiItem>& hotFinanceList() const { return _hotFinanceList; }
    const QList<FinanceProductUiItem>& financeSearchList() const { return _financeSearchList; }

    Q_INVOKABLE void switchToFutureTab() { Q_EMIT tabRequests(1); }
    Q_INVOKABLE void switchToSpotTab() { Q_EMIT tabRequests(2); }
    /// A result or hot row: its trade page.
    Q_INVOKABLE void openSymbol(bool future, const QString& symbol);
    /// The row's star: adds or removes the favourite.
    Q_INVOKABLE void toggleStar(bool future, const QString& symbol);

    bool visible() const { return _visible; }
    /// The page is shown: follow the tickers (while the app is in front).
    void setVisible(bool visible);
    bool following() const { return _tickers.following(); }

    /// "999+" above 999.
    Q_INVOKABLE static QString countText(int count);

    // The lists from their inputs (pure; the pipelines and the tests call them).
    static QList<MarketListRow> spotSearchRows(const SpotMarketData& data, const QString& text, const QStringList& stars,
                                               SearchRowCache* cache = nullptr);
    static QList<MarketListRow> futureSearchRows(const FutureMarketData& data, const QString& text, const QStringList& stars,
                                                 SearchRowCache* cache = nullptr);
    static QList<MarketListRow> spotHotRows(const QList<TopSymbolModel>& tops, const SpotMarketData& data, const QStringList& stars);
    static QList<MarketListRow> futureHotRows(const FutureMarketData& data, const QStringList& stars);

    /// Recomputes every list now (the frame timer and each keystroke call it).
    void recompute();
    void recomputeSearch();

Q_SIGNALS:
    void isSearchingChanged();
    void searchKeyChanged();
    void searchHistoryListChanged();
    void historyExpandedChanged();
    void historyLineCountChanged();
    void visibleChanged();
    void followingChanged();
    /// 1 the futures tab, 2 the spot tab; not replayed.
    void tabRequests(int index);

private:
    void _initSearchHistory();
    void _initFinanceHotList();
    void _initFinanceSearchList();
    void _initSpotHotList();
    void _initFutureHotList();
    void _initSpotSearchList();
    void _initFutureSearchList();
    void schedule();

    bool _isSearching = false;
    QString _searchKey;
    QList<HomeSearchHistory> _history;
    bool _historyExpanded = false;
    int _historyLineCount = 0;
    bool _visible = false;
    MarketSymbolListModel _hotSpot, _hotFuture, _spotResults, _futureResults, _spotPreview, _futurePreview;
    QList<FinancePairsModel> _financePairs; ///< nothing publishes earn pairs
    QList<FinanceProductUiItem> _hotFinanceList, _financeSearchList;
    AllMarketTickers _tickers;
    SearchRowCache _rowCache;
    HomeMarketInputs _inputs;
    Timer _frameTimer;
};
