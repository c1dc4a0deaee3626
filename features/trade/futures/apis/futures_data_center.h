#pragma once
// Lookups over the futures state of a market kind, read at the moment of the call. Lookups never
// return nothing where a record is asked: a missing one is the empty record.
#include "features/trade/futures/global_state/futures_state.h"

#include <QList>
#include <QString>
#include <optional>

namespace FuturesSateNotifierEx {
/// The side's margin type: its ordinary position's, else the contract's initial one.
LeverageType getLeverType(const FuturesState& state, LongShortDirection side);
/// The side's leverage: its ordinary position's, else the initial leverage capped by the brackets.
qint64 getLeverage(const FuturesState& state, LongShortDirection side);
} // namespace FuturesSateNotifierEx

class FuturesDataCenter
{
public:
    /// Case-insensitive; the empty contract when none matches.
    static FuturesSymbolModel getSymbolModel(KlineMarketType market, const QString& symbol);
    static FuturesSymbolModel getSymbolModel(const FuturesState& state, const QString& symbol);
    /// Exact symbol; empty when none.
    static QList<FuturesLeverageModel> getLeverList(KlineMarketType market, const QString& symbol);
    static QList<FuturesLeverageModel> getLeverList(const FuturesState& state, const QString& symbol);
    /// Case-insensitive, bonus positions included.
    static QList<FuturesPositionModel> getPositionList(KlineMarketType market, const QString& symbol);
    /// The ordinary (not bonus) position of the side in the symbol, compared without case unless told;
    /// null when none. The order form's own side lookups compare exactly.
    static const FuturesPositionModel* findPosition(const FuturesState& state, LongShortDirection side, const QString& symbol,
                                                    Qt::CaseSensitivity cs = Qt::CaseInsensitive);
    /// The ordinary position of the side; the empty position when none.
    static FuturesPositionModel getPositionModel(KlineMarketType market, LongShortDirection side, const QString& symbol);
    static FuturesPositionModel getPositionModel(const FuturesState& state, LongShortDirection side,
                                                 const QString& symbol);
    static bool isHavePosition(KlineMarketType market, const QString& symbol);
    static bool isHaveEntrust(KlineMarketType market, const QString& symbol);
    static bool isHavePositionOrEntrust(KlineMarketType market, const QString& symbol);
    /// Coin compared without regard to case.
    static std::optional<FuturesBalanceModel> getUserBalance(const QString& coin, KlineMarketType market);
    static const FuturesBalanceModel* getUserBalance(const FuturesState& state, const QString& coin);
    /// The price of the kind (the chosen one when none is given); "0" when the symbol has none.
    static QString getMathPrice(KlineMarketType market, const QString& symbol,
                                std::optional<CoinSelectedPrice> priceType = std::nullopt);
    static QString getMathPrice(const FuturesState& state, const QString& symbol, CoinSelectedPrice priceType);
    /// Decimals of the order quantity in the state's unit.
    static int getCountPrecision(KlineMarketType market, const FuturesSymbolModel& symbol);
    /// Whole contracts for an amount in the state's unit, at the symbol's last price, leverage 1.
    static qint64 getZhang(KlineMarketType market, const QString& amount, LongShortDirection side,
                           const QString& symbol);
    /// The amount of zhang contracts in the state's unit.
    static QString zhangToShowAmounts(KlineMarketType market, const FuturesSymbolModel& symbol, qint64 zhang,
                                      std::optional<QString> price = std::nullopt);
    /// The balance open to new orders, at scale decimals rounded down.
    static QString getRealAvailableBalance(KlineMarketType market, int scale, const FuturesSymbolModel& symbol);

private:
    static QString realAvailableBalance(KlineMarketType market, int scale, const FuturesSymbolModel& symbol);
};
