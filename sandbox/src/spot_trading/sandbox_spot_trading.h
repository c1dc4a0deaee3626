#pragma once
// The sandbox's spot matching: a balance book per user (keyed by the bearer token, seeded with
// default funds, empty for a newly signed-up account), limit orders that rest and fill when the simulated price crosses them, market
// orders that fill at once, a 0.1 % fee in the received currency, order history and deals, and
// "order", "trade" and "balance" pushes on the private spot socket under the user's listen key.
//
// One call wires it into a server: registerSandboxSpotTrading(server).
#include "platform/decimal/decimal.h"
#include "sandbox/src/sandbox_part.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <map>
#include <nlohmann/json.hpp>

class SandboxServer;
struct SandboxRequest;

class SandboxSpotTrading : public QObject
{
    Q_OBJECT

public:
    struct Order
    {
        qint64 id = 0;
        QString symbol, side, type, timeInForce, state;
        Decimal price, origQty, origQuoteQty, executedQty, tradeQuote, fee, frozen;
        QString feeCurrency;
        qint64 time = 0, updatedTime = 0;
    };
    struct Deal
    {
        qint64 id = 0, orderId = 0, time = 0;
        QString symbol, side, feeCurrency, type;
        Decimal price, quantity, quoteQty, fee;
        bool taker = true;
    };
    struct Holding
    {
        Decimal total, frozen;
    };
    struct Account
    {
        std::map<QString, Holding> coins; ///< lower-case currency
        QList<Order> open, history;
        QList<Deal> deals;
    };

    static constexpr const char* kFeeRate = "0.001";

    explicit SandboxSpotTrading(SandboxServer& server);
    static inline const QString kPartName = QStringLiteral("sandboxSpotTrading");
    static SandboxSpotTrading& of(SandboxServer& server) { return sandboxPartOf<SandboxSpotTrading>(server); }

    /// What the seeded accounts start with.
    static std::map<QString, Holding> defaultFunds();
    /// The book of a user (created with the default funds, or empty for a signed-up account).
    Account& account(const QString& user);
    /// The sessions (bearer tokens) that hold a book.
    QStringList knownUsers() const { return _accounts.keys(); }
    /// Adds to the coin in the book of every session the user holds (a user signed in twice has two);
    /// a user whose session has no book yet finds it there when the book is made.
    void creditUser(qint64 userId, const QString& coin, const Decimal& amount);
    void setBalance(const QString& user, const QString& coin, const Decimal& total);
    void reset();
    /// Fills the resting orders the current prices cross.
    void match();
    void installRoutes();

    /// The user a request acts for: its bearer token, or nothing.
    static QString userOf(const SandboxRequest& r);

private:
    nlohmann::ordered_json restJson(const Order& o) const;
    nlohmann::ordered_json wsJson(const Order& o) const;
    nlohmann::ordered_json dealJson(const Deal& d) const;
    void fill(const QString& user, Account& a, Order& o, const Decimal& price, const Decimal& qty);
    void pushOrder(const QString& user, const Order& o);
    void pushBalance(const QString& user, const QString& coin);
    void finish(Account& a, qint64 orderId);

    SandboxServer& _server;
    QHash<QString, Account> _accounts;
    QHash<qint64, std::map<QString, Decimal>> _pendingCredits; ///< by user id, for a book not made yet
    qint64 _nextOrderId = 7000000001;
    qint64 _nextDealId = 9000000001;
};

void registerSandboxSpotTrading(SandboxServer& server);
