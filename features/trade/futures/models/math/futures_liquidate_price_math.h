#pragma once
// The liquidation price the user's position of a contract and side would have once the order
// being entered is filled, isolated or cross as that side's margin mode is.
#include "features/trade/futures/global_state/futures_state.h"
#include "platform/decimal/decimal.h"

#include <optional>

class FuturesLiquidatePriceMath
{
public:
    /// zhang: the order's contracts when the caller has worked them out already (else read from the state).
    FuturesLiquidatePriceMath(KlineMarketType market, Decimal orderMargin, LongShortDirection side,
                              FuturesPositionModel position, FuturesSymbolModel symbol,
                              std::optional<qint64> zhang = std::nullopt);

    /// At the contract's price precision, or "--".
    QString mathLiquidatePrice() const;

    Decimal _inputZhang() const;
    Decimal _inputPrice() const;
    /// The entry price after the fill.
    Decimal _openAvgPrice() const;
    /// The rate of the combined position; none without brackets.
    std::optional<Decimal> _mathMaintainMarginsRate() const;
    QString _mathLiquidatePrice_isolated() const;
    QString _mathLiquidatePrice_cross() const;

private:
    Decimal maintain(const Decimal& q, const Decimal& x, const Decimal& rate) const;

    KlineMarketType _market;
    /// The market kind's futures state as it was when this math was made.
    const FuturesState _state;
    LongShortDirection _side;
    FuturesPositionModel _position;
    FuturesSymbolModel _symbol;
    Decimal _orderMargin;
    std::optional<qint64> _givenZhang;
    bool _usdt = false;
    Decimal _zhang, _entryPrice, _m0, _par;
    /// The order's contracts, price and resulting entry, worked out on first use.
    struct Inputs
    {
        Decimal zhang, price, average;
    };
    const Inputs& inputs() const;
    mutable std::optional<Inputs> _inputs;
};
