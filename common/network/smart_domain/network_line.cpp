/*
 * Reads and writes network lines as JSON and derives full URLs from their stored endpoints. One
 * field table serves both reading and writing, so a key is declared in a single place. The URL
 * getters share a helper that adds a secure scheme where the stored value brings none, and the
 * built-in lists pass through the same array reader as any other JSON.
 */
#include "common/network/smart_domain/network_line.h"

#include "common/utils/json_record.h"
#include "platform/core/build_settings.h"

#include <QJsonArray>

namespace {

QString withScheme(const std::optional<QString>& value, const QString& prefix, const QString& scheme)
{
    const QString v = value.value_or(QString());
    return v.startsWith(prefix) ? v : scheme + v;
}

const json_record::Fields<NetworkLine>& networkLineFields()
{
    // Built on the first call and shared from then on. A new stored field has to be added here, or
    // it is neither read nor written.
    static const json_record::Fields<NetworkLine> fields{
        json_record::string("name", &NetworkLine::name),
        json_record::string("mainHost", &NetworkLine::mainHost),
        json_record::string("spotWs", &NetworkLine::spotWs),
        json_record::string("futureWs", &NetworkLine::futureWs),
        json_record::string("eventContractWs", &NetworkLine::eventContractWs),
        json_record::string("h5BaseUrl", &NetworkLine::h5BaseUrl)};
    return fields;
}

} // namespace

NetworkLine NetworkLine::fromJson(const QJsonObject& json)
{
    return networkLineFields().read(json);
}

QJsonObject NetworkLine::toJson() const
{
    return networkLineFields().write(*this, json_record::Absent::null);
}

QString NetworkLine::appBaseUrl() const
{
    return withScheme(mainHost, QStringLiteral("http"), QStringLiteral("https://"));
}

QString NetworkLine::appHost() const
{
    QString url = appBaseUrl();
    if (url.startsWith(QStringLiteral("http://")))
        return url.mid(7);
    if (url.startsWith(QStringLiteral("https://")))
        return url.mid(8);
    return url;
}

QString NetworkLine::spotWssUrl() const
{
    return withScheme(spotWs, QStringLiteral("ws"), QStringLiteral("wss://"));
}

QString NetworkLine::futureWsUrl() const
{
    return withScheme(futureWs, QStringLiteral("ws"), QStringLiteral("wss://"));
}

QString NetworkLine::eventContractWssUrl() const
{
    if (!eventContractWs || eventContractWs->isEmpty())
        return {};
    return withScheme(eventContractWs, QStringLiteral("ws"), QStringLiteral("wss://"));
}

// Must cover no field that operator== ignores, or equal lines could hash differently. An absent
// endpoint and an empty one are unequal but hash the same text, so the has_value flags tell them
// apart.
size_t qHash(const NetworkLine& line, size_t seed)
{
    return qHashMulti(seed, line.mainHost.value_or(QString()), line.spotWs.value_or(QString()),
                      line.futureWs.value_or(QString()), line.eventContractWs.value_or(QString()),
                      line.mainHost.has_value(), line.spotWs.has_value(), line.futureWs.has_value(),
                      line.eventContractWs.has_value());
}

QString lineSwitchModeName(LineSwitchMode mode)
{
    return mode == LineSwitchMode::automatic ? QStringLiteral("automatic") : QStringLiteral("manual");
}

QString toString(LineSwitchMode mode)
{
    return QStringLiteral("LineSwitchMode.") + lineSwitchModeName(mode);
}

QList<NetworkLine> networkLinesFromJson(const QJsonArray& array)
{
    QList<NetworkLine> out;
    for (const QJsonValue& v : array) {
        if (v.isObject())
            out.append(NetworkLine::fromJson(v.toObject()));
    }
    return out;
}

QList<NetworkLine> QaNetworkLine::list()
{
    return networkLinesFromJson(BuildSettings::qaLines());
}

QList<NetworkLine> builtinProductionLines()
{
    return networkLinesFromJson(BuildSettings::builtinLines());
}
