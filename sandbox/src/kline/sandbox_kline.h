#pragma once
// What the K-line pages read besides the market: the coin introductions of a few coins (one of them
// an ETF token with its net-worth figures).
class SandboxServer;

void registerSandboxKline(SandboxServer& server);
