#pragma once
// The sandbox's card money moves: the card account's balances, the exchange rates (the physical
// card's moves a little at each poll), the top-up as one checked ledger move from the user's card
// account USDT onto a card with its fee, the payee book per user (each user sees, edits and
// deletes only their own), the six payee limits, the payee rates per card type and the remittance,
// which takes amount and fee from the card as a move in progress.
//
// Test hook (the signed-in user's moves, by token):
//   POST "/sandbox/ravuCard/remittance" {"id": move id (0: the latest), "complete": bool, "reason": key}
//     completes the remittance or fails it with a reason key; a failed one gives amount and fee back.
#include "platform/decimal/decimal.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class SandboxServer;
struct SandboxRequest;

namespace RavuCardSandbox {

/// One move of a card's money, written by the top-up and the remittance.
struct CardMove
{
    qint64 id = 0;
    QString kind;      ///< "RECHARGE" (top-up) or "REMITTANCE"
    qint64 cardId = 0;
    int cardType = 2;  ///< 1 physical, 2 virtual
    Decimal amount;    ///< in the card's currency
    Decimal fee;       ///< in the card's currency
    QString currency;  ///< the card's currency
    Decimal usdtCost;  ///< a top-up's USDT taken from the card account (fee included); 0 for a remittance
    Decimal receipt;   ///< a remittance's amount received in CNY
    int status = 2;    ///< 1 in progress, 2 done, 3 failed
    qint64 timeMs = 0;
    QString reasonKey; ///< a failed remittance's reason key, else ""
    QJsonObject payee; ///< a remittance's payee as it was when sent
    qint64 historyId = 0; ///< the same move in the card's fund and transaction records
};

/// The user's moves, newest first.
QList<CardMove> cardMoves(SandboxServer& server, qint64 userId);

/// The reason keys a failed remittance may carry.
QStringList remittanceReasonKeys();

} // namespace RavuCardSandbox

struct RavuCardFundCard
{
    qint64 id = 0;
    int cardType = 2;
    int cardStatus = 1;
    QString coin;
    Decimal amount;
};

struct RavuCardFundsAccess
{
    std::function<std::optional<qint64>(const SandboxRequest&)> userOf;
    std::function<bool(qint64 userId)> isDemo;
    std::function<QList<RavuCardFundCard>(qint64 userId)> cards;
    std::function<void(qint64 userId, qint64 cardId, const Decimal& amount)> setCardAmount;
};

/// Adds the money-move routes with fresh state (called from the card routes' install).
void installRavuCardFundRoutes(SandboxServer& server, RavuCardFundsAccess access);
