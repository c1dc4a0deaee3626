#pragma once
// The referral team back end: the demo account leads a team of 320 members (every level VIP0–VIP6,
// direct, indirect and other referrals, remarks kept per leader), any other account a team of six.
// Members page by 10 with type, level and name filters; team orders page by the `since` cursor with
// keyword, product and window; the income summary, team detail, member statistics, distribution and
// daily and total trends per window (some days zero or negative); each member's performance,
// yesterday's profit and contribution, VIP levels, AI Daily and DA30-360 orders and product list.
// The caller is known by the session token only; member queries outside the caller's team are refused.
// The demo team's counts and level come from sandbox_referrals, which the invite and Earn books share.
#include "sandbox/src/accounts/sandbox_referrals.h"

#include <QtGlobal>

class SandboxServer;

void registerSandboxMyTeam(SandboxServer& server);
/// The team level pages (installed by registerSandboxMyTeam): eleven configured levels, the last two
/// with limited-time conditions; the demo account at SVIP2 heading for SVIP3 (update hour 6), its
/// invite detail per level, direct detail, yesterday's analysis, custody summary and level
/// statistics; reviews kept per user; the reward records behind the AI team-reward bills. Any other
/// account is VIP0 without a team. POST /sandbox/myTeam/level/switches makes the invite detail fail
/// or puts "futureLevel" above the top.
void registerSandboxTeamLevel(SandboxServer& server);

namespace sandbox_my_team {
inline constexpr int kDemoTeamSize = sandbox_referrals::kDemoTeamSize;
inline constexpr int kSmallTeamSize = 6;
inline constexpr qint64 kFirstMemberUid = 8100;
/// The member with enough of its own orders to page ("Load More").
inline constexpr qint64 kBusyMemberUid = 8100;
/// Business code of a query about someone outside the caller's team.
inline constexpr int kNotInTeam = 20410;
/// The demo account's team level (SVIP2) and the highest level.
inline constexpr int kDemoTeamLevel = sandbox_referrals::kDemoTeamLevel;
inline constexpr int kTopTeamLevel = 10;
} // namespace sandbox_my_team
