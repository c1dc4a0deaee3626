#pragma once
// Three spot pairs beyond the usual ones, so their screens show in a local run:
// - "vnote_usdt", a note market (configuration type "nft") over the note currency "vnote", whose
//   face values are 100, 500 and 1000 (the notes themselves: sandbox_spot_notes; a user who loads
//   them also holds them in the spot balance book);
// - "nova_usdt", announced but not open yet: offline, going online kOpensInMs after registration,
//   so the trade page counts down to it. Market lists leave it out until then;
// - "btc3s_usdt", an ETF token three times short on BTC, the one entry of the ETF list.
// All get live tickers, books and candles from the simulator.
//
// Registered after the other market routes (it extends the symbol and coin lists they serve);
// the sandbox executable registers it, tests call it when they need the pairs.
#include <QString>

class SandboxServer;

namespace sandbox_spot_listings {
inline const QString kNoteSymbol = QStringLiteral("vnote_usdt");
inline const QString kPreOpenSymbol = QStringLiteral("nova_usdt");
inline const QString kEtfSymbol = QStringLiteral("btc3s_usdt");
inline constexpr qint64 kOpensInMs = 5 * 60 * 1000;
} // namespace sandbox_spot_listings

void registerSandboxSpotListings(SandboxServer& server);
