// Decoding of incoming text frames, apart from the connection so it can be read (and fuzzed) alone.
#include "common/network/websocket/app_web_socket.h"
#include "common/network/websocket/json_frame.h"

std::optional<QJsonObject> AppWebSocket::decodeFrame(const QString& text, QString* error)
{
    if (text == QLatin1String("pong"))
        return std::nullopt;
    return json_frame::readObject(text.toUtf8(), error);
}
