#pragma once
// The sandbox's card history: per user, every move of money on the card account, newest last, and
// the routes that read it: the fund flows of the crypto and fiat tabs with their filters and
// paging, a card's transactions page by page, the card's figures for a range and the detail of
// any record. The routes build their answers from the moves at each request, so a move appended
// by another route (a top-up, a remittance) shows in every list and detail at once.
//
// Which lists a move shows in follows its kind: a card issuance and a transfer are crypto flows;
// a top-up is a fiat flow in the card's currency and also a crypto flow in USDT (a twin record of
// id + 1); a remittance and a card transaction are fiat flows. Every move with a card shows in that
// card's transactions.
//
// The demo account holds about forty moves per card over the last four weeks (every kind, every
// status, each failure reason) and some older ones; a fresh user holds none.
#include "platform/decimal/decimal.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <optional>

class SandboxServer;
struct SandboxRequest;

/// One move of money on the card account.
struct RavuCardMove
{
    qint64 id = 0;              ///< given by append (even; a top-up's crypto twin is id + 1)
    int kind = 3;               ///< 0 card issuance, 1 top-up, 2 remittance, 3 card transaction, 4 transfer
    qint64 cardId = 0;          ///< the card the money moved on; 0 for an account transfer
    Decimal amount;             ///< what arrived: on the card (top-up), at the payee (remittance), spent (transaction)
    Decimal fee;
    QString currency;           ///< of amount; empty: the card's currency
    int status = 2;             ///< 1 in progress, 2 done, 3 failed
    qint64 time = 0;            ///< epoch milliseconds
    QString reasonKey;          ///< a failed remittance's reason ("ravu_PAYEE_...")
    // Optional detail.
    Decimal sum;                ///< the total taken (top-up in USDT, remittance from the card); zero: amount + fee
    QString fromCurrency, toCurrency;
    Decimal rate;               ///< toCurrency per fromCurrency
    int side = 0;               ///< 1 in, 2 out; 0: from the kind (a top-up comes in, the rest goes out)
    int tradeKind = 9;          ///< a card transaction's kind (9 purchase, 10 refund, 11 fee, ...)
    QString remark;             ///< a transfer: "SPOT-VISA"; a transaction: the merchant
    QString payeeName;
    qint64 payeeCard = 0;
    qint64 completionTime = 0;  ///< 0: time, once done
};

/// The card a move names, as the card routes hold it.
struct RavuCardRecordCard
{
    qint64 id = 0;
    int cardType = 2; ///< 1 physical, 2 virtual
    int cardStatus = 1;
    QString cardNumber;
    QString amount;
    QString coin;
};

class SandboxRavuCardHistory : public QObject
{
public:
    explicit SandboxRavuCardHistory(SandboxServer& server);
    static SandboxRavuCardHistory& of(SandboxServer& server);

    /// The user's moves, oldest first; the demo's history is seeded on first use.
    QList<RavuCardMove>& movesOf(qint64 userId);
    /// Adds a move (time: now when 0); its id.
    qint64 append(qint64 userId, RavuCardMove move);
    RavuCardMove* find(qint64 userId, qint64 id);

    /// Set by the card routes' install.
    std::function<QList<RavuCardRecordCard>(qint64 userId)> cardsOf;
    std::function<bool(qint64 userId)> isDemo;
    void reset();

private:
    void seedDemo(qint64 userId, QList<RavuCardMove>& moves);

    SandboxServer& _server;
    std::map<qint64, QList<RavuCardMove>> _moves;
    qint64 _nextId = 880000;
};

/// Adds the record routes (fresh history); the card routes' install calls it.
void installRavuCardRecordRoutes(SandboxServer& server, std::function<std::optional<qint64>(const SandboxRequest&)> userOf,
                                 std::function<bool(qint64)> isDemo,
                                 std::function<QList<RavuCardRecordCard>(qint64 userId)> cardsOf);
