#pragma once
// The two order lists of "/trade/options/order": open positions and settled history, each paged by
// the id of its page's last order (no key for the first page).
#include "common/widgets/paging/paging_list_controller.h"
#include "features/trade/options/models/options_order.h"

#include <optional>

class OptionsOrderPagedList : public paging::PagingListController<qint64, OptionsOrder>
{
public:
    /// The page as the list takes it: its orders and, when the back end says more follow and the
    /// page is not empty, its last id as the next key. Nothing when the request yielded nothing.
    static std::optional<Page> pageOf(const std::optional<OptionsOrderLists>& lists);

protected:
    OptionsOrderPagedList(bool settled, QObject* parent) : PagingListController(parent), _settled(settled) {}
    QVariant toQml(const OptionsOrder& order) const override;

private:
    const bool _settled;
};

class OptionsOrderPositionController final : public OptionsOrderPagedList
{
public:
    explicit OptionsOrderPositionController(QObject* parent = nullptr) : OptionsOrderPagedList(false, parent) {}
    QCoro::Task<std::optional<Page>> loadPageData(PageKey pageKey) override;
};

class OptionsOrderHistoryController final : public OptionsOrderPagedList
{
public:
    explicit OptionsOrderHistoryController(QObject* parent = nullptr) : OptionsOrderPagedList(true, parent) {}
    QCoro::Task<std::optional<Page>> loadPageData(PageKey pageKey) override;
};
