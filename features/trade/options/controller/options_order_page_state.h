#pragma once
// "/trade/options/order": open positions and settled history, each paged by the id of its last
// order. A tab reloads from its first page whenever it is chosen.
#include "common/base/base_controller.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/trade/options/models/options_order.h"

#include <QList>
#include <QVariantList>
#include <optional>

class OptionsOrderPageState : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(QVariantList positions READ positions NOTIFY positionsChanged)
    Q_PROPERTY(QVariantList history READ history NOTIFY historyChanged)
    Q_PROPERTY(bool positionsFailed READ positionsFailed NOTIFY positionsChanged)
    Q_PROPERTY(bool historyFailed READ historyFailed NOTIFY historyChanged)
    /// The pull-down headers of the two lists.
    Q_PROPERTY(RefreshController* positionsRefresh READ positionsRefresh CONSTANT)
    Q_PROPERTY(RefreshController* historyRefresh READ historyRefresh CONSTANT)

public:
    explicit OptionsOrderPageState(QObject* parent = nullptr);
    void onInit() override;

    int tab() const { return _tab; }
    void setTab(int tab);
    QVariantList positions() const { return rows(_positions.items, false); }
    QVariantList history() const { return rows(_history.items, true); }
    bool positionsFailed() const { return _positions.failed; }
    bool historyFailed() const { return _history.failed; }
    RefreshController* positionsRefresh() const { return _positions.refresh; }
    RefreshController* historyRefresh() const { return _history.refresh; }
    std::optional<qint64> nextKey(bool history) const { return history ? _history.next : _positions.next; }

    QCoro::Task<> refresh(bool history);
    QCoro::Task<> loadMore(bool history);
    Q_INVOKABLE void refreshTab(int tab) { refresh(tab == 1); }
    Q_INVOKABLE void loadMoreTab(int tab) { loadMore(tab == 1); }

    /// The next key of a loaded page: its last id when the back end says more follow and it is not empty.
    static std::optional<qint64> nextKeyOf(const OptionsOrderLists& page);
    /// The rows the order lists and the position dialogs show.
    static QVariantList rows(const QList<OptionsOrder>& items, bool settled);

Q_SIGNALS:
    void tabChanged();
    void positionsChanged();
    void historyChanged();

private:
    struct List
    {
        QList<OptionsOrder> items;
        std::optional<qint64> next;
        bool failed = false;
        int generation = 0;
        RefreshController* refresh = nullptr;
    };
    QCoro::Task<> load(bool history, bool reset);

    int _tab = 0;
    List _positions, _history;
};
