#include "sandbox/src/deposit/sandbox_deposit.h"

#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <nlohmann/json.hpp>

namespace {
using json = nlohmann::ordered_json;

json currency(const char* name, const char* description)
{
    return json{{"name", name},
                {"description", description},
                {"icon", std::string("https://static.ravu.test/coin/") + name + ".png"}};
}

json supportCoin(bool signedIn)
{
    json crypto = json::array({currency("USDT", "Tether"), currency("BTC", "Bitcoin"), currency("ETH", "Ethereum"),
                               currency("SOL", "Solana"), currency("USDC", "USD Coin")});
    json fiat = json::array({currency("USD", "US Dollar"), currency("EUR", "Euro"), currency("GBP", "British Pound")});
    return json{{"cryptoCurrencies", crypto}, {"currencies", fiat}, {"kycStatus", 0}, {"buyStatus", signedIn ? 1 : 0}};
}
} // namespace

void registerSandboxDeposit(SandboxServer& server)
{
    server.addRoute("GET", QStringLiteral("/v1/spot/wallet/third-deposit/support-coin"), [](const SandboxRequest& r) {
        return SandboxReply::okJson(supportCoin(!SandboxSpotTrading::userOf(r).isEmpty()));
    });
}
