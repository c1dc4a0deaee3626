#pragma once
// A network line: one complete set of back-end endpoints (REST, web, spot/futures/event-contract
// sockets). Lines are equal when their endpoints are; name, web address and latency do not count.
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

struct NetworkLine
{
    std::optional<QString> name;
    std::optional<QString> mainHost;
    std::optional<QString> spotWs;
    std::optional<QString> futureWs;
    std::optional<QString> eventContractWs;
    std::optional<QString> h5BaseUrl;
    /// Last measured average latency in ms; never stored.
    std::optional<int> latency;

    /// Takes a key only when its value is text.
    static NetworkLine fromJson(const QJsonObject& json);
    /// All six keys; absent values as null.
    QJsonObject toJson() const;

    /// mainHost when it starts with "http", else "https://" + mainHost.
    QString appBaseUrl() const;
    /// appBaseUrl without its "http://" or "https://".
    QString appHost() const;
    /// spotWs when it starts with "ws", else "wss://" + spotWs.
    QString spotWssUrl() const;
    QString futureWsUrl() const;
    /// Empty when there is no event-contract socket.
    QString eventContractWssUrl() const;

    bool operator==(const NetworkLine& o) const
    {
        return mainHost == o.mainHost && spotWs == o.spotWs && futureWs == o.futureWs &&
               eventContractWs == o.eventContractWs;
    }
};

size_t qHash(const NetworkLine& line, size_t seed = 0);

enum class LineSwitchMode { automatic, manual };

/// "automatic" / "manual".
QString lineSwitchModeName(LineSwitchMode mode);
/// "LineSwitchMode.automatic"
QString toString(LineSwitchMode mode);

/// The built-in lines.
struct QaNetworkLine
{
    /// "Test", "QA", "Prod": the test back end.
    static QList<NetworkLine> list();
};

/// The six production lines "Line1".."Line6", a fresh copy each time.
QList<NetworkLine> builtinProductionLines();

/// Lines read from a JSON array; elements that are not objects are skipped.
QList<NetworkLine> networkLinesFromJson(const QJsonArray& array);
