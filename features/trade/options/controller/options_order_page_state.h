#pragma once
// "/trade/options/order": open positions and settled history, each a paged list of its own. A tab
// reloads its list from the first page whenever it is chosen.
#include "common/base/base_controller.h"
#include "features/trade/options/controller/options_order_list_controller.h"
#include "features/trade/options/models/options_order.h"

#include <QList>
#include <QVariantList>

class OptionsOrderPageState : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(paging::PagingListControllerBase* positionsList READ positionsList CONSTANT)
    Q_PROPERTY(paging::PagingListControllerBase* historyList READ historyList CONSTANT)

public:
    explicit OptionsOrderPageState(QObject* parent = nullptr);
    void onClose() override;

    int tab() const { return _tab; }
    void setTab(int tab);
    OptionsOrderPositionController* positionsList() const { return _positions; }
    OptionsOrderHistoryController* historyList() const { return _history; }

    /// The rows the order lists and the position dialogs show.
    static QVariantList rows(const QList<OptionsOrder>& items, bool settled);

Q_SIGNALS:
    void tabChanged();

private:
    int _tab = 0;
    OptionsOrderPositionController* const _positions;
    OptionsOrderHistoryController* const _history;
};
