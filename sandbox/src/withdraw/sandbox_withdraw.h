#pragma once
// The sandbox's withdrawals and withdrawal address book: fee settings per currency and chain, the
// address match by per-chain address shapes, the check for the sandbox's own deposit addresses, a
// daily USDT limit, a switchable risk lock, the tier bounds in the withdrawal check items, and the
// withdrawal itself: it takes a single-use proof of a withdrawal check only, checks balance,
// minimum, precision and memo, freezes the amount and books a record that moves from under review
// to in progress to done on the sandbox's clock (or to failed on request); an internal transfer
// credits the receiving sandbox user at once. Address-book writes take proofs of their own checks.
//
// Controls: POST "/sandbox/withdraw/risk" {"banned", "riskRule", "bannedHours"};
// POST "/sandbox/withdraw/advance" {"id", "to": "progress" | "done" | "failed"};
// POST "/sandbox/withdraw/limit" {"totalAmount"}.
#include "sandbox/src/security/sandbox_security.h"

class SandboxServer;

/// Adds the routes; fresh state with every call (a server reset calls it again).
void installWithdrawRoutes(SandboxServer& server, SecurityAccounts accounts);

namespace sandbox_withdraw {
/// Whether an address has the shape of the chain's addresses.
bool addressFits(const QString& chain, const QString& address);
/// Milliseconds a withdrawal stays under review, then in progress.
inline constexpr qint64 kReviewMs = 20'000;
inline constexpr qint64 kProgressMs = 20'000;
} // namespace sandbox_withdraw
