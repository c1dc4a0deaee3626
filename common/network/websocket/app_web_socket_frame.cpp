// Decoding of incoming text frames, apart from the connection so it can be read (and fuzzed) alone.
#include "common/network/websocket/app_web_socket.h"
#include "platform/core/ordered_json.h"

#include <QJsonDocument>

std::optional<QJsonObject> AppWebSocket::decodeFrame(const QString& text, QString* error)
{
    if (text == QLatin1String("pong"))
        return std::nullopt;
    const QByteArray bytes = text.toUtf8();
    QJsonParseError parseError;
    const QJsonDocument doc = parseJsonDocument(bytes, &parseError);
    if (parseError.error == QJsonParseError::NoError) {
        if (doc.isObject())
            return doc.object();
        return std::nullopt;
    }
    if (parseError.error == QJsonParseError::DeepNesting) {
        if (error)
            *error = parseError.errorString();
        return std::nullopt;
    }
    // The fast parser takes only objects and arrays; a bare number or text is valid JSON we ignore.
    QString reason;
    if (parseJsonValue(bytes, &reason).isUndefined() && error)
        *error = reason.isEmpty() ? parseError.errorString() : reason;
    return std::nullopt;
}
