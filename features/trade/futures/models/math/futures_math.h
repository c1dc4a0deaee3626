#pragma once
// Sizing of the order form: the most contracts each side can open and the margin of the entered
// order, limited by the balance and by the leverage bracket of the side's leverage.
#include "features/trade/futures/global_state/futures_state.h"
#include "platform/decimal/decimal.h"

#include <memory>
#include <optional>

class FuturesMath
{
public:
    FuturesMath(KlineMarketType market, FuturesSymbolModel symbolM, Decimal price, Decimal zhang, Decimal orderCount,
                Decimal contractSize, Decimal takerFee, Decimal availableBalance);
    virtual ~FuturesMath() = default;

    /// UsdtBasedMath for the USDT-margined kinds, CoinBasedMath otherwise.
    static std::unique_ptr<FuturesMath> init(KlineMarketType market, FuturesSymbolModel symbolM, Decimal price,
                                             Decimal zhang, Decimal orderCount, Decimal contractSize,
                                             Decimal takerFee, Decimal availableBalance);

    /// How many engines have been built so far: a reader can tell how often it sized an order.
    static quint64 builtCount() { return _built; }

    FuturesPositionModel _getPosition(LongShortDirection side) const;
    FuturesPositionModel longPosition() const { return _getPosition(LongShortDirection::LONG); }
    FuturesPositionModel shortPosition() const { return _getPosition(LongShortDirection::SHORT); }
    /// The side's position leverage, else the contract's initial one.
    Decimal lever(LongShortDirection side) const;
    Decimal longLever() const { return lever(LongShortDirection::LONG); }
    Decimal shortLever() const { return lever(LongShortDirection::SHORT); }
    UnitType unitType() const;
    QList<FuturesLeverageModel> _leverList() const;
    /// The largest notional among the brackets that allow the side's leverage; none when none does.
    std::optional<Decimal> _getLeverMaxNominalValue(LongShortDirection side) const;
    std::optional<Decimal> longLeverMaxNominal() const { return _getLeverMaxNominalValue(LongShortDirection::LONG); }
    std::optional<Decimal> shortLeverMaxNominal() const { return _getLeverMaxNominalValue(LongShortDirection::SHORT); }

    /// Contracts the side may still hold by its bracket (the largest double when unlimited).
    virtual Decimal riskMaxValue(LongShortDirection side) const = 0;
    Decimal longRiskMaxValue() const { return riskMaxValue(LongShortDirection::LONG); }
    Decimal shortRiskMaxValue() const { return riskMaxValue(LongShortDirection::SHORT); }
    virtual Decimal openAmounts(LongShortDirection side) const = 0;
    Decimal openLongAmounts() const { return openAmounts(LongShortDirection::LONG); }
    Decimal openShortAmounts() const { return openAmounts(LongShortDirection::SHORT); }
    virtual Decimal openMargins(LongShortDirection side) const = 0;
    Decimal openLongMargins() const { return openMargins(LongShortDirection::LONG); }
    Decimal openShortMargins() const { return openMargins(LongShortDirection::SHORT); }

    KlineMarketType market;
    FuturesSymbolModel symbolM;
    Decimal price, zhang, orderCount, contractSize, takerFee, availableBalance;

protected:
    const FuturesState& state() const;
    inline static quint64 _built = 0;
    /// Orders on book of the side's position, as notional: F | (1 | (lever + fee)).
    Decimal onBook(const FuturesPositionModel& p, LongShortDirection side) const;
};

class UsdtBasedMath : public FuturesMath
{
public:
    using FuturesMath::FuturesMath;
    Decimal riskMaxValue(LongShortDirection side) const override;
    Decimal openAmounts(LongShortDirection side) const override;
    Decimal openMargins(LongShortDirection side) const override;
};

class CoinBasedMath : public FuturesMath
{
public:
    using FuturesMath::FuturesMath;
    Decimal riskMaxValue(LongShortDirection side) const override;
    Decimal openAmounts(LongShortDirection side) const override;
    Decimal openMargins(LongShortDirection side) const override;
};
