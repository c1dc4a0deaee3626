/*
 * Feeds the futures information tab. Contract figures are formatted at once from
 * FuturesDataCenter, while the insurance fund, the funding rate and the risk tiers arrive later
 * from coroutines run through AppErrorZone. Market kind and symbol have to be set before start(),
 * which reads them. For a perpetual contract getFundRate() then keeps itself going: an answer with
 * a rate, or a failed read, schedules the next ask, while a one-second tick only rewrites the
 * countdown text. A failed read is logged and leaves the values already held in place.
 */
#include "features/trade/futures/pages/info/futures_information_tab_state.h"

#include "common/base/error_zone.h"
#include "common/market/decimal_ext.h"
#include "features/trade/common/utils/dateformat.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/pages/information/futures_info_reminder.h"
#include "features/trade/futures/pages/information/futures_infors_rows.h"
#include "features/trade/futures/utils/countdown_text.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFuturesInfoTab, "ravu.futures.info-tab")

namespace {

constexpr qint64 kAfterFundingMs = 2000;
constexpr qint64 kLongestWaitMs = 60000;
} // namespace

// ---- trading rules ------------------------------------------------------------------------------

void FuturesInformationTradingRulesState::setMarketType(int kind)
{
    // Only stores the value: the figures and the fund follow at the next start(), though a pending
    // funding reload already asks with the new kind.
    _kind = KlineMarketType(kind);
}

void FuturesInformationTradingRulesState::setSymbol(const QString& symbol)
{
    _symbol = symbol;
}

QVariantList FuturesInformationTradingRulesState::rows() const
{
    // Titles and tips are looked up on each read because _figures holds only keys:
    // "contract_face_value" also yields "contract_face_value_tip". Before start() the list is just
    // the insurance fund row with an empty value.
    QVariantList out;
    for (const auto& [key, value] : _figures) {
        const QString tipKey = key + QStringLiteral("_tip");
        out.append(QVariantMap{{QStringLiteral("title"), LtRuntime::textByKey(key)},
                               {QStringLiteral("value"), value},
                               {QStringLiteral("tip"), LtRuntime::textByKey(tipKey)}});
    }
    out.append(QVariantMap{{QStringLiteral("title"), lt("risk_balance")}, {QStringLiteral("value"), _riskBalance},
                           {QStringLiteral("tip"), QString()}});
    return out;
}

void FuturesKLineInformationPageState::setMarketType(int kind)
{
    if (KlineMarketType(kind) == _kind)
        return;
    // The kind is stored before the signal and the lookup, since both the listeners and
    // _getSymbolInfo() read the member.
    _kind = KlineMarketType(kind);
    Q_EMIT marketTypeChanged();
    _getSymbolInfo();
}

void FuturesKLineInformationPageState::setSymbol(const QString& symbol)
{
    if (symbol == _symbol)
        return;
    _symbol = symbol;
    Q_EMIT symbolChanged();
    _getSymbolInfo();
}

void FuturesKLineInformationPageState::_getSymbolInfo()
{
    // An empty symbol skips the lookup and clears the coin. The comparison below keeps
    // coinNameChanged silent when a new symbol or kind has the same base coin.
    const QString coin = _symbol.isEmpty() ? QString() : FuturesDataCenter::getSymbolModel(_kind, _symbol).baseCoin.toUpper();
    if (coin == _coinName)
        return;
    _coinName = coin;
    Q_EMIT coinNameChanged();
}

// Publishes the figures first and the two network answers as they come, so a slow or failed read
// never holds back the contract rules.
void FuturesInformationTradingRulesState::start()
{
    using futures_infors::groupedText;
    using futures_infors::hundredfold;
    using futures_infors::kMissing;
    using futures_infors::pointText;
    const FuturesSymbolModel m = FuturesDataCenter::getSymbolModel(_kind, _symbol);
    const bool uBased = FuturesSymbolModelEx::isRUVUased(m);
    // The face value is labelled with one coin of the pair and the two notional limits with the
    // other; uBased decides which way round.
    const QString settleCoin = (uBased ? m.baseCoin : m.quoteCoin).toUpper();
    const QString valueCoin = (uBased ? m.quoteCoin : m.baseCoin).toUpper();
    const auto dbl = [](double d) { return DoubleDecimal::decimal(d); };
    const std::optional<Decimal> fee = Decimal::parse(m.liquidationFee.trimmed());
    _figures = {
        {QStringLiteral("contract_face_value"), pointText(dbl(m.contractSize)) + u' ' + settleCoin},
        {QStringLiteral("futures_minimum_order_quantity"), pointText(dbl(m.minQty)) + QStringLiteral(" Lot")},
        {QStringLiteral("futures_minimum_unit_of_price_fluctuation"), pointText(dbl(m.minStepPrice)) + u' ' + m.quoteCoin.toUpper()},
        {QStringLiteral("futures_limit_order_price_cap_floor_ratio"),
         hundredfold(dbl(m.multiplierUp)) + QStringLiteral("% / ") + hundredfold(dbl(m.multiplierDown)) + u'%'},
        {QStringLiteral("futures_maximum_number_of_pending_orders"), groupedText(Decimal(m.maxOpenOrders))},
        {QStringLiteral("futures_max_number_pending_orders_conditional"), groupedText(Decimal(m.maxEntrusts))},
        {QStringLiteral("futures_price_protection_threshold"), hundredfold(dbl(m.marketTakeBound)) + u'%'},
        {QStringLiteral("futures_liquidation_fees"), fee ? hundredfold(*fee) + u'%' : kMissing},
        {QStringLiteral("futures_minimum_nominal_value"), groupedText(dbl(m.minNotional)) + QStringLiteral("  ") + valueCoin},
        {QStringLiteral("futures_the_notional_value_position"), groupedText(dbl(m.maxNotional)) + QStringLiteral("  ") + valueCoin},
    };
    // The exact contract type decides both whether the funding row shows and whether the rate is
    // asked for at all.
    _ifShowFeeTime = m.contractType == QLatin1String("PERPETUAL");
    Q_EMIT changed();

    const QString api = FuturesRepository::apiOf(_kind);
    // Kind and symbol are captured by value, so changing the properties while the request runs
    // does not alter it.
    AppErrorZone::run(this, [this, api, symbol = _symbol]() -> OwnedTask {
        std::optional<RiskFundPaging> page;
        try {
            page = co_await FuturesInformationRepository().getRiskFundList(api, symbol);
        } catch (const std::exception& e) {
            qCWarning(lcFuturesInfoTab) << "insurance fund not read:" << e.what();
            co_return;
        }
        // A missing page, missing items and an empty list all show the missing mark; a failed read
        // returned earlier and keeps the previous text.
        if (page && page->items && !page->items->isEmpty()) {
            const RiskFundModel& first = page->items->first();
            _riskBalance = first.amount.value_or(kMissing) + u' ' + first.coin.value_or(QString()).toUpper();
        } else {
            _riskBalance = kMissing;
        }
        Q_EMIT changed();
    });
    if (_ifShowFeeTime)
        getFundRate();
}

// Runs once per ask and schedules its own successor through _reload. It reads the current kind and
// symbol each time.
void FuturesInformationTradingRulesState::getFundRate()
{
    AppErrorZone::run(this, [this, api = FuturesRepository::apiOf(_kind), symbol = _symbol]() -> OwnedTask {
        std::optional<FundingSingleRatesModel> rate;
        bool failed = false;
        try {
            rate = co_await FuturesInformationRepository().getFundRate(api, symbol);
        } catch (const std::exception& e) {
            qCWarning(lcFuturesInfoTab) << "funding rate not read:" << e.what();
            failed = true;
        }
        const qint64 now = Clock::instance().nowMs();
        // Counted for failures too. Nothing suspends between here and the end, so whoever sees the
        // new count on the same thread also finds the next reload scheduled.
        ++_fundingAnswers;
        if (!failed) {
            // An answer without a rate ends the cycle: both timers are cancelled and nothing is
            // asked again until start() runs.
            if (!rate || !rate->fundingRate) {
                _tick.cancel();
                _reload.cancel();
                _fundsRateTime = QStringLiteral("--/--");
                Q_EMIT fundsRateTimeChanged();
                co_return;
            }
            // The rate is a fraction: -0.00035 times 100 at four decimals reads "-0.0350%".
            _rateText = DecimalEx::scaleString(DoubleDecimal::decimal(*rate->fundingRate) * Decimal(100), 4) + u'%';
            // A missing time becomes 0, which counts as past and so leads to the growing wait
            // below.
            _nextCollectionTime = rate->nextCollectionTime.value_or(0);
            // A running tick is kept across reloads, so the seconds go on evenly. On the first
            // answer the placeholder stays until the tick fires a second later.
            if (!_tick.isActive())
                _tick = Timer::periodic(1000, [this] { tick(); }, this);
        }
        // Reload after the funding; an answer still naming a past time is asked again later and later.
        qint64 wait = 0;
        if (_nextCollectionTime > now) {
            // Resetting here makes the next run of stale answers begin at 2 s again.
            _staleWaitMs = 0;
            wait = _nextCollectionTime - now + kAfterFundingMs;
        } else {
            // Successive stale answers wait 2, 4, 8, 16, 32 and then 60 s, as 64 is capped. A
            // failed read takes this branch too when the last known time has passed or none is
            // known yet.
            _staleWaitMs = _staleWaitMs == 0 ? kAfterFundingMs : std::min(_staleWaitMs * 2, kLongestWaitMs);
            wait = _staleWaitMs;
        }
        _reload = Timer::singleShot(wait, [this] { getFundRate(); }, this);
    });
}

void FuturesInformationTradingRulesState::tick()
{
    // Whole seconds, with the rest dropped. Once the time has passed this goes negative, and
    // clockText() shows that as 00:00:00 until a newer time arrives.
    const qint64 remaining = (_nextCollectionTime - Clock::instance().nowMs()) / 1000;
    _fundsRateTime = _rateText + u'/' + futures_countdown::clockText(remaining);
    Q_EMIT fundsRateTimeChanged();
}

void FuturesInformationTradingRulesState::showTip(const QString& tip)
{
    // The insurance fund row has an empty tip, so asking for its explanation opens nothing.
    if (!tip.isEmpty())
        AppErrorZone::run(futures_infors::showReminder(tip));
}

// ---- risk limits --------------------------------------------------------------------------------

void FuturesInformationRiskLimitsState::start()
{
    AppErrorZone::run(this, [this, api = FuturesRepository::apiOf(_kind), symbol = _symbol]() -> OwnedTask {
        std::optional<LeverageBracketResult> result;
        try {
            result = co_await FuturesInformationRepository().getRiskLimitsList(api, symbol);
        } catch (const std::exception& e) {
            qCWarning(lcFuturesInfoTab) << "risk limits not read:" << e.what();
            co_return;
        }
        // An answer without brackets keeps the old rows and emits nothing, just like a failed
        // read.
        if (!result || !result->leverageBrackets)
            co_return;
        const QList<LeverageBracket>& tiers = *result->leverageBrackets;
        // riskLimitRows() returns one row per tier in the same order, which is what lets tiers[i]
        // and rows[i] be read side by side below.
        const QList<RiskLimitRow> rows = futures_infors::riskLimitRows(tiers);
        _rows.clear();
        for (int i = 0; i < rows.size(); ++i) {
            // This compact list leaves a missing tier number or leverage empty.
            _rows.append(QVariantMap{{QStringLiteral("position"), i},
                                           {QStringLiteral("tier"), tiers[i].bracket ? rows[i].tier : QString()},
                                           {QStringLiteral("leverage"), tiers[i].maxLeverage ? rows[i].leverage : QString()},
                                           {QStringLiteral("range"), rows[i].range},
                                           {QStringLiteral("rate"), rows[i].rate}});
        }
        Q_EMIT changed();
    });
}

void FuturesInformationRiskLimitsState::showTip(const QString& tip)
{
    if (!tip.isEmpty())
        AppErrorZone::run(futures_infors::showReminder(tip));
}
