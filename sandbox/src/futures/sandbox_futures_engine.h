#pragma once
// The sandbox's futures accounts: contracts with leverage brackets and opening times for every
// market kind, balances per coin, positions per contract, side and account (ordinary or bonus)
// with cross or isolated margin and per-side leverage, mark and index prices, and liquidation.
//
// Its rules, kept plain on purpose (they are the back end's, not the app's):
// - maintenance margin = entry notional × the rate of the smallest bracket whose ceiling covers
//   that notional (the top bracket above every ceiling); notional in the quote coin for
//   USDT-margined contracts (size × contract size × price) and in the base coin for
//   coin-margined ones (size × contract size ÷ price);
// - unrealised PnL at the mark price, in the margin coin;
// - cross: margin balance = wallet − isolated margins − frozen + cross PnL of the same coin and
//   account; every cross position of that coin and account is liquidated when it falls to the
//   cross maintenance margin. Isolated: margin + PnL against the position's own maintenance margin.
#include "platform/decimal/decimal.h"

#include <QString>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <tuple>
#include <vector>

class MarketSimulator;

class SandboxFuturesEngine
{
public:
    struct Bracket
    {
        Decimal maxNominalValue, maxLeverage, maintMarginRate;
    };
    struct Contract
    {
        QString symbol;     ///< "btc_usdt"
        QString base, quote;
        bool usdtMargined = true;
        QString contractType = QStringLiteral("PERPETUAL"); ///< or "DELIVERY", "PREDICT"
        QString marketKind; ///< "uType", "deUType", "forceType", "cType", "deCType", "simUType", "simCType"
        Decimal contractSize;
        int pricePrecision = 2;
        qint64 initLeverage = 20;
        qint64 onboardDate = 0; ///< opening time, ms
        bool stepless = false;  ///< names no price step (a price keeps its last digit)
        std::vector<Bracket> brackets;
        QString marginCoin() const { return usdtMargined ? quote : base; }
        /// Demo trading (the "sim_" contracts) keeps wallets of its own: the ledger's name of the
        /// margin coin ("sim_usdt"), so live and demo figures never mix.
        bool demo() const { return symbol.startsWith(QLatin1String("sim_")); }
        QString ledgerCoin() const { return demo() ? QStringLiteral("sim_") + marginCoin() : marginCoin(); }
        /// The ledger's name of a coin of a live or demo account.
        static QString ledgerCoin(const QString& coin, bool demo) { return demo ? QStringLiteral("sim_") + coin : coin; }
    };
    enum class Side { Long, Short };
    enum class Account { Ordinary, Bonus };
    struct Position
    {
        QString symbol;
        Side side = Side::Long;
        Account account = Account::Ordinary;
        bool isolated = false;
        qint64 leverage = 10;
        Decimal size, entryPrice, isolatedMargin;
    };
    struct Liquidation
    {
        QString symbol;
        Side side;
        Account account;
        Decimal markPrice;
    };

    SandboxFuturesEngine();

    void reset();
    /// The default contracts of every market kind.
    static std::vector<Contract> defaultContracts(qint64 nowMs);
    void setContracts(std::vector<Contract> contracts);
    /// The contracts and prices of another engine (the market every account trades in).
    void takeMarketFrom(const SandboxFuturesEngine& market);
    const std::vector<Contract>& contracts() const { return _contracts; }
    const Contract* contract(const QString& symbol) const;

    void setWallet(Account account, const QString& coin, const Decimal& amount);
    Decimal wallet(Account account, const QString& coin) const;

    void setLeverage(Account account, const QString& symbol, Side side, qint64 leverage);
    qint64 leverage(Account account, const QString& symbol, Side side) const;

    /// Adds to the position of (symbol, side, account) at price; isolated margin takes notional ÷
    /// leverage (or the given margin). False when the contract is unknown or not open yet.
    bool open(Account account, const QString& symbol, Side side, const Decimal& size, const Decimal& price,
              bool isolated, std::optional<Decimal> isolatedMargin = std::nullopt, qint64 nowMs = 0);
    const std::vector<Position>& positions() const { return _positions; }
    /// Takes up to size off the position of (symbol, side, account) at price; the realised profit
    /// (in the margin coin) goes to the wallet and is returned; none when nothing is held.
    std::optional<Decimal> close(Account account, const QString& symbol, Side side, const Decimal& size, const Decimal& price);
    /// The margin mode new positions of a contract take (cross until changed).
    void setIsolatedMode(const QString& symbol, bool isolated) { _isolatedMode[symbol] = isolated; }
    bool isolatedMode(const QString& symbol) const
    {
        const auto it = _isolatedMode.find(symbol);
        return it != _isolatedMode.end() && it->second;
    }
    /// The position of (symbol, side, account), or none.
    const Position* position(Account account, const QString& symbol, Side side) const;
    /// Closes up to size contracts at price: the profit enters the wallet and an isolated margin
    /// shrinks in proportion; a position closed whole is removed. Returns the contracts closed.
    Decimal reduce(Account account, const QString& symbol, Side side, const Decimal& size, const Decimal& price);
    /// The isolated margin that can leave the position: above the larger of its initial margin and
    /// the margin that keeps its liquidation price 2 % (and the fee) beyond the entry, less any
    /// unrealised loss, never below 0.
    Decimal removableMargin(const Position& p) const;
    /// Adds to (or, with a negative amount, removes from) an isolated position's margin; false when
    /// the position is not isolated, the amount exceeds the available balance or the removable margin.
    bool adjustMargin(Account account, const QString& symbol, Side side, const Decimal& amount);
    /// What the coin's balance leaves for new margin.
    Decimal availableBalance(Account account, const QString& coin) const;

    void setMarkPrice(const QString& symbol, const Decimal& price);
    void setIndexPrice(const QString& symbol, const Decimal& price);
    Decimal markPrice(const QString& symbol) const;
    Decimal indexPrice(const QString& symbol) const;
    /// Mark and index prices of every contract from the simulator's last prices, except those pinned.
    void syncFromSimulator(const MarketSimulator& sim);
    /// A pinned contract keeps the mark and index set by hand (tests); the simulator no longer moves them.
    void pinPrices(const QString& symbol, bool pinned);
    /// The margin resting opening orders hold back from the coin's available balance.
    void setOrderMargin(Account account, const QString& coin, const Decimal& amount);
    Decimal orderMargin(Account account, const QString& coin) const;
    /// The position's place in the auto-deleveraging queue, 1 (last) to 5 (first): profit over margin
    /// times leverage, so profitable, highly leveraged positions go first.
    int adlRank(const Position& p) const;

    Decimal unrealisedPnl(const Position& p) const;
    Decimal maintenanceMargin(const Position& p) const;
    Decimal maintenanceRate(const Position& p) const;
    Decimal crossMaintenance(Account account, const QString& coin) const;
    Decimal crossPnl(Account account, const QString& coin) const;
    Decimal isolatedMargins(Account account, const QString& coin) const;
    Decimal crossMarginBalance(Account account, const QString& coin) const;
    /// Maintenance margin over margin balance (cross: the whole coin's; isolated: the position's).
    Decimal marginRatio(const Position& p) const;

    /// Liquidates what has fallen to its maintenance margin at the current marks; the losses
    /// leave the wallet.
    std::vector<Liquidation> checkLiquidations();

    /// The REST/socket shapes the app reads.
    nlohmann::ordered_json balanceJson(Account account, const QString& coin) const;
    nlohmann::ordered_json positionJson(const Position& p) const;
    nlohmann::ordered_json contractJson(const Contract& c) const;
    nlohmann::ordered_json bracketsJson(const Contract& c) const;

private:
    static Decimal div(const Decimal& a, const Decimal& b);
    Decimal notionalAtEntry(const Position& p, const Contract& c) const;

    std::vector<Contract> _contracts;
    std::vector<Position> _positions;
    std::map<std::pair<int, QString>, Decimal> _wallets;
    std::map<std::tuple<int, QString, int>, qint64> _leverage;
    std::map<QString, Decimal> _mark, _index;
    std::map<QString, bool> _isolatedMode;
    std::map<QString, bool> _pinned;
    std::map<std::pair<int, QString>, Decimal> _orderMargin;
};
