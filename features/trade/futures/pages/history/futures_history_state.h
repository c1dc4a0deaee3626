#pragma once
// The futures history screen: three tabs (open orders, history, fund flow), each a list with its
// own filters, paging by page number or by the last row's id. A failed page keeps the rows and
// offers a retry; a response of a superseded request is dropped.
#include "common/base/error_zone.h"
#include "common/market/kline_market_type.h"
#include "common/network/submit_guard.h"
#include "common/utils/reload_guard.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/trade/common/models/futures_market_records.h"
#include "features/trade/futures/apis/futures_user_repository.h"
#include "features/trade/futures/controller/history/futures_history_query.h"
#include "features/trade/futures/models/futures_history_records.h"
#include "features/trade/futures/pages/history/futures_history_row_model.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FuturesRepository;

class FuturesHistoryPageState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int coinType READ coinType WRITE setCoinType NOTIFY changed)
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QStringList titles READ titles CONSTANT)

public:
    explicit FuturesHistoryPageState(QObject* parent = nullptr) : QObject(parent) {}
    int coinType() const { return int(_kind); }
    void setCoinType(int kind);
    int currentTab() const { return _tab; }
    void setCurrentTab(int tab);
    QString title() const;
    QStringList titles() const;
    /// The stored quantity unit of the market kind goes into its futures state.
    Q_INVOKABLE void start();

    /// Pushes the screen; a tab outside 0..2 shows the first.
    static void open(KlineMarketType kind, int tab);
    /// The trade screen's record icon: the screen for a signed-in user, else the sign-in.
    Q_INVOKABLE void openRecords(int kind);

Q_SIGNALS:
    void changed();

private:
    KlineMarketType _kind = KlineMarketType::uType;
    int _tab = 0;
};

class FuturesHistoryListState : public QObject, public FuturesUserDelegate
{
    Q_OBJECT
    Q_PROPERTY(int pageType READ pageType WRITE setPageType NOTIFY changed)
    Q_PROPERTY(int coinType READ coinType WRITE setCoinType NOTIFY changed)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY changed)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY changed)
    Q_PROPERTY(bool hasNextPage READ hasNextPage NOTIFY changed)
    /// The last page failed: the rows stay and a retry row shows.
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QString symbolTitle READ symbolTitle NOTIFY changed)
    Q_PROPERTY(QString typeTitle READ typeTitle NOTIFY changed)
    Q_PROPERTY(QString dateFilterTitle READ dateFilterTitle NOTIFY changed)
    /// "order", "tpsl", "adl", "bill" or "current".
    Q_PROPERTY(QString rowKind READ rowKind NOTIFY changed)
    /// The rows as the list draws them, by role.
    Q_PROPERTY(FuturesHistoryRowModel* rowModel READ rowModel CONSTANT)
    Q_PROPERTY(qint64 startTime READ startTime NOTIFY changed)
    Q_PROPERTY(qint64 endTime READ endTime NOTIFY changed)
    Q_PROPERTY(RefreshController* refresher READ refresher CONSTANT)

public:
    using Kind = futures_history::FuturesEntrustTabType;
    explicit FuturesHistoryListState(QObject* parent = nullptr);
    ~FuturesHistoryListState() override;

    int pageType() const { return int(_page); }
    void setPageType(int page);
    int coinType() const { return int(_kindOfMarket); }
    void setCoinType(int kind);
    bool isRefreshing() const { return _isRefreshing; }
    bool isLoadingMore() const { return _answers.nextPagePending(); }
    bool hasNextPage() const { return _hasNextPage; }
    bool failed() const { return _failed; }
    QString symbolTitle() const { return _symbolTitle; }
    QString typeTitle() const;
    QString dateFilterTitle() const { return _dateFilterTitle; }
    QString rowKind() const;
    FuturesHistoryRowModel* rowModel() { return &_rowModel; }
    const QList<futures_history::HistoryRow>& rows() const { return _rowModel.rows(); }
    qint64 startTime() const { return _filter.startTime; }
    qint64 endTime() const { return _filter.endTime; }
    RefreshController* refresher() { return &_refresher; }
    Kind kind() const { return _filter.kind; }
    const QList<FuturesOrderModel>& orders() const { return _orders; }
    const QList<BalanceBillsModel>& bills() const { return _bills; }
    /// The symbol sent with the queries (none for all).
    std::optional<QString> chosenSymbol() const;
    /// The contract a cancel-all reaches: none (every contract) unless others are hidden.
    std::optional<QString> cancelAllScope() const;

    Q_INVOKABLE void start();
    Q_INVOKABLE void refresh() { refreshData(true); }
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void chooseSymbol();
    Q_INVOKABLE void chooseType();
    Q_INVOKABLE void chooseDate();
    /// The date sheet's confirmation ({startTime, endTime, isLast7, ...}).
    Q_INVOKABLE void applyDate(const QVariantMap& data);
    Q_INVOKABLE void cancelAll();
    Q_INVOKABLE void cancelOrder(int index);
    Q_INVOKABLE void openRow(int index);
    /// Page visibility: the Orders tab follows the user channel and the prices only while visible.
    Q_INVOKABLE void setVisibleOnScreen(bool visible);

    /// The choosers' answers: a position in their lists; the chosen one sends nothing.
    void selectSymbol(int index);
    void selectKind(Kind kind);
    void selectBillType(futures_history::BalanceBillsType type);
    void refreshData(bool isRefresh);
    /// The confirmed cancel-all: the chosen contract's orders when one is chosen, else all.
    QCoro::Task<bool> confirmCancelAll();
    /// One order's cancel (its TP/SL on the TP/SL tab); true when the back end cancelled it.
    QCoro::Task<bool> cancelOneOrder(FuturesOrderModel order);
    QString cancelAllContent() const;

    void didReceiveFuturesUserOrderData(const FuturesOrder&) override;
    void userChannelsReconnected() override;

Q_SIGNALS:
    void changed();

private:
    /// A cancel that ended in a throw (already said by the request layer): logged, and the list read again.
    using CancelSend = std::function<QCoro::Task<std::optional<bool>>(FuturesRepository&)>;
    /// One cancel under the screen's guard: told on success, the list read again either way. The
    /// caller keeps send alive until the task ends.
    QCoro::Task<bool> sendCancel(const CancelSend& send, bool refreshPositions);
    void cancelFailed(const std::exception_ptr& failure);
    /// One page of records; an answer overtaken by a newer refresh is dropped.
    OwnedTask loadPage(quint64 generation, futures_history::HistoryFilter filter, std::optional<QString> lastId,
                       bool isRefresh);
    QList<FuturesSymbolModel> symbols() const;
    /// Orders tab, while shown: the rows follow the prices and the unit.
    void followPrices();
    /// The rows of the records from index first on, with one page's texts.
    QList<futures_history::HistoryRow> buildRows(qsizetype first) const;

    HistoryPageType _page = HistoryPageType::current;
    KlineMarketType _kindOfMarket = KlineMarketType::uType;
    futures_history::HistoryFilter _filter;
    bool _started = false;
    bool _isRefreshing = true;
    bool _hasNextPage = false;
    bool _failed = false;
    bool _visible = true;
    int _currentPage = 1;
    int _symbolIndex = 0;
    QString _symbolTitle;
    QString _dateFilterTitle;
    ReloadGuard _answers;
    QList<FuturesOrderModel> _orders;
    /// The orders as received, handed to the detail screens.
    QList<QJsonObject> _raw;
    QList<BalanceBillsModel> _bills;
    FuturesHistoryRowModel _rowModel{this};
    RefreshController _refresher;
    std::unique_ptr<FuturesUserRepository> _user;
    Subscription _contracts;
    /// Orders tab: the prices and unit its cells show their figures in.
    std::vector<Subscription> _follows;
    /// One cancel at a time, single or all: a second tap while one is on its way sends nothing.
    SubmitGuard _submit;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

/// The order detail with its fills, 20 a page.
class FuturesHistoryDetailState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int coinType READ coinType WRITE setCoinType NOTIFY changed)
    /// "limit", "liqEntrust" or "stopPL".
    Q_PROPERTY(QString entrustKind READ entrustKind WRITE setEntrustKind NOTIFY changed)
    Q_PROPERTY(QVariantMap order READ orderJson WRITE setOrderJson NOTIFY changed)
    /// Sent unchanged with the fills request.
    Q_PROPERTY(bool welfareAccount READ welfareAccount WRITE setWelfareAccount NOTIFY welfareAccountChanged)
    Q_PROPERTY(FuturesHistoryDetailTexts detail READ detail NOTIFY detailChanged)
    Q_PROPERTY(QVariantList fills READ fills NOTIFY changed)
    Q_PROPERTY(bool hasNextPage READ hasNextPage NOTIFY changed)
    Q_PROPERTY(RefreshController* refresher READ refresher CONSTANT)

public:
    explicit FuturesHistoryDetailState(QObject* parent = nullptr);
    ~FuturesHistoryDetailState() override;
    int coinType() const { return int(_kind); }
    void setCoinType(int kind);
    QString entrustKind() const { return _entrustKind; }
    void setEntrustKind(const QString& kind);
    QVariantMap orderJson() const { return _orderJson; }
    void setOrderJson(const QVariantMap& order);
    bool welfareAccount() const { return _welfareAccount; }
    void setWelfareAccount(bool on);
    FuturesHistoryDetailTexts detail() const;
    QVariantList fills() const;
    bool hasNextPage() const { return _hasNextPage; }
    RefreshController* refresher() { return &_refresher; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void copyId();

    /// Pushes the detail of a history row.
    static void open(KlineMarketType kind, const QJsonObject& order, futures_history::FuturesEntrustTabType tab);

Q_SIGNALS:
    /// The kind, the order, the fills or a figure the detail reads.
    void changed();
    void welfareAccountChanged();
    /// The detail's texts moved.
    void detailChanged();

private:
    void load();
    /// Tells of the detail when its texts moved.
    void publishDetail();
    OwnedTask loadPage(int page);

    KlineMarketType _kind = KlineMarketType::uType;
    QString _entrustKind = QStringLiteral("limit");
    bool _welfareAccount = false;
    QVariantMap _orderJson;
    FuturesOrderModel _order;
    UnitType _unit = UnitType::usdtValue;
    int _currentPage = 1;
    bool _hasNextPage = false;
    QList<FuturesTradeInfo> _fills;
    RefreshController _refresher;
    FuturesHistoryDetailTexts _shownDetail;
};
