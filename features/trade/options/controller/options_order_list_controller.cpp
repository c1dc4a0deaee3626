/*
 * Loads the two order lists page by page: each controller awaits its repository call and hands the
 * answer to pageOf(), and toQml() makes an order into a QML row with the same code as the page
 * state.
 */
#include "features/trade/options/controller/options_order_list_controller.h"

#include "features/trade/options/apis/options_repository.h"
#include "features/trade/options/controller/options_order_page_state.h"

auto OptionsOrderPagedList::pageOf(const std::optional<OptionsOrderLists>& lists) -> std::optional<Page>
{
    if (!lists)
        return std::nullopt;
    Page page;
    page.itemList = lists->items;
    // An empty page has no last order to take an id from, so it gets no key even when hasNext is
    // set.
    if (lists->hasNext && !lists->items.isEmpty())
        page.nextPageKey = lists->items.last().id;
    return page;
}

QVariant OptionsOrderPagedList::toQml(const OptionsOrder& order) const
{
    return OptionsOrderPageState::rows({order}, _settled).front();
}

auto OptionsOrderPositionController::loadPageData(PageKey pageKey) -> QCoro::Task<std::optional<Page>>
{
    co_return pageOf(co_await OptionsRepository::getOptionsPositionHistoryList(pageKey));
}

auto OptionsOrderHistoryController::loadPageData(PageKey pageKey) -> QCoro::Task<std::optional<Page>>
{
    co_return pageOf(co_await OptionsRepository::getOptionsOrderHistoryList(pageKey));
}
