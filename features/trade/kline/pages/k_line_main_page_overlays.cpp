/*
 * Asks the server for the signed-in user's orders, fills and positions and keeps them as marks for
 * the chart. A user push carries no data into the marks: its handler starts the matching load
 * again. The loads pass their request through whileCurrent, which drops an answer that failed or
 * that belongs to a symbol since left, so the marks then stay as they were. Orders and fills are
 * stored and go out with pushToChart. Positions are stored raw first, because their profit has to
 * be worked out again with each new price, and calculatePositionPnl does that.
 */
#include "features/trade/kline/pages/k_line_main_page_state.h"

#include "common/base/error_zone.h"
#include "candle_engine/candle_engine_widget.h"
#include "common/log/logger.h"
#include "common/service/user_session.h"
#include "common/utils/local_data_store.h"
#include "features/trade/common/apis/spot_repository.h"
#include "features/trade/common/utils/dateformat.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/kline/utils/k_line_chart_data.h"
#include "features/trade/common/widgets/mini_k_line_widget.h"
#include "l10n/lt_runtime.h"

// The signed-in user's marks on the page's chart: open orders, fills and positions.

using KlinePageFeeds::isSpotGroup;

// ---- user overlays --------------------------------------------------------------------------------

void KLineMainPageState::loadUserData()
{
    // Signed out, nothing is asked for and the marks held are left alone; emptying them is up to
    // clearData.
    if (!signedIn())
        return;
    if (isSpotGroup(_marketType)) {
        const QString biz = _marketType == KlineMarketType::margin ? QStringLiteral("LEVER") : QStringLiteral("SPOT");
        // The loads are started without waiting for one another, so they may answer in any order.
        // Each writes its own overlay, so the order does not matter.
        AppErrorZone::run(loadSpotOpenOrder(biz));
        AppErrorZone::run(loadSpotTrade(biz));
    } else {
        AppErrorZone::run(loadFuturesPosition());
        AppErrorZone::run(loadFuturesOpenOrder());
        AppErrorZone::run(loadFuturesTrade());
    }
}

// The pushed order is not merged into the lines; it only says that the list is out of date.
void KLineMainPageState::didReceiveOrderChange(const SpotOrderInfo&)
{
    AppErrorZone::run(loadSpotOpenOrder(_marketType == KlineMarketType::spot ? QStringLiteral("SPOT") : QStringLiteral("LEVER")));
}

// A fill also changes what is left of the order behind it, so the open orders are read again
// together with the fills.
void KLineMainPageState::didReceiveTradeChange()
{
    const QString biz = _marketType == KlineMarketType::spot ? QStringLiteral("SPOT") : QStringLiteral("LEVER");
    AppErrorZone::run(loadSpotOpenOrder(biz));
    AppErrorZone::run(loadSpotTrade(biz));
}

void KLineMainPageState::didReceiveFuturesUserOrderData(const FuturesOrder&)
{
    AppErrorZone::run(loadFuturesOpenOrder());
    AppErrorZone::run(loadFuturesTrade());
}

void KLineMainPageState::didReceiveFuturesUserEntrustData(const FuturesOrder&) { AppErrorZone::run(loadFuturesOpenOrder()); }
void KLineMainPageState::didReceiveFuturesUserPositionData(const FuturesPosition&) { AppErrorZone::run(loadFuturesPosition()); }
// Pushes may have been missed while the connection was down, so all overlays are read anew.
void KLineMainPageState::userChannelsReconnected() { loadUserData(); }

// Waits for a request and hands its answer on only if it is still wanted. An empty result means
// that the request failed, the page is gone or the symbol changed. T may itself be an optional, as
// with the open orders: the outer layer then says whether to act at all, the inner one whether the
// server gave a list.
template<class T>
QCoro::Task<std::optional<T>> KLineMainPageState::whileCurrent(QCoro::Task<T> fetch, const char* what)
{
    // Both are taken before the wait, since the page may be destroyed or given another symbol
    // during it.
    QPointer<KLineMainPageState> self(this);
    const quint64 generation = _symbolAnswers.current();
    std::optional<T> out;
    try {
        out = co_await std::move(fetch);
    } catch (const std::exception& e) {
        // The landscape page keeps its failures quiet.
        if (!_fullscreen)
            logger.e(QStringLiteral("kline: ") + QLatin1String(what) + QStringLiteral(" failed: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
    // The pointer is tested first, because the generation is a member of the page and cannot be
    // read once the page is gone.
    if (!self || !_symbolAnswers.isCurrent(generation))
        co_return std::nullopt;
    co_return out;
}

// The overlay is a reference to a member of the page. It is written only after whileCurrent has
// confirmed that the page still exists.
template<class T, class Overlay>
QCoro::Task<> KLineMainPageState::loadOverlay(QCoro::Task<T> fetch, const char* what, Overlay& overlay)
{
    auto answer = co_await whileCurrent(std::move(fetch), what);
    if (!answer)
        co_return;
    overlay = std::move(*answer);
    Q_EMIT overlaysChanged();
    pushToChart();
}

QCoro::Task<> KLineMainPageState::loadSpotOpenOrder(QString bizType)
{
    // Held in the coroutine, so the request and the lines built from its answer name the same
    // symbol.
    const QString symbol = _symbol;
    SpotRepository repo;
    QCoro::Task<std::optional<QList<SpotOrderInfo>>> fetch = repo.getOpenOrder(bizType, symbol);
    const auto answer = co_await whileCurrent(std::move(fetch), "open orders");
    if (!answer)
        co_return;
    const std::optional<QList<SpotOrderInfo>>& list = *answer;
    // An answer without a list clears the lines on the upright page, while in landscape it goes on
    // as an empty list.
    if (!list && !_fullscreen) {
        _openOrders.reset();
    } else {
        // The landscape page counts an absent answer as no orders.
        _openOrders = MiniKlineWidgetState::openOrderLines(list.value_or(QList<SpotOrderInfo>()), symbol, quantityPrecision(),
                                                           LtRuntime::textByKey(QStringLiteral("k_line_limit_entrust")));
    }
    Q_EMIT overlaysChanged();
    pushToChart();
}

QCoro::Task<> KLineMainPageState::loadSpotTrade(QString bizType)
{
    // The landscape page takes the rows as served, the upright page checks their symbol.
    return loadOverlay(KlineChartData::spotFillMarks(bizType, _symbol, _fullscreen), "fills", _historyOrders);
}

QCoro::Task<> KLineMainPageState::loadFuturesOpenOrder()
{
    KlineChartData::FuturesLineInputs in;
    in.kind = _marketType;
    in.symbol = _symbol;
    in.config = _futuresConfig;
    in.unit = overlayUnit();
    in.asServed = _fullscreen;
    return loadOverlay(KlineChartData::futuresOpenOrderLines(in), "futures open orders", _openOrders);
}

QCoro::Task<> KLineMainPageState::loadFuturesTrade()
{
    return loadOverlay(KlineChartData::futuresFillMarks(_marketType, _symbol, _fullscreen), "futures fills", _historyOrders);
}

QCoro::Task<> KLineMainPageState::loadFuturesPosition()
{
    FuturesRepository repo(_marketType);
    auto fetch = repo.positionList(_symbol);
    const auto answer = co_await whileCurrent(std::move(fetch), "positions");
    if (!answer)
        co_return;
    const auto& list = *answer;
    // Ten positions at most are kept, the first ones served: of 12, those at 0 to 9. A missing
    // list stays missing, which later clears the marks instead of showing none of a known list.
    setPositions(list ? std::optional<QList<FuturesPosition>>(list->mid(0, 10)) : std::nullopt);
}

// The landscape page writes its order and position sizes in USDT value, whatever unit the futures
// screens use.
UnitType KLineMainPageState::overlayUnit() const { return _fullscreen ? UnitType::usdtValue : _unitType; }

// Keeps the positions as served, so that a price push can value them again without another
// request.
void KLineMainPageState::setPositions(std::optional<QList<FuturesPosition>> positions)
{
    _positions = std::move(positions);
    AppErrorZone::run(calculatePositionPnl());
}

// Turns the held positions into marks at the current price. It runs after a position load and
// again when the last or mark price moves.
QCoro::Task<> KLineMainPageState::calculatePositionPnl()
{
    if (isSpotGroup(_marketType))
        co_return;
    QPointer<KLineMainPageState> self(this);
    const quint64 generation = _symbolAnswers.current();
    // Reading the stored price choice may suspend, so page and symbol are checked again. The
    // positions and header prices are read after this point and are therefore the newest.
    const std::optional<qint64> code = co_await LocalDataStore::getInt(QStringLiteral("kCoinSelectedPrice"));
    if (!self || !_symbolAnswers.isCurrent(generation))
        co_return;
    if (!_positions) {
        _positionEntities.reset();
    } else {
        KlinePageFeeds::PnlInputs in;
        in.marketType = _marketType;
        in.symbol = _symbol;
        in.config = _futuresConfig;
        in.unit = overlayUnit();
        // The landscape page values its positions at the last price whatever the stored choice.
        in.priceCode = _fullscreen ? std::optional<qint64>(CoinSelectedPriceEx::toInt(CoinSelectedPrice::NEW)) : code;
        // Before the first ticker there is no header, and both prices go in empty.
        in.lastPrice = KlinePageFeeds::decimalOf(_headerModel ? _headerModel->price : std::nullopt);
        in.markPrice = KlinePageFeeds::decimalOf(_headerModel ? _headerModel->markPrice : std::nullopt);
        in.labelText = LtRuntime::textByKey(QStringLiteral("k_line_futures_pnl"));
        in.asServed = _fullscreen;
        auto entities = KlinePageFeeds::positionEntitiesOfWholeCounts(*_positions, in);
        if (!entities)
            co_return; // a size that is no whole number of contracts: the marks shown stay
        _positionEntities = std::move(*entities);
    }
    Q_EMIT overlaysChanged();
    // The positions alone are handed over, as this runs on price pushes that leave candles and
    // orders untouched.
    if (_chart)
        _chart->setPositions(_positionEntities);
}

// The same marks for the page to list. Only the price is formatted here; the profit and amount
// texts were written when the marks were made.
QVariantList KLineMainPageState::positionMarks() const
{
    QVariantList out;
    for (const PositionEntity& e : _positionEntities.value_or(std::vector<PositionEntity>())) {
        out.append(QVariantMap{{QStringLiteral("price"), formatPrice(e.price)},
                               {QStringLiteral("pnl"), e.pnlText},
                               {QStringLiteral("amount"), e.amountText},
                               {QStringLiteral("sign"), e.pnlSign}});
    }
    return out;
}
