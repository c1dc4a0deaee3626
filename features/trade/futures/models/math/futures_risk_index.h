#pragma once
// The futures state's records read once for the risk math: each contract's size and margin coin,
// each symbol's brackets and prices as decimals, and each position's decimals beside its texts.
// Kept beside the state: the contract, bracket and position tables are read again only when their
// list is replaced, the prices and profits after every write. So a positions list computes every
// figure of every row from one pass over the records, and a price tick reads no contract again.
#include "features/trade/futures/global_state/futures_state.h"
#include "platform/decimal/decimal.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class FuturesRiskIndex
{
public:
    struct Contract
    {
        const FuturesSymbolModel* model = nullptr; ///< the empty contract when the state has none
        bool usdt = false;
        Decimal par;
        QString coinUnit;
    };
    struct Tier
    {
        Decimal ceiling, rate;
    };
    struct Position
    {
        const FuturesPositionModel* model = nullptr;
        const Contract* contract = nullptr;
        Decimal size, entry, margin, inverseEntry;
        bool isLong = false, cross = false, welfare = false;
        /// Notional in the position's own contract's kind and its maintenance rate (none without brackets).
        Decimal value;
        std::optional<Decimal> rate;
        /// value × rate, 0 (at value's scale) without brackets: the isolated maintenance margin.
        Decimal maintain;
        /// The isolated liquidation price as shown, once asked: it reads no price, so it holds
        /// for as long as the row does.
        mutable std::optional<QString> isolatedPrice;
    };

    /// The index of the market kind's current record.
    static const FuturesRiskIndex& of(KlineMarketType market);

    /// Case-insensitive, as the data centre looks contracts up.
    const Contract& contract(const QString& symbol) const;
    /// The contract records the contracts point into; a copy of the list keeps them alive.
    const QList<FuturesSymbolModel>& contractRecords() const { return _symbols; }
    /// Exact symbol; null when none is loaded.
    const std::vector<Tier>* tiers(const QString& symbol) const;
    /// The smallest bracket covering value, the top one above every ceiling; none without brackets.
    std::optional<Decimal> rate(const QString& symbol, const Decimal& value) const;
    /// The data centre's price of the kind, read once per record.
    Decimal price(const QString& symbol, CoinSelectedPrice kind) const;
    /// 1 ÷ that price by the safe quotient, taken once.
    Decimal inversePrice(const QString& symbol, CoinSelectedPrice kind) const;
    const std::vector<Position>& positions() const { return _positions; }
    /// The record's row when the current list holds one with the same texts; null otherwise.
    const Position* find(const FuturesPositionModel& p) const;
    /// Changes whenever the rows are read again, so a row pointer is kept only while it is the same.
    quint64 positionsGeneration() const { return _generation; }
    /// The same for the contracts.
    quint64 contractsGeneration() const { return _contractsGeneration; }
    /// The position's profit at its symbol's price of kind, by the formula of a math of usdt's kind.
    const Decimal& profit(const Position& p, bool usdt, CoinSelectedPrice kind) const;

    /// The cross positions that share one margin: every one for a USDT-margined math, those
    /// settled in coinUnit for a coin-margined one; account keeps only the ordinary (false) or
    /// the bonus (true) ones.
    struct Margin
    {
        bool usdt = false;
        QString coinUnit;
        std::optional<bool> account;
    };
    bool shares(const Position& p, const Margin& m) const;
    // The sums over a margin are made once per record, so a list's rows cost one pass, not one each.
    /// Σ notional × rate; missing is set when a sized position has no brackets.
    Decimal crossMaintain(const Margin& m, bool* missing) const;
    /// Σ profit at kind over the sized positions, those of symbol `without` left out when given.
    Decimal crossProfit(const Margin& m, CoinSelectedPrice kind, const QString* without = nullptr) const;
    /// Σ of each sized position's smaller profit at the mark and at the latest price.
    Decimal crossMinProfit(const Margin& m) const;
    struct Holding
    {
        Decimal longSize, shortSize, longCost, shortCost;
    };
    /// Sizes and costs (size × entry, or size ÷ entry for a coin-margined math) per side of the
    /// cross positions of symbol (exact) in one account.
    const Holding& crossHolding(const QString& symbol, bool account, bool usdt) const;
    /// A figure of the current record under key, made once per record.
    QString memo(const QString& key, const std::function<QString()>& make) const;
    /// A contract's figures of the current record that every position of it shares, by price kind;
    /// null for a symbol the index has no contract of.
    struct ContractFigures
    {
        std::array<std::optional<Decimal>, 3> othersProfit, marginsRate;
        std::array<std::optional<QString>, 6> crossPrice; ///< ordinary, then bonus account
    };
    ContractFigures* figures(const Contract& c) const;

private:
    void sync(const FuturesState& state, quint64 revision);
    void readContracts();
    void readTiers();
    void readPositions();

    const FuturesState* _state = nullptr;
    quint64 _revision = 0;
    bool _synced = false;
    // Shared copies of the lists keep the records the pointers refer to alive, and tell when the
    // state holds another list.
    QList<FuturesSymbolModel> _symbols;
    QList<FuturesLeverageResult> _levers;
    QList<FuturesPositionModel> _positionRecords;
    FuturesSymbolModel _emptyModel;
    Contract _empty{&_emptyModel, false, Decimal(), QString()};
    std::vector<Contract> _contracts;
    QHash<QString, int> _byLower;
    QHash<QString, std::vector<Tier>> _tiers;
    std::vector<Position> _positions;
    // Rows by the buffer of their size text: a copy of a record shares it, so one lookup finds it.
    QMultiHash<const void*, int> _bySizeText;
    quint64 _generation = 0;
    quint64 _contractsGeneration = 0;
    static quint64 nextGeneration();
    struct Price
    {
        std::optional<Decimal> value, inverse;
    };
    Price& priceSlot(const QString& symbol, CoinSelectedPrice kind) const;
    mutable QHash<QString, std::array<Price, 3>> _prices;
    /// Per position: profit at each price kind in a coin-margined (even) or USDT-margined (odd) math.
    mutable std::vector<std::array<std::optional<Decimal>, 6>> _profits;
    mutable QHash<QString, QString> _memo;
    mutable std::vector<ContractFigures> _contractFigures;

    struct ProfitSums
    {
        Decimal total;
        QHash<QString, Decimal> bySymbol;
        // The two largest scales of the symbols' sums: a total less one symbol keeps the scale
        // the sum of the others would have.
        QString topSymbol;
        int topScale = 0, secondScale = 0;
    };
    struct MarginSums
    {
        std::optional<Decimal> maintain;
        bool missing = false;
        std::array<std::optional<ProfitSums>, 3> profit;
        std::optional<Decimal> minProfit;
    };
    MarginSums& sums(const Margin& m) const;
    mutable QHash<QString, MarginSums> _margins;
    mutable QHash<QString, QHash<QString, Holding>> _holdings;
};
