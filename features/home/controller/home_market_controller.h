#pragma once
// The home page's market card: favourites (spot and futures), hot, gainers, losers, new and top
// volume, six rows at most except the favourites, drawn from the shared market data sources. Live
// figures come through the shared all-tickers follow, only while the card is visible with the app
// in front; a hidden card neither follows the channels nor recomputes its rows.
#include "common/base/base_controller.h"
#include "common/market/market_rows.h"
#include "common/market/market_symbol_header_sort_controller.h"
#include "common/service/market_data/market_repositories.h"
#include "features/ai/controller/vevoz_controllers.h"
#include "features/home/controller/home_market_inputs.h"
#include "features/trade/market/controller/all_market_tickers.h"
#include "features/trade/market/models/market_list_row.h"
#include "features/trade/market/models/market_symbol_list_model.h"
#include "platform/core/clock.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// One entry of the close-price index that list rows elsewhere read.
struct MarketKlineModel
{
    QString closePrice;
    QString symbol;
    QString id;
    QList<QPointF> points; ///< made empty; nothing adds points
    bool operator==(const MarketKlineModel&) const = default;
};

class StarSymbolController;

class HomeMarketController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered in Get by the tab shell")
    /// 0 favourites, 1 hot, 2 gainers, 3 losers, 4 new, 5 top volume.
    Q_PROPERTY(int marketTabIndex READ marketTabIndex WRITE setMarketTabIndex NOTIFY marketTabIndexChanged)
    /// Favourites: 0 spot, 1 futures, 2 AI bot.
    Q_PROPERTY(int starTabIndex READ starTabIndex WRITE setStarTabIndex NOTIFY starTabIndexChanged)
    /// The tab the card opens on after each sign-in change: -1 hot, 0 spot favourites, 1 futures
    /// favourites (from the server's favourites that are still shown); -2 until first decided.
    Q_PROPERTY(int defaultStarTab READ defaultStarTab NOTIFY defaultStarTabChanged)
    Q_PROPERTY(MarketSymbolListModel* model READ model CONSTANT)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool following READ following NOTIFY followingChanged)
    /// The AI-bot sub-tab: the user's orders, then (under four orders) the products.
    Q_PROPERTY(AiOrderListModel* aiOrders READ aiOrders CONSTANT)
    Q_PROPERTY(AiProductListModel* aiProducts READ aiProducts CONSTANT)
    /// The first six proposals of each market for an empty favourites page: [{symbol, pairText, checked}].
    Q_PROPERTY(QVariantList spotRecommendList READ spotRecommendList NOTIFY recommendListChanged)
    Q_PROPERTY(QVariantList futureRecommendList READ futureRecommendList NOTIFY recommendListChanged)

public:
    static constexpr int kRankRows = 6;
    /// One frame at 60 Hz: inputs changing within it give one recomputation (the search too).
    static constexpr int kFrameMs = 16;
    static constexpr int kOrdersBeforeProducts = 4;
    // The sort tags of the card's lists (each order is stored under its tag).
    static inline const QString spotStarSortTag = QStringLiteral("HomeSpotStarTag");
    static inline const QString futureStarSortTag = QStringLiteral("HomeFutureStarTag");
    static inline const QString hotSortTag = QStringLiteral("HomeHotSortTag");
    static inline const QString upSortTag = QStringLiteral("HomeUpSortTag");
    static inline const QString downSortTag = QStringLiteral("HomeDownSortTag");
    static inline const QString newestSortTag = QStringLiteral("HomeNewestSortTag");
    static inline const QString volumeSortTag = QStringLiteral("HomeVolumeSortTag");

    explicit HomeMarketController(QObject* parent = nullptr);
    ~HomeMarketController() override;

    static HomeMarketController* to();

    void onInit() override;
    void onClose() override;

    int marketTabIndex() const { return _marketTabIndex; }
    void setMarketTabIndex(int index);
    int starTabIndex() const { return _starTabIndex; }
    int defaultStarTab() const { return _defaultStarTab; }
    /// Decides defaultStarTab for the present sign-in state and applies it unless a tab was picked.
    QCoro::Task<> _setDefaultPage();
    void setStarTabIndex(int index);
    /// A tap on a favourites sub-tab: the AI-bot one tells everyone the orders may have changed
    /// (even when already selected), and a new sub-tab reloads the AI-bot orders.
    Q_INVOKABLE void selectStarTab(int index);
    MarketSymbolListModel* model() { return &_model; }
    bool visible() const { return _visible; }
    /// The card is on screen: follow the tickers (while the app is in front) and keep the rows current.
    void setVisible(bool visible);
    bool following() const { return _tickers.following(); }

    /// The rows of a tab from the current inputs.
    static QList<MarketListRow> rowsFor(int marketTab, int starTab, const SpotMarketData& spot, const FutureMarketData& future,
                                        const QStringList& spotStars, const QStringList& futureStars,
                                        const QList<TopSymbolModel>& hot, const QList<TopSymbolModel>& newest,
                                        MarketSymbolSortType sort = MarketSymbolSortType::none);
    /// The sort tag of a tab (the favourites by their sub-tab).
    static QString sortTagFor(int marketTab, int starTab);
    MarketSymbolHeaderSortController* sortController(const QString& tag) const;
    /// The same for a card header (owned by the service locator, never by QML).
    Q_INVOKABLE MarketSymbolHeaderSortController* sortControllerFor(const QString& tag) const;

    QVariantList spotRecommendList() const { return recommendList(false); }
    QVariantList futureRecommendList() const { return recommendList(true); }
    /// Flips a proposal's mark in the favourites store.
    Q_INVOKABLE void toggleRecommend(bool future, const QString& symbol);
    /// Stores the marked proposals among the six shown as the market's favourites; false (and
    /// nothing stored) while none of them is marked.
    Q_INVOKABLE bool addRecommendedStars(bool future);
    /// The AI-bot page came on screen: its view event is logged once per process.
    Q_INVOKABLE void vevozModuleShown();

    /// Each tab's rows from the current inputs (the shown tab's are also in `model`).
    QList<MarketListRow> spotStarList() const { return listFor(0, 0); }
    QList<MarketListRow> futureStarList() const { return listFor(0, 1); }
    QList<MarketListRow> hotList() const { return listFor(1, 0); }
    QList<MarketListRow> upList() const { return listFor(2, 0); }
    QList<MarketListRow> downList() const { return listFor(3, 0); }
    QList<MarketListRow> newestList() const { return listFor(4, 0); }
    QList<MarketListRow> volumeList() const { return listFor(5, 0); }
    /// The favourites controller, found when asked.
    static StarSymbolController* starController();
    MarketSymbolHeaderSortController* spotStarSortController() const { return sortController(spotStarSortTag); }
    MarketSymbolHeaderSortController* futureStarController() const { return sortController(futureStarSortTag); }
    MarketSymbolHeaderSortController* hotController() const { return sortController(hotSortTag); }
    MarketSymbolHeaderSortController* upController() const { return sortController(upSortTag); }
    MarketSymbolHeaderSortController* downController() const { return sortController(downSortTag); }
    MarketSymbolHeaderSortController* newestController() const { return sortController(newestSortTag); }
    MarketSymbolHeaderSortController* volumeController() const { return sortController(volumeSortTag); }

    AiOrderListModel* aiOrders() { return &_aiOrders; }
    const QList<AIOrderSummaryModel>& aiOrderList() const { return _aiOrders.items(); }
    const QList<ProductListItems>& aiProductList() const { return _aiProducts.items(); }
    AiProductListModel* aiProducts() { return &_aiProducts; }
    /// The user's AI-bot orders, group by group, each carrying its group's product type.
    QCoro::Task<> getOrderSummary();
    QCoro::Task<> getAiProductListNew();
    /// App messages: 227 and 229 reload the orders, 228 the products.
    void onMessageEvent(int code);
    /// The close-price index; entries are only added or updated.
    const QList<MarketKlineModel>& klineList() const { return _klineList; }
    void setKlineList(QList<MarketKlineModel> list);
    Q_INVOKABLE void openAiOrder(int row);
    Q_INVOKABLE void pushVevozCreateOrder(int row);
    Q_INVOKABLE void showInfo(const QString& title, const QString& text) { vevoz::showInfo(title, text); }
    /// Computes the rows now (the frame timer calls it).
    void recompute();
    /// Rows redrawn by the last update.
    int lastChangedRows() const { return _lastChangedRows; }
    const QList<TopSymbolModel>& hotTopSymbols() const { return _hotTopSymbols; }
    const QList<TopSymbolModel>& newestTopSymbols() const { return _newestTopSymbols; }
    /// The hot top list; while it is empty the first call asks the server for it. An empty answer
    /// is not asked again on every call (readers call it on each market change).
    const QList<TopSymbolModel>& spotHotSymbolList();

    QCoro::Task<> _loadHotSymbolList();
    QCoro::Task<> _loadNewestSymbolList();
    /// One top list (hot or newest) from the server into the cache and the card.
    QCoro::Task<> _loadTopSymbols(MarketTopType type);

    /// Opens the market tab (the card's "more" link) or a row's trade page.
    Q_INVOKABLE void openMarket();
    Q_INVOKABLE void openSymbol(int row);

Q_SIGNALS:
    void marketTabIndexChanged();
    void klineListChanged();
    void starTabIndexChanged();
    void defaultStarTabChanged();
    void visibleChanged();
    void followingChanged();
    void recommendListChanged();
    /// The hot top symbols arrived from the server (the home search's hot list follows them).
    void hotTopSymbolsChanged();

private:
    QVariantList recommendList(bool future) const;
    QList<MarketListRow> listFor(int marketTab, int starTab) const;
    void schedule();
    void connectInputs();

    int _marketTabIndex = 0;
    int _starTabIndex = 0;
    int _defaultStarTab = -2;
    int _defaultPageRun = 0;
    /// The user chose a tab since the last sign-in change: the default no longer moves it.
    bool _tabPicked = false;
    void applyDefaultStarTab(int tab);
    void _applyTab(int& field, int value, void (HomeMarketController::*changed)());
    bool _visible = false;
    MarketSymbolListModel _model;
    AllMarketTickers _tickers;
    HomeMarketInputs _inputs;
    QList<TopSymbolModel> _hotTopSymbols;
    QList<TopSymbolModel> _newestTopSymbols;
    bool _hotListAsked = false;
    Timer _frameTimer;
    bool _dirty = true;
    int _lastChangedRows = 0;
    AiOrderListModel _aiOrders;
    AiProductListModel _aiProducts;
    QList<MarketKlineModel> _klineList;
    Subscription _messages;
    Subscription _logins;
};

/// The close-price index and the AI-account gate of the home market controller.
class HomeMarketControllerKLine
{
public:
    HomeMarketControllerKLine() = delete;
    /// Each row's close price under its symbol and id: new ones appended, known ones updated.
    static void refreshLineData(HomeMarketController& controller, const QList<MarketListRow>& rows);
    /// The order page for an AI account, else the reminder that offers to open one.
    static QCoro::Task<> pushVevozCreateOrder(ProductListItems product);
    static QCoro::Task<> openAiAccount();
};
