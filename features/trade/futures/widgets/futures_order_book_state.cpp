/*
 * Turns the contract state and the depth feed into what an order book column draws: two row lists,
 * the last and mark price, and a funding or delivery countdown. Contract and price updates come in
 * through the subscriptions made in follow(), levels through the two didReceive callbacks, and the
 * periodic tick() moves the countdown. startFollow() is the gate to the depth feed: it needs a
 * symbol, the active and following flags and a completed component, so a change to one of these
 * calls it. Mode, row count and new levels end in publishRows(), which fills the models that
 * asks() and bids() read. Taps go the other way, into the price input and the event bus.
 */
#include "features/trade/futures/widgets/futures_order_book_state.h"

#include "common/base/error_zone.h"
#include "common/market/decimal_ext.h"
#include "common/service/event_bus.h"
#include "common/theme/screen_util.h"
#include "common/utils/local_data_store.h"
#include "common/widgets/alert.h"
#include "features/trade/common/controller/mini_k_line_market_controller.h"
#include "features/trade/common/models/app_info_manager.h"
#include "features/trade/common/widgets/item_choose_dialog.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/utils/countdown_text.h"
#include "features/trade/futures/utils/futures_notice.h"
#include "features/trade/futures/utils/futures_pick.h"
#include "features/trade/futures/utils/futures_ws_helper.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "features/trade/futures/widgets/futures_order_events.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"

#include <algorithm>
#include <QVariantMap>

FuturesTradeBookCellWidgetState::FuturesTradeBookCellWidgetState(QObject* parent)
    : QObject(parent), _rowHeight(ScreenUtil::instance().h(20))
{
}

FuturesTradeBookStackWidgetState::FuturesTradeBookStackWidgetState(QObject* parent) : QObject(parent)
{
    follow();
    _timer = Timer::periodic(1000, [this] { tick(); }, this);
    // The stored mode arrives asynchronously, so the book may already be showing; applyMode() then
    // republishes the rows. With nothing stored, the mode stays as it is.
    AppErrorZone::run(this, [this]() -> OwnedTask {
        const auto code = co_await LocalDataStore::getInt(kModeKey);
        if (code)
            applyMode(int(*code));
    });
}

FuturesTradeBookStackWidgetState::~FuturesTradeBookStackWidgetState()
{
    if (_depth)
        _depth->stopDepthFollow();
}

void FuturesTradeBookStackWidgetState::setMarketType(int kind)
{
    if (kind == int(_kind))
        return;
    _kind = KlineMarketType(kind);
    // The repository and its precision callbacks are bound to the kind they were built with.
    // Dropping it first makes startFollow() build one for the new kind, since it only creates a
    // repository when there is none.
    _depth.reset();
    follow();
}

void FuturesTradeBookStackWidgetState::setRowsPerSide(int rows)
{
    // A negative count becomes 0, which gives empty row lists; the rows are republished only when
    // the count really changed.
    rows = std::max(0, rows);
    if (!updateProperty(this, _rows, rows, &FuturesTradeBookStackWidgetState::changed))
        return;
    publishRows();
}

void FuturesTradeBookStackWidgetState::follow()
{
    // The old subscriptions go first: after a kind change they would still deliver the previous
    // market's state to these handlers.
    _subs.clear();
    auto& n = futuresStateProvider(_kind);
    _symbol = state().symbolM.symbol;
    resetFunding();
    _subs.push_back(n.select(FuturesStateField::symbolM, [this](const FuturesState& s) { onSymbol(s); }));
    _subs.push_back(n.select(FuturesStateField::fundRateM, [this](const FuturesState& s) { onFundRate(s); }));
    n.selectEach(_subs, {FuturesStateField::tickerM, FuturesStateField::markPriceM, FuturesStateField::symbolM, FuturesStateField::unitType},
                 [this](const FuturesState& s) { onPrices(s); });
    onPrices(state());
    // A column made after the rate landed (the page opened again, the market kind set) shows it at once.
    onFundRate(state());
    // Comes after _symbol is set, because startFollow() does nothing for an empty symbol and
    // otherwise opens the feed for exactly that one.
    startFollow();
    Q_EMIT headerChanged();
    publishRows();
}

void FuturesTradeBookStackWidgetState::resetFunding()
{
    // Zero means no settlement time is known: showCountdown() and tick() then leave the
    // placeholder alone. A delivery contract has no funding rate, so its rate text is empty.
    _nextCollection = 0;
    _countdown = QStringLiteral("--");
    _rateText = delivery() ? QString() : QStringLiteral("--/");
}

void FuturesTradeBookStackWidgetState::onFundRate(const FuturesState& s)
{
    // No rate has landed yet, so the placeholders from resetFunding() stay.
    if (s.fundRateM.symbol.isEmpty())
        return;
    // An update without a settlement time keeps the one already known, so the countdown goes on.
    if (s.fundRateM.nextCollectionTime > 0)
        _nextCollection = s.fundRateM.nextCollectionTime;
    // The rate is a fraction and is shown as a percentage with up to four decimals: 0.000125
    // becomes 0.0125 before the percent sign and slash.
    _rateText = delivery() ? QString()
                           : DecimalEx::formatString(DoubleDecimal::decimal(s.fundRateM.fundingRate) * Decimal(100), 4) + QStringLiteral("%/");
    // The rate comes with its countdown, not a second later at the next tick.
    showCountdown(Clock::instance().nowMs());
    Q_EMIT headerChanged();
}

void FuturesTradeBookStackWidgetState::componentComplete()
{
    // Set before the call, since startFollow() returns while it is false; this keeps the feed from
    // opening before QML has assigned the initial properties.
    _completed = true;
    startFollow();
}

void FuturesTradeBookStackWidgetState::startFollow()
{
    // Callers need not check these conditions themselves: whichever of them is met last opens the
    // feed.
    if (_symbol.isEmpty() || !_active || !_following || !_completed)
        return;
    if (!_depth) {
        DepthRepository::Options o;
        o.needFormatted = true;
        const KlineMarketType kind = _kind;
        // Looked up again at each call rather than once, so the one repository serves the
        // precision of whichever contract is current. The entry in the full list is preferred,
        // then the current contract itself; null, with no symbol chosen, makes both precisions 4.
        auto record = [kind]() -> const FuturesSymbolModel* {
            const FuturesState& s = futuresStateProvider(kind).state();
            for (const auto& m : s.allSymbolList) {
                if (!s.symbolM.symbol.isEmpty() && m.symbol.contains(s.symbolM.symbol))
                    return &m;
            }
            return s.symbolM.symbol.isEmpty() ? nullptr : &s.symbolM;
        };
        o.getPricePrecision = [record]() -> std::optional<int> {
            const auto* m = record();
            return m ? int(m->pricePrecision) : 4;
        };
        o.getAmountPrecision = [record]() -> std::optional<int> {
            const auto* m = record();
            return m ? int(m->quantityPrecision) : 4;
        };
        _depth = std::make_unique<FuturesDepthRepository>(this, _kind, o);
    }
    // Stopped first so that a call during a running follow restarts it for the current symbol.
    _depth->stopDepthFollow();
    _depth->startDepthFollow(DepthRepository::defaultLimit, _symbol);
}

void FuturesTradeBookStackWidgetState::setActive(bool active)
{
    if (active == _active)
        return;
    // Stored before the calls below, because startFollow() and tick() both test it.
    _active = active;
    if (!active && _depth)
        _depth->stopDepthFollow();
    else if (active)
        startFollow();
    Q_EMIT changed();
    // Brings the countdown up to date at once; the periodic tick skipped its work while the book
    // was hidden and could be up to a second away.
    if (active)
        tick();
}

// Pauses the depth feed alone: unlike setActive(), it leaves the countdown running and does not
// make didReceiveFormattedDepthData() drop levels.
void FuturesTradeBookStackWidgetState::setFollowing(bool following)
{
    if (following == _following)
        return;
    _following = following;
    if (!following && _depth)
        _depth->stopDepthFollow();
    else if (following)
        startFollow();
}

void FuturesTradeBookStackWidgetState::onSymbol(const FuturesState& s)
{
    const QString next = s.symbolM.symbol;
    if (next.isEmpty())
        return;
    // Only a real switch clears the levels and the funding texts, so the old contract's rows are
    // not shown under the new name. An update of the same symbol keeps them.
    if (next != _symbol && !_symbol.isEmpty()) {
        _asks.clear();
        _bids.clear();
        _rawAsks.clear();
        _rawBids.clear();
        resetFunding();
    }
    _decimals = int(s.symbolM.pricePrecision);
    // The step returns to the finest one, and _decimals above is its scale: a price precision of 2
    // gives 0.01.
    _stepIndex = 0;
    _symbol = next;
    buyFirstPriceProvider(_kind) = QString();
    sellFirstPriceProvider(_kind) = QString();
    // Runs before the step is sent, because the repository may only be created here.
    startFollow();
    if (_depth)
        _depth->changeDepthStep(Decimal::fromUnscaled(1, std::max(0, _decimals)).toString());
    Q_EMIT changed();
    Q_EMIT headerChanged();
    publishRows();
}

void FuturesTradeBookStackWidgetState::onPrices(const FuturesState& s)
{
    const int pp = int(s.symbolM.pricePrecision);
    // The shown texts and the trend are kept for comparison, so pricesChanged() goes out only when
    // one of the three differs at the end.
    const QString last = _last, mark = _mark;
    const int trend = _trend;
    if (!s.tickerM.c.isEmpty()) {
        const Decimal c = StringDecimal::decimal(s.tickerM.c);
        const Decimal before = StringDecimal::decimal(_previousLast);
        if (!_previousLast.isEmpty() || c != before) {
            // An equal price keeps the last direction: after 100, 101, 101 the trend is still 1,
            // and a following 100 turns it to -1.
            if (c > before)
                _trend = 1;
            else if (c < before)
                _trend = -1;
        }
        if (c != before)
            _previousLast = s.tickerM.c;
        _last = DecimalEx::formatString(c, pp);
    }
    if (!s.markPriceM.p.isEmpty())
        _mark = DecimalEx::formatString(StringDecimal::decimal(s.markPriceM.p), pp);
    if (last != _last || mark != _mark || trend != _trend)
        Q_EMIT pricesChanged();
    // The amount unit follows the unit setting, which also arrives here.
    const QString unit = amountUnit();
    updateProperty(this, _unitShown, unit, &FuturesTradeBookStackWidgetState::changed);
}

bool FuturesTradeBookStackWidgetState::delivery() const
{
    // A contract not loaded yet has no kind, and is not taken for a delivery one.
    const FuturesSymbolModel& m = state().symbolM;
    return !m.contractType.isEmpty() && FuturesSymbolModelEx::isDelivery(m);
}

QString FuturesTradeBookStackWidgetState::priceUnit() const
{
    return isUsdtMarginedMarket(_kind) ? QStringLiteral("USDT") : QStringLiteral("USD");
}

QString FuturesTradeBookStackWidgetState::amountUnit() const
{
    return FuturesTypeEx::amountsUnit(_kind, state().symbolM, state().unitType);
}

QString FuturesTradeBookStackWidgetState::stepText() const
{
    return Decimal::fromUnscaled(1, _decimals).toString();
}

QString FuturesTradeBookStackWidgetState::countdownText(qint64 remainingMs)
{
    return futures_countdown::clockText(remainingMs / 1000);
}

QString FuturesTradeBookStackWidgetState::deliveryText(qint64 s)
{
    // Only the largest unit is shown, rounded down: 90000 seconds is 1 day, 7200 is 2 H, 150 is 2
    // minutes. From 59 down to 1 it reads as under a minute, and zero or a past date gives the
    // dashes.
    if (s >= 86400)
        return QString::number(s / 86400) + u' ' + lt("k_line_countdown_day");
    if (s >= 3600)
        return QString::number(s / 3600) + QStringLiteral(" H");
    if (s >= 60)
        return QString::number(s / 60) + u' ' + lt("futures_mins");
    if (s >= 1)
        return u'<' + lt("one_minute");
    return QStringLiteral("--");
}

void FuturesTradeBookStackWidgetState::showCountdown(qint64 now)
{
    // Delivery contracts count to the delivery date instead of a settlement; both times are in
    // milliseconds.
    if (delivery()) {
        _countdown = deliveryText((state().symbolM.deliveryDate - now) / 1000);
        return;
    }
    if (_nextCollection <= 0)
        return;
    // The last second before settlement keeps its text until the settlement itself.
    const QString text = countdownText(_nextCollection - now);
    if (text != QLatin1String("00:00:00"))
        _countdown = text;
}

void FuturesTradeBookStackWidgetState::tick()
{
    // Off screen the book neither follows the depth nor counts down (the owner sets active).
    if (_symbol.isEmpty() || !_active)
        return;
    const qint64 now = Clock::instance().nowMs();
    if (delivery()) {
        _rateText.clear();
        // Compared afterwards, so a text that stands for hours or days does not signal the header
        // every second.
        const QString before = _countdown;
        showCountdown(now);
        if (_countdown != before)
            Q_EMIT headerChanged();
        return;
    }
    if (_nextCollection <= 0)
        return;
    const QString before = _countdown;
    showCountdown(now);
    // showCountdown() holds back the zero text, so it is set here once the time is reached.
    // fundingSettled() goes out on each tick from then on, until onFundRate() brings a later time.
    if (now >= _nextCollection) {
        _countdown = QStringLiteral("00:00:00");
        Q_EMIT fundingSettled();
    }
    if (_countdown != before)
        Q_EMIT headerChanged();
}

QList<FuturesBookRow> FuturesTradeBookStackWidgetState::shown(bool ask) const
{
    // A mode that shows one side leaves the other list empty, and the visible side gets twice the
    // rows: with 5 per side, 10 bids and no asks.
    if (_mode == int(ask ? DepthChooseType::onlySeeBuyorder : DepthChooseType::onlySeeSellOrder))
        return {};
    const QList<DepthItemModel>& list = ask ? _asks : _bids;
    const int n = _mode == int(DepthChooseType::defaultText) ? _rows : _rows * 2;
    QList<FuturesBookRow> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Levels are stored best first. Asks are turned round so the best one sits at the bottom,
        // next to the bids: with n = 5, ask row 0 is entry 4 and row 4 is entry 0.
        const int entry = ask ? n - 1 - i : i;
        if (entry >= list.size()) {
            // Missing levels become blank rows, so the list keeps its length while the book is
            // thin. For asks the blanks fall at the top.
            out.append(FuturesBookRow{});
            continue;
        }
        const auto& m = list[entry];
        out.append(FuturesBookRow{m.price, m.amountAbbr, std::clamp(m.ratio, 0.0, 1.0)});
    }
    return out;
}

void FuturesTradeBookStackWidgetState::publishRows()
{
    // Side 0 is asks and side 1 is bids; asks() and bids() rely on this order.
    for (int side = 0; side < 2; ++side) {
        QVariantList rows;
        for (const FuturesBookRow& r : shown(side == 0))
            rows.append(QVariant::fromValue(r));
        _rowModels[side].setItems(std::move(rows));
    }
}

QVariantList FuturesTradeBookStackWidgetState::asks() const
{
    return _rowModels[0].items();
}

QVariantList FuturesTradeBookStackWidgetState::bids() const
{
    return _rowModels[1].items();
}

void FuturesTradeBookStackWidgetState::tapRow(bool ask, int row)
{
    const QList<DepthItemModel>& list = ask ? _asks : _bids;
    const QList<DepthItemModel>& raw = ask ? _rawAsks : _rawBids;
    const int n = _mode == int(DepthChooseType::defaultText) ? _rows : _rows * 2;
    // The same mapping as in shown(), so a tap hits the level drawn in that row; the two must
    // change together.
    const int entry = ask ? n - 1 - row : row;
    if (entry >= 0 && entry < list.size() && entry < n)
        futuresStateProvider(_kind).updatePriceInputFillValue(list[entry].price, true);
    // The amount filled in is the total from the best level to the tapped one: entry 2 over raw
    // amounts 3, 4 and 5 gives 12. It reads the raw levels, not the converted ones on display.
    Decimal sum;
    for (int i = 0; i <= entry && i < raw.size() && i < n; ++i)
        sum += StringDecimal::decimal(removeGroupingSeparator(raw[i].amount));
    if (!sum.isZero())
        eventBus().fire(FuturesFillValue{ask, sum});
}

void FuturesTradeBookStackWidgetState::tapLastPrice()
{
    // The shown text may carry grouping separators, which the price input must not receive.
    if (!_last.isEmpty())
        futuresStateProvider(_kind).updatePriceInputFillValue(removeGroupingSeparator(_last), true);
}

QStringList FuturesTradeBookStackWidgetState::stepsOf(const FuturesSymbolModel& symbol)
{
    QStringList out;
    // Each step is ten times the one before, starting at the price precision: precision 2 with 3
    // merges gives 0.01, 0.1 and 1.
    for (qint64 k = 0; k < symbol.depthPrecisionMerge; ++k) {
        const qint64 e = k - symbol.pricePrecision;
        out << Decimal::fromUnscaled(1, int(-e)).toString();
    }
    return out;
}

void FuturesTradeBookStackWidgetState::applyStep(int index)
{
    const QStringList steps = stepsOf(state().symbolM);
    // The steps are built again from the current contract, which may have changed while the dialog
    // was open, so an index beyond its list is ignored.
    if (index < 0 || index >= steps.size())
        return;
    _stepIndex = index;
    // Keeps stepText() equal to the chosen step: precision 2 and index 1 leave 1 decimal, hence
    // 0.1.
    _decimals = int(state().symbolM.pricePrecision) - index;
    if (_depth)
        _depth->changeDepthStep(steps[index]);
    Q_EMIT changed();
}

void FuturesTradeBookStackWidgetState::applyMode(int mode)
{
    // A code that matches no mode, for instance from the store, falls back to the default one.
    _mode = int(DepthChooseTypeEx::fromInt(mode).value_or(DepthChooseType::defaultText));
    Q_EMIT changed();
    publishRows();
}

void FuturesTradeBookStackWidgetState::chooseStep()
{
    ItemChooseOptions o;
    o.title = lt("order_book_depth");
    o.selectedIndex = _stepIndex;
    futures_pick::chooseThen(this, stepsOf(state().symbolM), o, [this](int index) { applyStep(index); });
}

void FuturesTradeBookStackWidgetState::chooseMode()
{
    AppErrorZone::run(this, [this]() -> OwnedTask {
        ItemChooseOptions o;
        o.title = lt("spot_select_order_book_format");
        o.selectedIndex = _mode;
        // The picked position is used directly as the mode code, both here and in the store, so
        // the order of these items must match the values of DepthChooseType.
        const QStringList items{DepthChooseTypeEx::title(DepthChooseType::defaultText),
                                DepthChooseTypeEx::title(DepthChooseType::onlySeeSellOrder),
                                DepthChooseTypeEx::title(DepthChooseType::onlySeeBuyorder)};
        const std::optional<int> index = co_await chooseItemIndex(items, o);
        // Closed without a choice: neither the mode nor the stored value changes.
        if (!index)
            co_return;
        const int k = *index;
        applyMode(k);
        co_await LocalDataStore::setInt(kModeKey, k);
    });
}

void FuturesTradeBookStackWidgetState::showFundingTip()
{
    showFuturesNotice(lt("reminder"), lt("flutter_funding_rates_tips"));
}

void FuturesTradeBookStackWidgetState::showMarkTip()
{
    showFuturesNotice(lt("reminder"), lt("futures_handicap_tips"));
}

void FuturesTradeBookStackWidgetState::setMiniKline(MiniKlineMarketController* controller)
{
    if (_miniKline == controller)
        return;
    _miniKline = controller;
    // The book's first levels may have come before the chart was attached.
    if (_miniKline && _bestAskBid)
        _miniKline->updateFistAskBid(_bestAskBid->first, _bestAskBid->second);
    Q_EMIT miniKlineChanged();
}

void FuturesTradeBookStackWidgetState::didReceiveDepthData(const QList<DepthItem>& asks, const QList<DepthItem>& bids, const QString&)
{
    // A pair needs both sides; with one missing, the last known pair stays.
    if (asks.isEmpty() || bids.isEmpty())
        return;
    // The levels come in any order: the best ask is the lowest, the best bid the highest.
    const auto byPrice = [](const DepthItem& a, const DepthItem& b) { return a.price < b.price; };
    const double ask = std::min_element(asks.begin(), asks.end(), byPrice)->price;
    const double bid = std::max_element(bids.begin(), bids.end(), byPrice)->price;
    // Kept even without a chart, so that setMiniKline() can hand it over later.
    _bestAskBid = std::pair(ask, bid);
    if (_miniKline)
        _miniKline->updateFistAskBid(ask, bid);
}

void FuturesTradeBookStackWidgetState::didReceiveFormattedDepthData(const QList<DepthItemModel>& bids, const QList<DepthItemModel>& asks)
{
    // The producer's trailing run may still deliver after the follow stopped: hidden, nothing is drawn.
    if (!_active)
        return;
    const FuturesState& s = state();
    AppDepthComputeMessage m;
    m.marketType = _kind;
    m.lastPrice = s.tickerM.c;
    m.sellList = asks;
    m.buyList = bids;
    m.marketConfig = s.symbolM;
    m.unitType = s.unitType;
    m.isChinese = AppInfoManager::instance().languageIsChinese();
    m.isSimpleChinese = AppInfoManager::instance().languageIsSimpleChinese();
    // What the conversion reads besides the levels; while it stays, unchanged levels keep their text.
    const QString key = s.tickerM.c + u'|' + QString::number(int(s.unitType)) + u'|' + s.symbolM.symbol + u'|' +
                        QString::number(s.symbolM.contractSize, 'g', 17);
    // The earlier raw and shown lists are passed only as a matching set made under the same key.
    // After a new last price, unit, symbol or contract size, the old texts no longer fit and every
    // level is converted afresh.
    if (key == _convertedFor) {
        m.previousSellRaw = &_rawAsks;
        m.previousSellShown = &_asks;
        m.previousBuyRaw = &_rawBids;
        m.previousBuyShown = &_bids;
    }
    const auto result = FuturesWSHelper::recalculateDepthAmount(m);
    // A last price that is not a number converts nothing: the book keeps its levels until the next depth.
    if (!result || result->size() != 2) {
        // With the key cleared, the next depth is converted without reusing earlier texts.
        _convertedFor.clear();
        return;
    }
    _convertedFor = key;
    // Raw and shown levels are replaced together, because the next conversion pairs them and
    // tapRow() takes the price from one and the amounts from the other.
    _rawAsks = asks;
    _rawBids = bids;
    // The result holds bids first, then asks.
    _bids = result->at(0);
    _asks = result->at(1);
    buyFirstPriceProvider(_kind) = _bids.isEmpty() ? QString() : _bids.first().price;
    sellFirstPriceProvider(_kind) = _asks.isEmpty() ? QString() : _asks.first().price;
    publishRows();
}
