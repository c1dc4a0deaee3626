#pragma once
// The demo account's team, the one source of every figure the sandbox reports of it: the sign-ups
// of its invite codes and its rebate lists (direct and indirect), the team pages, the AI team and
// the Earn team all count the same people and name the same level.
#include <QString>

namespace sandbox_referrals {

inline constexpr int kDemoTeamSize = 320;
inline constexpr int kDemoDirect = 75;
inline constexpr int kDemoIndirect = 70;
/// The team level (SVIP2), on every page that names it.
inline constexpr int kDemoTeamLevel = 8;

enum class Kind { Direct, Indirect, Other };

/// Member i of the demo team, in the order the team pages list it: the direct and indirect members
/// spread through the list (75 · i mod 320 takes every multiple of 5 five times), member 0 direct.
constexpr Kind kindOf(int i)
{
    const int r = i * kDemoDirect % kDemoTeamSize;
    return r < kDemoDirect ? Kind::Direct : r < kDemoDirect + kDemoIndirect ? Kind::Indirect : Kind::Other;
}

/// "VIP0" … "VIP6", then "SVIP1" … "SVIP4".
inline QString levelName(int level)
{
    return level > 6 ? QStringLiteral("SVIP%1").arg(level - 6) : QStringLiteral("VIP%1").arg(level);
}

} // namespace sandbox_referrals
