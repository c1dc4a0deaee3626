#pragma once
// What the K-line pages read besides the market: the coin introductions of a few coins (one of them
// an ETF token with its net-worth figures).
class SandboxServer;
class QString;

void registerSandboxKline(SandboxServer& server);

/// For local runs: the demo account holds a long btc_usdt and a short eth_usdt position at the
/// simulated prices, so the K-line pages have profit lines to draw; its spot book has a resting
/// btc_usdt buy and a month of fills, and it has a futures limit order and a stop order open.
void seedSandboxKlineDemo(SandboxServer& server);

/// The demo session's spot book (keyed by its token), seeded once: what the local runs' demo sees.
void seedSandboxDemoSpotBook(SandboxServer& server, const QString& user);
