/*
 * Turns the trial bonus figures and bills fetched through FuturesAccountRepository into display
 * texts, and runs the requests behind both pages. Requests run as coroutines started through
 * AppErrorZone; once an answer lands, the fields are replaced first, then the signals go out, and
 * the refresher is told last how the pull ended. On the bills page, reloads and next pages draw
 * their generation from one shared guard, so a late answer cannot overwrite or extend a newer
 * list. A change of kind or dates goes through refresh(), which starts again from the first page.
 */
#include "features/trade/futures/pages/gift/futures_contract_gift_state.h"

#include "common/base/error_zone.h"
#include "common/market/decimal_ext.h"
#include "common/widgets/pulltorefresh/next_page.h"
#include "features/common/pages/select_date_sheets.h"
#include "features/trade/futures/apis/futures_account_repository.h"
#include "features/trade/futures/utils/futures_pick.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

#include <QDateTime>

namespace {
// Rounds in decimal to exactly two places: 12.345 becomes "12.35".
QString two(double v)
{
    return DecimalEx::scaleString(DoubleDecimal::decimal(v), 2);
}

// Uses the device's time zone, so the same instant can give a different date elsewhere.
QString day(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().toString(QStringLiteral("yyyy/MM/dd"));
}
} // namespace

FuturesGiftCardTexts contract_gift_view::card(const FuturesContractGiftInfo& i)
{
    FuturesGiftCardTexts t;
    t.title = LtRuntime::textByKey(QStringLiteral("futures_bonus_text_4")) + QStringLiteral(" (") + i.currency + u')';
    t.available = two(i.currentAvailableGrant);
    t.historical = two(i.historicalTotalGrant);
    t.used = two(i.usedAmount);
    t.showValidity = i.currentAvailableGrant > 0;
    // A missing day count gives "--", while a count of 0 is present and still goes through the
    // message.
    t.validity = !i.remainingDays ? QStringLiteral("--")
                                  : LtRuntime::messageByKey(QStringLiteral("futures_bonus_text_36"), {*i.remainingDays});
    return t;
}

// QML looks these keys up by name, so the compiler will not notice a key renamed on one side
// alone.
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

FuturesGiftSummaryTexts FuturesContractGiftDetailPageState::info() const
{
    // Before the first answer and after a failed one the empty summary stands in, which reads
    // "0.0" for the amounts and "--" for the status.
    const FuturesContractGiftInfo& i = _info ? *_info : FuturesContractGiftInfo::empty();
    using contract_gift_read::shortestAmount;
    FuturesGiftSummaryTexts t;
    t.currency = i.currency;
    t.available = shortestAmount(i.currentAvailableGrant);
    t.used = shortestAmount(i.usedAmount);
    t.coverable = shortestAmount(i.coverableLoss);
    t.own = shortestAmount(i.ownFundAmount);
    t.status = i.statusText();
    return t;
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
    AppErrorZone::run(this, [this, showLoading]() -> OwnedTask {
        FuturesAccountRepository repo;
        auto infoTask = repo.getFutureGiftInfo(showLoading);
        auto billsTask = repo.getFutureGiftBills(FuturesContractGiftBillsQuery::detailPage(), showLoading);
        // Nothing is stored until both answers are in, so new figures never stand beside the
        // previous bills.
        auto info = co_await infoTask;
        auto bills = co_await billsTask;
        // The texts are taken before _info is replaced, to be compared with the new ones below.
        // The this-> is needed because the local info hides the method.
        const FuturesGiftSummaryTexts shown = this->info();
        _info = std::move(info);
        _bills = bills ? bills->items : QList<FuturesContractGiftBillItem>();
        if (this->info() != shown)
            Q_EMIT infoChanged();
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
    return FuturesContractGiftBillFilterTypeEx::label(_filterType);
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
    return day(_dateRange.startTime) + QStringLiteral(" - ") + day(_dateRange.endTime);
}

// Each end of the range is sent on its own when set, whereas dateText() needs both ends before it
// shows a range.
FuturesContractGiftBillsQuery FuturesContractGiftBillsPageState::query() const
{
    FuturesContractGiftBillsQuery q;
    q.limit = 20;
    if (_dateRange.startTime > 0)
        q.startTime = _dateRange.startTime;
    if (_dateRange.endTime > 0)
        q.endTime = _dateRange.endTime;
    q.type = _filterType;
    return q;
}

void FuturesContractGiftBillsPageState::refresh(bool isRefresh)
{
    // Taking a new generation makes the answers of earlier reloads and next pages stale from here
    // on.
    const quint64 generation = _answers.supersede();
    // The query is copied at the call, so a filter changed while the request runs does not alter
    // it.
    AppErrorZone::run(this, [this, generation, q = query(), showLoading = !isRefresh]() -> OwnedTask {
        const std::optional<FuturesContractGiftBillPage> page = co_await FuturesAccountRepository().getFutureGiftBills(q, showLoading);
        if (!_answers.isCurrent(generation))
            co_return; // a newer reload started meanwhile
        // A failed reload empties the list and, through _hasNext, puts the footer in its
        // no-more-data state.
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
    // Without a row there is no last id to continue from.
    if (_items.isEmpty()) {
        _refresher.loadNoData();
        return;
    }
    // A second pull-up while a page is on its way would ask for the same rows again.
    const std::optional<quint64> generation = next_page::start(_answers, _refresher);
    if (!generation)
        return;
    FuturesContractGiftBillsQuery q = query();
    // The last shown bill is the cursor: after 20 bills ending with id 26, the next request
    // carries id 26.
    q.id = _items.last().id;
    AppErrorZone::run(this, [this, generation = *generation, q]() -> OwnedTask {
        const std::optional<FuturesContractGiftBillPage> page = co_await FuturesAccountRepository().getFutureGiftBills(q, false);
        if (!next_page::landed(_answers, _refresher, generation))
            co_return;
        // A failed page keeps the rows already shown, unlike a failed refresh(), but _hasNext
        // still turns false below.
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

// The index counts in the order of values(), while filterIndex() returns the enum's number; the
// two must agree for the sheet to mark the right row. An index out of range changes nothing.
void FuturesContractGiftBillsPageState::chooseFilter(int index)
{
    const auto values = FuturesContractGiftBillFilterTypeEx::values();
    if (index < 0 || index >= values.size())
        return;
    _filterType = values[index];
    // Sent ahead of the reload so the label follows the choice at once, while the old rows remain
    // until the answer.
    Q_EMIT changed();
    refresh(false);
}

void FuturesContractGiftBillsPageState::setDateRange(qint64 start, qint64 end)
{
    // A negative end counts as unset: -5 becomes 0, which query() leaves out.
    _dateRange = {std::max<qint64>(0, start), std::max<qint64>(0, end)};
    Q_EMIT changed();
    refresh(false);
}

void FuturesContractGiftBillsPageState::openFilterSheet()
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/futures/pages/gift/FuturesContractGiftFilterSheet.qml"));
    page.properties.insert(QStringLiteral("labels"), filterLabels());
    page.properties.insert(QStringLiteral("current"), filterIndex());
    futures_pick::openSheetThen(this, page, [this](int index) { chooseFilter(index); });
}

void FuturesContractGiftBillsPageState::openDateSheet()
{
    AppErrorZone::run(this, [this, current = _dateRange]() -> OwnedTask {
        const auto range = co_await SelectDateBottomAiDialog::show(current, true, DateRange{0, 0});
        // No value leaves the range and the list as they are; a returned 0 to 0 is a value and
        // clears the range.
        if (range)
            setDateRange(range->startTime, range->endTime);
    });
}
