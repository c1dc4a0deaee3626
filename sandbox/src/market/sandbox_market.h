#pragma once
// The sandbox's market beyond tickers: versioned symbol and currency configurations, order books
// (REST snapshots and "depth_update" streams whose update ids follow each other, with an
// injectable gap), candles, latest trades, server time, a futures listen key, open orders and
// balances, and pushes on the private user channels. Prices follow the seeded simulator.
//
// One call wires it into a server: registerSandboxMarket(server). It survives resets (its books
// start over with the simulator).
#include "sandbox/src/market_simulator.h"
#include "sandbox/src/sandbox_part.h"

#include <QHash>
#include <QStringList>
#include <QObject>
#include <map>
#include <random>

class SandboxServer;

class SandboxMarket : public QObject
{
    Q_OBJECT

public:
    /// Levels per side a fresh book holds.
    static constexpr int kBookLevels = 60;

    explicit SandboxMarket(SandboxServer& server);

    static inline const QString kPartName = QStringLiteral("sandboxMarket");
    /// The market of server, created on first call.
    static SandboxMarket& of(SandboxServer& server) { return sandboxPartOf<SandboxMarket>(server); }

    /// Books start over from the simulator's current prices.
    void reset();
    /// The next update of symbol skips `skip` ids, so a follower sees a gap.
    void injectDepthGap(const QString& symbol, int skip = 5);
    /// The last update id of a symbol's book (spot and futures books are separate).
    qint64 lastUpdateId(const QString& symbol, bool futures = false) const;

    /// Pushes of one tick: depth updates, candles and trades on every subscribed key, and the
    /// private user channels every fifth tick.
    void onTick();

    /// REST bodies, also used by the routes.
    nlohmann::ordered_json spotDepth(const QString& symbol, int limit);
    nlohmann::ordered_json futuresDepth(const QString& symbol, int limit);
    nlohmann::ordered_json klines(const QString& symbol, const QString& interval, int limit, qint64 endTime,
                                  bool futures) const;
    /// Futures quantities are whole contracts.
    nlohmann::ordered_json recentTrades(const QString& symbol, int limit, bool futures = false) const;

    /// Interval text ("1m", "4h", "1d", "1w", "1M") in milliseconds; 0 when unknown.
    static qint64 intervalMs(const QString& interval);

    /// (Re)adds the REST routes; the server drops them on reset.
    void installRoutes();

private:
    struct Book
    {
        std::map<qint64, qint64> bids, asks; ///< price units → quantity units
        qint64 lastId = 0;
        int pendingGap = 0;
    };
    Book& book(const MarketSimulator::Instrument& inst, bool futures);
    void seedBook(Book& b, const MarketSimulator::Instrument& inst);
    /// Moves the book to the instrument's price; the changed levels (quantity 0 removes).
    std::pair<std::map<qint64, qint64>, std::map<qint64, qint64>> moveBook(Book& b,
                                                                           const MarketSimulator::Instrument& inst);
    nlohmann::ordered_json candle(const MarketSimulator::Instrument& inst, const QString& interval, qint64 openTime,
                                  bool futures, bool live) const;
    void pushPrivate();

    SandboxServer& _server;
    QHash<QString, Book> _spotBooks, _futuresBooks;
    std::mt19937_64 _rng;
    int _ticks = 0;
    QStringList _futuresFavourites;
};

/// Registers the market's routes and pushes on server (idempotent).
void registerSandboxMarket(SandboxServer& server);
