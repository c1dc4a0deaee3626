#pragma once
// Seeded random walk of a few markets. All figures are scaled integers and every draw comes straight from
// mt19937_64, whose output the standard fixes, so a seed gives the same tickers on every machine.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <nlohmann/json.hpp>
#include <functional>
#include <optional>
#include <random>
#include <vector>

class MarketSimulator
{
public:
    static constexpr quint64 kDefaultSeed = 20240601;

    struct Instrument
    {
        QString symbol;      ///< wire id, lower case with an underscore: "btc_usdt"
        QString base, quote; ///< "BTC", "USDT"
        int priceScale = 2;  ///< decimals of prices
        int qtyScale = 4;    ///< decimals of quantities
        qint64 maxStep = 0;  ///< largest price move per step, in price units
        qint64 maxQty = 1;   ///< largest traded quantity per step, in quantity units
        qint64 price = 0, open = 0, high = 0, low = 0;
        qint64 baseVolume = 0;  ///< qtyScale decimals
        qint64 quoteVolume = 0; ///< priceScale + qtyScale decimals
    };

    explicit MarketSimulator(quint64 seed = kDefaultSeed);

    /// Back to the starting prices with the given seed.
    void reset(quint64 seed);
    void reset() { reset(_seed); }
    quint64 seed() const { return _seed; }

    /// Adds instruments until the next reset (the wide market of local runs and list tests).
    void addInstruments(const std::vector<Instrument>& more);

    /// One move of every instrument.
    void step();
    int steps() const { return _steps; }

    const std::vector<Instrument>& instruments() const { return _instruments; }
    QStringList symbols() const;
    /// Looks a symbol up ignoring case and the separators "_", "-", "/": "BTCUSDT" finds "btc_usdt".
    const Instrument* find(QStringView symbol) const;
    /// 1-based position, used as the numeric symbol id.
    int symbolId(const Instrument& inst) const;

    /// {"s","t","cv","cr","o","c","h","l","q","v"}
    nlohmann::ordered_json spotTicker(const Instrument& inst, qint64 t) const;
    /// How a contract counts its 24-hour figures: "a" in contracts of contractSize, and "v" in the quote
    /// coin for USDT-margined contracts, in the base coin for coin-margined ones.
    struct FuturesShape
    {
        QString contractSize = QStringLiteral("1");
        bool coinMargined = false;
    };
    /// The futures module says how each contract counts; without it a contract is one base coin.
    void setFuturesShapes(std::function<std::optional<FuturesShape>(const QString& symbol)> shapes) { _shapes = std::move(shapes); }
    /// {"s","t","r","o","c","h","l","a","v"}
    nlohmann::ordered_json futuresTicker(const Instrument& inst, qint64 t) const;
    nlohmann::ordered_json futuresTicker(const Instrument& inst, qint64 t, const FuturesShape& shape) const;
    nlohmann::ordered_json spotTickers(qint64 t) const;
    nlohmann::ordered_json futuresTickers(qint64 t) const;
    /// Event-contract price push: {"symbolId","symbol","price"}.
    nlohmann::ordered_json eventContractPrice(const Instrument& inst) const;

    /// Exact decimal text of value / 10^scale.
    static QString formatScaled(qint64 value, int scale);
    /// num / den with scale decimals, cut toward zero.
    static QString ratio(qint64 num, qint64 den, int scale);

private:
    qint64 draw(qint64 lo, qint64 hi);

    quint64 _seed;
    std::mt19937_64 _rng;
    std::vector<Instrument> _instruments;
    int _steps = 0;
    std::function<std::optional<FuturesShape>(const QString&)> _shapes;
};
