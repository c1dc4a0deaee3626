#pragma once
// The sandbox's asset ledger: one book per signed-in user (by user id) of the accounts besides spot
// (futures, earn, the two card accounts), the futures account's open state and bonus,
// the pledge overview and registration, the first-deposit flag and the spot bills; spot holdings
// come from the spot trading book, so trades move them, and the AI and card accounts from the AI
// ledger and the card service, so transfers and subscriptions move every screen's figure alike.
// Every figure is valued in USDT and BTC at the simulator's current prices.
//
// The demo account starts with every account filled, an open futures account, a signed pledge
// notice and a first deposit; a fresh sign-up starts empty, futures closed, without a first deposit.
#include "platform/decimal/decimal.h"
#include "sandbox/src/sandbox_part.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <map>

class SandboxServer;
struct SandboxRequest;

class SandboxAsset : public QObject
{
    Q_OBJECT

public:
    struct Bill
    {
        qint64 id = 0;
        QString currency, type, side, from, to, remark;
        Decimal amount;
        qint64 timestamp = 0;
        QString bizId; ///< a transfer's own key, as the app sent it
    };
    struct Book
    {
        /// "FINANCE", "ravu_CARD" and "VISA" (the first virtual card's balance; the overview's card
        /// entry is the card service's whole account, the AI entry the AI ledger's).
        std::map<QString, Decimal> accountUsdt;
        Decimal futuresBonus;
        Decimal futuresBonusUsed; ///< trial bonus spent on fees and losses so far
        bool futuresOpen = false;
        bool pledgeSigned = false;
        bool firstDeposit = false;
        QList<Bill> bills; ///< newest first
        /// Withdrawal states by bill id (done when absent); an under-review one holds its amount frozen.
        std::map<qint64, int> withdrawState;
        /// What a withdrawal made through the withdrawal routes carries (type, chain, address, memo,
        /// fee, realAmount, accountType, countryCode), by bill id; others read as a default on-chain one.
        std::map<qint64, QJsonObject> withdrawInfo;
    };

    explicit SandboxAsset(SandboxServer& server);
    static inline const QString kPartName = QStringLiteral("sandboxAsset");
    static SandboxAsset& of(SandboxServer& server) { return sandboxPartOf<SandboxAsset>(server); }

    Book& book(qint64 userId);
    /// Sets an account's USDT value ("FINANCE", "ravu_CARD", "VISA").
    void setAccount(qint64 userId, const QString& key, const Decimal& usdt);
    void addBill(qint64 userId, Bill bill);
    void reset();
    void installRoutes();

    /// The user's USDT futures account. The demo account's is the futures engine's (the account its
    /// orders, margin changes and liquidations move); another user's is this book's.
    struct Futures
    {
        Decimal wallet, unrealised, available, crossed, isolated, frozen;
        Decimal equity() const { return wallet + unrealised; }
    };
    Futures futures(qint64 userId);
    /// A transfer, pledge or event-contract move into (or, negative, out of) the futures wallet.
    void moveFutures(qint64 userId, const Decimal& delta);

    /// The simulator's last price of coin in USDT (1 for USDT, 0 when unknown).
    Decimal priceUsdt(const QString& coin) const;

private:
    QJsonObject totals(const SandboxRequest& r, qint64 userId);
    /// The deposit, withdrawal and transfer records, made from the ledger's bills.
    void installHistoryRoutes();
    /// The user's bills of these kinds (every kind for none), filtered by the query's currency and times,
    /// newest first.
    QList<Bill> billsOf(const SandboxRequest& r, qint64 userId, const QStringList& types);
    Decimal spotUsdt(const SandboxRequest& r) const;

    SandboxServer& _server;
    QHash<qint64, Book> _books;
    qint64 _nextBillId = 9100000001;
};

/// Installs the asset routes (after the spot trading book, whose holdings they read).
void registerSandboxAsset(SandboxServer& server);

/// The coin catalogue's id of a coin ("btc" is 1), 0 for a coin the catalogue lacks.
qint64 sandboxCoinId(const QString& coin);
