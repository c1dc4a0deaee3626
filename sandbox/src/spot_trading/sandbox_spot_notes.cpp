/*
 * Serves a fixed set of notes to any request with a bearer token, and refuses requests without
 * one. The answer depends on the currency alone, so users see the same notes.
 */
#include "sandbox/src/spot_trading/sandbox_spot_notes.h"

#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <QJsonValue>
#include <nlohmann/json.hpp>

namespace {
using json = nlohmann::ordered_json;

// Every signed-in user holds the same few notes of the note currency "vnote"; other currencies
// have none.
json notesOf(const QString& currency)
{
    json out = json::array();
    // Case does not matter, but a missing currency counts as another one and gives an empty array,
    // not an error.
    if (currency.toLower() != QLatin1String("vnote"))
        return out;
    const struct { const char* id; const char* amount; const char* status; } notes[] = {
        {"VN-000184", "100", "AVAILABLE"}, {"VN-000185", "500", "AVAILABLE"}, {"VN-000190", "1000", "FROZEN"}};
    for (const auto& n : notes) {
        // Amounts are sent as strings, and 900 must match the id in the currency list.
        out.push_back(json{{"nftId", n.id}, {"currencyId", 900}, {"currency", "vnote"}, {"amount", n.amount},
                           {"createdTime", 1767225600000}, {"status", n.status}});
    }
    return out;
}
} // namespace

void registerSandboxSpotNotes(SandboxServer& server)
{
    server.addRoute("GET", QStringLiteral("/v1/spot/balance/nft/position"), [](const SandboxRequest& r) {
        if (SandboxSpotTrading::userOf(r).isEmpty())
            return SandboxReply::unauthorized();
        return SandboxReply::okJson(notesOf(r.query.queryItemValue(QStringLiteral("currency"))));
    });
}
