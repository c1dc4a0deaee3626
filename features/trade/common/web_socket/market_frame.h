#pragma once
// Pieces the spot and futures managers share when they read a frame: the event name, the data
// object, topic parameters, the order-book level check and the all-tickers list.
#include "features/trade/common/models/market_records.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

namespace web_socket {

/// Topic parameter i (negative counts from the end); throws when missing.
QString topicParam(const QStringList& params, int i);

namespace market_frame {

inline QJsonObject dataObject(const QJsonObject& frame)
{
    const QJsonValue d = frame.value(QStringLiteral("data"));
    if (!d.isObject())
        throw RecordParseError("data is not an object");
    return d.toObject();
}

/// The frame's "event" text; throws when it is not a text.
inline QString eventText(const QJsonObject& frame)
{
    const QJsonValue ev = frame.value(QStringLiteral("event"));
    if (!ev.isString())
        throw RecordParseError("event is not a text");
    return ev.toString();
}

/// The event whose wire name is text, by its place in names.
template<class E>
std::optional<E> eventFromList(const QStringList& names, const QString& text)
{
    const qsizetype i = names.indexOf(text);
    return i < 0 ? std::nullopt : std::optional<E>(E(i));
}

/// "<event>@<p1>,<p2>" into a topic; nothing when the event is unknown.
template<class T, class EventFn>
std::optional<T> topicFromString(const QString& text, EventFn eventFromString)
{
    const QStringList pieces = text.split(u'@');
    const auto event = eventFromString(pieces.first());
    if (!event)
        return std::nullopt;
    return T(*event, pieces.size() >= 2 ? pieces.last().split(u',') : QStringList());
}

/// A full order-book snapshot is only checked: the symbol and an integer level must be there.
inline void checkDepthParams(const QStringList& params)
{
    topicParam(params, 0);
    bool ok = false;
    topicParam(params, -1).toLongLong(&ok);
    if (!ok)
        throw RecordParseError("depth level is not an integer");
}

/// The "data" list of an all-tickers frame, each entry read by parse.
template<class R, class Parse>
QList<R> tickerList(const QJsonObject& frame, Parse parse)
{
    const QJsonValue d = frame.value(QStringLiteral("data"));
    if (!d.isArray())
        throw RecordParseError("tickers is not a list");
    QList<R> list;
    for (const QJsonValue& v : d.toArray()) {
        if (!v.isObject())
            throw RecordParseError("ticker is not an object");
        list.append(parse(v.toObject()));
    }
    return list;
}

/// The symbol after '@' in a scanned event name.
inline QString symbolOf(std::string_view event)
{
    const std::string_view sym = event.substr(event.find('@') + 1);
    return QString::fromUtf8(sym.data(), qsizetype(sym.size()));
}

} // namespace market_frame
} // namespace web_socket
