#pragma once
// What the K-line pages read besides the market: the coin introductions of a few coins (one of them
// an ETF token with its net-worth figures).
class SandboxServer;

void registerSandboxKline(SandboxServer& server);

/// For local runs: the demo account holds a long btc_usdt and a short eth_usdt position at the
/// simulated prices, so the K-line pages have profit lines to draw; its spot book has a resting
/// btc_usdt buy and two fills, and it has a futures limit order and a stop order open.
void seedSandboxKlineDemo(SandboxServer& server);
