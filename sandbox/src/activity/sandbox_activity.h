#pragma once
// The activity back end: the new-user window and state, the user's tasks (one of every kind the
// app knows), each task's reward coupon, claims, reward totals and the coupon lists of the coupon
// pages, with coupons in every state. Claims change the signed-in user's own copy.
class SandboxServer;

void registerSandboxActivity(SandboxServer& server);
