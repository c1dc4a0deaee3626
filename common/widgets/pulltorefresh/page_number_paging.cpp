/*
 * Holds the parts of page-number paging that do not depend on the item type: list ids, request
 * parameters and the controller's life cycle. toQuery and queryOrder belong together, since the
 * map sorts its keys and the list restores the sending order.
 */
#include "common/widgets/pulltorefresh/page_number_paging.h"

namespace pulltorefresh {

quint64 nextPagingUpdateId()
{
    static quint64 last = 0;
    return ++last;
}

OrderedJson PagingParams::toJson() const
{
    OrderedJson out = OrderedJson::object();
    out["pageIndex"] = pageIndex;
    out["pageSize"] = pageSize;
    for (const auto& [key, value] : extras)
        out[key.toStdString()] = toOrderedJson(value);
    return out;
}

QVariantMap PagingParams::toQuery() const
{
    QVariantMap out{{QStringLiteral("pageIndex"), pageIndex}, {QStringLiteral("pageSize"), pageSize}};
    for (const auto& [key, value] : extras)
        out.insert(key, value);
    return out;
}

QStringList PagingParams::queryOrder() const
{
    QStringList order{QStringLiteral("pageIndex"), QStringLiteral("pageSize")};
    for (const auto& [key, value] : extras) {
        // An extra that overwrites pageSize keeps that name's place instead of being listed twice.
        if (!order.contains(key))
            order.append(key);
    }
    return order;
}

PagingControllerBase::PagingControllerBase(bool initRefreshWithAnim, QObject* parent)
    : BaseController(parent), _refreshController(new RefreshController(initRefreshWithAnim, this)),
      _initRefreshWithAnim(initRefreshWithAnim)
{
}

PagingControllerBase::~PagingControllerBase() = default;

void PagingControllerBase::refreshWithAnim()
{
    _refreshController->requestRefresh();
}

void PagingControllerBase::onReady()
{
    // With the animated start no load begins here.
    BaseController::onReady();
    if (!_initRefreshWithAnim)
        refreshData();
}

void PagingControllerBase::onClose()
{
    // Set first, so a page that arrives after closing is ignored by the loading coroutines.
    _closed = true;
    BaseController::onClose();
}

} // namespace pulltorefresh
