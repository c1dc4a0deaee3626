#pragma once
// Trading coupons of the invite-bonus service: the per-status counts of a business
// (GET "/v1/invite/bonus/status/summary?bizType=SPOT|FUTURE"), for signed-in users.
class SandboxServer;

void registerSandboxCoupons(SandboxServer& server);
