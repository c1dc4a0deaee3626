/*
 * Passes the outcome of a first page on to the refresh header and shuts both controllers down on
 * close.
 */
#include "common/widgets/paging/paging_list_controller.h"

namespace paging {

PagingListControllerBase::PagingListControllerBase(QObject* parent)
    : BaseController(parent), _refreshController(new RefreshController(true, this))
{
}

PagingListControllerBase::~PagingListControllerBase() = default;

void PagingListControllerBase::onStatus(PagingStatus status)
{
    // loadingFirstPage is not an outcome yet, so the header stays refreshing.
    if (!_refreshController->isRefreshing() || status == PagingStatus::loadingFirstPage)
        return;
    if (status == PagingStatus::firstPageError)
        _refreshController->refreshFailed();
    else
        _refreshController->refreshCompleted();
}

void PagingListControllerBase::onClose()
{
    BaseController::onClose();
    // Lets a fetch that resumes later see the close and drop its page.
    _closed = true;
    _refreshController->dispose();
    disposePaging();
}

} // namespace paging
