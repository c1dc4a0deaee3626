// Socket frames from outside text: decoded as the connection does, then read by the listeners of
// the channel the frame names (tickers, one ticker, the balance), as dispatch hands them over.
#include "common/network/websocket/app_web_socket.h"
#include "common/network/websocket/spot_balance_ws.h"
#include "common/network/websocket/symbol_ticker.h"

#include <QJsonArray>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const std::optional<QJsonObject> frame = AppWebSocket::decodeFrame(text, &error);
    if (!frame)
        return 0;
    const QString event = frame->value(QLatin1String("event")).toString();
    const QJsonValue payload = frame->value(QLatin1String("data"));
    if (event == QLatin1String("tickers") || event == QLatin1String("future_tickers")) {
        for (const QJsonValue& v : payload.toArray()) {
            (void)SpotSymbolTicker::fromJson(v.toObject()).toJson();
            (void)FutureSymbolTicker::fromJson(v.toObject());
        }
    } else if (event.startsWith(QLatin1String("ticker@"))) {
        (void)SpotSymbolTicker::fromJson(payload.toObject());
    } else if (event == QLatin1String("balance")) {
        (void)SpotBalance::fromJson(payload.toObject());
        (void)SpotBalanceWs::fromJson(payload.toObject());
        (void)EtfNetAsset::fromJson(payload.toObject());
    }
    return 0;
}
