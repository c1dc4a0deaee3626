#pragma once
// The sandbox's card back end: the two card products and the public fee rate, per-user cards in
// every status, the staked total, card orders that charge the opening fee from the user's card
// account (the asset ledger's "ravu_CARD" USDT), the card-KYC record, both openings (the card goes
// under review), the application query, the issuer's business tree and the card secrets, which
// need an unused two-factor result of business 132 granted to the same user. The user is always
// the bearer token's: a "userId" naming anybody else is refused.
//
// The demo account holds an issued virtual card with a balance, a physical card under review, a
// card-KYC record and a stake above the physical card's pledge.
//
// Test hooks (the signed-in user's cards, by token):
//   POST "/sandbox/ravuCard/review" {"merOrderNo": text, "approve": bool}  issues a number or rejects
//   POST "/sandbox/ravuCard/stake"  {"amount": number}                     sets the staked total
#include <QString>
#include <functional>
#include <optional>

class SandboxServer;
struct SandboxRequest;

namespace sandbox_ravu_card {
/// The two-factor business that guards the card secrets.
inline constexpr int kSecretsBiz = 132;
/// The refusal of an order the card account cannot pay.
inline constexpr int kInsufficientBalance = 1000004;
/// The physical product's activation fee and the stake that waives it; the virtual product's fee
/// and first top-up in USDT.
inline constexpr int kPhysicalFee = 100;
inline constexpr int kPhysicalPledge = 1000;
inline const QString kVirtualFee = QStringLiteral("10");
inline const QString kVirtualFirstAmountUsdt = QStringLiteral("20.004");
/// The demo account's issued virtual card.
inline const QString kDemoVirtualNumber = QStringLiteral("4000123412341234");
} // namespace sandbox_ravu_card

struct RavuCardAccounts
{
    std::function<std::optional<qint64>(const SandboxRequest&)> userOf;
    std::function<bool(qint64 userId)> isDemo;
    /// Takes an unused two-factor result of that business; the user it was granted to.
    std::function<std::optional<qint64>(const QString& faResultId, int bizType)> takeResultFor;
    /// The basic identity level's status (2 approved).
    std::function<int(qint64 userId)> basicKycStatus;
};

/// Adds the card routes with fresh state (a server reset calls it again).
void installRavuCardRoutes(SandboxServer& server, RavuCardAccounts accounts);
