#pragma once
// The order lists: the open orders under the trade page's form, and the three tabs of the all-orders
// page (open orders with filters, order history and fills, paged by cursor), the order detail, and
// the channel through which a history tab asks for its filter sheet.
#include "common/utils/reload_guard.h"
#include "common/base/error_zone.h"
#include "common/widgets/item_list_model.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/trade/common/apis/spot_trade_repository.h"
#include "features/trade/common/apis/trade_ws_repository.h"
#include "features/trade/spot/widgets/orders/spot_order_rows.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "features/trade/spot/pages/spot_trade_page_state.h"
class SpotTradeWsRepository;

/// A history tab asks for its filter sheet by announcing its tab position (1 history, 2 fills).
class ScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index READ index NOTIFY screenRequested)
public:
    using QObject::QObject;
    int index() const { return _index; }
    /// Stores the index, tells every listener at once, then clears it.
    Q_INVOKABLE void openScreen(int index);
Q_SIGNALS:
    void screenRequested(int index);
private:
    int _index = -1;
};

/// Chip texts shared by the lists.
QString symbolChipText(const QString& symbol);
QString sideChipText(int side);
/// The server key of a side: -1 none, 0 "BUY", 1 "SELL".
std::optional<QString> sideKey(int side);

/// The open orders on the trade page: a hide-other-pairs filter over the page's orders, and the
/// page's cancel, cancel-all, modify and symbol-switch actions.
class SpotTradeCurrentOrderingState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SpotTradePageState* pageState READ pageState WRITE setPageState NOTIFY pageStateChanged)
    Q_PROPERTY(bool hideOtherPairs READ hideOtherPairs WRITE setHideOtherPairs NOTIFY changed)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY changed)
    /// The count in the "Orders(n)" tab.
    Q_PROPERTY(int ordersCount READ ordersCount NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(ItemListModel* model READ model CONSTANT)
public:
    explicit SpotTradeCurrentOrderingState(QObject* parent = nullptr);
    ~SpotTradeCurrentOrderingState() override;

    SpotTradePageState* pageState() const { return _page; }
    void setPageState(SpotTradePageState* page);
    bool hideOtherPairs() const { return _hide; }
    void setHideOtherPairs(bool hide);
    int shownCount() const { return int(_rows.size()); }
    int ordersCount() const { return _ordersCount; }
    bool signedIn() const;
    ItemListModel* model() { return &_model; }

    Q_INVOKABLE void cancelOrder(const QString& orderId);
    /// Asks first, then cancels the current symbol's orders (hide on) or every open order.
    Q_INVOKABLE void cancelAll();
    QCoro::Task<bool> doCancelAll();
    Q_INVOKABLE void modifyOrder(const QVariantMap& confirmation);
    QCoro::Task<bool> doModify(QVariantMap confirmation);
    Q_INVOKABLE void symbolTap(const QString& symbol);
    /// Opens the all-orders page, or sign-in when nobody is signed in.
    Q_INVOKABLE void openAllOrders();

Q_SIGNALS:
    void pageStateChanged();
    void changed();

private:
    void recompute();
    QPointer<SpotTradePageState> _page;
    QMetaObject::Connection _ordersConn, _symbolConn;
    bool _hide = false;
    int _ordersCount = 0;
    QList<QVariantMap> _rows;
    ItemListModel _model;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// The "Orders" tab of the all-orders page: loads and follows the open orders itself, filters
/// them by symbol and side, and cancels, cancels all and modifies.
class CurrentOrderWidgetState : public QObject, public TradeChangedListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    /// The last fetch of the orders failed (until orders arrive again).
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString symbolText READ symbolText NOTIFY changed)
    Q_PROPERTY(int side READ side NOTIFY changed)
    Q_PROPERTY(QString sideText READ sideText NOTIFY changed)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY changed)
    Q_PROPERTY(ItemListModel* model READ model CONSTANT)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)
public:
    explicit CurrentOrderWidgetState(QObject* parent = nullptr);
    ~CurrentOrderWidgetState() override;

    bool isLoading() const { return _isLoading; }
    bool loadFailed() const { return _loadFailed; }
    QString symbol() const { return _symbol; }
    QString symbolText() const { return symbolChipText(_symbol); }
    int side() const { return _side; }
    QString sideText() const { return sideChipText(_side); }
    int shownCount() const { return int(_shown.size()); }
    ItemListModel* model() { return &_model; }
    RefreshController* refreshController() { return &_refresh; }
    const QList<SpotOrderInfo>& allOrders() const { return _all; }
    /// The orders could not be fetched: the loading ends and the failure shows.
    void fetchFailed(const std::exception_ptr& error);
    const QList<SpotOrderInfo>& shownOrders() const { return _shown; }

    Q_INVOKABLE void onVisible();
    Q_INVOKABLE void onInvisible();
    Q_INVOKABLE void setSymbol(const QString& symbol);
    Q_INVOKABLE void setSide(int side);
    /// The pair and direction filters, each through its sheet.
    Q_INVOKABLE void openSymbolSelect();
    Q_INVOKABLE void openDirectionSelect();
    Q_INVOKABLE void cancelOrder(const QString& orderId);
    Q_INVOKABLE void cancelAllOrder();
    QCoro::Task<bool> doCancelAll();
    Q_INVOKABLE void modifyOrder(const QVariantMap& confirmation);

    void didReceiveTradeOrderChanged(const std::optional<QList<SpotOrderInfo>>& orders,
                                     const std::optional<SpotOrderInfo>& order,
                                     std::optional<SpotBizType> bizType) override;
    void didReceiveTradeAssetChanged(const AvailableAsset&) override {}
    void didReceiveTradeAssetChangeNotices(const SpotBalance&) override {}

Q_SIGNALS:
    void changed();

private:
    void refilter();
    bool _isLoading = true, _loadFailed = false;
    QString _symbol;
    /// Every cached spot pair, read once when the tab is made: the pair filter offers them.
    QList<SpotMarketConfig> _allConfigs;
    int _side = -1;
    QList<SpotOrderInfo> _all, _shown;
    QList<QVariantMap> _rows;
    ItemListModel _model;
    RefreshController _refresh;
    std::unique_ptr<SpotTradeWsRepository> _follow;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// A cursor-paged history list: the first page replaces, later pages extend; the server's
/// "hasPrev" decides which, as the history answers promise.
class SpotHistoryListState : public QObject, public TradeChangedListener
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(ItemListModel* model READ model CONSTANT)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)
    Q_PROPERTY(ScreenController* screenController READ screenController WRITE setScreenController NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString symbolText READ symbolText NOTIFY changed)
    Q_PROPERTY(int side READ side NOTIFY changed)
    Q_PROPERTY(QString sideText READ sideText NOTIFY changed)
    Q_PROPERTY(qint64 startTime READ startTime NOTIFY changed)
    Q_PROPERTY(qint64 endTime READ endTime NOTIFY changed)
public:
    struct Page
    {
        bool present = false, hasPrevGiven = false, hasPrev = false, hasNextGiven = false, hasNext = false,
             hasItems = false;
        QList<QVariantMap> rows;
    };

    explicit SpotHistoryListState(int tabIndex, QObject* parent = nullptr);
    ~SpotHistoryListState() override;

    bool isLoading() const { return _isLoading; }
    int count() const { return int(_rows.size()); }
    ItemListModel* model() { return &_model; }
    RefreshController* refreshController() { return &_refresh; }
    ScreenController* screenController() const { return _screen; }
    void setScreenController(ScreenController* controller);
    QString symbol() const { return _symbol; }
    QString symbolText() const { return symbolChipText(_symbol); }
    int side() const { return _side; }
    QString sideText() const { return sideChipText(_side); }
    qint64 startTime() const { return _start; }
    qint64 endTime() const { return _end; }
    const QList<QVariantMap>& rows() const { return _rows; }
    /// Whether loads show the loading overlay.
    void setShowsOverlay(bool on) { _overlay = on; }
    /// Whether a last first page also ends the paging (the order detail's fills).
    void setFirstPageEndsPaging(bool on) { _firstPageEnds = on; }

    Q_INVOKABLE void refresh() { AppErrorZone::run(_getData(true)); }
    Q_INVOKABLE void loadMore() { AppErrorZone::run(_getData(false)); }
    Q_INVOKABLE void setSymbol(const QString& symbol);
    /// The pair filter, through its sheet.
    Q_INVOKABLE void openSymbolSelect();
    /// Asks the shared controller for this tab's filter sheet.
    Q_INVOKABLE void openFilter();
    /// Shows the filter sheet on this tab's filters; Confirm applies them.
    Q_INVOKABLE void openFilterSheet();
    /// Takes the sheet's filters (startTime, endTime, side, symbol, and the subclass's own) and reloads.
    Q_INVOKABLE virtual void applyFilter(const QVariantMap& data);
    /// The sheet's initial values.
    Q_INVOKABLE virtual QVariantMap filterValues() const;
    Q_INVOKABLE virtual void onVisible();
    Q_INVOKABLE void onInvisible();

    QCoro::Task<> _getData(bool isRefresh);

    void didReceiveTradeOrderChanged(const std::optional<QList<SpotOrderInfo>>&, const std::optional<SpotOrderInfo>&,
                                     std::optional<SpotBizType>) override
    {
        AppErrorZone::run(_getData(true));
    }
    void didReceiveTradeAssetChanged(const AvailableAsset&) override {}
    void didReceiveTradeAssetChangeNotices(const SpotBalance&) override {}

Q_SIGNALS:
    void changed();
    /// The shared controller asked for this tab's sheet.
    void filterRequested();

protected:
    virtual QCoro::Task<Page> fetch(std::optional<QString> cursor) = 0;
    void startFollow();
    int _tabIndex;
    QString _symbol;
    int _side = -1;
    qint64 _start = 0, _end = 0;

private:
    bool _isLoading = true, _overlay = true, _firstPageEnds = false;
    ReloadGuard _reloadGuard;
    QList<QVariantMap> _rows;
    QStringList _cursors;
    ItemListModel _model;
    RefreshController _refresh;
    QPointer<ScreenController> _screen;
    QMetaObject::Connection _screenConn;
    std::unique_ptr<SpotTradeWsRepository> _follow;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// The order-history tab.
class HistoryOrderWidgetState : public SpotHistoryListState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hideCancelled READ hideCancelled WRITE setHideCancelled NOTIFY changed)
    Q_PROPERTY(int orderType READ orderType NOTIFY changed)
    Q_PROPERTY(QString orderStatus READ orderStatus NOTIFY changed)
public:
    explicit HistoryOrderWidgetState(QObject* parent = nullptr);
    bool hideCancelled() const { return _hide; }
    void setHideCancelled(bool hide);
    int orderType() const { return _type; }
    QString orderStatus() const { return _status; }
    void applyFilter(const QVariantMap& data) override;
    QVariantMap filterValues() const override;
    void onVisible() override;

protected:
    QCoro::Task<Page> fetch(std::optional<QString> cursor) override;

private:
    bool _hide = true;
    int _type = -1;
    QString _status;
};

/// The fills tab.
class HistoryDealWidgetState : public SpotHistoryListState
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit HistoryDealWidgetState(QObject* parent = nullptr);

protected:
    QCoro::Task<Page> fetch(std::optional<QString> cursor) override;
};

/// The order detail: the order's head, then its fills page by page.
class HistoryOrderDetailState : public SpotHistoryListState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap order READ orderJson WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(SpotOrderDetailHead head READ head NOTIFY headChanged)
public:
    explicit HistoryOrderDetailState(QObject* parent = nullptr);
    QVariantMap orderJson() const { return _order.toVariantMap(); }
    void setOrder(const QVariantMap& order);
    SpotOrderDetailHead head() const;
    /// Reloads the fills from the first page (every time the page shows).
    void onVisible() override { refresh(); }
    /// Copies the order id and says so.
    Q_INVOKABLE void copyOrderId();

Q_SIGNALS:
    void orderChanged();
    void headChanged();

protected:
    QCoro::Task<Page> fetch(std::optional<QString> cursor) override;

private:
    /// Another record of the order came: the record and its head are read again.
    void orderReplaced();
    QCoro::Task<> loadFresh(QString orderId);
    SpotOrderInfo _order;
    std::shared_ptr<bool> _alive2 = std::make_shared<bool>(true);
};

