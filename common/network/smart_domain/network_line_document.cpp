#include "common/network/smart_domain/network_line_document.h"

#include "common/utils/json_record.h"
#include "platform/core/ordered_json.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// A count of seconds from the document: a whole positive number that fits an int, as a number or
// as text. Anything else (fractions, NaN, 1e300) is ignored, never converted.
std::optional<int> positiveInteger(const QJsonValue& v)
{
    const std::optional<int> i = json_record::intIfFits(json_record::integerOrTextValue(v));
    return i && *i > 0 ? i : std::nullopt;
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
