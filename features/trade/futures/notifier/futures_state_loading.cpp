// The notifier's own loading operations: the contract change's clearing, the coin balance and the
// position list (the trade body's load). Requests are started here and land when they answer; a failure
// keeps the state.
#include "common/base/error_zone.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/notifier/futures_home_loader.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFuturesLoading, "ravu.futures.loading")

namespace {
QCoro::Task<> loadBalance(std::weak_ptr<int> alive, FuturesSateNotifier* notifier, KlineMarketType kind, QString coin)
{
    try {
        const quint64 pushesBefore = notifier->balancePushCount(coin);
        const auto balance = co_await FuturesRepository(kind).coinBanlance(coin);
        // A balance pushed while this was asked is newer than the reply.
        if (balance && !alive.expired() && notifier->balancePushCount(coin) == pushesBefore)
            notifier->updateBalanceM(*balance);
    } catch (const std::exception& e) {
        qCWarning(lcFuturesLoading) << "coin balance not loaded:" << e.what();
    }
}

} // namespace

void FuturesSateNotifier::clearLastSymbolData(const FuturesSymbolModel& next)
{
    const FuturesState& s = state();
    if (s.symbolM.symbol == next.symbol)
        return;
    FuturesStateCopy c{
        .orderSide = s.orderSide,
        .triggerPriceInputValue = QString(),
        .priceInputFillValue = QString(),
        .priceInputValue = QString(),
        .isUserClick = false,
        .isCanPlaceOrder = true,
        .tickerM = FuturesTickertModel{},
        .indexPriceM = FuturesPriceModel{{}, {}, 0, CoinSelectedPrice::INDEX},
        .markPriceM = FuturesPriceModel{{}, {}, 0, CoinSelectedPrice::MARK},
        .fundRateM = FuturesFundRateModel{},
        .symbolLeverList = QList<FuturesLeverageModel>{},
        .validCouponList = QList<FuturesCouponModel>{},
    };
    // A USDT-margined account settles every contract in the same coin, so its balance stays.
    if (!isUsdtMarginedMarket(s.marketType))
        c.balanceM = FuturesBalanceModel{};
    apply(c);
}

void FuturesSateNotifier::fetchCoinBalance()
{
    const FuturesState& s = state();
    const QString coin = isUsdtMarginedMarket(s.marketType) ? s.symbolM.quoteCoin : s.symbolM.baseCoin;
    AppErrorZone::run(loadBalance(_alive, this, s.marketType, coin));
}

void FuturesSateNotifier::fetchAllPositionList()
{
    AppErrorZone::run(loadAccountPositions(state().marketType, _alive, lcFuturesLoading));
}
