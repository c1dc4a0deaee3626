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
// passed on the sandbox clock; setClosed(symbol, closed). Over HTTP:
// POST "/sandbox/event-contract/closed" {"symbol","closed"}, POST "/sandbox/event-contract/settle"
// and POST "/sandbox/event-contract/499".
//
// Rewards (sandbox_event_contract_rewards.cpp): per user, coupons of both kinds in both states, each
// applied to an order by its own rule (a free order is not charged and pays stake x rate on a win; a
// double-profit win pays twice the rate) and then marked used; four counters moved by every
// settlement, each reaching its threshold pushing LOTTERY_TRIGGER and adding a pending draw; the
// draw picks from its pool's prize table by probability, pushes LOTTERY_DRAW_RESULT, credits cash to
// the contract account or grants a coupon, and joins the winners' marquee; the fund balance is
// pushed on FUND_BALANCE every few seconds. Hooks: setDrawsFail(bool), setNextPrize(type), and over
// HTTP POST "/sandbox/event-contract/lottery" {"drawsFail", "nextPrize"}.
#include "sandbox/src/sandbox_part.h"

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
        QString couponType; ///< FREE_ORDER or DOUBLE_PROFIT when a coupon was applied
    };
    struct Coupon
    {
        qint64 id = 0;
        QString type, typeName, status = QStringLiteral("AVAILABLE");
        double minStake = 0, maxStake = 0;
        qint64 expireTime = 0; ///< 0: no expiry
    };
    struct Counter
    {
        qint64 consecutiveWins = 0, completed = 0, points = 0, bigFeedback = 0;
    };
    struct Pending
    {
        qint64 id = 0, triggerTime = 0;
        QString trigger;
    };
    struct Prize
    {
        QString type, name;
        double probability = 0, amountMin = 0, amountMax = 0, fundPercent = 0;
        qint64 lvCode = 0, quantity = 0, sortOrder = 0;
    };
    struct MarqueeEntry
    {
        qint64 id = 0, publishTime = 0, quantity = 0, lvCode = 0;
        QString nickname, prizeType, prizeName;
        double prizeAmount = 0, displayRatio = 0;
        bool highlight = false;
    };
    static constexpr qint64 consecutiveWinThreshold = 3, completedThreshold = 5, pointThreshold = 300,
                            bigFeedbackThreshold = 100;

    explicit SandboxEventContract(SandboxServer& server);
    static inline const QString kPartName = QStringLiteral("sandboxEventContract");
    static SandboxEventContract& of(SandboxServer& server) { return sandboxPartOf<SandboxEventContract>(server); }

    void reset();
    void installRoutes();

    const QList<Symbol>& symbols() const { return _symbols; }
    /// The index price of a symbol now.
    double indexPrice(const QString& symbol) const;
    /// Settles every open order whose expiry has passed; returns how many.
    int settleDue();
    void setClosed(const QString& symbol, bool closed);
    QList<Order> orders(qint64 userId) const { return _orders.value(userId); }
    QList<Coupon> coupons(qint64 userId) const { return _coupons.value(userId); }
    Counter counter(qint64 userId) const { return _counters.value(userId); }
    QList<Pending> pending(qint64 userId) const { return _pending.value(userId); }
    void setDrawsFail(bool fail) { _drawsFail = fail; }
    /// The next draw's prize type, whatever the probabilities say (tests).
    void setNextPrize(const QString& type) { _nextPrize = type; }
    /// Grants the user a lottery draw as a reached threshold would (LOTTERY_TRIGGER included).
    void addPending(qint64 userId, const QString& trigger);

private:
    void onTick();
    const Symbol* find(const QString& symbol) const;
    double recordedPrice(const QString& symbol, qint64 second) const;
    /// Futures-shaped candles of a symbol from its recorded index, oldest first, up to endTime.
    nlohmann::ordered_json indexCandles(const Symbol& sym, const QString& interval, int limit, qint64 endTime) const;
    void settle(Order& o);
    /// Sends {"type","data"} to event-contract connections subscribed to key with a listen key of user.
    int pushToUser(qint64 userId, const QString& type, const nlohmann::ordered_json& data, const QString& key);
    double available(const SandboxRequest& r, qint64 userId, int accountType) const;
    void move(qint64 userId, const QString& token, int accountType, double amount);
    void seedDemo(qint64 userId);
    /// The session's user, its demo orders and rewards seeded on first sight; nothing when signed out.
    std::optional<qint64> seededUser(const SandboxRequest& r);
    nlohmann::ordered_json orderJson(const Order& o) const;
    // Rewards.
    void resetRewards();
    void seedRewards(qint64 userId);
    void installRewardRoutes();
    /// Checks and takes the coupon of an order; an error text when it cannot be used.
    std::optional<QString> applyCoupon(qint64 userId, qint64 couponId, double stake, Order& o);
    /// The settlement's payout back to the account and the pnl, by the order's coupon.
    void couponPayout(const Order& o, bool won, bool draw, double& back, double& pnl) const;
    void countSettlement(const Order& o, bool won);
    nlohmann::ordered_json pendingJson(qint64 userId, const Pending& p) const;
    QList<Prize> prizeTable(const QString& trigger) const;
    nlohmann::ordered_json marqueeJson(const MarqueeEntry& m) const;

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

    QHash<qint64, QList<Coupon>> _coupons;
    QHash<qint64, Counter> _counters;
    QHash<qint64, QList<Pending>> _pending; ///< oldest first; the first is the drawable one
    QList<MarqueeEntry> _marquee;          ///< newest first
    qint64 _nextCouponId = 5501, _nextLotteryId = 770001, _nextMarqueeId = 990001;
    double _fundBalance = 128430.55;
    bool _drawsFail = false;
    QString _nextPrize;
    quint64 _draws = 0;
};

/// Installs the event-contract routes (after the spot book and the asset ledger, whose balances it moves).
void registerSandboxEventContract(SandboxServer& server);
