/*
 * Loads a paged list of coin conversions filtered by pair and date range, runs the sheets that
 * choose those two filters, and holds the figures of one conversion taken from route parameters.
 * Pull-down, load-more, a new pair and new dates end in loadData, which fetches a page and then
 * updates the rows, the total and the pull-to-refresh state. Requests can overlap, so a generation
 * number taken before the await decides whether an answer still counts. The coroutines suspend
 * while the controller may be destroyed, so they hold a QPointer and test it before touching
 * members again.
 */
#include "features/finance/controller/finance_swap_history_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/service/url_router_service.h"
#include "features/finance/apis/finance_swap_repository.h"
#include "features/finance/utils/localized_string.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

#include <QPointer>

namespace {

const bool kFinanceSwapHistoryControllerRegistered = [] {
    PageControllerRegistry::add<FinanceDatePickerController>([] { return new FinanceDatePickerController(); });
    PageControllerRegistry::add<FinanceSwapHistoryController>([] { return new FinanceSwapHistoryController(); });
    PageControllerRegistry::add<FinanceSwapResultLogic>([] { return new FinanceSwapResultLogic(); });
    return true;
}();

} // namespace

void FinanceDatePickerController::onConfirmDate()
{
    // pickDates awaits this sheet and rebuilds the result with fromVariant, so the map must stay
    // in a form that function can read.
    Router::instance().closeBottomSheet(FinanceDatePickerResult{dateRange()}.toMap());
}

FinanceSwapHistoryController::FinanceSwapHistoryController(QObject* parent) : BaseController(parent), _refresh(true, this)
{
    connect(&_refresh, &RefreshController::refreshRequested, this, [this] { AppErrorZone::run(loadData(true)); });
    connect(&_refresh, &RefreshController::loadRequested, this, [this] { AppErrorZone::run(loadData(false)); });
}

QString FinanceSwapHistoryController::symbolTitle() const
{
    return _symbol.value_or(lt("all"));
}

QStringList FinanceSwapHistoryController::pairs() const
{
    return {lt("all"), QStringLiteral("RAVU/KVRT"), QStringLiteral("ROZIVU/RAVU")};
}

QVariantList FinanceSwapHistoryController::records() const
{
    QVariantList out;
    // A conversion from RAVU to KVRT with amount 5 and toAmount 12 becomes pair "RAVU/KVRT",
    // expend "5 RAVU" and income "12 KVRT". The rows are built anew on every read.
    for (const FinanceSwapHistoryModel& r : _records)
        out << QVariantMap{{"pair", r.coin + u'/' + r.swapCoin},
                           {"time", r.formatCreateTime()},
                           {"expend", r.amount + u' ' + r.coin},
                           {"income", r.toAmount + u' ' + r.swapCoin},
                           {"rate", r.formatSwapRatio()},
                           {"fee", r.formatFee()}};
    return out;
}

QCoro::Task<> FinanceSwapHistoryController::loadData(bool refresh, bool showLoading)
{
    QPointer<FinanceSwapHistoryController> self(this);
    // A reload (pull-down, pair, dates) owns the list: no next page of the old one while it loads,
    // and whatever was asked for before it is dropped.
    const std::optional<quint64> next = refresh ? std::nullopt : next_page::start(_reloadGuard, _refresh);
    // A reload has no next value either, so refresh is tested as well; only a load-more that was
    // not allowed to start leaves here.
    if (!refresh && !next)
        co_return;
    const quint64 generation = refresh ? _reloadGuard.start() : *next;
    // The page after the last one that came back: a failed load-more asks for it again.
    const int page = _paging.pageFor(refresh);
    std::optional<QString> start, end;
    if (_filter) {
        start = _filter->startTime();
        end = _filter->endTime();
    }
    const auto answer = co_await FinanceSwapRepository::fetchSwapHistoryList(_coin, start, end, page, showLoading);
    if (!self)
        co_return;
    if (refresh ? !_reloadGuard.isCurrent(generation) : !next_page::landed(_reloadGuard, _refresh, generation))
        co_return;
    // Ends the reload before the failure branch below, so a failed reload stops holding back
    // load-more just as a successful one does.
    if (refresh)
        _reloadGuard.ended(generation);
    // An empty page is reported as 0 and a failed request as nullopt, which keeps the two apart
    // for the page count.
    _paging.arrived(page, answer ? std::optional<qsizetype>(answer->records.size()) : std::nullopt);
    if (!answer) {
        if (refresh)
            _refresh.refreshFailed();
        else
            _refresh.loadFailed();
        co_return;
    }
    // The old rows are dropped only once a good answer is here, so a failed reload leaves the
    // previous list and total in place.
    if (refresh) {
        _records.clear();
        _refresh.refreshCompleted();
    } else {
        _refresh.loadComplete();
    }
    _records.append(answer->records);
    _total = answer->total;
    Q_EMIT recordsChanged();
    // With a total of 25, a first page of 20 rows keeps the footer open and a second of 5 closes
    // it. An empty result closes it at once, as 0 equals 0.
    if (_total == _records.size())
        _refresh.loadNoData();
    else
        _refresh.resetNoData();
}

void FinanceSwapHistoryController::selectPair(int index)
{
    const QStringList all = pairs();
    if (index < 0 || index >= all.size())
        return;
    // Runs parallel to pairs(): index 0 sends no coin, 1 sends RAVU, 2 sends ROZIVU. A pair added
    // or moved in one list must be added or moved in the other, or the title and the query
    // disagree.
    static const std::optional<QString> coins[] = {std::nullopt, QStringLiteral("RAVU"), QStringLiteral("ROZIVU")};
    if (_symbol == all.at(index))
        return;
    _coin = coins[index];
    _symbol = all.at(index);
    Q_EMIT symbolChanged();
    AppErrorZone::run(loadData(true, true));
}

void FinanceSwapHistoryController::openPairSheet()
{
    AppErrorZone::run(pickPair());
}

QCoro::Task<> FinanceSwapHistoryController::pickPair()
{
    QPointer<FinanceSwapHistoryController> self(this);
    const RoutePage sheet{QUrl(QStringLiteral("qrc:/App/features/finance/pages/FinanceSwapPairSheet.qml")),
                          {{QStringLiteral("pairs"), pairs()},
                           {QStringLiteral("current"), symbolTitle()},
                           {QStringLiteral("heading"), LocalizedString::local(QStringLiteral("选择币对"), QStringLiteral("str_finance_select_symbol"))}}};
    const QVariant chosen = co_await Router::instance().bottomSheet(sheet);
    bool ok = false;
    // A result that is no number, such as the invalid variant of a sheet closed without a choice,
    // leaves ok false and the pair as it was.
    const int index = chosen.toInt(&ok);
    if (self && chosen.isValid() && ok)
        selectPair(index);
}

void FinanceSwapHistoryController::onFilterClick()
{
    AppErrorZone::run(pickDates());
}

QCoro::Task<> FinanceSwapHistoryController::pickDates()
{
    QPointer<FinanceSwapHistoryController> self(this);
    QVariantMap args;
    // Hands the range in use back to the sheet; before the first filter the arguments stay empty.
    if (_filter && _filter->range)
        args.insert("dateRange", QVariantList{_filter->range->startTime, _filter->range->endTime});
    const RoutePage sheet{QUrl(QStringLiteral("qrc:/App/features/finance/pages/FinanceDatePickerPage.qml")),
                          {{QStringLiteral("filterArguments"), args}}};
    const QVariant result = co_await Router::instance().bottomSheet(sheet);
    const std::optional<FinanceDatePickerResult> picked = FinanceDatePickerResult::fromVariant(result);
    if (self && picked)
        setFilter(picked->dateRange);
}

void FinanceSwapHistoryController::setFilter(const DateRange& range)
{
    // Only the range matters here, since the pair is kept in _coin and loadData reads just the
    // start and end times from this filter. Choosing the same dates again still reloads.
    _filter = FinanceOrderFilter{QString(), range, 0};
    AppErrorZone::run(loadData(true, true));
}

void FinanceSwapResultLogic::readParameters(const QMap<QString, QString>& p)
{
    // Marks the texts as given, so a later onInit does not overwrite them with the router's
    // parameters.
    _read = true;
    const auto text = [&p](const char* key) { return p.value(QString::fromLatin1(key)); };
    // Filled by position, so this order must match the field order in FinanceSwapResultTexts. A
    // missing fee shows as "-", other missing keys as empty text.
    _texts = {text("fromAmount"), text("toAmount"), text("exchangeRate"), text("fromAccount"), text("toAccount"),
              text("residualQuota"), text("time"), p.value(QStringLiteral("fee"), QStringLiteral("-"))};
}

void FinanceSwapResultLogic::onInit()
{
    BaseController::onInit();
    if (!_read)
        readParameters(Router::instance().parameters());
}

void FinanceSwapResultLogic::toAssets()
{
    // Goes back to the root route before switching the tab there; without a switchTabAt handler,
    // only the pop happens.
    Router::instance().popUntil(QStringLiteral("/"));
    if (const URLRouterNavigation& shell = URLRouterService::navigation(); shell.switchTabAt)
        shell.switchTabAt(4);
}
