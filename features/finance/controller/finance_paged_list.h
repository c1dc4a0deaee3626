#pragma once
// What the earn pages' pulled lists share: the pull-to-refresh, the two requests it starts, and
// refresh()/loadMore() for the page. The team lists also page by number, where a refresh
// supersedes a load still under way.
#include "common/base/base_controller.h"
#include "common/base/error_zone.h"
#include "common/widgets/pulltorefresh/next_page.h"

#include <QObject>
#include <optional>
#include <qcorotask.h>

class FinancePagedListLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QObject* refreshController READ refreshController CONSTANT)

public:
    RefreshController* refreshController() { return &_refresh; }
    /// Page 1 again.
    virtual QCoro::Task<> onRefresh() = 0;
    /// The page after the last one that came back.
    virtual QCoro::Task<> onLoad() = 0;
    Q_INVOKABLE void refresh() { AppErrorZone::run(onRefresh()); }
    Q_INVOKABLE void loadMore() { AppErrorZone::run(onLoad()); }

protected:
    /// With `initialRefresh` the container runs the first refresh when it first shows the list.
    FinancePagedListLogic(bool initialRefresh, QObject* parent) : BaseController(parent), _refresh(initialRefresh, this)
    {
        connect(&_refresh, &RefreshController::refreshRequested, this, &FinancePagedListLogic::refresh);
        connect(&_refresh, &RefreshController::loadRequested, this, &FinancePagedListLogic::loadMore);
    }

    RefreshController _refresh;
};

/// A team list, paged by number: the page moves on only when one came back, and only the newest
/// request lands (a refresh supersedes a load still under way). A next page is asked for once, and
/// not while the refresh's first page loads.
class FinanceTeamPagedListLogic : public FinancePagedListLogic
{
    Q_OBJECT

public:
    int page() const { return _page; }
    QCoro::Task<> onRefresh() override { return requestPage(1); }
    QCoro::Task<> onLoad() override { return requestPage(_page + 1); }

protected:
    using FinancePagedListLogic::FinancePagedListLogic;
    virtual QCoro::Task<> requestPage(int page) = 0;
    /// A request for `page` starts: its generation, for isNewest when it answers, or nothing to ask.
    std::optional<quint64> startRequest(int page) { return next_page::startPage(_reloadGuard, _refresh, page == 1); }
    /// Whether the answer for `page` asked under generation is the list's (its request has then ended).
    bool isNewest(quint64 generation, int page) { return next_page::pageLanded(_reloadGuard, _refresh, page == 1, generation); }

    int _page = 1;

private:
    ReloadGuard _reloadGuard;
};
