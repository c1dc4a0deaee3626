/*
 * Drives two history pages, closed positions and index prices within one minute, and the bottom
 * sheets that pick a symbol or a minute. The transaction side loads statistics, symbols and the
 * first page of rows side by side, then extends the list by cursor, while a guard decides which
 * response may still land. The index side holds a symbol and a minute, and each accepted pick
 * stores the new value and reloads. Coroutines that touch members after a wait copy the alive flag
 * first and test it when they resume, because the page may have closed meanwhile.
 */
#include "features/event_contract/controller/event_contract_history_pages.h"
#include "features/event_contract/event_contract_routes.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/pulltorefresh/next_page.h"
#include "features/event_contract/controller/event_contract_controller.h"
#include "features/event_contract/controller/event_contract_pull_down.h"
#include "features/event_contract/utils/event_contract_format.h"
#include "l10n/lt.h"
#include <QLocale>
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// The constant exists for the side effect of its initialiser, which registers the factory during
// static initialisation. The lambda puts off dependencies() until the factory is called.
const bool kTransactionHistoryRegistered = PageControllerRegistry::add<EventContractTransactionHistoryController>(
    [] { return EventContractTransactionHistoryBinding::dependencies(); });
const bool kIndexHistoryRegistered =
    PageControllerRegistry::add<EventContractIndexHistoryController>([] { return EventContractIndexHistoryBinding::dependencies(); });

const QUrl kSymbolSheetUrl(QStringLiteral("qrc:/App/features/event_contract/widgets/EventContractIndexHistorySymbolSheet.qml"));
const QUrl kDateTimeSheetUrl(QStringLiteral("qrc:/App/features/event_contract/widgets/EventContractDateTimePickerSheet.qml"));

QDateTime localNow()
{
    return Clock::instance().now().toLocalTime();
}

// Drops seconds and milliseconds, so 14:37:52 becomes 14:37:00. The result is built as local time
// from the bare digits, so t must already be local or the instant would shift.
QDateTime cutToMinute(const QDateTime& t)
{
    const QTime time = t.time();
    return QDateTime(t.date(), QTime(time.hour(), time.minute()));
}

// Compares the calendar dates as stored, without converting zones, so both values must use the
// same one.
bool sameDay(const QDateTime& a, const QDateTime& b)
{
    return a.date() == b.date();
}

} // namespace

// ---- transaction history --------------------------------------------------------------------------

EventContractTransactionHistoryController::EventContractTransactionHistoryController(QObject* parent)
    : BaseController(parent), _rows(new EventContractPositionModel(false, this))
{
    // The lookup reads _symbolList at the time of the call, so a list that arrives after the rows
    // is still used.
    _rows->setPrecisionLookup([this](const EventContractPosition& p) {
        return eventContractPricePrecisionForSymbol(_symbolList, p.symbol, p.symbolId);
    });
}

EventContractTransactionHistoryController::~EventContractTransactionHistoryController()
{
    *_alive = false;
}

void EventContractTransactionHistoryController::onInit()
{
    BaseController::onInit();
    // The page draws first; the loads start on the next turn.
    QMetaObject::invokeMethod(this, [this, alive = _alive]() {
        if (*alive)
            AppErrorZone::run(_bootstrap());
    }, Qt::QueuedConnection);
}

EventContractSummaryTexts EventContractSummaryTexts::of(const EventContractTransactionSummary& s, const Lt& lt)
{
    // The sign travels beside the formatted text so that its user need not parse it: a total of
    // -12.5 gives -1 and exactly zero gives 0. The values below are matched by position and must
    // keep the order of the struct's fields.
    const int sign = s.totalPnl > 0 ? 1 : s.totalPnl < 0 ? -1 : 0;
    return {s.totalPnlUsdtDisplay(lt),
            sign,
            QString::number(s.totalOrders),
            s.winRateDisplay(),
            s.contractAmountDisplay(lt),
            s.totalRevenueDisplay(lt),
            s.totalLossRowDisplay(lt)};
}

EventContractSummaryTexts EventContractTransactionHistoryController::summaryTexts() const
{
    return EventContractSummaryTexts::of(_summary, Lt::of());
}

QCoro::Task<> EventContractTransactionHistoryController::fetchAllTogether()
{
    // All three start before any is awaited; each writes only its own fields.
    std::exception_ptr historyError;
    // Stores a task's failure instead of letting it out. A throw from the first await would
    // otherwise leave this function while the other tasks could still write to its local error
    // pointers.
    auto guarded = [](QCoro::Task<> task, std::exception_ptr* error) -> QCoro::Task<> {
        try {
            co_await std::move(task);
        } catch (...) {
            *error = std::current_exception();
        }
    };
    std::exception_ptr ignored1, ignored2;
    // A QCoro task runs as soon as it is called, up to its first suspension, so these three lines
    // already put the requests side by side. The awaits below only collect them.
    auto stats = guarded(_fetchStats(), &ignored1);
    auto history = guarded(_fetchClosedPositions(true), &historyError);
    auto symbols = guarded(_fetchSymbolList(), &ignored2);
    co_await std::move(stats);
    co_await std::move(history);
    co_await std::move(symbols);
    // Only the history failure is passed on; statistics and symbols simply keep their earlier
    // values.
    if (historyError)
        std::rethrow_exception(historyError);
}

QCoro::Task<> EventContractTransactionHistoryController::_bootstrap()
{
    auto alive = _alive;
    _initialLoading = true;
    Q_EMIT pagingChanged();
    std::exception_ptr error;
    try {
        co_await fetchAllTogether();
    } catch (...) {
        // The error is held back until the loading flag is cleared, so a failed first load also
        // ends the loading state. If the page has closed meanwhile, the error is dropped.
        error = std::current_exception();
    }
    if (!*alive)
        co_return;
    _initialLoading = false;
    Q_EMIT pagingChanged();
    if (error)
        std::rethrow_exception(error);
}

// Unlike _bootstrap it leaves _initialLoading alone, and a failed history load reaches the caller
// as an exception.
QCoro::Task<> EventContractTransactionHistoryController::refreshAll()
{
    co_await fetchAllTogether();
}

QCoro::Task<> EventContractTransactionHistoryController::onViewMoreDetails()
{
    co_await _fetchClosedPositions(false);
}

QCoro::Task<> EventContractTransactionHistoryController::_fetchStats()
{
    auto alive = _alive;
    // An index outside the list picks the nearest end: with three ranges, 7 uses the last and -1
    // the first.
    const QString range = statsRanges.value(std::clamp(_statsRangeIndex, 0, int(statsRanges.size()) - 1));
    EventContractTransactionSummary summary;
    try {
        summary = co_await _service.fetchStats(cancelToken(), range);
    } catch (const std::exception&) {
        // The previous summary stays in place and no signal is sent.
        co_return;
    }
    if (!*alive)
        co_return;
    _summary = summary;
    Q_EMIT summaryChanged();
}

QCoro::Task<> EventContractTransactionHistoryController::_fetchSymbolList()
{
    auto alive = _alive;
    std::optional<QList<EventContractSymbolListItem>> list;
    try {
        list = (co_await _service.fetchSymbolList(cancelToken())).toOptional();
    } catch (const std::exception&) {
        co_return;
    }
    // An empty optional means the response brought no list, so the current one is kept.
    if (!*alive || !list)
        co_return;
    _symbolList = std::move(*list);
    // Prices of rows already shown follow the new precision.
    _rows->setRows(_rows->rows());
}

// Loads the first page when isRefresh is true, otherwise the page after _nextFromId. startPage
// hands out a generation for the request, and pageLanded later tells whether that request still
// counts or a newer reload has replaced it. Fields and rows are changed by the response only after
// that check.
QCoro::Task<> EventContractTransactionHistoryController::_fetchClosedPositions(bool isRefresh)
{
    auto alive = _alive;
    // A reload owns the list from its start: a next page asked for before it is dropped, and none
    // is asked for until its first page is here, nor a second one while one is on its way.
    if (!isRefresh && !_hasMore)
        co_return;
    const std::optional<quint64> asked = next_page::startPage(_reloadGuard, _refresh, isRefresh);
    if (!asked)
        co_return;
    const quint64 generation = *asked;
    if (isRefresh) {
        // Reset only once the guard has let the reload through. With the old cursor left in place,
        // the request below would fetch a later page instead of the first.
        _nextFromId.reset();
        _hasMore = true;
    }
    Q_EMIT pagingChanged();
    EventContractOpenOrderPage page;
    try {
        page = co_await _service.fetchHistoryOrders(cancelToken(), _nextFromId);
    } catch (...) {
        if (*alive) {
            // The guard is told of a failed request as well as a successful one, so that it knows
            // the request is over.
            const bool landed = next_page::pageLanded(_reloadGuard, _refresh, isRefresh, generation);
            Q_EMIT pagingChanged();
            if (!landed)
                co_return; // an older list's failure: the newer reload reports its own
            // The footer shows failures of a next page only; a failed reload is reported through
            // the exception.
            if (!isRefresh)
                _refresh.loadFailed();
        }
        throw;
    }
    if (!*alive)
        co_return;
    // The page belongs to a list that has since been reloaded. Appending it would mix old rows
    // into the new list and overwrite the new cursor.
    if (!next_page::pageLanded(_reloadGuard, _refresh, isRefresh, generation)) {
        Q_EMIT pagingChanged();
        co_return;
    }
    // The old rows stay on screen until the new first page is here.
    if (isRefresh)
        _rows->setRows({});
    // An empty page ends the list whatever its hasNext says, so the view does not keep asking for
    // pages that bring nothing.
    if (page.items.isEmpty()) {
        _hasMore = false;
    } else {
        _rows->append(page.items);
        _nextFromId = page.nextFromId;
        _hasMore = page.hasNext;
    }
    Q_EMIT pagingChanged();
    // A reload does not settle the footer here; for a pull-down, the callback in pullDown does it.
    if (!isRefresh)
        _hasMore ? _refresh.loadComplete() : _refresh.loadNoData();
}

void EventContractTransactionHistoryController::pullDown()
{
    event_contract_pull_down::run(_alive, _refresh, [this] { return refreshAll(); }, [this](bool ok) {
        // After a successful reload the footer must match the new list: an earlier "no more data"
        // state is lifted if further pages exist and set if they don't. A failed reload leaves the
        // footer as it was, but pullFinished is sent either way.
        if (ok)
            _hasMore ? _refresh.resetNoData() : _refresh.loadNoData();
        Q_EMIT pullFinished();
    });
}

void EventContractTransactionHistoryController::pullUp()
{
    // At the end of the list nothing is requested, yet pullFinished must still be sent so that the
    // view can end its gesture.
    if (!_hasMore) {
        _refresh.loadNoData();
        Q_EMIT pullFinished();
        return;
    }
    // The page settles the footer when it lands; one asked for meanwhile leaves it to that page.
    AppErrorZone::run([](EventContractTransactionHistoryController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        // self and alive are parameters, not captures. The lambda object is gone once the call
        // returns, whereas a coroutine keeps its parameters in its own frame across suspensions.
        try {
            co_await self->onViewMoreDetails();
        } catch (const std::exception&) {
            // the footer shows the failure
        }
        if (*alive)
            Q_EMIT self->pullFinished();
    }(this, _alive));
}

// ---- date-time picker -----------------------------------------------------------------------------

EventContractDateTimePickerPanelState::EventContractDateTimePickerPanelState(std::function<QDateTime()> now, QObject* parent)
    : QObject(parent), _nowFn(std::move(now))
{
    // Starts at the current minute. The window clamp runs before the clamp to now, as it does in
    // the methods below.
    _temp = _clampDateTimeNotAfterNow(_clampInitial(_nowTruncated()));
}

QDateTime EventContractDateTimePickerPanelState::_now() const
{
    return _nowFn ? _nowFn() : localNow();
}

QDateTime EventContractDateTimePickerPanelState::_nowTruncated() const
{
    return cutToMinute(_now());
}

QDateTime EventContractDateTimePickerPanelState::_dateOnly(const QDateTime& t)
{
    return QDateTime(t.date(), QTime(0, 0));
}

QDateTime EventContractDateTimePickerPanelState::_minDate() const
{
    // 00:00 of the day before yesterday (by the calendar, so a daylight-saving day still counts once).
    const QDateTime today = _dateOnly(_now());
    return QDateTime(today.date().addDays(-2), QTime(0, 0));
}

// Keeps t inside the selectable days. With now at 14:37:20 on the 10th, 09:00 on the 7th becomes
// 00:00 on the 8th, and any time on the 11th becomes now. 18:00 on the 10th passes unchanged and
// is left to _clampDateTimeNotAfterNow.
QDateTime EventContractDateTimePickerPanelState::_clampInitial(const QDateTime& t) const
{
    if (t < _minDate())
        return _minDate();
    if (t.date() > _now().date())
        return _now();
    return t;
}

// Caps the time on the current day only: at 14:37, 18:00 today becomes 14:37. Later days pass
// through untouched, so _clampInitial has to run first.
QDateTime EventContractDateTimePickerPanelState::_clampDateTimeNotAfterNow(const QDateTime& t) const
{
    const QDateTime now = _nowTruncated();
    return sameDay(t, now) && t > now ? now : t;
}

bool EventContractDateTimePickerPanelState::isSelectedDateToday() const
{
    return sameDay(_temp, _nowTruncated());
}

void EventContractDateTimePickerPanelState::selectSegment(int segment)
{
    // Anything other than 1 selects segment 0.
    segment = segment == 1 ? 1 : 0;
    updateProperty(this, _segment, segment, &EventContractDateTimePickerPanelState::segmentChanged);
    // Selecting segment 1 again also sends the jump, which brings the time display back to the
    // held value.
    if (_segment == 1)
        _jumpTimeScrollToTemp();
}

void EventContractDateTimePickerPanelState::applyDate(const QDateTime& day)
{
    if (!day.isValid())
        return;
    const QDateTime local = day.toLocalTime();
    // Only the calendar day is taken from the argument; hour and minute come from the current
    // choice. Moving from yesterday 18:00 to today at 14:37 therefore needs the clamps below and
    // ends at 14:37.
    const QDateTime candidate(local.date(), QTime(_temp.time().hour(), _temp.time().minute()));
    _temp = _clampDateTimeNotAfterNow(_clampInitial(candidate));
    Q_EMIT tempChanged();
    _jumpTimeScrollToTemp();
}

void EventContractDateTimePickerPanelState::applyHourMinute(int h, int m)
{
    h = std::clamp(h, 0, 23);
    m = std::clamp(m, 0, 59);
    const QDateTime candidate(_temp.date(), QTime(h, m));
    // The two results are kept apart to see whether the cap on today moved the choice. At 14:37,
    // picking 18:20 today gives 18:20 and then 14:37, so the display must jump back. A choice that
    // stands triggers no jump.
    const QDateTime first = _clampInitial(candidate);
    const QDateTime second = _clampDateTimeNotAfterNow(first);
    // The cut removes seconds that _clampInitial can bring in when it returns the current moment.
    _temp = cutToMinute(second);
    Q_EMIT tempChanged();
    if (second != first)
        _jumpTimeScrollToTemp();
}

// Tests the start of the hour, so at 14:37 hour 14 is still allowed and hour 15 is not. Days other
// than today have no cap here.
bool EventContractDateTimePickerPanelState::hourAfterCap(int h) const
{
    if (!isSelectedDateToday())
        return false;
    const QDateTime cap = _nowTruncated();
    return QDateTime(cap.date(), QTime(std::clamp(h, 0, 23), 0)) > cap;
}

bool EventContractDateTimePickerPanelState::minuteAfterCap(int m) const
{
    if (!isSelectedDateToday())
        return false;
    const QDateTime cap = _nowTruncated();
    // Depends on the held hour: at 14:37, minute 38 is past the cap under hour 14, while under
    // hour 13 every minute is allowed.
    return QDateTime(cap.date(), QTime(_temp.time().hour(), std::clamp(m, 0, 59))) > cap;
}

void EventContractDateTimePickerPanelState::_jumpTimeScrollToTemp()
{
    // The panel can be destroyed with its sheet before the next frame comes, so the callback
    // checks a guarded pointer. It reads hour and minute only then, and so sends the latest
    // choice.
    QPointer<EventContractDateTimePickerPanelState> self(this);
    Clock::instance().afterNextFrame([self]() {
        if (self)
            Q_EMIT self->jumpTimeScroll(self->hour(), self->minute());
    }, this);
}

// ---- sheets ---------------------------------------------------------------------------------------

namespace {

// The sheets' pages are built outside the coroutines: string literals inside one trip the compiler.
RoutePage symbolSheetPage(const QList<EventContractIndexHistorySymbolOption>& options, const QString& currentApiKey)
{
    // Both keys go through the same normalisation before they are compared, so the selected mark
    // does not depend on how either was spelled.
    const QString current = normalizeApiSymbolKey(currentApiKey);
    QVariantList rows;
    for (const auto& o : options)
        rows << QVariantMap{{QStringLiteral("api"), o.api},
                            {QStringLiteral("label"), o.label},
                            {QStringLiteral("selected"), normalizeApiSymbolKey(o.api) == current}};
    return RoutePage{kSymbolSheetUrl, {{QStringLiteral("options"), rows}}};
}

RoutePage dateTimeSheetPage(EventContractDateTimePickerPanelState* panel)
{
    // The page receives a bare pointer and no ownership; the caller must keep the panel alive
    // until the sheet has closed.
    return RoutePage{kDateTimeSheetUrl, {{QStringLiteral("panel"), QVariant::fromValue<QObject*>(panel)}}};
}

AppBottomSheetSettings transparentSheet()
{
    AppBottomSheetSettings settings;
    settings.backgroundColor = Qt::transparent;
    settings.isScrollControlled = true;
    return settings;
}

} // namespace

// Both arguments are taken by value so that they live in the coroutine's frame while the sheet is
// open. Nothing to choose from, a dismissed sheet and an empty answer all give nullopt.
QCoro::Task<std::optional<QString>> showEventContractIndexHistorySymbolSheet(QList<EventContractIndexHistorySymbolOption> options,
                                                                            QString currentApiKey)
{
    if (options.isEmpty())
        co_return std::nullopt;
    const QVariant r = co_await showAppBottomSheet(symbolSheetPage(options, currentApiKey), transparentSheet());
    if (!r.isValid() || r.isNull() || r.toString().isEmpty())
        co_return std::nullopt;
    co_return r.toString();
}

QCoro::Task<std::optional<QDateTime>> showEventContractDateTimePickerSheet()
{
    // The panel is made afresh for each opening and lives as long as the sheet.
    auto panel = std::make_unique<EventContractDateTimePickerPanelState>();
    const QVariant r = co_await showAppBottomSheet(dateTimeSheetPage(panel.get()), transparentSheet());
    if (!r.isValid() || r.isNull())
        co_return std::nullopt;
    const QDateTime t = r.toDateTime();
    if (!t.isValid())
        co_return std::nullopt;
    // Returned in local time at the start of the minute, the form in which _selectedMinute is
    // kept.
    co_return cutToMinute(t.toLocalTime());
}

// ---- index history --------------------------------------------------------------------------------

EventContractIndexHistoryController::EventContractIndexHistoryController(QObject* parent)
    : BaseController(parent), _selectedMinute(localNow())
{
}

EventContractIndexHistoryController::~EventContractIndexHistoryController()
{
    *_alive = false;
}

void EventContractIndexHistoryController::onInit()
{
    BaseController::onInit();
    const QVariant args = Router::instance().arguments();
    // Arguments of another kind, or a symbol that is missing or blank, leave the default symbol in
    // place.
    if (args.typeId() == QMetaType::QVariantMap) {
        const QVariant symbol = args.toMap().value(QStringLiteral("symbol"));
        const QString text = symbol.isNull() ? QString() : symbol.toString().trimmed().toLower();
        if (!text.isEmpty()) {
            _apiSymbol = _normalize(text);
            _displaySymbol = _displayPair(_apiSymbol);
        }
    }
    _selectedMinute = _previousMinuteStart(localNow());
    Q_EMIT changed();
    AppErrorZone::run(_reload());
}

// Gives the start of the last completed minute: 14:37:20 becomes 14:36:00. The current minute
// would still be filling up.
QDateTime EventContractIndexHistoryController::_previousMinuteStart(const QDateTime& time)
{
    return cutToMinute(time.toLocalTime()).addSecs(-60);
}

// Brings different spellings to lower case with single underscores: "BTC-USDT" and "btcusdt" both
// become "btc_usdt", and "_xau//usdt_" becomes "xau_usdt". Runs are collapsed after the separators
// are replaced, so mixed separators count as one.
QString EventContractIndexHistoryController::_normalize(const QString& text)
{
    static const QRegularExpression runs(QStringLiteral("_+"));
    QString s = text.toLower();
    s.replace(QLatin1Char('-'), QLatin1Char('_')).replace(QLatin1Char('/'), QLatin1Char('_'));
    s.replace(runs, QStringLiteral("_"));
    while (s.startsWith(QLatin1Char('_')))
        s.remove(0, 1);
    while (s.endsWith(QLatin1Char('_')))
        s.chop(1);
    if (s.contains(QLatin1Char('_')))
        return s;
    // The length test keeps a bare "usdt" from turning into "_usdt". Text without a separator or
    // this ending is returned as it is.
    if (s.endsWith(QLatin1String("usdt")) && s.size() > 4)
        return s.left(s.size() - 4) + QStringLiteral("_usdt");
    return s;
}

QString EventContractIndexHistoryController::_displayPair(const QString& apiKey)
{
    if (apiKey.isEmpty())
        return {};
    // The name from the contract tab's symbol list wins. Without that tab, a matching entry or a
    // display name, the text is built from the key below.
    if (const auto* tab = Get::tryFind<EventContractController>(EventContractController::contractTabTag)) {
        const QString key = normalizeApiSymbolKey(apiKey);
        for (const auto& item : tab->symbolList()) {
            if (normalizeApiSymbolKey(item.apiSymbol()) == key && !item.displaySymbol.isEmpty())
                return item.displaySymbol;
        }
    }
    static const QRegularExpression runs(QStringLiteral("_+"));
    QString collapsed = apiKey;
    collapsed.replace(runs, QStringLiteral("_"));
    const QStringList parts = collapsed.split(QLatin1Char('_'));
    // Only a key of exactly two parts becomes a pair: "btc_usdt" gives "BTC/USDT", while "btcusdt"
    // gives "BTCUSDT".
    if (parts.size() == 2)
        return parts[0].toUpper() + QLatin1Char('/') + parts[1].toUpper();
    return apiKey.toUpper();
}

// Both ends are inclusive. A minute starting at 120000 gives 120000 to 179999, so neighbouring
// minutes never share a millisecond.
std::pair<qint64, qint64> EventContractIndexHistoryController::_minuteRangeMillis(const QDateTime& time)
{
    const QDateTime start = cutToMinute(time.toLocalTime());
    const qint64 startMs = start.toMSecsSinceEpoch();
    return {startMs, start.addSecs(60).toMSecsSinceEpoch() - 1};
}

QString EventContractIndexHistoryController::_pickerLabelFromApiKey(const QString& key)
{
    return _displayPair(key).replace(QLatin1Char('/'), QLatin1Char(' '));
}

QString EventContractIndexHistoryController::_pickerLabelForItem(const EventContractSymbolListItem& item)
{
    // A blank display name falls back to the raw symbol, whose case is kept: "btc_usdt" is
    // labelled "btc usdt".
    QString label = item.displaySymbol.trimmed().isEmpty() ? item.symbol : item.displaySymbol;
    return label.replace(QLatin1Char('/'), QLatin1Char(' ')).replace(QLatin1Char('_'), QLatin1Char(' '));
}

QList<EventContractIndexHistorySymbolOption> EventContractIndexHistoryController::_symbolPickerOptions()
{
    QList<EventContractIndexHistorySymbolOption> out;
    if (const auto* tab = Get::tryFind<EventContractController>(EventContractController::contractTabTag)) {
        for (const auto& item : tab->symbolList())
            out << EventContractIndexHistorySymbolOption{item.apiSymbol(), _pickerLabelForItem(item)};
    }
    // The fixed keys stand in when the tab is absent or its list is still empty. An empty result
    // would keep the symbol sheet from opening at all.
    if (!out.isEmpty())
        return out;
    for (const char* key : {"xau_usdt", "xag_usdt", "btc_usdt"})
        out << EventContractIndexHistorySymbolOption{QString::fromLatin1(key), _pickerLabelFromApiKey(QString::fromLatin1(key))};
    return out;
}

QString EventContractIndexHistoryController::formatSelectedTime() const
{
    return _selectedMinute.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString EventContractIndexHistoryController::formatRowTime(qint64 millis)
{
    return QDateTime::fromMSecsSinceEpoch(millis).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString EventContractIndexHistoryController::formatPrice(double value)
{
    // NaN and infinities are shown as "0.00 USDT"; a normal value such as 1234567.891 gives
    // "1,234,567.89 USDT".
    if (!std::isfinite(value))
        value = 0;
    // Two decimals to the nearest, grouped in en_US whatever the app language, whatever the symbol's precision.
    static const QLocale enUs(QLocale::English, QLocale::UnitedStates);
    return enUs.toString(value, 'f', 2) + QStringLiteral(" USDT");
}

QVariantList EventContractIndexHistoryController::itemsForView() const
{
    QVariantList out;
    for (const auto& item : _items)
        out << QVariantMap{{QStringLiteral("time"), formatRowTime(item.timeMillis)},
                           {QStringLiteral("price"), formatPrice(item.price)}};
    return out;
}

QCoro::Task<> EventContractIndexHistoryController::_reload()
{
    auto alive = _alive;
    _loading = true;
    Q_EMIT changed();
    // The range is worked out before the wait, so this request keeps its minute even if another is
    // picked meanwhile.
    const std::pair<qint64, qint64> range = _minuteRangeMillis(_selectedMinute);
    QList<EventContractIndexHistoryItem> items;
    std::exception_ptr error;
    try {
        items = co_await _service.fetchIndexHistory(cancelToken(), _apiSymbol, range.first, range.second);
    } catch (...) {
        error = std::current_exception();
    }
    if (!*alive)
        co_return;
    // On failure the earlier rows stay. The loading flag is still cleared and announced before the
    // error is passed on.
    if (!error)
        _items = items;
    _loading = false;
    Q_EMIT changed();
    if (error)
        std::rethrow_exception(error);
}

QCoro::Task<> EventContractIndexHistoryController::pickSymbolAsync()
{
    auto alive = _alive;
    const auto key = co_await showEventContractIndexHistorySymbolSheet(_symbolPickerOptions(), _apiSymbol);
    // Closing the sheet without a choice changes nothing and starts no load.
    if (!*alive || !key)
        co_return;
    _apiSymbol = *key;
    _displaySymbol = _displayPair(*key);
    // Sent before the reload so that the new symbol shows while its rows are still loading.
    Q_EMIT changed();
    co_await _reload();
}

QCoro::Task<> EventContractIndexHistoryController::pickDateTimeAsync()
{
    auto alive = _alive;
    const auto picked = co_await showEventContractDateTimePickerSheet();
    if (!*alive || !picked)
        co_return;
    // The sheet has already converted the value to local time and cut it to the minute, so it is
    // stored as it comes.
    _selectedMinute = *picked;
    Q_EMIT changed();
    co_await _reload();
}

// Returns at once; the sheet and the reload after it run on in the error zone.
void EventContractIndexHistoryController::pickSymbol()
{
    AppErrorZone::run(pickSymbolAsync());
}

void EventContractIndexHistoryController::pickDateTime()
{
    AppErrorZone::run(pickDateTimeAsync());
}
