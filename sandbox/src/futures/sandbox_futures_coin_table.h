#pragma once
// The coin-margined contract table the app's market configuration loads (versioned, as the
// USDT-margined one): the engine's coin-margined contracts in the shape of the USDT rows.
#include <nlohmann/json.hpp>

class SandboxServer;

/// The table's rows: one per live coin-margined contract of the futures engine.
nlohmann::ordered_json sandboxFuturesCoinTable(const SandboxServer& server);
/// Answers the table's route, and the coin contracts' book, trades and candles from their coin's USDT
/// market (and their ticker, trade and candle topics on each step); after the market routes, whose
/// placeholders it replaces.
void registerSandboxFuturesCoinTable(SandboxServer& server);
