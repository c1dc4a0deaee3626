#include "features/finance/widgets/finance_pledge/finance_pledge_order_coin_sheet.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "features/finance/apis/finance_common_repository.h"
#include "features/finance/utils/localized_string.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QPointer>

namespace {

const bool kFinancePledgeOrderCoinSheetRegistered = PageControllerRegistry::add<CurrencySelectorBottomSheetState>(
    [] { return new CurrencySelectorBottomSheetState(); });

bool excluded(const FinanceCoinBalanceModel& m)
{
    const QString coin = m.coin.value_or(QString());
    return coin == QLatin1String("ROZIVU") || coin == QLatin1String("KVRT");
}

} // namespace

QString CurrencySelectorBottomSheetState::title() const
{
    return LocalizedString::local(QStringLiteral("选择币种"), QStringLiteral("finance_coin_search_title"));
}

void CurrencySelectorBottomSheetState::onInit()
{
    BaseController::onInit();
    AppErrorZone::run(loadData(true));
}

QVariantList CurrencySelectorBottomSheetState::rows() const
{
    QVariantList out;
    for (const FinanceCoinBalanceModel& m : _records) {
        const QString coin = m.coin.value_or(QString());
        out << QVariantMap{{"coin", coin},
                           {"icon", m.icon.value_or(QString())},
                           {"title", coin},
                           {"subtitle", m.displayName.value_or(QString())},
                           {"value", m.balance ? LocalizedString::scaleFormat(*m.balance, coin.isEmpty() ? QStringLiteral("usdt") : coin)
                                               : QStringLiteral("0.00")},
                           {"subValue", LocalizedString::fiat(m.balanceVal.value_or(QStringLiteral("0")))}};
    }
    return out;
}

void CurrencySelectorBottomSheetState::setSearch(const QString& text)
{
    if (!updateProperty(this, _search, text, &CurrencySelectorBottomSheetState::searchChanged))
        return;
    AppErrorZone::run(loadData(true));
}

QCoro::Task<> CurrencySelectorBottomSheetState::onLoad()
{
    if (_noMoreData) {
        _refresh.loadNoData();
        return []() -> QCoro::Task<> { co_return; }();
    }
    return loadData(false);
}

QCoro::Task<> CurrencySelectorBottomSheetState::loadData(bool refresh)
{
    QPointer<CurrencySelectorBottomSheetState> self(this);
    // A next page is asked for once, and not while a search's first page loads (its page is the old list's).
    const std::optional<quint64> next = refresh ? std::nullopt : _reloadGuard.startNextPage();
    if (!refresh && !next)
        co_return;
    const quint64 generation = refresh ? _reloadGuard.start() : *next;
    const int page = _paging.pageFor(refresh);
    const auto answer = co_await FinanceCommonRepository::fetchFinanceCoinBalanceList(page, _search);
    // Each keystroke searches afresh; an answer for an earlier text would show the wrong coins.
    if (!self || !_reloadGuard.isCurrent(generation))
        co_return;
    _reloadGuard.ended(generation);
    const std::optional<qsizetype> count = answer && answer->records ? std::optional<qsizetype>(answer->records->size()) : std::nullopt;
    const int current = answer && answer->current ? int(*answer->current) : page;
    const FinanceLoadState state = _paging.arrived(current, count);
    if (state == FinanceLoadState::failed) {
        // The rows stay; the pull's indicators end.
        _refresh.refreshFailed();
        _refresh.loadComplete();
        _refresh.refreshCompleted();
        co_return;
    }
    _noMoreData = state == FinanceLoadState::noMoreData;
    if (current <= 1)
        _refresh.refreshCompleted();
    else if (_noMoreData)
        _refresh.loadNoData();
    else
        _refresh.loadComplete();
    if (current <= 1)
        _records.clear();
    for (const FinanceCoinBalanceModel& m : *answer->records)
        if (!excluded(m))
            _records.append(m);
    Q_EMIT rowsChanged();
}

void CurrencySelectorBottomSheetState::choose(int index)
{
    if (index < 0 || index >= _records.size())
        return;
    Router::instance().closeBottomSheet(_records.at(index).toJson().toVariantMap());
}
