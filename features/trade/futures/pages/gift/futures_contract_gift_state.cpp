#include "features/trade/futures/pages/gift/futures_contract_gift_state.h"

#include "common/market/decimal_ext.h"
#include "common/widgets/pulltorefresh/next_page.h"
#include "features/common/pages/select_date_sheets.h"
#include "features/trade/futures/apis/futures_account_repository.h"
#include "features/trade/futures/utils/futures_pick.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

#include <QDateTime>

namespace {
QString two(double v)
{
    return DecimalEx::scaleString(DoubleDecimal::decimal(v), 2);
}

QString day(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().toString(QStringLiteral("yyyy/MM/dd"));
}

QCoro::Task<> loadDetail(std::weak_ptr<int> alive, FuturesContractGiftDetailPageState* page, bool showLoading,
                         std::function<void(std::optional<FuturesContractGiftInfo>, QList<FuturesContractGiftBillItem>)> done)
{
    FuturesAccountRepository repo;
    auto infoTask = repo.getFutureGiftInfo(showLoading);
    auto billsTask = repo.getFutureGiftBills(FuturesContractGiftBillsQuery::detailPage(), showLoading);
    auto info = co_await infoTask;
    auto bills = co_await billsTask;
    if (alive.expired())
        co_return;
    done(std::move(info), bills ? bills->items : QList<FuturesContractGiftBillItem>());
    (void)page;
}
} // namespace

QVariantMap contract_gift_view::card(const FuturesContractGiftInfo& i)
{
    const bool available = i.currentAvailableGrant > 0;
    return {{QStringLiteral("title"), LtRuntime::textByKey(QStringLiteral("futures_bonus_text_4")) + QStringLiteral(" (") +
                                          i.currency + u')'},
            {QStringLiteral("available"), two(i.currentAvailableGrant)},
            {QStringLiteral("historical"), two(i.historicalTotalGrant)},
            {QStringLiteral("used"), two(i.usedAmount)},
            {QStringLiteral("showValidity"), available},
            {QStringLiteral("validity"), !i.remainingDays ? QStringLiteral("--")
                                                          : LtRuntime::messageByKey(QStringLiteral("futures_bonus_text_36"),
                                                                                    {*i.remainingDays})}};
}

QVariantMap contract_gift_view::bill(const FuturesContractGiftBillItem& b)
{
    return {{QStringLiteral("title"), b.title()},
            {QStringLiteral("amount"), b.amountText()},
            {QStringLiteral("negative"), b.isNegative()},
            {QStringLiteral("time"), b.createdAtText()},
            {QStringLiteral("remark"), b.remarkText()},
            {QStringLiteral("id"), b.id}};
}

FuturesContractGiftDetailPageState::FuturesContractGiftDetailPageState(QObject* parent) : QObject(parent)
{
    connect(&_refresher, &RefreshController::refreshRequested, this, [this] { load(false); });
}

FuturesContractGiftDetailPageState::~FuturesContractGiftDetailPageState()
{
    _refresher.dispose();
}

QVariantMap FuturesContractGiftDetailPageState::info() const
{
    const FuturesContractGiftInfo& i = _info ? *_info : FuturesContractGiftInfo::empty();
    using contract_gift_read::shortestAmount;
    return {{QStringLiteral("currency"), i.currency},
            {QStringLiteral("available"), shortestAmount(i.currentAvailableGrant)},
            {QStringLiteral("used"), shortestAmount(i.usedAmount)},
            {QStringLiteral("coverable"), shortestAmount(i.coverableLoss)},
            {QStringLiteral("own"), shortestAmount(i.ownFundAmount)},
            {QStringLiteral("status"), i.statusText()}};
}

QVariantList FuturesContractGiftDetailPageState::bills() const
{
    QVariantList out;
    for (const auto& b : _bills)
        out.append(contract_gift_view::bill(b));
    return out;
}

void FuturesContractGiftDetailPageState::load(bool showLoading)
{
    loadDetail(_alive, this, showLoading, [this](std::optional<FuturesContractGiftInfo> info, QList<FuturesContractGiftBillItem> bills) {
        _info = std::move(info);
        _bills = std::move(bills);
        Q_EMIT changed();
        _refresher.refreshCompleted();
    });
}

void FuturesContractGiftDetailPageState::openBills()
{
    Router::instance().toNamed(QStringLiteral("/trade/futures/contract-gift/bills"));
}

FuturesContractGiftBillsPageState::FuturesContractGiftBillsPageState(QObject* parent) : QObject(parent)
{
    connect(&_refresher, &RefreshController::refreshRequested, this, [this] { refresh(true); });
    connect(&_refresher, &RefreshController::loadRequested, this, [this] { loadMore(); });
}

FuturesContractGiftBillsPageState::~FuturesContractGiftBillsPageState()
{
    _refresher.dispose();
}

QVariantList FuturesContractGiftBillsPageState::items() const
{
    QVariantList out;
    for (const auto& b : _items)
        out.append(contract_gift_view::bill(b));
    return out;
}

QString FuturesContractGiftBillsPageState::filterLabel() const
{
    return FuturesContractGiftBillFilterTypeEx::label(_filter);
}

QStringList FuturesContractGiftBillsPageState::filterLabels() const
{
    QStringList out;
    for (auto t : FuturesContractGiftBillFilterTypeEx::values())
        out << FuturesContractGiftBillFilterTypeEx::label(t);
    return out;
}

QString FuturesContractGiftBillsPageState::dateText() const
{
    if (!dateSet())
        return LtRuntime::textByKey(QStringLiteral("date"));
    return day(_start) + QStringLiteral(" - ") + day(_end);
}

FuturesContractGiftBillsQuery FuturesContractGiftBillsPageState::query() const
{
    FuturesContractGiftBillsQuery q;
    q.limit = 20;
    if (_start > 0)
        q.startTime = _start;
    if (_end > 0)
        q.endTime = _end;
    q.type = _filter;
    return q;
}

namespace {
QCoro::Task<> fetchBills(std::weak_ptr<int> alive, FuturesContractGiftBillsQuery q, bool showLoading,
                         std::function<void(std::optional<FuturesContractGiftBillPage>)> done)
{
    auto page = co_await FuturesAccountRepository().getFutureGiftBills(q, showLoading);
    if (!alive.expired())
        done(std::move(page));
}
} // namespace

void FuturesContractGiftBillsPageState::refresh(bool isRefresh)
{
    const quint64 generation = _answers.supersede();
    fetchBills(_alive, query(), !isRefresh, [this, generation](std::optional<FuturesContractGiftBillPage> page) {
        if (!_answers.isCurrent(generation))
            return; // a newer reload started meanwhile
        _items = page ? page->items : QList<FuturesContractGiftBillItem>();
        _hasNext = page && page->hasNext;
        Q_EMIT changed();
        _refresher.refreshCompleted();
        if (_hasNext)
            _refresher.loadComplete();
        else
            _refresher.loadNoData();
    });
}

void FuturesContractGiftBillsPageState::loadMore()
{
    if (_items.isEmpty()) {
        _refresher.loadNoData();
        return;
    }
    // A second pull-up while a page is on its way would ask for the same rows again.
    const std::optional<quint64> generation = next_page::start(_answers, _refresher);
    if (!generation)
        return;
    FuturesContractGiftBillsQuery q = query();
    q.id = _items.last().id;
    fetchBills(_alive, q, false, [this, generation = *generation](std::optional<FuturesContractGiftBillPage> page) {
        if (!next_page::landed(_answers, _refresher, generation))
            return;
        if (page)
            _items.append(page->items);
        _hasNext = page && page->hasNext;
        Q_EMIT changed();
        if (_hasNext)
            _refresher.loadComplete();
        else
            _refresher.loadNoData();
    });
}

void FuturesContractGiftBillsPageState::chooseFilter(int index)
{
    const auto values = FuturesContractGiftBillFilterTypeEx::values();
    if (index < 0 || index >= values.size())
        return;
    _filter = values[index];
    Q_EMIT changed();
    refresh(false);
}

void FuturesContractGiftBillsPageState::setDateRange(qint64 start, qint64 end)
{
    _start = std::max<qint64>(0, start);
    _end = std::max<qint64>(0, end);
    Q_EMIT changed();
    refresh(false);
}

void FuturesContractGiftBillsPageState::openFilterSheet()
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/futures/pages/gift/FuturesContractGiftFilterSheet.qml"));
    page.properties.insert(QStringLiteral("labels"), filterLabels());
    page.properties.insert(QStringLiteral("current"), filterIndex());
    futures_pick::openSheetThen(std::weak_ptr<int>(_alive), page, [this](int index) { chooseFilter(index); });
}

void FuturesContractGiftBillsPageState::openDateSheet()
{
    [](std::weak_ptr<int> alive, FuturesContractGiftBillsPageState* self, DateRange current) -> QCoro::Task<> {
        const auto range = co_await SelectDateBottomAiDialog::show(current, true, DateRange{0, 0});
        if (range && !alive.expired())
            self->setDateRange(range->startTime, range->endTime);
    }(_alive, this, DateRange{_start, _end});
}
