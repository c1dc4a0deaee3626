#pragma once
// The card service, one book per user (the session's, never a "user-id" query): the card check,
// cards in every status, per-card accounts with DAY and MONTH limits, open parameters per kind
// with ios and android products, the AI position, the cardholder, Base64 secrets, freeze and
// unfreeze (each needing a fresh single-use two-factor result of business 134 or 135), and bills
// of every kind by card, range and type. The first active virtual card's account is the asset
// ledger's "VISA" account and the first physical card's the transfer's physical balance, so a
// transfer into a card moves them and writes its bills here.
//
// Demo account: VC-7001 active virtual, VC-7004 frozen virtual, PC-7002 frozen physical (the
// transfer's physical card), PC-7005 inactive physical, VC-7003 cancelled, and a cardholder.
// Test hooks: POST "/sandbox/visa/spend" {"cardId", "kind": "hold" | "settle" | "refund" |
// "authFailed", "amount"} writes card spending for the session's user (the demo account without
// one); POST "/sandbox/visa/physical/review" {"status": "REJECT" | "APPROVE" | "ALLOCATED",
// "reason"} moves the session's physical application (an approval issues an INACTIVE card whose
// activation code goes to the log); SandboxVisa::of(server).book(userId) changes a book directly.
//
// A virtual application takes the product's fee from spot USDT (waived for the first card when
// the fixed AI custody is above the product's threshold) and issues a PENDING card that turns
// ACTIVE once it has been listed. Freeze, unfreeze, activation and PIN change each need a fresh
// single-use two-factor result of their own business (134, 135, 136, 137) for that user; the
// details, one of 133.
#include "platform/decimal/decimal.h"
#include "sandbox/src/sandbox_part.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <map>

class SandboxServer;
struct SandboxRequest;

class SandboxVisa : public QObject
{
    Q_OBJECT

public:
    struct Card
    {
        qint64 id = 0;
        QString cardId, mask, status, type;
        /// A physical card's activation code (logged when it is issued) and its PIN once activated.
        QString activationCode, pin;
        /// Own account of a card not backed by the ledger.
        Decimal balance, frozen;
        QString createTime;
    };
    struct Bill
    {
        qint64 id = 0;
        QString cardId, type, remark;
        double amount = 0;
        qint64 timeMs = 0;
        QJsonValue transactionAmount, transactionCurrency;
    };
    struct Book
    {
        QList<Card> cards;
        QList<Bill> bills;
        QJsonObject holder;
        bool canOpen = false;
        QString physicalApplyStatus = QStringLiteral("UNALLOCATED");
        QString rejectReason;
        qint64 nextBillId = 1;
    };

    explicit SandboxVisa(SandboxServer& server);
    static inline const QString kPartName = QStringLiteral("sandboxVisa");
    static SandboxVisa& of(SandboxServer& server) { return sandboxPartOf<SandboxVisa>(server); }

    Book& book(qint64 userId);
    Card* card(qint64 userId, const QString& cardId);
    /// The card's balance and frozen part, wherever they are kept.
    std::pair<Decimal, Decimal> account(qint64 userId, const Card& card);
    /// The whole card account in USDT: every live card's balance, frozen parts included. The asset
    /// overview's "VISA" entry, so it never differs from the card service's own total.
    Decimal accountTotal(qint64 userId);
    void addBill(qint64 userId, const QString& cardId, const QString& type, double amount, const QString& remark = {},
                 QJsonValue transactionAmount = {}, QJsonValue transactionCurrency = {});

    static inline const Decimal dayLimit = Decimal::fromString("5000");
    static inline const Decimal monthLimit = Decimal::fromString("20000");

private:
    void install();
    /// The remittance (outbound transfer) routes: sandbox_visa_remittance.cpp.
    void installRemittance();
    SandboxServer& _server;
    std::map<qint64, Book> _books;
};

void registerSandboxVisa(SandboxServer& server);
