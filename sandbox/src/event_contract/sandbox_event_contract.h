#pragma once
// The event-contract engine: three symbols (btc_usdt, xau_usdt, xag_usdt) with periods, pay rates
// per direction and stake ranges; an index price per symbol moving with every tick, pushed on PRICE
// and kept for the index history (btc_usdt follows the simulator, so its futures candles agree);
// orders staked from the spot or the futures USDT balance, priced from this configuration whatever
// the client states, refused outside the stake range, above the balance, beyond the holding limit or
// while the symbol is closed, and deduplicated by clientOrderId; ORDER_OPEN with the strike price a
// moment after the order; settlement at expiry by the index (USER_SETTLEMENT, the balance moved).
// Private pushes and ORDER_OPEN go only to connections whose listen key is a live session of the
// order's user.
//
// Test hooks: SandboxEventContract::of(server).settleDue() settles every order whose expiry has
// passed on the sandbox clock; setClosed(symbol, closed); setOrderOpenDelayMs(ms). Over HTTP:
// POST "/sandbox/event-contract/closed" {"symbol","closed"}, POST "/sandbox/event-contract/settle"
// and POST "/sandbox/event-contract/499".
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

class SandboxServer;
struct SandboxRequest;

class SandboxEventContract : public QObject
{
    Q_OBJECT

public:
    struct Period
    {
        qint64 period = 0, durationSeconds = 0, sortOrder = 0;
        double minStake = 0, maxStake = 0;
        std::optional<double> higherPayRate, lowerPayRate;
        qint64 maxHoldingOrders = 0;
    };
    struct Symbol
    {
        qint64 id = 0;
        QString symbol, displaySymbol;
        int pricePrecision = 2;
        double higherPayRate = 0, lowerPayRate = 0;
        QList<Period> periods;
        double basePrice = 0; ///< the walk's centre for symbols the simulator lacks
    };
    struct Order
    {
        qint64 id = 0, userId = 0;
        QString token; ///< session that placed it: its spot book pays and is paid
        QString clientOrderId, symbol, direction, status = QStringLiteral("OPEN"), result;
        qint64 symbolId = 0, period = 0, durationSeconds = 0, createdTime = 0, openTime = 0, expireTime = 0;
        qint64 settleTime = 0;
        int accountType = 4;
        double stake = 0, payoutRate = 0, strikePrice = 0, settlePrice = 0, pnl = 0;
        std::optional<qint64> couponId;
    };

    explicit SandboxEventContract(SandboxServer& server);
    static SandboxEventContract& of(SandboxServer& server);

    void reset();
    void installRoutes();

    const QList<Symbol>& symbols() const { return _symbols; }
    /// The index price of a symbol now.
    double indexPrice(const QString& symbol) const;
    /// Settles every open order whose expiry has passed; returns how many.
    int settleDue();
    void setClosed(const QString& symbol, bool closed);
    void setOrderOpenDelayMs(int ms) { _orderOpenDelayMs = ms; }
    QList<Order> orders(qint64 userId) const { return _orders.value(userId); }

private:
    void onTick();
    const Symbol* find(const QString& symbol) const;
    double recordedPrice(const QString& symbol, qint64 second) const;
    void settle(Order& o);
    /// Sends {"type","data"} to event-contract connections subscribed to key with a listen key of user.
    int pushToUser(qint64 userId, const QString& type, const nlohmann::ordered_json& data, const QString& key);
    double available(const SandboxRequest& r, qint64 userId, int accountType) const;
    void move(qint64 userId, const QString& token, int accountType, double amount);
    void seedDemo(qint64 userId);
    nlohmann::ordered_json orderJson(const Order& o) const;

    SandboxServer& _server;
    QList<Symbol> _symbols;
    QSet<QString> _closed;
    QHash<qint64, QList<Order>> _orders; ///< newest first
    QHash<QString, qint64> _byClientOrderId; ///< "<user>/<clientOrderId>" -> order id
    QHash<qint64, bool> _orderConfirm;
    QSet<qint64> _seeded;
    /// symbol -> second -> price, the last hours of ticks.
    QHash<QString, std::map<qint64, double>> _history;
    qint64 _nextOrderId = 880000001;
    int _orderOpenDelayMs = 150;
    quint64 _walk = 0;
};

/// Installs the event-contract routes (after the spot book and the asset ledger, whose balances it moves).
void registerSandboxEventContract(SandboxServer& server);
