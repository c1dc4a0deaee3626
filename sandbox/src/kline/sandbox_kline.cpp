#include "sandbox/src/kline/sandbox_kline.h"

#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_engine.h"
#include "sandbox/src/market_simulator.h"
#include "sandbox/src/sandbox_server.h"

#include <nlohmann/json.hpp>

using json = nlohmann::ordered_json;

namespace {

json coin(const char* name, const char* full, const char* rank, const char* cap, const char* supply, double circulating,
          const char* funding, qint64 published)
{
    return json{{"logo", ""},
                {"currencyName", name},
                {"currencyId", name},
                {"fullName", full},
                {"marketRank", rank},
                {"marketCap", cap},
                {"marketAdvantage", "Settlement layer"},
                {"volDivMarket", "0.031"},
                {"totalSupply", supply},
                {"maxSupply", supply},
                {"fullyDilutedValuation", cap},
                {"highAllTime", "73750"},
                {"lowAllTime", "0.05"},
                // Markup the page must show as text only: nothing here may run or be fetched.
                {"desc", std::string("<p><b>") + full
                             + "</b> is a sandbox coin.</p><script>alert(1)</script><img src=\"http://127.0.0.1:9/x.png\">"},
                {"publishTime", published},
                {"circulatingSupply", circulating},
                {"fundingPrice", funding},
                {"whitePaperLink", "https://example.org/whitepaper.pdf"},
                {"websiteLink", "https://example.org"},
                {"blockLink", "https://example.org/explorer"}};
}

} // namespace

void registerSandboxKline(SandboxServer& srv)
{
    srv.addRoute("GET", QStringLiteral("/v1/price/public/currency/price/*"), [](const SandboxRequest& r) {
        const QString name = r.pathArgs.value(0).toLower();
        if (name == QLatin1String("btc"))
            return SandboxReply::okJson(coin("btc", "Bitcoin", "1", "1300000000000", "21000000", 19700000, "0.0008", 1230940800000));
        if (name == QLatin1String("eth"))
            return SandboxReply::okJson(coin("eth", "Ethereum", "2", "400000000000", "120000000", 120000000, "0.31", 1438214400000));
        if (name == QLatin1String("sol"))
            return SandboxReply::okJson(coin("sol", "Solana", "5", "80000000000", "580000000", 440000000, "0.22", 1584316800000));
        if (name == QLatin1String("btc3l")) {
            json etf = coin("btc3l", "BTC 3x Long", "", "", "", 0, "", 1672531200000);
            etf["symbol"] = "btc3l_usdt";
            etf["baseCurrency"] = "btc";
            etf["maxLeverage"] = 3;
            etf["initialNetWorth"] = "1";
            etf["latestNetWorth"] = "1.2764";
            etf["managementRate"] = "0.0003";
            return SandboxReply::okJson(etf);
        }
        return SandboxReply::fail(404, QStringLiteral("currency not found"));
    });
}

void seedSandboxKlineDemo(SandboxServer& srv)
{
    auto& e = sandboxFuturesEngine();
    const auto a = SandboxFuturesEngine::Account::Ordinary;
    if (e.wallet(a, QStringLiteral("usdt")) < Decimal(10000))
        e.setWallet(a, QStringLiteral("usdt"), Decimal(10000));
    const std::pair<const char*, SandboxFuturesEngine::Side> held[] = {{"btc_usdt", SandboxFuturesEngine::Side::Long},
                                                                        {"eth_usdt", SandboxFuturesEngine::Side::Short}};
    for (const auto& [symbol, side] : held) {
        const auto* inst = srv.simulator().find(QString::fromLatin1(symbol));
        if (!inst)
            continue;
        const Decimal price = Decimal::fromString(MarketSimulator::formatScaled(inst->price, inst->priceScale));
        e.open(a, QLatin1String(symbol), side, Decimal(100), price, true, std::nullopt, srv.nowMs());
    }
}
