#pragma once
// The state of the alert list: every alert of the user, grouped under one row per shown symbol
// with its live figures, folding, and the manage mode that marks alerts for deletion.
#include "common/base/base_controller.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "common/models/token_model.h"
#include "common/network/submit_guard.h"
#include "common/network/websocket/app_web_socket_channel.h"
#include "common/service/market_data/market_data_source.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

struct PriceWarningRow
{
    PriceWarningBizType bizType = PriceWarningBizType::spot;
    qint64 symbolId = 0;
    SpotMarketEntryPtr spot;     // set for spot rows: the shared entry carries the live figures
    FutureMarketEntryPtr future; // set for futures rows
    bool isStar = true;          // unfolded
    bool checked = false;
};

/// A symbol header's texts: pairText, price, fiat (the price in the chosen fiat), change,
/// changeColor (a theme role).
struct PriceWarningHeader
{
    Q_GADGET
    QML_VALUE_TYPE(priceWarningHeader)
    Q_PROPERTY(QString pairText MEMBER pairText)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(QString fiat MEMBER fiat)
    Q_PROPERTY(QString change MEMBER change)
    Q_PROPERTY(QString changeColor MEMBER changeColor)

public:
    QString pairText, price, fiat, change, changeColor;
    /// The same texts by name (the start of a list row).
    QVariantMap toMap() const;
};

/// The id a futures symbol is known by in alerts, -1 without one.
qint64 priceWarningFutureId(const FutureMarketEntryPtr& entry);
/// Unsubscribes and empties the alert pages' spot and futures ticker subscriptions.
void dropPriceWarningTickers(WsChannelSubscriptionPtr& spot, WsChannelSubscriptionPtr& future);

class PriceWarningListLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool isManaging READ isManaging NOTIFY isManagingChanged)
    Q_PROPERTY(bool allChecked READ allChecked NOTIFY checksChanged)
    Q_PROPERTY(bool anyChecked READ anyChecked NOTIFY checksChanged)
    Q_PROPERTY(bool hasAlerts READ hasAlerts NOTIFY warningListChanged)
    /// One map per row: pairText, price, fiat, change, changeColor (a theme role), isStar, checked and
    /// alerts (id, name, icon, priceFormat, repeat, checked), newest first.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY marketListChanged)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)

public:
    explicit PriceWarningListLogic(QObject* parent = nullptr);

    void onInit() override;
    void onClose() override;

    const QList<PriceWarningModel>& warningList() const { return _warningList; }
    const QList<PriceWarningRow>& marketList() const { return _marketList; }
    /// The alerts of a row, newest first.
    QList<PriceWarningModel> alertsOf(const PriceWarningRow& row) const;
    bool isManaging() const { return _isManaging; }
    bool allChecked() const { return _allChecked; }
    bool anyChecked() const { return _anyChecked; }
    bool hasAlerts() const { return !_warningList.isEmpty(); }
    QVariantList rows() const;
    static PriceWarningHeader headerOf(const PriceWarningRow& row);
    /// An alert tile's texts: id, name, icon, priceFormat, repeat, checked.
    static QVariantMap tileOf(const PriceWarningModel& alert);
    /// Marked alerts that are shown in a row (what the manage bar's Delete removes).
    QList<qint64> checkedIds() const;

    QCoro::Task<> onRefresh();
    /// The pull-down: reloads and ends the list's refresh header.
    Q_INVOKABLE void refresh();
    RefreshController* refreshController() const { return _refresh; }
    /// Replaces the alerts (all unmarked) and drops the rows no alert belongs to any more.
    void setWarningList(QList<PriceWarningModel> list);
    /// Adds a row for every shown symbol that has alerts and is not listed yet, then sorts.
    void onSpotData(const SpotMarketData& data);
    void onFutureData(const FutureMarketData& data);

    Q_INVOKABLE void onManage();
    Q_INVOKABLE void selectedAll();
    Q_INVOKABLE void onTapSymbol(int row);
    Q_INVOKABLE void onTapItem(qint64 alertId);
    /// The manage bar's Delete: removes the marked alerts at once.
    Q_INVOKABLE void deleteChecked();
    Q_INVOKABLE void deleteOne(qint64 alertId);
    /// Deletes ids (or the marked shown alerts), then reloads whatever the answer.
    QCoro::Task<> deleteItems(std::optional<QList<qint64>> ids, bool fromManager = false);

    /// Visibility of the page: tickers are followed only while it is shown.
    void onWidgetCreateOrVisible();
    void onWidgetInvisible();
    // What the page's lifecycle wrapper calls.
    Q_INVOKABLE void onCreatedOrVisible() { onWidgetCreateOrVisible(); }
    Q_INVOKABLE void onInvisible() { onWidgetInvisible(); }

Q_SIGNALS:
    void isManagingChanged();
    void checksChanged();
    void warningListChanged();
    void marketListChanged();
    void refreshFinished();

private:
    /// A row's market kind and symbol id.
    using RowKey = QPair<int, qint64>;
    static RowKey keyOf(const PriceWarningRow& row) { return {int(row.bizType), row.symbolId}; }
    /// A row's map as last built, with what it was built from.
    struct BuiltRow
    {
        const void* entry = nullptr;
        quint64 tickerRevision = 0;
        quint64 generation = 0;
        QVariantList alerts;
        QVariantMap row;
    };
    /// Groups the alerts by row, newest first, whenever the list changes.
    void indexAlerts();
    /// Every built row is built again at the next read (its alerts, marks or fiat moved).
    void rebuildRows() { ++_generation; }
    bool belongs(const PriceWarningModel& alert, const PriceWarningRow& row) const;
    bool isShown(const PriceWarningModel& alert) const;
    void _marketListSort();
    void updateChecks();
    void _subscribePairsTicker();
    void _unsubscribePairsTicker();

    RefreshController* _refresh = new RefreshController(false, this);
    QList<PriceWarningModel> _warningList;
    QList<PriceWarningRow> _marketList;
    /// Indices into _warningList per row key, newest first.
    QHash<RowKey, QList<qsizetype>> _alertsByRow;
    mutable QHash<RowKey, BuiltRow> _builtRows;
    quint64 _generation = 1;
    /// The rows stand in the order of their newest alerts.
    bool _sorted = false;
    bool _isManaging = false;
    bool _allChecked = false;
    bool _anyChecked = false;
    WsChannelSubscriptionPtr _spotListener, _futureListener;
    Subscription _spotData, _futureData;
    SubmitGuard _delete;
};
