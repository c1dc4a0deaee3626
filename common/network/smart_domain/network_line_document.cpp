#include "common/network/smart_domain/network_line_document.h"

#include "common/utils/safe_convert.h"
#include "platform/core/ordered_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <limits>

namespace {

// A count of seconds from the document: a whole positive number that fits an int, as a number or
// as text. Anything else (fractions, NaN, 1e300) is ignored, never converted.
std::optional<int> positiveInteger(const QJsonValue& v)
{
    if (v.isDouble()) {
        const std::optional<qint64> i = exactInt64(v.toDouble());
        if (i && *i > 0 && *i <= std::numeric_limits<int>::max())
            return int(*i);
        return std::nullopt;
    }
    if (v.isString()) {
        bool ok = false;
        const int i = v.toString().trimmed().toInt(&ok);
        if (ok && i > 0)
            return i;
    }
    return std::nullopt;
}

} // namespace

std::optional<NetworkLineDocument> parseNetworkLineDocument(const QByteArray& body)
{
    const std::optional<QJsonObject> document = parseJsonObject(body);
    if (!document)
        return std::nullopt;
    const QJsonObject& root = *document;
    NetworkLineDocument out;
    out.currencyConvertPollingSeconds = positiveInteger(root.value(QStringLiteral("currencyConvertPollingSeconds")));
    const QJsonValue lines = root.value(QStringLiteral("lineswitch"));
    if (!lines.isArray())
        return out;
    QList<NetworkLine> list;
    for (const QJsonValue& v : lines.toArray()) {
        if (!v.isObject())
            return out;
        list.append(NetworkLine::fromJson(v.toObject()));
    }
    out.lines = std::move(list);
    return out;
}
