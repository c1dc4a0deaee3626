/*
 * Pages through two separate lists that share one loading routine. loadData picks the loader of
 * the shown tab, and both loaders hand their fetch and row conversion to loadPage. Each Tab keeps
 * its rows, the next page number and its load flags, so switching tabs loses no progress. New rows
 * reach the page through rowsChanged.
 */
#include "features/red_package/controller/red_package_history_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/widgets/common_snack_bar.h"
#include "features/red_package/apis/red_package_repository.h"
#include "features/red_package/controller/red_package_common.h"
#include "platform/router/router.h"


namespace {
const bool kRedPackageHistoryControllerRegistered =
    PageControllerRegistry::add<RedPackageHistoryController>([] { return new RedPackageHistoryController; });
} // namespace

// rowsChanged is relayed to both list signals, so the rest of the code has to emit only that one.
RedPackageHistoryController::RedPackageHistoryController(QObject* parent) : BaseController(parent)
{
    // Either tab's rows move only when the rows are rebuilt.
    connect(this, &RedPackageHistoryController::rowsChanged, this, &RedPackageHistoryController::sendRecordsChanged);
    connect(this, &RedPackageHistoryController::rowsChanged, this, &RedPackageHistoryController::receiveRecordsChanged);
}

RedPackageHistoryController::~RedPackageHistoryController()
{
    *_alive = false;
}

void RedPackageHistoryController::onInit()
{
    BaseController::onInit();
    red_packet::start(loadData());
}

QVariantList RedPackageHistoryController::variantRows(const Tab& tab)
{
    QVariantList out;
    for (const RedPackageItem& item : tab.records)
        out << item.toVariant();
    return out;
}

QVariantList RedPackageHistoryController::rows() const
{
    return variantRows(_tab == 0 ? _send : _receive);
}

QCoro::Task<> RedPackageHistoryController::loadData()
{
    if (_tab != 0)
        co_await loadReceiveRecords();
    else
        co_await loadSendRecords();
}

// With 45 records at 20 a page, the list grows to 20, 40 and 45, and the third page ends the
// loading. A failed or missing page leaves pageIndex and hasMore alone, so the next call asks for
// the same page again.
template<class Fetch, class Convert>
QCoro::Task<> RedPackageHistoryController::loadPage(Tab& tab, Fetch fetch, Convert convert, const char* failedKey)
{
    if (!tab.hasMore || tab.loading)
        co_return;
    const std::shared_ptr<bool> alive = _alive;
    // Set before the wait, so that a second call arriving meanwhile returns at the check above.
    tab.loading = true;
    try {
        const auto page = co_await fetch(tab.pageIndex);
        // tab refers to a member of the controller, so after the wait it may be touched only once
        // the flag has been checked.
        if (!*alive)
            co_return;
        tab.loading = false;
        if (!page)
            co_return;
        for (const auto& record : page->items)
            tab.records << convert(record);
        // Compared after the new rows are added. A missing total counts as 0 and ends the paging.
        tab.hasMore = tab.records.size() < page->totalCount.value_or(0);
        if (tab.hasMore)
            ++tab.pageIndex;
        Q_EMIT rowsChanged();
    } catch (const std::exception& e) {
        if (!*alive)
            co_return;
        tab.loading = false;
        CommonSnackBar::showError(lt(failedKey) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> RedPackageHistoryController::loadSendRecords()
{
    co_await loadPage(
        _send, [](int page) { return RedPackageRepository::getSendRecords(false, page); },
        [](const SendHistoryResponse& r) { return red_packet::_convertSendHistoryToItem(r, "finance_bonus_state_expired"); },
        "red_package_load_send_records_failed");
}

QCoro::Task<> RedPackageHistoryController::loadReceiveRecords()
{
    co_await loadPage(
        _receive, [](int page) { return RedPackageRepository::getReceiveRecords(false, page); },
        [](const ReceiveHistoryResponse& r) { return red_packet::receiveRow(r); }, "red_package_load_receive_records_failed");
}

void RedPackageHistoryController::switchTab(int tab)
{
    // The tab changes before the signals go out, because their handlers read rows, which depends
    // on it.
    _tab = tab;
    Q_EMIT tabChanged();
    Q_EMIT rowsChanged();
    // Only an empty list is loaded on a switch. A history known to be empty has hasMore false (0 <
    // 0), so loadPage returns without a request.
    if (tab != 0) {
        if (_receive.records.isEmpty())
            red_packet::start(loadReceiveRecords());
    } else if (_send.records.isEmpty()) {
        red_packet::start(loadSendRecords());
    }
}

void RedPackageHistoryController::loadMore()
{
    // May be called repeatedly at the end of the list: loadPage ignores calls while a load runs or
    // when no rows remain.
    red_packet::start(loadData());
}

void RedPackageHistoryController::openRow(int index)
{
    const Tab& tab = _tab == 0 ? _send : _receive;
    if (index < 0 || index >= tab.records.size())
        return;
    const RedPackageItem& row = tab.records[index];
    std::optional<QVariantMap> args = red_packet::detailArguments(row.code.value_or(QString()), row.id.value_or(QString()));
    if (!args)
        return;
    // Tells the detail page which side to show: the sender's view for a row of the first tab, the
    // claimer's for the other.
    args->insert(QStringLiteral("fromSent"), _tab == 0);
    Router::instance().push(QStringLiteral("/redPackageDetail"), *args);
}
