#pragma once
// Coin logos: "/sandbox/coin/<code>.png" serves the open logo set that scripts/install-deps puts in
// third_party/icons/coins, and the coin lists name those addresses as each coin's logo. A coin the set
// lacks (or a checkout without the set) answers 404, so the app draws its own placeholder.
#include <QString>
#include <nlohmann/json_fwd.hpp>

class SandboxServer;

/// "<base>/sandbox/coin/<code in lower case>.png"
QString sandboxCoinLogoUrl(const SandboxServer& server, const QString& code);

/// "<base>/sandbox/fiat/<code in lower case>.png": a fiat currency's coin with its sign, as every list
/// of fiat currencies shows it (the preferences' currencies, the purchase's fiat list).
QString sandboxFiatPictureUrl(const SandboxServer& server, const QString& code);

/// Points every "logo" and "icon" of node that names the live content host's coin logo at the
/// sandbox's own (an area that adds coins to a list after the logo route wrapped it calls this).
void sandboxPointLogosAt(const SandboxServer& server, nlohmann::ordered_json& node);

/// Registers the logo route and points the logos of the coin lists at it. Runs after the routes
/// that answer those lists.
void registerSandboxCoinLogos(SandboxServer& server);
