#pragma once
// The sandbox's earn book: per signed-in user the earn balances by coin, the earn account's open
// state and inviter, staking orders in every status, staking bonuses, bills and conversions. The
// book's USDT value is written to the asset ledger's "FINANCE" account whenever balances move.
//
// The demo account starts with a few thousand USDT of balances and stakes, an open earn account,
// no inviter (its referrer's code, kInviteCode, is in the README's demo section), orders in all
// five statuses over several pages, bonuses in every status, bills and conversions; a fresh
// sign-up starts empty with the earn account closed. Refusals are earn codes in raw envelopes.
#include "platform/decimal/decimal.h"
#include "sandbox/src/sandbox_part.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <map>

class QJsonArray;
class SandboxServer;
struct SandboxRequest;

/// A staking order's status by its number: 1 HOLD, 2 PROCESS, 3 COMPLETE, 4 RENEW, 5 REDEEM.
inline constexpr const char* kSandboxEarnStatusKeys[] = {"null", "HOLD", "PROCESS", "COMPLETE", "RENEW", "REDEEM"};

/// One page of all as the earn services page: {current, pages, size, total, records}; page counts from 1,
/// pageSize is kept within 1 to 100.
QJsonObject sandboxEarnPage(const QJsonArray& all, int page, int pageSize);

class SandboxFinance : public QObject
{
    Q_OBJECT

public:
    /// The one invite code that binds; the bonus codes that claim and those refused with 93001–93004.
    static inline const QString kInviteCode = QStringLiteral("RAVU8888");
    static inline const QString kBonusCode = QStringLiteral("STAKE100");

    struct Order
    {
        QString id, coin, productId, status, couponCode, childId;
        Decimal coinAmount, qvAmount;
        bool autoMarket = true;
        qint64 createTime = 0;
        qint64 redeemTime = 0; ///< when it was redeemed; 0 while it is not
    };
    struct Bonus
    {
        QString id, code, productId, orderId;
        int status = 1;
        Decimal price;
        int validDays = 30, useDays = 0;
    };
    struct Book
    {
        std::map<QString, Decimal> balances;
        bool accountOpen = false;
        QList<Order> orders; ///< newest first
        QList<Bonus> bonuses;
        QStringList claimedCodes;
    };

    explicit SandboxFinance(SandboxServer& server);
    static inline const QString kPartName = QStringLiteral("sandboxFinance");
    static SandboxFinance& of(SandboxServer& server) { return sandboxPartOf<SandboxFinance>(server); }

    Book& book(qint64 userId);
    /// Moves an amount into (positive) or out of (negative) the earn account; false when it would
    /// leave the coin below zero. For transfers to and from "FINANCE".
    bool transfer(qint64 userId, const QString& coin, const Decimal& amount);
    Decimal balance(qint64 userId, const QString& coin);
    /// Whether the account has bound an inviter, through earn or any other product: one binding per
    /// account, the one every route reads.
    bool hasParent(qint64 userId) const;
    /// Binds the earn invitation code as the account's inviter (as the bind route does).
    void bindParent(qint64 userId);
    /// The earn account in USDT as the asset total counts it: the balances and what the user's
    /// stakes still hold (staking, queued or matured and not yet redeemed).
    Decimal accountUsdt(qint64 userId);
    /// Whether the user has an earn book (the demo user always has one).
    bool hasBook(qint64 userId) const { return _books.contains(userId); }
    void reset();
    void installRoutes();

private:
    void syncLedger(qint64 userId);
    Decimal priceOf(const QString& coin) const;
    QJsonObject orderJson(const Order& o) const;
    /// One day's yield of a stake (in USDT, and in the ROZIVU it is paid in); the order has earned
    /// kYieldDays of them, each a row of its income list.
    Decimal dailyYieldUsdt(const Order& o) const;
    Decimal dailyYieldQty(const Order& o) const;
    static constexpr int kYieldDays = 3;
    QJsonObject summaryJson(const QString& productId, const QString& coin, const Decimal& amount,
                            const Decimal& ravuBalance, bool coupon, const Decimal& usdtAmount) const;

    SandboxServer& _server;
    QHash<qint64, Book> _books;
    qint64 _nextOrder = 880100;
    qint64 _nextBonus = 5100;
};

/// Installs the earn routes (after the asset ledger, whose "FINANCE" value they keep).
void registerSandboxFinance(SandboxServer& server);
