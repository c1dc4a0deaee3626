#pragma once
// What the order form's inputs in the futures state come to: the sizing price, fee, order size in
// contracts, maxima, the sizing engines, amounts in the chosen unit and the price step.
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/models/math/futures_math.h"

#include <memory>
#include <optional>

namespace FuturesSateNotifierEx {
/// The price the order is sized at: the last price when closing; a market order at the mark
/// moved against the user by the contract's bound; never on the user's favourable side of the last.
QString getMathPrice(const FuturesState& state, LongShortDirection side);
/// The user's taker fee, else the contract's.
Decimal getMathTakerFee(const FuturesState& state);
QString getRealAvailableBalance(const FuturesState& state, int scale);
/// The price a typed quantity is turned into contracts at: the sizing price, but the last price
/// for a market order typed as a notional value.
QString getZhangPrice(const FuturesState& state, LongShortDirection side);
qint64 getZhang(const FuturesState& state, LongShortDirection side);
std::unique_ptr<FuturesMath> getMaxOpenOrCloseMath(const FuturesState& state, LongShortDirection side);
qint64 getMaxOpenOrCloseZhang(const FuturesState& state, LongShortDirection side);
std::unique_ptr<FuturesMath> getMath(const FuturesState& state, LongShortDirection side);
/// One side's sizing, each figure worked out once: getMathPrice, getMaxOpenOrCloseZhang (only while
/// the slider is off 0), getZhang, getFinalOrderCount and getMath of that side, for a reader that
/// needs several of them.
struct SideSizing
{
    LongShortDirection side = LongShortDirection::LONG;
    QString price;
    qint64 maxZhang = 0;
    qint64 zhang = 0;
    QString orderCount;
    std::unique_ptr<FuturesMath> math;
    /// math->openAmounts(side), worked out on the first call.
    const Decimal& openAmounts() const;

    /// What both sides share (the fee, the balance) is passed in, read once for the two.
    static SideSizing of(const FuturesState& state, LongShortDirection side, const Decimal& takerFee,
                         const Decimal& availableBalance);

private:
    mutable std::optional<Decimal> _openAmounts;
};
/// Both sides' sizing.
struct Sizing
{
    SideSizing longSide, shortSide;
    const SideSizing& of(LongShortDirection side) const
    {
        return side == LongShortDirection::LONG ? longSide : shortSide;
    }
};
Sizing getSizing(const FuturesState& state);
QString getFinalOrderCount(const FuturesState& state, LongShortDirection side);
QString getShowAmounts(const FuturesState& state, qint64 zhang, bool isLong,
                       std::optional<QString> price = std::nullopt);
QString getValidAmounts(const FuturesState& state, LongShortDirection side, const Decimal& amount,
                        RoundingMode mode);
/// The step every price of a contract moves by: its own, or one unit of its last price digit when
/// it names none (a step of 0 would turn every typed or tapped price into nothing).
Decimal priceStep(const Decimal& minStepPrice, int pricePrecision);
/// Raised to a multiple of the price step (priceStep) at the price precision; empty when that is 0.
QString getFinalStepPrice(const FuturesState& state, const QString& price);
bool isShowLiquidatePrice(const FuturesState& state);
/// The same for a long order of longZhang contracts.
bool isShowLiquidatePrice(const FuturesState& state, qint64 longZhang);
/// The side as the sheets' symbol line words it: "Open Long"/"Open Short" while the form opens,
/// else the closing wording of the other side ("Close Short" for long).
QString sideLabel(const FuturesState& state, LongShortDirection side);
/// The side's margin mode and leverage, e.g. "Isolated·20X".
QString leverageTag(const FuturesState& state, LongShortDirection side);
} // namespace FuturesSateNotifierEx
