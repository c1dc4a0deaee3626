// Cost of one PRICE frame on the event-contract page with 20 open cards: the frame decoded and
// routed by its "type", the header's throttle and the cards' batch applied (app clock moved past
// both), and the header price and every card's price and countdown texts recomputed; target within
// 500 µs. Beside it the bare decode of the same frame.
#include "bench/bench_support.h"
#include "features/event_contract/controller/event_contract_controller.h"
#include "features/event_contract/controller/event_contract_position_model.h"
#include "features/event_contract/models/event_contract_ws_models.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>

namespace {

void environment()
{
    benchEnvironment("event_contract_price_bench");
}

QByteArray priceFrame(double price)
{
    return QByteArrayLiteral(R"({"type":"PRICE","data":{"symbolId":"1","symbol":"btc_usdt","price":")") +
           QByteArray::number(price, 'f', 2) + QByteArrayLiteral(R"("}})");
}

EventContractController* seeded()
{
    EventContractSymbolListItem btc;
    btc.id = 1;
    btc.symbol = QStringLiteral("btc_usdt");
    btc.displaySymbol = QStringLiteral("BTC/USDT");
    btc.higherPayRate = 0.85;
    btc.lowerPayRate = 0.8;
    btc.pricePrecision = 2;
    EventContractSymbolPeriod p;
    p.period = 30;
    p.durationSeconds = 30;
    p.minStakeAmount = 5;
    p.maxStakeAmount = 5000;
    btc.periods = {p};
    QList<EventContractPosition> open;
    for (int i = 0; i < 20; ++i) {
        EventContractPosition o;
        o.id = QString::number(1000 + i);
        o.symbolId = QStringLiteral("1");
        o.symbol = QStringLiteral("btc_usdt");
        o.isHigher = i % 2 == 0;
        o.strikePrice = 65000 + i;
        o.stakeAmount = 10 + i;
        o.payoutRate = 0.85;
        o.openTime = Clock::instance().nowMs();
        o.expireTime = o.openTime + 3'600'000;
        open << o;
    }
    auto* c = new EventContractController;
    c->seedForTest({btc}, QStringLiteral("btc_usdt"), open);
    return c;
}

// The route a PRICE frame takes to its subscribers: decoded, dispatched by "type", read leniently.
std::optional<EventContractWsPricePush> decode(const QByteArray& text)
{
    const QJsonObject frame = QJsonDocument::fromJson(text).object();
    if (frame.value(QLatin1String("type")).toString() != QLatin1String("PRICE"))
        return std::nullopt;
    const QJsonValue data = frame.value(QLatin1String("data"));
    return data.isObject() ? EventContractWsPricePush::tryParse(data.toObject()) : std::nullopt;
}

void BM_PriceFrameToHeaderAndTwentyCards(benchmark::State& state)
{
    environment();
    auto* clock = static_cast<VirtualClock*>(&Clock::instance());
    EventContractController* c = seeded();
    EventContractPositionModel* cards = c->openPositions();
    double price = 65000;
    for (auto _ : state) {
        price += 0.5;
        const auto push = decode(priceFrame(price));
        c->_onEventContractPricePush(*push);
        clock->advance(EventContractController::priceThrottleMs);
        QString texts = c->indexPriceText();
        for (int i = 0; i < cards->count(); ++i) {
            const QModelIndex at = cards->index(i);
            texts += cards->data(at, EventContractPositionModel::OpenSettlePriceTextRole).toString();
            texts += cards->data(at, EventContractPositionModel::CountdownTextRole).toString();
        }
        benchmark::DoNotOptimize(texts);
    }
    delete c;
}
BENCHMARK(BM_PriceFrameToHeaderAndTwentyCards)->Unit(benchmark::kMicrosecond);

void BM_PriceFrameDecodeOnly(benchmark::State& state)
{
    environment();
    double price = 65000;
    for (auto _ : state) {
        price += 0.5;
        auto push = decode(priceFrame(price));
        benchmark::DoNotOptimize(push);
    }
}
BENCHMARK(BM_PriceFrameDecodeOnly)->Unit(benchmark::kMicrosecond);

} // namespace
