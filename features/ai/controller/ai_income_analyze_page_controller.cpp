/*
 * Loads the figures of the income analysis page and turns them into the maps and texts its QML
 * shows. onInit sets the period bounds, asks once for the balances behind the header and starts
 * thirteen chart requests; a later choice of period changes the bounds and runs getChartData
 * again. Every chart answer passes through load, which drops answers of an earlier run, stores the
 * rest in members and announces them. Cards, calendars and day sheets are computed from those
 * members on demand, so they send nothing themselves. Bounds must be set before getChartData,
 * because each loader copies them as it starts.
 */
#include "features/ai/controller/ai_income_analyze_page_controller.h"
#include "features/ai/utils/ai_team_figures.h"

#include "common/base/error_zone.h"
#include "common/utils/my_utils.h"
#include "common/utils/navigation.h"
#include "features/ai/widgets/load_state.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/currency_service.h"
#include "features/ai/controller/ai_asset_controller.h"
#include "features/ai/controller/ai_help.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/widgets/ai_share_posters.h"
#include "features/ai/widgets/date_picker/date_sel_dialog.h"
#include "features/asset/controller/select_convert_currency_controller.h"
#include "common/widgets/alert.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "common/theme/screen_util.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <cmath>

namespace {

// Runs during static initialisation and hands the registry a factory for this page's controller.
// The constant exists for that side effect; nothing here reads it.
const bool kAiIncomeAnalyzePageControllerRegistered = PageControllerRegistry::add<AiIncomeAnalyzePageController>([] { return new AiIncomeAnalyzePageController(); });

const QUrl daySheetRowsUrl(QStringLiteral("qrc:/App/features/ai/widgets/AiIncomeDayRows.qml"));

// A missing or unreadable value, NaN and infinity all become 0, so no chart point gets a
// coordinate that cannot be drawn.
double num(const AiAny& v)
{
    const double d = v.real().value_or(0);
    return std::isfinite(d) ? d : 0;
}

// A missing value is passed on as the word "null" and not as an empty text, leaving it to
// formatAmount how an absent figure reads.
QString amountText(const AiAny& v)
{
    return ai_income::formatAmount(v.has_value() ? v.text() : QStringLiteral("null"));
}

// Computed figures such as axis levels go through text first, so they get the same formatting as
// amounts sent by the service.
QString amountText(const std::optional<double>& v)
{
    return ai_income::formatAmount(v ? ai_num::shortestText(*v) : QStringLiteral("null"));
}

QVariantMap legendItem(const QString& label, const QString& color, const QString& amount)
{
    return QVariantMap{{"label", label}, {"color", color}, {"amount", amount}};
}

QVariantMap seriesOf(const QString& name, const QString& color, const QVariantList& values)
{
    return QVariantMap{{"name", name}, {"color", color}, {"values", values}};
}

// Looked up on each call, and null while no service is registered. Callers cover that case: the
// name falls back to USDT, the sign to "$", and the fiat amount to the plain USDT figure.
CurrencyService* currency()
{
    return Get::tryFind<CurrencyService>();
}

/// A chart's points: x the day, y the figure; a point without one counts 0.
template <class Point, class Figure>
QList<QPointF> incomeDayPoints(const QList<Point>& points, Figure Point::*figure)
{
    // Order and length of the list are kept, and a missing day becomes x = 0. trendCard relies on
    // the order when it takes the first and last point as the ends of the span.
    QList<QPointF> out;
    for (const Point& p : points)
        out.append(QPointF(double(p.statDate.value_or(0)), double((p.*figure).value_or(0))));
    return out;
}

/// A cumulative answer (the team's and the user's come in one shape): its last figure and its
/// points, each taken only when sent.
void takeCumulativeIncome(const std::optional<CumulativeIncomeInfoLastCumulativeIncome>& last,
                          const std::optional<QList<ProfitTotalcumulativeIncomeEntity>>& points,
                          CumulativeIncomeInfoLastCumulativeIncome& lastShown, QList<QPointF>& spots)
{
    // A part that was not sent leaves the figure or points of the previous answer in place,
    // whereas a list sent empty does clear the chart.
    if (last)
        lastShown = *last;
    if (points)
        spots = incomeDayPoints(*points, &ProfitTotalcumulativeIncomeEntity::cumulativeEarnings);
}

} // namespace

// Sends no request; it only fills what the page needs for its first layout. The titles stand in
// tab order, so a tab's number is also its index into the titles, the months and the calendar
// heights. Each height starts from a scaled 300 until calendarCellCount reports the real number of
// cells.
AiIncomeAnalyzePageController::AiIncomeAnalyzePageController(QObject* parent) : BaseController(parent)
{
    _tabTitles = {lt("asset_tab_overview"), lt("finance_title_personage"), lt("finance_title_team")};
    for (double& h : _calendarHeights)
        h = ScreenUtil::instance().h(300);
}

// Today comes from Clock and is taken as a local date, so the period begins and ends on the user's
// own days. For 7 the two days lie six apart.
QVariantMap AiIncomeAnalyzePageController::getLastDaysTimestamp(int days)
{
    const ai_income::PeriodBounds b = ai_income::getLastDaysTimestamp(days, Clock::instance().now().toLocalTime().date());
    return {{QStringLiteral("startTime"), b.startTime}, {QStringLiteral("endTime"), b.endTime}};
}

// Connected before the balances are asked for, so a currency change may arrive while _aiAsset is
// still empty; both recompute methods then give "--". With the controller as receiver, the
// connections end when it is destroyed.
void AiIncomeAnalyzePageController::_initTotalAssetFiatCurrencyAmount()
{
    // The header texts follow the display currencies and the conversion rates.
    if (CurrencyService* c = currency()) {
        connect(c, &CurrencyService::currentCryptoCurrencyChanged, this, &AiIncomeAnalyzePageController::recomputeTotal);
        connect(c, &CurrencyService::currentCryptoCurrencyInfoChanged, this, &AiIncomeAnalyzePageController::recomputeTotal);
        connect(c, &CurrencyService::convertMapChanged, this, &AiIncomeAnalyzePageController::recomputeFiat);
        connect(c, &CurrencyService::currentFiatCurrencyChanged, this, &AiIncomeAnalyzePageController::recomputeFiat);
    }
}

// The bounds come first, as every loader copies them when it starts. The balances are asked for
// here and nowhere else in this class, so a change of period does not reload the header. All three
// calendars open on the current month.
void AiIncomeAnalyzePageController::onInit()
{
    BaseController::onInit();
    const QVariantMap b = getLastDaysTimestamp(7);
    _startTime = b.value(QStringLiteral("startTime")).toLongLong();
    _endTime = b.value(QStringLiteral("endTime")).toLongLong();
    _initTotalAssetFiatCurrencyAmount();
    AppErrorZone::run(getAiAsset());
    getChartData();
    _currentMonth = ai_income::monthKey(Clock::instance().now().toLocalTime().date());
    for (QString& m : _months)
        m = _currentMonth;
    publishMonths();
}

void AiIncomeAnalyzePageController::setTabIndex(int index)
{
    // The number is used elsewhere to pick from arrays of three, so anything outside 0 to 2 is
    // ignored.
    if (index < 0 || index > 2)
        return;
    updateProperty(this, _tabIndex, index, &AiIncomeAnalyzePageController::tabIndexChanged);
}

void AiIncomeAnalyzePageController::setShowEarningsChart(bool on)
{
    updateProperty(this, _showEarningsChart, on, &AiIncomeAnalyzePageController::viewChanged);
}

// Hands updateProperty the method publishMonths where other setters hand it a signal, so a new
// month is announced through the month properties. The tab is used as an index unchecked: callers
// must keep it within 0 to 2, as setCalendarMonth and pageMonth do.
void AiIncomeAnalyzePageController::setMonth(int tab, const QString& month)
{
    updateProperty(this, _months[tab], month, &AiIncomeAnalyzePageController::publishMonths);
}

// ---- header ----

QString AiIncomeAnalyzePageController::cryptoName() const
{
    const CurrencyService* c = currency();
    return cryptoCurrencyCode(c ? c->currentCryptoCurrency() : CryptoCurrency::usdt).toUpper();
}

QString AiIncomeAnalyzePageController::fiatSign() const
{
    const CurrencyService* c = currency();
    return c ? c->currentFiatCurrencySign() : QStringLiteral("$");
}

QString AiIncomeAnalyzePageController::yesterdayProfitText() const
{
    // The header writes "+" whatever the sign, zero included; the amount keeps its own "-".
    const QString v = _aiAsset ? _aiAsset->incomeAllYesterday.text() : QString();
    // Without balances, or with an empty figure, "0" is formatted instead, so the header never
    // shows a lone plus.
    return QLatin1Char('+') + StringDecimalExtension::formatDownOrZeroStrAi(v.isEmpty() ? QStringLiteral("0") : v, 2);
}

// A missing, unreadable or zero percentage gives the same fixed text. The leading space separates
// it from the amount it follows.
QString AiIncomeAnalyzePageController::yesterdayPercentText() const
{
    const std::optional<Decimal> d = _aiAsset ? _aiAsset->incomeAllYesterdayPercent.decimal() : std::nullopt;
    if (!d || d->isZero())
        return QStringLiteral(" (0.00%)");
    return QStringLiteral(" (") + DecimalNumberFormatExtension::formatDown(*d, 2, false, true) + QStringLiteral("%)");
}

// Taken from the full figure and not from the two-decimal text, so -0.001 still gives -1. Missing
// and zero both give 0.
int AiIncomeAnalyzePageController::yesterdayPercentSign() const
{
    const std::optional<Decimal> d = _aiAsset ? _aiAsset->incomeAllYesterdayPercent.decimal() : std::nullopt;
    return !d || d->isZero() ? 0 : d->isNegative() ? -1 : 1;
}

// Runs when the balances arrive and whenever the display currency or its details change. The
// precision is asked for only once the currency details are loaded; until then totalAmountText
// gets none and must manage without.
void AiIncomeAnalyzePageController::recomputeTotal()
{
    const CurrencyService* c = currency();
    std::optional<int> precision;
    if (c && c->currentCryptoCurrencyInfo())
        precision = c->getTokenPrecision(cryptoName().toLower());
    _totalAssetAmount = _aiAsset ? AIAssetController::totalAmountText(_aiAsset, cryptoName(), precision) : QStringLiteral("--");
    publishHeader();
}

// Three cases: no USDT total gives "--", a currency service converts the total into the chosen
// fiat currency, and without a service the USDT figure itself is shown with two decimals.
void AiIncomeAnalyzePageController::recomputeFiat()
{
    const QString usdt = _aiAsset ? _aiAsset->totalUsdtAmount.text() : QString();
    if (usdt.isEmpty())
        _totalAssetFiat = QStringLiteral("--");
    else if (const CurrencyService* c = currency())
        _totalAssetFiat = CurrencyService::getFiatAmount(usdt, QStringLiteral("usdt"), c->currentFiatCurrency(), c->convertMap(), false);
    else
        _totalAssetFiat = StringDecimalExtension::formatDownOrZeroStr(usdt, 2);
    publishHeader();
}

QCoro::Task<> AiIncomeAnalyzePageController::getAiAsset()
{
    // The page may be closed while the call is out. The guarded pointer turns null then, and no
    // member may be touched after the await before it has been checked.
    QPointer<AiIncomeAnalyzePageController> self(this);
    const std::optional<AIAssetResponse> balances = co_await ai_frame::quietly(AIAssetRepository::getBalances());
    if (!self)
        co_return;
    // Only the balances decide the load state; a failed chart request leaves it alone. On failure
    // the header keeps its placeholders and the chart loaders carry on.
    if (!balances) {
        _loadState = LoadState::State_Error;
        Q_EMIT loadStateChanged();
        co_return;
    }
    // The texts are computed before the state changes, so a view that appears on success finds its
    // amounts ready.
    _aiAsset = *balances;
    recomputeTotal();
    recomputeFiat();
    _loadState = LoadState::State_Success;
    Q_EMIT loadStateChanged();
}

// ---- periods ----

void AiIncomeAnalyzePageController::selectPeriod(int period)
{
    // 1, 2 and 3 are the presets of 7, 30 and 180 days and -1 is the custom range; any other
    // number is ignored without a signal.
    if (period != 1 && period != 2 && period != 3 && period != -1)
        return;
    // For -1 only the chosen chip changes here. Bounds and charts stay as they are until
    // applyCustomRange gets two dates.
    _timePeriod = period;
    publishPeriod();
    changeTimePeriod();
}

void AiIncomeAnalyzePageController::changeTimePeriod()
{
    if (_timePeriod == -1) {
        ShowDateSelDialog();
        return;
    }
    // 2 gives 30 days, 3 gives 180, and what remains, period 1, gives 7.
    const int days = _timePeriod == 2 ? 30 : _timePeriod == 3 ? 180 : 7;
    const QVariantMap b = getLastDaysTimestamp(days);
    _startTime = b.value(QStringLiteral("startTime")).toLongLong();
    _endTime = b.value(QStringLiteral("endTime")).toLongLong();
    // selectPeriod has already published the new period with the old range text still set.
    // Clearing the text therefore needs the second publishPeriod below, or the chip would keep the
    // custom dates.
    _customDateText.clear();
    publishPeriod();
    getChartData();
}

void AiIncomeAnalyzePageController::ShowDateSelDialog()
{
    // The open sheet is closed before the date dialog comes up, and once more in the callback,
    // after the dates were picked. The dialog starts from the bounds now in use. Its callback
    // holds a guarded pointer, because the page can be gone by the time a date is confirmed.
    Router::instance().closeBottomSheet();
    QPointer<AiIncomeAnalyzePageController> self(this);
    DateSelDialog::show(QDateTime::fromMSecsSinceEpoch(_startTime), QDateTime::fromMSecsSinceEpoch(_endTime),
                        [self](const QDateTime& start, const QDateTime& end) {
                            Router::instance().closeBottomSheet();
                            if (self)
                                self->applyCustomRange(start, end);
                        });
}

// Only the dates of the two arguments count; dayBounds turns them into whole days. With both ends
// included, a range from 20 to 10 days back covers 11 days. The period is set to -1 here as well,
// since this method can be called without selectPeriod.
void AiIncomeAnalyzePageController::applyCustomRange(const QDateTime& start, const QDateTime& end)
{
    const ai_income::PeriodBounds b = ai_income::dayBounds(start.date(), end.date());
    _startTime = b.startTime;
    _endTime = b.endTime;
    _timePeriod = -1;
    _customDateText = ai_income::rangeText(_startTime, _endTime);
    publishPeriod();
    getChartData();
    // The tab is remembered now, so the scroll still goes to the bar on which the range was chosen
    // if the user switches tabs during the 100 ms.
    const int tab = _tabIndex;
    QPointer<AiIncomeAnalyzePageController> self(this);
    Clock::instance().singleShot(100, [self, tab] {
        if (self)
            Q_EMIT self->scrollPeriodBarToEnd(tab);
    }, this);
}

void AiIncomeAnalyzePageController::getChartData()
{
    // Must come before the loaders start. It outdates all runs still out, and the loaders below
    // then read the new generation; called after them, it would make their own answers stale. Each
    // loader runs as a task of its own, so a slow or failed one does not hold up the others.
    _runs.dropAll();
    AppErrorZone::run(profitTotalDailyIncome());
    AppErrorZone::run(profitTeamCustodyDistribution());
    AppErrorZone::run(profitTotalcumulativeincome());
    AppErrorZone::run(profitPersonDailyIncome());
    AppErrorZone::run(profitPersonCustodyDistribution());
    AppErrorZone::run(profitPersonCumulativeIncome());
    AppErrorZone::run(profitBalanceHistory());
    AppErrorZone::run(teamProfitUserDetail());
    AppErrorZone::run(teamProfitUserTotal());
    AppErrorZone::run(teamProfitUser());
    AppErrorZone::run(teamProfitGetInfo());
    AppErrorZone::run(teamProfitIsLeader());
    AppErrorZone::run(teamProfitList());
}

// ---- loaders ----

template<class T>
QCoro::Task<> AiIncomeAnalyzePageController::load(QCoro::Task<std::optional<T>> (*call)(QVariantMap), std::function<void(const T&)> apply)
{
    // Common path of the thirteen period requests: remember the run and its bounds, ask, drop the
    // answer if either has moved on, otherwise let the caller's function store it and announce the
    // change.
    QPointer<AiIncomeAnalyzePageController> self(this);
    // Generation and bounds are copied before the await, because the members may belong to another
    // period when the answer arrives.
    const quint64 generation = _runs.current();
    const qint64 start = _startTime, end = _endTime;
    // No braced lists in this template coroutine: GCC 12 miscompiles their backing arrays.
    QVariantMap query;
    query.insert(QString::fromLatin1("startTime"), start);
    query.insert(QString::fromLatin1("endTime"), end);
    const std::optional<T> answer = co_await ai_frame::quietly(call(query));
    // An answer of an earlier run, or of bounds no longer chosen, is dropped.
    if (!self)
        co_return;
    // Choosing the same period twice gives equal bounds, so the generation is what tells the two
    // runs apart. The check stands before the one for failure, so a failed call of an old run
    // counts as stale too: a replaced run adds one for each of its thirteen loaders.
    if (!self->_runs.isCurrent(generation) || start != self->_startTime || end != self->_endTime) {
        ++self->_staleAnswers;
        co_return;
    }
    // A failed request changes nothing: the figures loaded before stay on show and the revision
    // does not move.
    if (!answer)
        co_return;
    // The stored function uses the controller through a captured this. It is valid here because
    // self was checked after the await and nothing suspends in between.
    apply(*answer);
    ++self->_revision;
    self->publishFigures();
}

// One answer feeds two members: the whole entity for chart, legend and day sheet, and a short list
// of day and total for the calendar. That list is emptied first, since otherwise each reload would
// add its days to the old ones.
QCoro::Task<> AiIncomeAnalyzePageController::loadTotalDaily()
{
    return load<ProfitTotalDailyIncomeEntity>(&AiRepository::profitTotalDailyIncome, [this](const ProfitTotalDailyIncomeEntity& e) {
        _totalDailyIncome = e;
        _totalDailyEarnings.clear();
        for (const ProfitTotalDailyIncomeDailyIncomes& d : e.dailyIncomes.value_or(QList<ProfitTotalDailyIncomeDailyIncomes>()))
            _totalDailyEarnings.append(ChartEarningsEntity{d.statDate, d.totalEarnings});
    });
}

// Loads the daily series and then asks whether the team's daily report is to be shown. The second
// request follows whether the first was applied, failed or was dropped as stale.
QCoro::Task<> AiIncomeAnalyzePageController::profitTotalDailyIncome()
{
    QPointer<AiIncomeAnalyzePageController> self(this);
    co_await loadTotalDaily();
    if (!self)
        co_return;
    const std::optional<OrderedJson> finished = co_await ai_frame::quietly(AiRepository::teamIsFinished());
    if (!self)
        co_return;
    // A failed call shows the report. An answer with a readable switch decides by that switch, and
    // an answer without one keeps the value from before.
    if (!finished)
        self->_showTeamDailyReport = true;
    else if (const std::optional<bool> sw = ai_team::teamSwitch(finished))
        self->_showTeamDailyReport = *sw;
    // Counted in all three cases, so an undisturbed opening ends at 14: thirteen series and this
    // step. The generation is not checked, as the request carries no period.
    ++self->_revision;
    self->publishFigures();
}

QCoro::Task<> AiIncomeAnalyzePageController::profitTeamCustodyDistribution()
{
    return load<ProfitTeamCustodyDistributionEntity>(&AiRepository::profitTeamCustodyDistribution,
                                                       [this](const auto& e) { _teamCustodyDistribution = e; });
}

// The service names the parts differently for the whole account and for the person, so both
// loaders pick their own fields and leave the storing to takeCumulativeIncome.
QCoro::Task<> AiIncomeAnalyzePageController::profitTotalcumulativeincome()
{
    return load<CumulativeIncomeInfoEntity>(&AiRepository::profitTotalcumulativeincome, [this](const CumulativeIncomeInfoEntity& e) {
        takeCumulativeIncome(e.lastCumulativeIncome, e.cumulativeIncomeList, _lastCumulativeIncome, _totalCumulativeSpots);
    });
}

QCoro::Task<> AiIncomeAnalyzePageController::profitPersonDailyIncome()
{
    return load<ProfitPersonDailyIncomeEntity>(&AiRepository::profitPersonDailyIncome, [this](const ProfitPersonDailyIncomeEntity& e) {
        _personDailyIncome = e;
        _personDailyEarnings.clear();
        // The day's total comes from a method of the record here, whereas the overall and the team
        // records carry it as a field.
        for (const ProfitPersonDailyIncomePersonIncomes& d : e.personIncomes.value_or(QList<ProfitPersonDailyIncomePersonIncomes>()))
            _personDailyEarnings.append(ChartEarningsEntity{d.statDate, d.totalEarnings()});
    });
}

QCoro::Task<> AiIncomeAnalyzePageController::profitPersonCustodyDistribution()
{
    return load<ProfitPersonCustodyDistributionEntity>(&AiRepository::profitPersonCustodyDistribution,
                                                         [this](const auto& e) { _personCustodyDistribution = e; });
}

QCoro::Task<> AiIncomeAnalyzePageController::profitPersonCumulativeIncome()
{
    return load<CumulativePersonIncomeInfoEntity>(&AiRepository::profitPersonCumulativeIncome, [this](const CumulativePersonIncomeInfoEntity& e) {
        takeCumulativeIncome(e.cumulativePersonIncome, e.cumulativePersonIncomeList, _personLastCumulativeIncome,
                             _personCumulativeSpots);
    });
}

// Only the points are kept. The balance card takes its headline from the last of them, as this
// answer brings no separate latest figure.
QCoro::Task<> AiIncomeAnalyzePageController::profitBalanceHistory()
{
    return load<QList<ProfitBalanceHistoryEntity>>(&AiRepository::profitBalanceHistory, [this](const QList<ProfitBalanceHistoryEntity>& list) {
        _balanceHistorySpots = incomeDayPoints(list, &ProfitBalanceHistoryEntity::balance);
    });
}

QCoro::Task<> AiIncomeAnalyzePageController::teamProfitUserDetail()
{
    return load<TeamProfitUserDetailEntity>(&AiRepository::teamProfitUserDetail, [this](const auto& e) { _teamProfitDetail = e; });
}

// Date and profit come as loosely typed values here, so the points are built by hand with num
// instead of incomeDayPoints; a profit that is no number counts as 0. The order of the answer is
// kept, and trendCard reads this list from its end.
QCoro::Task<> AiIncomeAnalyzePageController::teamProfitUserTotal()
{
    return load<QList<TeamProfitUserTotalEntity>>(&AiRepository::teamProfitUserTotal, [this](const QList<TeamProfitUserTotalEntity>& list) {
        _teamCumulativeSpots.clear();
        for (const auto& p : list)
            _teamCumulativeSpots.append(QPointF(num(p.profitDate), p.profit.decimal() ? num(p.profit) : 0));
    });
}

// The entity serves the columns and the day sheet, the short list serves the team calendar. Both
// are replaced together, so calendar and sheet speak of the same days.
QCoro::Task<> AiIncomeAnalyzePageController::teamProfitUser()
{
    return load<TeamProfitUserEntity>(&AiRepository::teamProfitUser, [this](const TeamProfitUserEntity& e) {
        _teamUserProfit = e;
        _teamDailyEarnings.clear();
        for (const TeamProfitUserDayProfitList& d : e.dayProfitList.value_or(QList<TeamProfitUserDayProfitList>()))
            _teamDailyEarnings.append(ChartEarningsEntity{d.profitDate, d.dayProfit});
    });
}

QCoro::Task<> AiIncomeAnalyzePageController::teamProfitGetInfo()
{
    return load<TeamProfitGetInfoEntity>(&AiRepository::teamProfitGetInfo, [this](const auto& e) { _teamVipInfo = e; });
}

QCoro::Task<> AiIncomeAnalyzePageController::teamProfitIsLeader()
{
    // Read and kept; nothing on the page depends on it, every user sees the Team tab.
    return load<bool>(&AiRepository::teamProfitIsLeader, [this](bool leader) { _teamLeader = leader; });
}

// These counts are shown by userOverview.
QCoro::Task<> AiIncomeAnalyzePageController::teamProfitList()
{
    return load<TeamProfitListEntity>(&AiRepository::teamProfitList, [this](const auto& e) { _teamUserCounts = e; });
}

// ---- sections ----

namespace {

// "+" before the running amount, a missing one ("--") too; a negative keeps its own sign.
QString trendHeadline(const QString& formatted)
{
    // "--" begins with a minus as well, hence the second test: "-3.00" stays as it is, "12.50"
    // becomes "+12.50" and "--" becomes "+--".
    return formatted.startsWith(QLatin1Char('-')) && formatted != QLatin1String("--") ? formatted : QLatin1Char('+') + formatted;
}

} // namespace

QVariantMap AiIncomeAnalyzePageController::trendCard(int card) const
{
    // The card number is the index into this table: 0 total income, 1 balance history, 2 personal
    // income, 3 team income. The switch below has to keep the same order.
    const QList<QPointF>* lists[] = {&_totalCumulativeSpots, &_balanceHistorySpots, &_personCumulativeSpots, &_teamCumulativeSpots};
    if (card < 0 || card > 3)
        return {};
    const QList<QPointF>& points = *lists[card];
    // Everything after this line uses the first and last point, so an empty list has to leave
    // here; the page then gets a map that says the card is not shown.
    if (points.isEmpty())
        return QVariantMap{{"shown", false}};
    double minY = points.first().y(), maxY = minY;
    QVariantList xy;
    for (const QPointF& p : points) {
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
        xy.append(QVariant(QVariantList{p.x(), p.y()}));
    }
    QString headline;
    qint64 date = 0;
    // Cards 0 and 2 show the latest figure that was sent beside the list. The other two take it
    // from a point: the balance from its last, the team from its first, because the team list runs
    // from new to old.
    switch (card) {
    case 0:
        headline = amountText(_lastCumulativeIncome.cumulativeEarnings);
        date = _lastCumulativeIncome.statDate.value_or(0);
        break;
    case 1:
        headline = amountText(std::optional<double>(points.last().y()));
        date = qint64(points.last().x());
        break;
    case 2:
        headline = amountText(_personLastCumulativeIncome.cumulativeEarnings);
        date = _personLastCumulativeIncome.statDate.value_or(0);
        break;
    default:
        headline = amountText(std::optional<double>(points.first().y()));
        date = qint64(points.first().x());
        break;
    }
    // Five labels over the span; the team card reads its list backwards.
    const qint64 from = qint64(card == 3 ? points.last().x() : points.first().x());
    const qint64 to = qint64(card == 3 ? points.first().x() : points.last().x());
    // Four equal steps give five labels. For points from the 1st to the 7th a step is 1.5 days, so
    // the labels fall on the 1st, 2nd, 4th, 5th and 7th. With a single point the step is 0 and all
    // five labels are equal.
    const double step = double(to - from) / 4;
    QVariantList labels;
    for (int i = 0; i <= 4; ++i)
        labels.append(MyUtils::timestampToMonthDay(from + qint64(std::llround(step * i))));
    // The plot takes its limits and label levels from valueAxis, while the text that reserves the
    // axis width is the smallest figure of the points themselves.
    const ai_income::ValueAxis range = ai_income::valueAxis(minY, maxY);
    QVariantList axis;
    for (double level : range.levels)
        axis.append(amountText(std::optional<double>(level)));
    return QVariantMap{{"shown", true}, {"headline", trendHeadline(headline)}, {"date", MyUtils::getDateTimeStrWithoutDay(date)},
                       {"labels", labels}, {"points", xy}, {"minY", range.minY}, {"maxY", range.maxY},
                       {"axis", axis}, {"axisWidthText", amountText(std::optional<double>(minY))}};
}

QVariantMap AiIncomeAnalyzePageController::statistics(int tab) const
{
    // The personal tab depends on its own daily list; overview and team both depend on the overall
    // one. The team's own list can therefore still be empty further down, which is why that branch
    // checks it before asking for a first day.
    const bool shown = tab == personalTab ? !_personDailyIncome.getFlSpotList().isEmpty() : !_totalDailyIncome.getFlSpotList().isEmpty();
    if (!shown)
        return QVariantMap{{"shown", false}};
    QVariantMap out{{"shown", true}};
    QVariantList legend, series;
    QString total, range = QStringLiteral("--");
    const auto rangeOf = [](qint64 first, qint64 last) { return ai_income::rangeText(first, last); };
    int days = 0;
    if (tab == overviewTab) {
        // Without a sum in the answer an empty one is used, and its figures are then formatted as
        // missing ones.
        const auto sum = _totalDailyIncome.totalDailyIncome.value_or(ProfitTotalDailyIncomeTotalDailyIncome());
        total = amountText(sum.totalEarnings);
        const QList<SeriesData> spots = _totalDailyIncome.getFlSpotList();
        days = int(spots.size());
        range = rangeOf(spots.first().date.toMSecsSinceEpoch(), spots.last().date.toMSecsSinceEpoch());
        // The legend is a list of rows. The QVariant around the row matters: appending a
        // QVariantList directly would add its entries one by one, and the row would be lost.
        legend.append(QVariant(QVariantList{legendItem(lt("vevoz_revenue_analysis_personal_invest_earnings"), "#26CEEB", amountText(sum.investEarnings)),
                                   legendItem(lt("vevoz_revenue_analysis_team_earnings"), "#5F77FF", amountText(sum.teamEarnings)),
                                   legendItem(lt("vevoz_revenue_analysis_compound_pool_earnings"), "#FECA39", amountText(sum.incomePoolEarnings))}));
        // One list per source and one entry per day, all in the order of the days, so equal
        // positions form one column of the chart.
        QVariantList a, b, c;
        for (const SeriesData& s : spots) {
            a << s.amount1;
            b << s.amount2;
            c << s.amount3;
        }
        series << seriesOf(lt("vevoz_revenue_analysis_personal_invest"), "#26CEEB", a)
               << seriesOf(lt("vevoz_revenue_analysis_team"), "#5F77FF", b)
               << seriesOf(lt("vevoz_revenue_analysis_compound_pool"), "#FECA39", c);
    } else if (tab == personalTab) {
        const auto sum = _personDailyIncome.totalPersonIncome.value_or(ProfitPersonDailyIncomeTotalPersonIncome());
        total = amountText(sum.total());
        const QList<SeriesDataX> spots = _personDailyIncome.getFlSpotList();
        days = int(spots.size());
        range = rangeOf(spots.first().date.toMSecsSinceEpoch(), spots.last().date.toMSecsSinceEpoch());
        const auto item = [](const char* label, const char* key, const AiAny& v) {
            return legendItem(QString::fromLatin1(label), ai_income::personalColor(QString::fromLatin1(key)), amountText(v));
        };
        legend.append(QVariant(QVariantList{item("AI 360", "ai360", sum.ai360Earnings), item("AI 180", "ai180", sum.ai180Earnings),
                                   item("AI 90", "ai90", sum.ai90Earnings)}));
        legend.append(QVariant(QVariantList{item("AI 30", "ai30", sum.ai30Earnings), item("AI 15", "ai15", sum.ai15Earnings),
                                   item("AI 7", "ai7", sum.ai7Earnings)}));
        // The pool's label is translated, while item takes a fixed Latin text. The entry is
        // therefore made with an empty label, which is then filled in.
        QVariantMap pool = item("", "compoundPool", sum.incomePoolEarnings);
        pool["label"] = lt("vevoz_revenue_analysis_compound_pool");
        legend.append(QVariant(QVariantList{item("AI 3", "ai3", sum.ai3Earnings), item("AI Daily", "aiDaily", sum.aiDailyEarnings), pool}));
        struct Kind
        {
            const char* name;
            const char* key;
            double SeriesDataX::*field;
        };
        // The order of this table is the order of the nine series, and it differs from that of the
        // legend; name and colour tie the two together. The member pointer picks the figure, so
        // one loop serves all kinds. A null name marks the pool, whose label is looked up at run
        // time and so cannot stand in a static table.
        static const Kind kinds[] = {{"AI 30", "ai30", &SeriesDataX::ai30},      {"AI 15", "ai15", &SeriesDataX::ai15},
                                     {"AI 7", "ai7", &SeriesDataX::ai7},         {"AI 3", "ai3", &SeriesDataX::ai3},
                                     {"AI 90", "ai90", &SeriesDataX::ai90},      {"AI 180", "ai180", &SeriesDataX::ai180},
                                     {"AI 360", "ai360", &SeriesDataX::ai360},   {"AI Daily", "aiDaily", &SeriesDataX::aiDaily},
                                     {nullptr, "compoundPool", &SeriesDataX::incomePool}};
        for (const Kind& k : kinds) {
            QVariantList values;
            for (const SeriesDataX& s : spots)
                values << s.*(k.field);
            series << seriesOf(k.name ? QString::fromLatin1(k.name) : lt("vevoz_revenue_analysis_compound_pool"),
                               ai_income::personalColor(QString::fromLatin1(k.key)), values);
        }
    } else {
        // The total comes with the daily team answer, the legend sums below with the user detail
        // answer. The two load separately, so one can be present before the other.
        total = amountText(_teamUserProfit.ndayTotalProfit);
        const QList<SeriesData> spots = teamSpots();
        days = int(spots.size());
        if (!spots.isEmpty())
            range = rangeOf(spots.first().date.toMSecsSinceEpoch(), spots.last().date.toMSecsSinceEpoch());
        legend.append(QVariant(QVariantList{legendItem(lt("vevoz_revenue_analysis_direct_reward"), "#26CEEB", amountText(_teamProfitDetail.directProfitSum)),
                                   legendItem(lt("vevoz_revenue_analysis_indirect_reward"), "#FF6D48", amountText(_teamProfitDetail.indirectProfitSum)),
                                   legendItem(lt("vevoz_revenue_analysis_level_reward"), "#FECA39", amountText(_teamProfitDetail.levelDiffProfitSum))}));
        legend.append(QVariant(QVariantList{legendItem(lt("vevoz_revenue_analysis_jackpot_reward"), "#3FA2FF", amountText(_teamProfitDetail.peerProfitSum))}));
        QVariantList a, b, c, d;
        for (const SeriesData& s : spots) {
            a << s.amount1;
            b << s.amount2;
            c << s.amount3;
            d << s.amount4;
        }
        // The series do not follow the order of the legend: the indirect reward comes first here,
        // the direct one there. The colours make the link, such as #26CEEB for the direct reward
        // in both.
        series << seriesOf(QStringLiteral("间推收益"), "#FF6D48", a) << seriesOf(QStringLiteral("直推收益"), "#26CEEB", b)
               << seriesOf(QStringLiteral("等级收益"), "#FECA39", c) << seriesOf(QStringLiteral("奖池收益"), "#3FA2FF", d);
    }
    // About five date labels under the columns, the first and last at the ends.
    QVariantList dateLabels;
    // The personal days have another element type, so this list stays empty for that tab and the
    // dates are gathered from the personal series instead.
    const QList<SeriesData> shownDays = tab == personalTab ? QList<SeriesData>() : tab == teamTab ? teamSpots() : _totalDailyIncome.getFlSpotList();
    QList<QDateTime> dates;
    if (tab == personalTab)
        for (const SeriesDataX& d : _personDailyIncome.getFlSpotList())
            dates.append(d.date);
    else
        for (const SeriesData& d : shownDays)
            dates.append(d.date);
    // Seven days give a step of 2 and labels at 0, 2, 4 and 6. Thirty days give 8, so 0, 8, 16 and
    // 24, with 29 added below. The lower limit of 1 matters for a list of one day or none: a step
    // of 0 would never end the loop and would divide by zero in the check after it.
    const int step = std::max(1, int(std::ceil((dates.size() - 1) / 4.0)));
    // Each label goes under its own day's column.
    const auto label = [&dates](int day) { return QVariantMap{{"text", dates[day].toString(QStringLiteral("MM/dd"))}, {"day", day}}; };
    for (int i = 0; i < dates.size(); i += step)
        dateLabels.append(label(i));
    // The last day gets its label here unless the loop has already landed on it.
    if (!dates.isEmpty() && (dates.size() - 1) % step != 0)
        dateLabels.append(label(int(dates.size()) - 1));
    out.insert("dateLabels", dateLabels);
    out.insert("total", ai_income::signedAmount(total));
    out.insert("range", range);
    out.insert("legend", legend);
    out.insert("series", series);
    out.insert("days", days);
    return out;
}

namespace {

// The calendar's range: 360 days either side of now, the time of day kept.
std::pair<QDateTime, QDateTime> calendarBounds()
{
    const QDateTime now = Clock::instance().now().toLocalTime();
    return {now.addDays(-360), now.addDays(360)};
}

// Turns a yyyy-MM key into the first day of that month. A malformed or empty key gives an invalid
// date, which calendarMonthPage tests for.
QDate monthOfKey(const QString& key)
{
    return QDate::fromString(key + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
}

} // namespace

QVariantMap AiIncomeAnalyzePageController::calendarMonthPage(int tab, const QString& monthKey) const
{
    if (tab < 0 || tab > 2)
        return {};
    // Each tab has its own short list of day totals, refilled by that tab's daily loader.
    const QList<ChartEarningsEntity>& records = tab == overviewTab ? _totalDailyEarnings : tab == personalTab ? _personDailyEarnings : _teamDailyEarnings;
    const auto [minDate, maxDate] = calendarBounds();
    QDate month = monthOfKey(monthKey);
    // An unreadable key, such as the empty one before onInit has set the months, falls back to the
    // current month. The month really used is returned in the map, and calendarPage reads it from
    // there.
    if (!month.isValid()) {
        const QDate today = Clock::instance().now().toLocalTime().date();
        month = QDate(today.year(), today.month(), 1);
    }
    // The locale is fixed, so the columns do not move with the user's language. The weekday heads
    // in calendarRange and calendarPage use the same one; changing it in one place would put days
    // under the wrong heads.
    const int first = ai_income::firstDayOfWeek(QLocale(QLocale::English, QLocale::UnitedStates));
    const ai_income::MonthLayout layout = ai_income::monthLayout(month, first);
    const QList<ai_income::DayReturn> returns = ai_income::dayReturns(records, month, layout.days);
    QVariantList cells;
    for (int i = 0; i < layout.cells; ++i) {
        // Cells before the first and after the last day are blanks with day 0. With 3 leading
        // cells and 30 days, cells 0 to 2 are blank, 3 to 32 hold the days, and any cell from 33
        // on is blank.
        if (i < layout.leading || i >= layout.leading + layout.days) {
            cells.append(QVariantMap{{"day", 0}});
            continue;
        }
        const QDate d = month.addDays(i - layout.leading);
        const QDateTime at(d, QTime(0, 0));
        // The returns are read with the same offset as the date, so entry 0 must be the first of
        // the month.
        const ai_income::DayReturn& r = returns[i - layout.leading];
        const QStringList roles = ai_income::toneRoles(r.tone);
        // The start of the day is compared with bounds that carry the present time of day. Unless
        // it is exactly midnight, the day 360 days back therefore begins before the lower bound
        // and cannot be selected, while the day 360 days ahead can.
        cells.append(QVariantMap{{"day", d.day()}, {"text", r.text}, {"textRole", roles[0]}, {"bgRole", roles[1]},
                                 {"dateMs", at.toMSecsSinceEpoch()}, {"selectable", at >= minDate && at <= maxDate}});
    }
    return QVariantMap{{"cells", cells}, {"rows", ai_income::calendarRows(layout.cells)}, {"month", ai_income::monthKey(month)}};
}

QVariantMap AiIncomeAnalyzePageController::calendarRange() const
{
    const auto [minDate, maxDate] = calendarBounds();
    const QDate now = Clock::instance().now().toLocalTime().date();
    const QDate first(minDate.date().year(), minDate.date().month(), 1);
    const QDate last(maxDate.date().year(), maxDate.date().month(), 1);
    QStringList months;
    // Each step goes from one first of the month to the next, so no month is skipped or repeated,
    // and the months of both bounds are included.
    for (QDate m = first; m <= last; m = m.addMonths(1))
        months.append(ai_income::monthKey(m));
    // The position of the current month in the list above, counted in months from the first entry.
    // From June of last year to June of this year that is 1 * 12 + 6 - 6 = 12.
    const int initial = (now.year() - first.year()) * 12 + now.month() - first.month();
    return QVariantMap{{"months", months},
                       {"initialIndex", initial},
                       {"initialDate", Clock::instance().now().toMSecsSinceEpoch()},
                       {"minDate", minDate.toMSecsSinceEpoch()},
                       {"maxDate", maxDate.toMSecsSinceEpoch()},
                       {"weekdays", ai_income::weekdayKeys(ai_income::WeekdayFormat::short_,
                                                           ai_income::firstDayOfWeek(QLocale(QLocale::English, QLocale::UnitedStates)))}};
}

QVariantMap AiIncomeAnalyzePageController::calendarPage(int tab) const
{
    if (tab < 0 || tab > 2)
        return {};
    QVariantMap out = calendarMonthPage(tab, _months[tab]);
    const auto [minDate, maxDate] = calendarBounds();
    // Taken from the finished page and not from _months, so the arrows fit the month on show even
    // when the stored key could not be read.
    const QDate month = monthOfKey(out.value("month").toString());
    const QDate firstPage(minDate.date().year(), minDate.date().month(), 1);
    const QDate lastPage(maxDate.date().year(), maxDate.date().month(), 1);
    const QString key = out.value("month").toString();
    // Going back needs both conditions: the month shown is less than a year from the current one
    // by isOneYearOrMore, and it lies after the first page of the range.
    out.insert("canPrevious", !isOneYearOrMore(key, _currentMonth) && month > firstPage);
    // Paging forward ends at the current month, although the range itself reaches 360 days ahead.
    out.insert("canNext", key != _currentMonth && month < lastPage);
    out.insert("weekdays", ai_income::weekdayKeys(ai_income::WeekdayFormat::short_,
                                                  ai_income::firstDayOfWeek(QLocale(QLocale::English, QLocale::UnitedStates))));
    return out;
}

void AiIncomeAnalyzePageController::setCalendarMonth(int tab, qint64 firstDayMs)
{
    if (tab < 0 || tab > 2)
        return;
    // The timestamp is read as local time, so any moment within a month selects that month.
    setMonth(tab, ai_income::monthKey(QDateTime::fromMSecsSinceEpoch(firstDayMs).date()));
}

void AiIncomeAnalyzePageController::pageMonth(int tab, int step)
{
    if (tab < 0 || tab > 2)
        return;
    // The same flags that the arrows show decide here, so a request to page beyond them changes
    // nothing.
    const QVariantMap page = calendarPage(tab);
    if ((step < 0 && !page.value("canPrevious").toBool()) || (step > 0 && !page.value("canNext").toBool()))
        return;
    const QDate month = QDate::fromString(page.value("month").toString() + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    // Only the sign of the step counts: +3 moves one month forward, just as +1 does. The stored
    // month is always a first of the month, so adding a month cannot run into a shorter one.
    setMonth(tab, ai_income::monthKey(month.addMonths(step > 0 ? 1 : -1)));
}

void AiIncomeAnalyzePageController::calendarCellCount(int tab, int cells)
{
    if (tab < 0 || tab > 2)
        return;
    QPointer<AiIncomeAnalyzePageController> self(this);
    // The height is set 80 ms after the report and not within it. The timer is bound to the
    // controller, so nothing fires once that is gone.
    QTimer::singleShot(80, this, [self, tab, cells] {
        if (!self)
            return;
        const ScreenUtil& s = ScreenUtil::instance();
        using Changed = void (AiIncomeAnalyzePageController::*)();
        // The position in this table is the tab number. It lets one call serve three height
        // properties that each have their own signal.
        static constexpr Changed kChanged[] = {&AiIncomeAnalyzePageController::overviewCalendarHeightChanged,
                                               &AiIncomeAnalyzePageController::personalCalendarHeightChanged,
                                               &AiIncomeAnalyzePageController::teamCalendarHeightChanged};
        updateProperty(self.data(), self->_calendarHeights[tab], ai_income::calendarHeight(cells, s.screenWidth(), s.scaleWidth()),
                       kChanged[tab]);
    });
}

QVariantMap AiIncomeAnalyzePageController::daySheet(int tab, qint64 dateMs) const
{
    // Records are matched by local calendar day, so any moment of the day finds its record. A
    // record without a date never matches.
    const QDate day = QDateTime::fromMSecsSinceEpoch(dateMs).date();
    const auto sameDay = [&day](const AiAny& ms) { return ms.has_value() && ai_income::localDay(ms) == day; };
    QVariantList rows;
    const auto row = [&rows](const QString& label, const AiAny& v) { rows.append(QVariantMap{{"label", label}, {"amount", amountText(v)}}); };
    QVariantMap out{{"title", day.toString(QStringLiteral("yyyy-MM-dd"))}, {"tab", tab}};
    // The first record of the day, as the service lists them.
    if (tab == overviewTab) {
        // Each branch stops at its first match, so a second record for the same day would add no
        // further rows.
        for (const auto& d : _totalDailyIncome.dailyIncomes.value_or(QList<ProfitTotalDailyIncomeDailyIncomes>()))
            if (sameDay(d.statDate)) {
                row(lt("vevoz_revenue_analysis_personal_invest_earnings"), d.investEarnings);
                row(lt("vevoz_revenue_analysis_team_earnings"), d.teamEarnings);
                row(lt("vevoz_revenue_analysis_compound_pool_earnings"), d.incomePoolEarnings);
                break;
            }
    } else if (tab == personalTab) {
        for (const auto& d : _personDailyIncome.personIncomes.value_or(QList<ProfitPersonDailyIncomePersonIncomes>()))
            if (sameDay(d.statDate)) {
                row(QStringLiteral("AI360:"), d.ai360Earnings);
                row(QStringLiteral("AI180:"), d.ai180Earnings);
                row(QStringLiteral("AI90:"), d.ai90Earnings);
                row(QStringLiteral("AI30:"), d.ai30Earnings);
                row(QStringLiteral("AI 15:"), d.ai15Earnings);
                row(QStringLiteral("AI 7:"), d.ai7Earnings);
                row(QStringLiteral("AI 3:"), d.ai3Earnings);
                row(QStringLiteral("AI Daily:"), d.aiDailyEarnings);
                row(lt("vevoz_revenue_analysis_compound_pool"), d.incomePoolEarnings);
                break;
            }
    } else {
        for (const auto& d : _teamUserProfit.dayProfitList.value_or(QList<TeamProfitUserDayProfitList>()))
            if (sameDay(d.profitDate)) {
                row(lt("vevoz_revenue_analysis_level_reward"), d.levelDiffProfit);
                row(lt("finance_promotion_earnings_type_direct"), d.directProfit);
                row(lt("vevoz_revenue_analysis_jackpot_reward"), d.peerProfit);
                row(lt("finance_promotion_earnings_type_indirect"), d.indirectProfit);
                // Set only in the team branch: whether a report exists for that day, and the
                // record's own timestamp, which daySheetAlert passes on when the report is opened.
                out.insert("teamReport", d.isDisPlay.value_or(false));
                out.insert("time", d.profitDate.integer().value_or(0));
                break;
            }
    }
    // No record for the day means no sheet. showMoreTips and the tests recognise this by the empty
    // map.
    if (rows.isEmpty())
        return {};
    out.insert("rows", rows);
    return out;
}

AlertOptions AiIncomeAnalyzePageController::daySheetAlert(const QVariantMap& sheet)
{
    AlertOptions o;
    o.title = sheet.value("title").toString();
    o.customContent = daySheetRowsUrl;
    o.customProperties = QVariantMap{{QStringLiteral("rows"), sheet.value("rows")}};
    // A team day with a report gets two buttons. Every other sheet gets a single one, and "OK"
    // then takes the positive place.
    if (sheet.value("tab").toInt() == teamTab && sheet.value("teamReport").toBool()) {
        // "OK" at the left closes; the report of that day at the right.
        o.negativeText = lt("my_team_text_16");
        o.positiveText = lt("team_daily_report");
        const QVariant time = sheet.value("time");
        QPointer<AiIncomeAnalyzePageController> self(this);
        // The press comes long after this method has returned, so the time is copied and the
        // controller is held by a guarded pointer. The alert is closed first, so the report does
        // not open beneath it.
        o.positiveOnPressed = [self, time] {
            closeAlert();
            if (self)
                self->openTeamDaily(time);
        };
    } else {
        o.positiveText = lt("my_team_text_16");
    }
    return o;
}

void AiIncomeAnalyzePageController::showMoreTips(int tab, qint64 dateMs)
{
    const QVariantMap sheet = daySheet(tab, dateMs);
    if (sheet.isEmpty())
        return;
    Router& router = Router::instance();
    // Touching another day while a sheet is open replaces that sheet instead of stacking a second
    // one.
    if (router.isDialogOpen())
        router.closeDialog();
    // The options go in as a parameter, which the coroutine keeps in its own frame. A capture
    // would live in the temporary lambda, which is gone after this statement while the sheet is
    // still open.
    AppErrorZone::run([](AlertOptions o) -> QCoro::Task<> {
        // Copied out before the options are moved in the call below: the order in which arguments
        // are evaluated is not fixed, so reading them there could meet an object already emptied.
        const QUrl content = o.customContent;
        const QString positive = o.positiveText, title = o.title;
        (void)co_await showBasicBottomDialog(content, positive, title, std::move(o));
    }(daySheetAlert(sheet)));
}

bool AiIncomeAnalyzePageController::chartTouched(int tab, int index)
{
    qint64 dateMs = 0;
    if (tab == personalTab) {
        const QList<SeriesDataX> days = _personDailyIncome.getFlSpotList();
        // Gives null for an index outside the list. Such a touch returns before the debouncer and
        // so does not use up its window. The result points into the local list, which has to live
        // until the date has been read.
        const SeriesDataX* d = ai_income::dayAt(days, index);
        if (!d)
            return false;
        dateMs = d->date.toMSecsSinceEpoch();
    } else {
        const QList<SeriesData> days = tab == teamTab ? teamSpots() : _totalDailyIncome.getFlSpotList();
        const SeriesData* d = ai_income::dayAt(days, index);
        if (!d)
            return false;
        dateMs = d->date.toMSecsSinceEpoch();
    }
    // One touch is reported once per series, nine times on the personal chart. The debouncer lets
    // the first through and refuses the rest within its window; the result tells the caller
    // whether this report was the one that counted.
    return _debouncer.run([this, tab, dateMs] { showMoreTips(tab, dateMs); });
}

QVariantMap AiIncomeAnalyzePageController::allocation(int tab) const
{
    // The placeholder ring takes the tertiary text colour; QML passes the theme's, this is its dark value.
    const QString grey = QStringLiteral("#5C5F66");
    // Every tab other than the team's gets the personal distribution.
    return tab == teamTab ? ai_income::teamAllocation(_teamCustodyDistribution, grey)
                          : ai_income::personalAllocation(_personCustodyDistribution, grey);
}

QVariantMap AiIncomeAnalyzePageController::userOverview() const
{
    // The plus goes before whatever was sent, zero included, so a new account reads "+0"; a
    // missing count reads "--" without one. The number of depositors is shown without a plus.
    const auto plus = [](const AiAny& v) { return v.has_value() ? QLatin1Char('+') + v.text() : QStringLiteral("--"); };
    return QVariantMap{{"registered", plus(_teamUserCounts.regNum)},
                       {"depositors", _teamUserCounts.fundNum.has_value() ? _teamUserCounts.fundNum.text() : QStringLiteral("--")},
                       {"active", plus(_teamUserCounts.activeNum)}};
}

QVariantList AiIncomeAnalyzePageController::vipRows() const
{
    return ai_income::vipRows(_teamVipInfo);
}

void AiIncomeAnalyzePageController::openTeamDaily(const QVariant& time)
{
    QVariantMap args;
    // Without a time the report is opened with no arguments at all, so its page can tell "no day
    // given" from a day with the value 0.
    if (time.isValid() && !time.isNull())
        args.insert(QStringLiteral("time"), time.toLongLong());
    Navigation::open(teamDailyRoute, args.isEmpty() ? QVariant() : QVariant(args));
}

void AiIncomeAnalyzePageController::openCurrencySheet()
{
    AppErrorZone::run(SelectConvertCurrencyController::show());
}

void AiIncomeAnalyzePageController::openShare()
{
    AppErrorZone::run(AiShareInviteBottomDialog::show());
}

void AiIncomeAnalyzePageController::showInfo(const QString& title, const QString& text)
{
    ai_help::explain(title, text, lt("ok"));
}

// Called after each applied answer and after the report flag. The two plain properties are
// compared with what was announced last, while figuresChanged goes out each time, because cards
// and charts are computed on demand and have no values of their own to compare.
void AiIncomeAnalyzePageController::publishFigures()
{
    updateProperty(this, _announcedFigures.showTeamDailyReport, showTeamDailyReport(), &AiIncomeAnalyzePageController::showTeamDailyReportChanged);
    updateProperty(this, _announcedFigures.revision, revision(), &AiIncomeAnalyzePageController::revisionChanged);
    Q_EMIT figuresChanged();
}

// Most header texts are computed when read, from the balances and the currency service. This
// method reads them afresh and sets them against the copies in _announcedHeader, so every change
// of either source has to end here, as both recompute methods do.
void AiIncomeAnalyzePageController::publishHeader()
{
    updateProperty(this, _announcedHeader.totalAssetAmount, totalAssetAmount(), &AiIncomeAnalyzePageController::totalAssetAmountChanged);
    updateProperty(this, _announcedHeader.totalAssetFiatCurrencyAmount, totalAssetFiatCurrencyAmount(), &AiIncomeAnalyzePageController::totalAssetFiatCurrencyAmountChanged);
    updateProperty(this, _announcedHeader.cryptoName, cryptoName(), &AiIncomeAnalyzePageController::cryptoNameChanged);
    updateProperty(this, _announcedHeader.fiatSign, fiatSign(), &AiIncomeAnalyzePageController::fiatSignChanged);
    updateProperty(this, _announcedHeader.yesterdayProfitText, yesterdayProfitText(), &AiIncomeAnalyzePageController::yesterdayProfitTextChanged);
    updateProperty(this, _announcedHeader.yesterdayPercentText, yesterdayPercentText(), &AiIncomeAnalyzePageController::yesterdayPercentTextChanged);
    updateProperty(this, _announcedHeader.yesterdayPercentSign, yesterdayPercentSign(), &AiIncomeAnalyzePageController::yesterdayPercentSignChanged);
    Q_EMIT headerChanged();
}

// Reached from onInit and, through setMonth, from each change of a calendar's month.
void AiIncomeAnalyzePageController::publishMonths()
{
    updateProperty(this, _announcedMonths.overviewMonth, overviewMonth(), &AiIncomeAnalyzePageController::overviewMonthChanged);
    updateProperty(this, _announcedMonths.personalMonth, personalMonth(), &AiIncomeAnalyzePageController::personalMonthChanged);
    updateProperty(this, _announcedMonths.teamMonth, teamMonth(), &AiIncomeAnalyzePageController::teamMonthChanged);
    updateProperty(this, _announcedMonths.currentMonth, currentMonth(), &AiIncomeAnalyzePageController::currentMonthChanged);
    Q_EMIT monthsChanged();
}

// Reads period and range text together, so callers set both members first; a text changed
// afterwards needs another call.
void AiIncomeAnalyzePageController::publishPeriod()
{
    updateProperty(this, _announcedPeriod.timePeriod, timePeriod(), &AiIncomeAnalyzePageController::timePeriodChanged);
    updateProperty(this, _announcedPeriod.customDateText, customDateText(), &AiIncomeAnalyzePageController::customDateTextChanged);
    Q_EMIT periodChanged();
}
