#pragma once
// The market-wide indicators of the market data tab (dominance, fear and greed, gainers and losers,
// market capitalisation and volume with their last day, ETF flows) and the flash-sale activity
// guide. Figures are made up but shaped like a real market: histories are smooth walks around
// today's levels, one point per hour, ending at the current hour, and stay the same within an hour.
#include <QString>

class SandboxServer;

void registerSandboxMarketData(SandboxServer& server);

namespace sandbox_market_data {
/// Hourly points of the last day: 25 of them, the last at the current hour.
constexpr int kHistoryPoints = 25;
} // namespace sandbox_market_data
