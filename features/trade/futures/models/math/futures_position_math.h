#pragma once
// Risk figures of one position: maintenance margin, floating profit, margin ratio, profit rate,
// liquidation price and removable isolated margin. A short-lived value; every operation reads the
// market kind's futures state afresh.
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/models/math/futures_risk_index.h"
#include "platform/decimal/decimal.h"

#include <QList>
#include <QString>
#include <optional>

namespace FuturesRiskRules {
/// The maintenance rate of a notional value: the smallest bracket whose ceiling covers it, the top
/// bracket above every ceiling; none without brackets.
std::optional<Decimal> maintMarginRate(const QList<FuturesLeverageModel>& brackets, const Decimal& value);
/// Profit of z contracts of size par entered at entry, at price.
Decimal floatProfit(bool usdtMargined, bool isLong, const Decimal& z, const Decimal& par, const Decimal& entry,
                    const Decimal& price);
/// The same with the reciprocals 1 ÷ entry and 1 ÷ price already taken (coin-margined profit).
Decimal floatProfit(bool usdtMargined, bool isLong, const Decimal& z, const Decimal& par, const Decimal& entry,
                    const Decimal& price, const Decimal& inverseEntry, const Decimal& inversePrice);
/// The isolated liquidation price; none when negative.
std::optional<Decimal> isolatedLiquidation(bool usdtMargined, bool isLong, const Decimal& size, const Decimal& par,
                                           const Decimal& entry, const Decimal& margin, const Decimal& mm);
/// The cross liquidation price of a contract's net holding; none when the sides are equal or it
/// is negative. balance is the margin balance without the contract's own profit.
std::optional<Decimal> crossLiquidation(bool usdtMargined, const Decimal& par, const Decimal& longSize,
                                        const Decimal& longEntry, const Decimal& shortSize, const Decimal& shortEntry,
                                        const Decimal& balance, const Decimal& mm);
/// A price at the contract's precision, rounded up for a long holding and down otherwise.
QString formatPrice(const Decimal& price, qint64 pricePrecision, bool roundUp);
/// What a liquidation price shows when it cannot be worked out.
inline const QString kNoPrice = QStringLiteral("--");
} // namespace FuturesRiskRules

class FuturesPositionMath
{
public:
    FuturesPositionMath(KlineMarketType market, FuturesPositionModel position,
                        std::optional<FuturesSymbolModel> symbolM = std::nullopt);

    /// The bracket's rate text; "0" when no bracket is loaded.
    QString mathMaintainMarginsRate() const;
    Decimal mathMaintainMargins() const;
    Decimal _mathMaintainMargins_isolated() const;
    Decimal mathMaintainMargins_cross() const;
    Decimal mathFloatProfit(bool isContainOwn = false, bool isMathOwn = false) const;
    Decimal mathFloatProfit_isolated(std::optional<Decimal> inputPrice = std::nullopt,
                                     std::optional<CoinSelectedPrice> priceType = std::nullopt,
                                     std::optional<Decimal> zhang = std::nullopt) const;
    Decimal mathFloatProfit_cross(bool containOwn) const;
    Decimal mathMinPNL_cross() const;
    /// 0 when the coin's balance is not loaded.
    Decimal mathMarginsRate() const;
    Decimal mathProfitRate() const;
    /// At the contract's price precision, or "--".
    QString mathForcePrice(std::optional<Decimal> margins = std::nullopt) const;
    QString forcePriceIsolated(std::optional<Decimal> margins = std::nullopt) const;
    QString forcePriceCross() const;
    Decimal mathIsolatedCanReducedMargins() const;
    Decimal _getMinPositionMargin() const;

    /// The cross maintenance margin and the other contracts' cross profit as a liquidation price
    /// counts them: this position's own account (ordinary or bonus) only. The sums above take both.
    Decimal accountMaintain(bool* missing = nullptr) const;
    Decimal accountProfitOfOthers() const;

    const FuturesSymbolModel& symbolM() const { return *_symbolM; }
    bool isUsdtMargined() const { return _usdt; }

private:
    const FuturesState& state() const;
    const FuturesRiskIndex& index() const;
    /// The cross margin this position's contract draws on; ownAccount narrows it to its account.
    FuturesRiskIndex::Margin margin(bool ownAccount) const;
    Decimal price(const QString& symbol, CoinSelectedPrice kind) const;
    std::optional<Decimal> maintenanceRate() const;
    Decimal marginsRate() const;
    QString crossPrice() const;
    QString isolatedPrice(const std::optional<Decimal>& margins) const;
    /// The index's row of this record when the contract is the index's too (its figures then
    /// are this math's), else null.
    const FuturesRiskIndex::Position* row() const;

    KlineMarketType _market;
    FuturesPositionModel _position;
    // The contract: a one-record list of the one given, or a share of the index's list (no copy
    // of the record, and a later list leaves this one's record alive). Never changed, so the
    // record stays where _symbolM points through copies of this math.
    QList<FuturesSymbolModel> _symbolRecords;
    const FuturesSymbolModel* _symbolM = nullptr;
    bool _usdt = false;
    QString _coinUnit;
    Decimal _s, _e, _m, _par;
    mutable std::optional<Decimal> _inverseEntry;
    /// The index's shared figures of the contract, while it is the index's current one.
    FuturesRiskIndex::ContractFigures* figures() const;
    quint64 _contractsGeneration = 0; ///< the index's, when the contract came from it
    const FuturesRiskIndex::Contract* _contract = nullptr;
    mutable const FuturesRiskIndex::Position* _row = nullptr;
    mutable quint64 _rowGeneration = 0;
};

/// The cross and isolated variants by their own names, for callers that read them apart from
/// the position's own figures (the order form's available balance takes the two cross ones).
namespace FuturesPositionMathEx {
inline Decimal mathMaintainMargins_cross(const FuturesPositionMath& m) { return m.mathMaintainMargins_cross(); }
inline Decimal _mathMaintainMargins_isolated(const FuturesPositionMath& m) { return m._mathMaintainMargins_isolated(); }
inline Decimal mathFloatProfit_isolated(const FuturesPositionMath& m, std::optional<Decimal> inputPrice = std::nullopt,
                                        std::optional<CoinSelectedPrice> priceType = std::nullopt,
                                        std::optional<Decimal> zhang = std::nullopt)
{
    return m.mathFloatProfit_isolated(std::move(inputPrice), priceType, std::move(zhang));
}
inline Decimal mathFloatProfit_cross(const FuturesPositionMath& m, bool containOwn)
{
    return m.mathFloatProfit_cross(containOwn);
}
inline Decimal mathMinPNL_cross(const FuturesPositionMath& m) { return m.mathMinPNL_cross(); }
} // namespace FuturesPositionMathEx
