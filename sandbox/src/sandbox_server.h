#pragma once
// Fake back end on loopback: REST with the response envelope, the network-line document, the health check,
// and the market sockets, all on one port (WebSocket upgrades are taken off the HTTP listener).
// Tests run it in-process; scripts/run starts the `sandbox` executable.
#include "sandbox/src/market_simulator.h"
#include "sandbox/src/sandbox_types.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTcpSocket;
class QWebSocket;
class QHttpServerRequest;
class SandboxHttpFrontend;

class SandboxServer : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        int tickMs = 1000; ///< simulator interval; 0 ticks only through tick()
        quint64 seed = MarketSimulator::kDefaultSeed;
        QString fixturesDir; ///< empty: the source tree's sandbox/fixtures
    };

    explicit SandboxServer(QObject* parent = nullptr);
    explicit SandboxServer(Options options, QObject* parent = nullptr);
    ~SandboxServer() override;

    /// Listens on 127.0.0.1; port 0 picks a free one. False when the port is taken or already started.
    bool start(quint16 port = 0);
    void stop();
    bool isListening() const { return _port != 0; }
    quint16 port() const { return _port; }
    /// "http://127.0.0.1:<port>"
    QUrl baseUrl() const;
    /// "ws://127.0.0.1:<port>/spot/public" and so on.
    QUrl wsUrl(SandboxSocketKind kind) const;

    // ---- REST routes -------------------------------------------------------------------------------
    /// method: "GET", "POST", ... or "*" for any. In path a "*" segment matches one segment and a final "**"
    /// the rest; the matches arrive in SandboxRequest::pathArgs. A later route for the same method and path
    /// replaces the earlier one; exact paths win over patterns.
    void addRoute(const QByteArray& method, const QString& path, SandboxHandler handler);
    /// Serves a JSON file as the envelope's data. jsonFile is relative to the fixtures folder unless absolute.
    /// The file is read at every request, so edits show at once; false when it is missing or not JSON now.
    bool addFixture(const QByteArray& method, const QString& path, const QString& jsonFile);
    bool removeRoute(const QByteArray& method, const QString& path);
    /// Runs before each routed handler and holds what it returns until the handler is done (an
    /// area's state scoped to the caller's account). One at a time; a later one replaces it.
    void setRequestScope(std::function<std::shared_ptr<void>(const SandboxRequest&)> scope) { _requestScope = std::move(scope); }
    /// The handler of exactly that method and path (empty when none), so a later route can extend it.
    SandboxHandler route(const QByteArray& method, const QString& path) const;
    QString fixturesDir() const { return _options.fixturesDir; }

    // ---- network lines -----------------------------------------------------------------------------
    /// The lines pointing at this server (one by default), in the order the document lists them.
    nlohmann::ordered_json lines() const;
    /// Replaces the served lines (a JSON array of line objects); reset() restores the default.
    void setLines(const nlohmann::ordered_json& lines);
    /// The line-list document: {"currencyConvertPollingSeconds": 15, "lineswitch": [...]}.
    nlohmann::ordered_json lineDocument() const;
    /// Primary and secondary addresses of the line-list document.
    QList<QUrl> lineListUrls() const;
    /// The settings file that points the app at this server (what `sandbox --write-settings` writes).
    nlohmann::ordered_json appSettings() const;
    /// Writes appSettings() atomically; false on an I/O error.
    bool writeAppSettings(const QString& file) const;

    // ---- market simulator and pushes ---------------------------------------------------------------
    MarketSimulator& simulator() { return _sim; }
    void setTickInterval(int ms);
    int tickInterval() const { return _options.tickMs; }
    /// One simulator step, then the ticker and price frames for every subscribed key.
    void tick();
    /// {"event": key, "data": data} to every connection of the kind subscribed to key. Returns the count.
    int push(SandboxSocketKind kind, const QString& key, const nlohmann::ordered_json& data);
    /// A futures user event only to the "<event>@<listen key>" subscriptions whose listen key accept takes.
    int pushFuturesUser(const QString& event, const nlohmann::ordered_json& data,
                        const std::function<bool(const QString& listenKey)>& accept);
    /// {"type": type, "data": data} to event-contract connections subscribed to key (default: type).
    int pushEventContract(const QString& type, const nlohmann::ordered_json& data, const QString& key = {});
    /// The same, only to connections subscribed to key with a listen key that accept takes.
    int pushEventContractWhere(const QString& type, const nlohmann::ordered_json& data, const QString& key,
                               const std::function<bool(const QString& listenKey)>& accept);
    /// A spot private balance event to connections subscribed to "balance" (with that listen key, when given).
    int pushSpotBalance(const QString& coin, const QString& balance, const QString& frozen,
                        const QString& listenKey = {});
    /// {"event": key, "data": data} to spot private connections subscribed to key with that listen key.
    int pushSpotPrivate(const QString& key, const nlohmann::ordered_json& data, const QString& listenKey);
    /// Raw text to every open connection of the kind (all kinds when absent).
    int sendText(std::optional<SandboxSocketKind> kind, const QByteArray& text);

    // ---- what was received -------------------------------------------------------------------------
    const QList<SandboxRecord>& received() const { return _received; }
    /// HTTP requests, optionally of one path.
    QList<SandboxRecord> requests(const QString& path = {}) const;
    /// Text frames received on the sockets of a kind, in order.
    QStringList frames(SandboxSocketKind kind) const;
    void clearReceived() { _received.clear(); _answered.clear(); }
    /// HTTP requests of a path answered (or dropped) so far, late answers included: a test that
    /// checks a slow answer changed nothing waits on this rather than on the clock.
    int answered(const QString& path) const { return _answered.value(path); }
    /// Keeps only the newest n records (0 = all); long local runs set it.
    void setMaxRecords(int n) { _maxRecords = std::max(0, n); }

    struct Connection
    {
        int id = 0;
        SandboxSocketKind kind = SandboxSocketKind::SpotPublic;
        QString path;
        SandboxHeaders headers;
        /// Key and listen key (empty when none), in order; the same key with two listen keys is listed twice.
        std::vector<std::pair<QString, QString>> subscriptions;
    };
    /// Open socket connections, oldest first.
    QList<Connection> connections(std::optional<SandboxSocketKind> kind = std::nullopt) const;
    /// Keys subscribed on the open connections of a kind, each once, in order of subscription.
    QStringList subscriptions(SandboxSocketKind kind) const;

    // ---- failure injection -------------------------------------------------------------------------
    /// path is a request path without query, or "*" for every path.
    void injectHttpFault(const QString& path, const SandboxHttpFault& fault);
    void clearHttpFaults();
    /// Answers the requests a held fault keeps waiting on path, oldest first; returns how many.
    int releaseHeld(const QString& path);
    /// Closes every open connection (of a kind, when given).
    void closeSockets(std::optional<SandboxSocketKind> kind = std::nullopt, int closeCode = 1001,
                      const QString& reason = QStringLiteral("going away"));
    bool closeSocket(int connectionId, int closeCode = 1001, const QString& reason = QStringLiteral("going away"));
    /// Sends the "too many requests" frame {"code":499,...}. Returns the number of connections reached.
    int send499(std::optional<SandboxSocketKind> kind = std::nullopt);
    /// When false, "ping" gets no "pong".
    void setAnswerPing(bool answer) { _answerPing = answer; }

    /// Back to the state right after start(): records, faults, routes added since, lines, subscriptions and
    /// simulator cleared; open sockets are closed. The port and tick interval stay.
    void reset();

    /// Time used for "ts" and ticker times; milliseconds since the epoch.
    void setNow(std::function<qint64()> now);
    qint64 nowMs() const;
    /// One line per request or socket event; none by default. Never given listen keys or header values.
    void setLogSink(std::function<void(const QString&)> sink) { _log = std::move(sink); }
    /// One line to the log sink, for route handlers (the account routes log the codes they send).
    void note(const QString& line) const { log(line); }

Q_SIGNALS:
    void httpRequestReceived(const QString& method, const QString& path);
    void socketOpened(int connectionId);
    void socketFrameReceived(int connectionId, const QString& text);
    void socketClosed(int connectionId);
    void ticked();

private:
    friend class SandboxHttpFrontend;

    struct Route
    {
        QByteArray method;
        QString path;
        QStringList segments;
        bool pattern = false;
        bool builtin = false;
        SandboxHandler handler;
    };
    struct Conn
    {
        Connection info;
        QPointer<QWebSocket> ws;
    };

    void installBuiltins();
    void handleHttp(const QHttpServerRequest& request, QTcpSocket* socket);
    SandboxReply dispatch(const SandboxRequest& request);
    void respond(QTcpSocket* socket, const SandboxReply& reply, const SandboxRequest& request, qint64 startedMs);
    void onNewSocket();
    void onSocketText(int id, const QString& text);
    void onSocketClosed(int id);
    Conn* conn(int id);
    void record(SandboxRecord rec);
    bool sendTo(Conn& c, const QByteArray& text);
    /// Sends text on every connection of kind holding a subscription (name, key) that accept takes.
    int sendToSubscribed(SandboxSocketKind kind, const QByteArray& text,
                         const std::function<bool(const QString& name, const QString& key)>& accept);
    void sendError(Conn& c, int code, const QString& msg, const nlohmann::ordered_json& id = nullptr);
    void log(const QString& line) const;
    nlohmann::ordered_json defaultLines() const;
    QString wsBase(const QString& prefix) const;

    Options _options;
    std::unique_ptr<SandboxHttpFrontend> _http;
    quint16 _port = 0;
    std::vector<Route> _routes;
    QHash<QString, SandboxHttpFault> _faults;
    QHash<QString, QList<std::function<void()>>> _held;
    QList<SandboxRecord> _received;
    QHash<QString, int> _answered;
    std::vector<Conn> _conns;
    int _nextConnId = 1;
    bool _answerPing = true;
    int _maxRecords = 0;
    std::optional<nlohmann::ordered_json> _lines;
    MarketSimulator _sim;
    QTimer _tickTimer;
    std::function<qint64()> _now;
    std::function<void(const QString&)> _log;
    std::function<std::shared_ptr<void>(const SandboxRequest&)> _requestScope;
};
