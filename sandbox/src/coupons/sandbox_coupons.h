#pragma once
// Trading coupons of the invite-bonus service, kept per signed-in user for both businesses: the
// per-status counts (GET "/v1/invite/bonus/status/summary?bizType=SPOT|FUTURE"), the pages
// (GET "/v1/invite/bonus/page") and claiming by code (POST "/v1/invite/bonus/grant"). A claim
// sends an unclaimed coupon's couponNo or one of the redeem codes below, each good once.
class SandboxServer;

namespace SandboxCoupons {
inline constexpr const char* kSpotRedeemCode = "WELCOME100";
inline constexpr const char* kFuturesRedeemCode = "FUTURES50";
inline constexpr int kInvalidCodeError = 6101;
} // namespace SandboxCoupons

void registerSandboxCoupons(SandboxServer& server);
