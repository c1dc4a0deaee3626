#pragma once
// The referral commission and contract rebate figures, per signed-in user: invited users (direct
// and indirect, found by part of their uid), invitation totals and earnings, the invitation level,
// the rebate level and rates, the overview of a period, the eight rebate VIP levels, and the paged
// invitation and rebate records filtered by level and period. The demo account holds all of them
// (rebate level 7); any other account has none and stands at level 0. Without a session every call
// but the VIP table answers 401.
//
// Periods: "startTime" alone is a code (1 all, 2 yesterday, 3 last 7 days, 4 last 30 days), counted
// back from the book's day (kRebateToday); a custom range gives both bounds in seconds.
#include "sandbox/src/accounts/sandbox_referrals.h"

#include <QtGlobal>

class SandboxServer;

void registerSandboxInviteRebate(SandboxServer& server);

namespace sandbox_invite {
inline constexpr qint64 kRebateToday = 1798416000000; // 2026-12-28 00:00 UTC: "now" of the rebate books
inline constexpr int kDemoDirectInvitees = sandbox_referrals::kDemoDirect;
inline constexpr int kDemoIndirectInvitees = sandbox_referrals::kDemoIndirect;
inline constexpr int kDemoRebateRecords = 320;
/// One invitation record per invited user.
inline constexpr int kDemoInviteRecords = kDemoDirectInvitees + kDemoIndirectInvitees;
/// Moves a user's rebate level (0–8), e.g. to show the top level.
void setRebateLevel(SandboxServer& server, qint64 userId, int level);
} // namespace sandbox_invite
