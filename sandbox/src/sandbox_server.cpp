/*
 * Runs a local HTTP and WebSocket back end out of a table of routes, a simulator and a set of
 * injected faults. A request is recorded, matched against the faults, then answered at once, after
 * a delay or when released; dispatch() picks the route and respond() writes the reply. A timer
 * steps the simulator and pushes frames to subscribed sockets, from the same prices the ticker
 * routes read. Routes are installed at construction, before start(), and their registration order
 * matters because later ones replace or wrap earlier ones.
 */
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_http_frontend.h"
#include "sandbox/src/sandbox_bookings.h"
#include "sandbox/src/sandbox_part.h"
#include "sandbox/src/coin_logos/sandbox_coin_logos.h"
#include "sandbox/src/red_packet/sandbox_red_packet.h"
#include "sandbox/src/event_contract/sandbox_event_contract.h"
#include "sandbox/src/visa/sandbox_visa.h"
#include "sandbox/src/my_team/sandbox_my_team.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/finance/sandbox_finance.h"
#include "sandbox/src/finance/sandbox_finance_team.h"
#include "sandbox/src/ai_market/sandbox_ai_market.h"
#include "sandbox/src/app_services/app_services_routes.h"
#include "sandbox/src/first_screens/first_screens_routes.h"
#include "sandbox/src/web/web_routes.h"

#include "sandbox/src/market/sandbox_market.h"
#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_coin_table.h"
#include "sandbox/src/market_data/sandbox_market_data.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"
#include "sandbox/src/kline/sandbox_kline.h"
#include "sandbox/src/coupons/sandbox_coupons.h"
#include "sandbox/src/options/sandbox_options.h"
#include "sandbox/src/price_warning/sandbox_price_warning.h"
#include "sandbox/src/activity/sandbox_activity.h"
#include "sandbox/src/home/sandbox_home.h"
#include "sandbox/src/invite/sandbox_invite.h"
#include "sandbox/src/deposit/sandbox_deposit.h"

#include "sandbox/src/accounts/sandbox_accounts.h"

#include "sandbox/src/sandbox_json.h"

#include <QAbstractHttpServer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTcpSocket>
#include <QWebSocket>
#include <QJsonObject>
#include <algorithm>
#include <exception>
#include <sys/socket.h>

#ifndef RAVU_SANDBOX_FIXTURES
// Used when the build defines no directory; being relative, it depends on the working directory of
// the process.
#define RAVU_SANDBOX_FIXTURES "sandbox/fixtures"
#endif

namespace {

// The text is compared with the upper-case method stored in each route. A method outside the list
// becomes UNKNOWN, which a "*" route still accepts.
QByteArray methodName(QHttpServerRequest::Method m)
{
    switch (m) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    case QHttpServerRequest::Method::Connect: return "CONNECT";
    case QHttpServerRequest::Method::Trace: return "TRACE";
    default: return "UNKNOWN";
    }
}

// An unlisted status still gets a complete status line, for example "418 Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}

// Dropping empty parts makes "/a//b/" and "/a/b" the same route when matching, and gives "/" an
// empty list.
QStringList splitPath(const QString& path)
{
    return path.split(u'/', Qt::SkipEmptyParts);
}

bool matchSegments(const QStringList& pattern, const QStringList& path, QStringList* args)
{
    QStringList captured;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == QLatin1String("**") && i == pattern.size() - 1) {
            captured << path.mid(i).join(u'/');
            if (args)
                *args = captured;
            return true;
        }
        if (i >= path.size())
            return false;
        if (pattern[i] == QLatin1String("*"))
            captured << path[i];
        else if (pattern[i] != path[i])
            return false;
    }
    // Only a path longer than the pattern is turned away here; a shorter one has already failed
    // inside the loop.
    if (pattern.size() != path.size())
        return false;
    if (args)
        *args = captured;
    return true;
}

} // namespace

SandboxServer::SandboxServer(QObject* parent) : SandboxServer(Options{}, parent) {}

// The seed is read from _options because the parameter has been moved from by then, which requires
// _options to be declared ahead of _sim.
SandboxServer::SandboxServer(Options options, QObject* parent)
    : QObject(parent), _options(std::move(options)), _sim(_options.seed)
{
    // Has to be settled before installBuiltins(), since addFixture() turns relative file names
    // into paths at registration.
    if (_options.fixturesDir.isEmpty())
        _options.fixturesDir = QStringLiteral(RAVU_SANDBOX_FIXTURES);
    _tickTimer.setTimerType(Qt::CoarseTimer);
    connect(&_tickTimer, &QTimer::timeout, this, &SandboxServer::tick);
    installBuiltins();
}

SandboxServer::~SandboxServer()
{
    stop();
}

// Returns false when already running or when the port cannot be bound. Port 0 lets the system
// choose a free one, and baseUrl() then reports the port really bound. The front end stays local
// until listening succeeds, so a failed start leaves nothing behind and can be tried again.
bool SandboxServer::start(quint16 port)
{
    if (_http)
        return false;
    auto http = std::make_unique<SandboxHttpFrontend>(this);
    connect(http.get(), &QAbstractHttpServer::newWebSocketConnection, this, &SandboxServer::onNewSocket);
    const quint16 bound = http->listen(QHostAddress::LocalHost, port);
    if (bound == 0)
        return false;
    _http = std::move(http);
    _port = bound;
    // Must follow the assignment of _http, because the timer is only started while a server
    // exists.
    setTickInterval(_options.tickMs);
    log(QStringLiteral("sandbox listening on %1").arg(baseUrl().toString()));
    return true;
}

// Also run by the destructor, and does no harm when nothing was started. Routes, records and
// faults are kept, so a later start() serves the same table.
void SandboxServer::stop()
{
    _tickTimer.stop();
    for (auto& c : _conns) {
        if (c.ws) {
            // Cutting the signals first keeps abort() from calling back into the server while
            // _conns is being walked.
            QObject::disconnect(c.ws, nullptr, this, nullptr);
            c.ws->abort();
            delete c.ws.data();
        }
    }
    _conns.clear();
    _http.reset();
    _port = 0;
}

// The port is 0 again after stop(), so URLs are worth taking only while the server is listening.
QUrl SandboxServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(_port));
}

QString SandboxServer::wsBase(const QString& prefix) const
{
    return QStringLiteral("ws://127.0.0.1:%1%2").arg(_port).arg(prefix);
}

QUrl SandboxServer::wsUrl(SandboxSocketKind kind) const
{
    return QUrl(wsBase(sandboxSocketPath(kind)));
}

// An empty function puts the system clock back, as nowMs() falls through to it.
void SandboxServer::setNow(std::function<qint64()> now)
{
    _now = std::move(now);
}

qint64 SandboxServer::nowMs() const
{
    return _now ? _now() : QDateTime::currentMSecsSinceEpoch();
}

// Drops the oldest records once the cap is passed: with a cap of 100, the 101st record pushes out
// the first. A cap of zero or less keeps everything.
void SandboxServer::record(SandboxRecord rec)
{
    _received.append(std::move(rec));
    if (_maxRecords > 0 && _received.size() > _maxRecords)
        _received.remove(0, _received.size() - _maxRecords);
}

void SandboxServer::log(const QString& line) const
{
    if (_log)
        _log(line);
}

// ---- routes ------------------------------------------------------------------------------------------

void SandboxServer::addRoute(const QByteArray& method, const QString& path, SandboxHandler handler)
{
    const QByteArray m = method.toUpper();
    // Replacing a route also moves it to the end of the table, and dispatch() searches from the
    // end, so registering a route again raises its priority among those of its kind.
    removeRoute(m, path);
    Route r;
    r.method = m;
    r.path = path;
    r.segments = splitPath(path);
    // contains() compares whole segments, so "a*b" counts as plain text and not as a pattern.
    r.pattern = r.segments.contains(QStringLiteral("*")) || r.segments.contains(QStringLiteral("**"));
    r.handler = std::move(handler);
    _routes.push_back(std::move(r));
}

// Compares the path text as it was registered, not its segments: "/a/" and "/a" answer the same
// requests but are separate entries here. Returns whether a route was removed.
bool SandboxServer::removeRoute(const QByteArray& method, const QString& path)
{
    const QByteArray m = method.toUpper();
    const auto before = _routes.size();
    std::erase_if(_routes, [&](const Route& r) { return r.method == m && r.path == path; });
    return _routes.size() != before;
}

// Returns a copy of the handler, so a wrapper can go on calling it after the route itself has been
// replaced. The result is an empty function when there is no such route, so test it before
// calling.
SandboxHandler SandboxServer::route(const QByteArray& method, const QString& path) const
{
    const QByteArray m = method.toUpper();
    for (const auto& r : _routes) {
        if (r.method == m && r.path == path)
            return r.handler;
    }
    return {};
}

// Adds the route even when the file is unusable; the result only tells whether it can be read and
// parsed now. The handler keeps the file's path and reads it again for each request, so edits show
// without a restart, and a missing or malformed file is answered with status 500.
bool SandboxServer::addFixture(const QByteArray& method, const QString& path, const QString& jsonFile)
{
    const QString file = QFileInfo(jsonFile).isAbsolute() ? jsonFile : QDir(_options.fixturesDir).filePath(jsonFile);
    addRoute(method, path, [file](const SandboxRequest&) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return SandboxReply::fail(500, QStringLiteral("sandbox: fixture %1 cannot be read").arg(file), {}, 500);
        auto data = sandboxParse(f.readAll());
        if (!data)
            return SandboxReply::fail(500, QStringLiteral("sandbox: fixture %1 is not JSON").arg(file), {}, 500);
        return SandboxReply::okJson(*data);
    });
    QFile f(file);
    return f.open(QIODevice::ReadOnly) && sandboxParse(f.readAll()).has_value();
}

// Fills the route table for the constructor and again for reset(). Registering a method and path a
// second time replaces the first handler, and a wrapper such as sandboxExtendList() finds nothing
// to wrap if it runs too early, so moving a call can silently change who answers.
void SandboxServer::installBuiltins()
{
    addRoute("GET", QStringLiteral("/serverStatus"), [this](const SandboxRequest&) {
        nlohmann::ordered_json data = nlohmann::ordered_json::object();
        data["status"] = "normal";
        data["serverTime"] = nowMs();
        return SandboxReply::okJson(data);
    });
    // The public-IP echo service: GET "/?format=json" answers {"ip": ...}.
    addRoute("GET", QStringLiteral("/"), [](const SandboxRequest&) {
        return SandboxReply::document(nlohmann::ordered_json{{"ip", "127.0.0.1"}});
    });
    // The document is built per request, so setLines() takes effect at once on both addresses.
    const auto lineDoc = [this](const SandboxRequest&) { return SandboxReply::document(lineDocument()); };
    addRoute("GET", QStringLiteral("/lines/content.json"), lineDoc);
    addRoute("GET", QStringLiteral("/lines-backup/content.json"), lineDoc);

    // Live tickers come from the simulator so REST and sockets agree (spot ones with the market).
    addRoute("GET", QStringLiteral("/v1/future-u/market/public/q/tickers"),
             [this](const SandboxRequest&) { return SandboxReply::okJson(_sim.futuresTickers(nowMs())); });

    // The results are not looked at: a fixture that cannot be read shows up as a 500 from its own
    // route.
    addFixture("GET", QStringLiteral("/v1/spot/market/public/plate"), QStringLiteral("spot_plates.json"));
    addFixture("GET", QStringLiteral("/v1/future-u/market/public/symbol/list"), QStringLiteral("futures_symbols.json"));
    addFixture("GET", QStringLiteral("/v1/future-u/market/public/plate/list"), QStringLiteral("futures_plates.json"));
    installAppServicesRoutes(*this);
    addFirstScreenRoutes(*this);
    registerWebRoutes(*this);
    registerSandboxMarket(*this);
    registerSandboxMarketData(*this);
    installAccountRoutes(*this);
    registerSandboxAiMarket(*this);
    registerSandboxCoupons(*this);
    registerSandboxDeposit(*this);
    // After the market routes, before the futures book joins its orders to their depth.
    registerSandboxFuturesCoinTable(*this);
    registerSandboxFutures(*this);
    registerSandboxHome(*this);
    registerSandboxActivity(*this);
    // After the web routes: the invite book answers the profile they served.
    registerSandboxInvite(*this);
    // Last: its per-user books answer balances and open orders.
    registerSandboxSpotTrading(*this);
    // After the spot book: options pay from and settle into its USDT.
    registerSandboxOptions(*this);
    registerSandboxPriceWarning(*this);
    registerSandboxKline(*this);
    // After the spot book: the asset ledger reads its holdings and answers the totals.
    registerSandboxAsset(*this);
    // After the asset ledger: the earn book keeps its "FINANCE" value.
    registerSandboxFinance(*this);
    registerSandboxFinanceTeam(*this);
    // After the spot book and the coin list: red packets move spot holdings and add MVT.
    registerSandboxRedPacket(*this);
    // After the asset ledger and the transfer: the card service answers every card route and
    // writes the bills of transfers into a card.
    registerSandboxVisa(*this);
    // After the AI ledger: the team keeps the remarks its members show.
    registerSandboxMyTeam(*this);
    // After the spot book and the asset ledger: event-contract stakes move their USDT.
    registerSandboxEventContract(*this);
    // Last of the lists: the coin lists' logos point at the sandbox's own pictures.
    registerSandboxCoinLogos(*this);

    // Failures on demand for a running sandbox (what injectHttpFault does in-process), e.g.
    // {"path": "/v1/spot/order/order", "status": 500 | "code": 3010, "msg": "..." | "drop": true | "reset": true,
    //  "handleFirst": true (with status or drop: the route books first), "delayMs": 0, "times": 1};
    // DELETE clears every fault.
    addRoute("POST", QStringLiteral("/sandbox/http-fault"), [this](const SandboxRequest& r) {
        const QJsonObject o = r.json().toObject();
        const QString path = o.value(QStringLiteral("path")).toString();
        if (path.isEmpty())
            return SandboxReply::fail(400, QStringLiteral("path missing"));
        SandboxHttpFault f;
        // Only a JSON number sets the status, so a missing or quoted value leaves it unset. If a
        // code is given as well, the code wins, because handleHttp() tests it first.
        if (o.value(QStringLiteral("status")).isDouble())
            f.status = o.value(QStringLiteral("status")).toInt();
        f.handleFirst = o.value(QStringLiteral("handleFirst")).toBool();
        if (o.value(QStringLiteral("code")).isDouble()) {
            f.code = o.value(QStringLiteral("code")).toInt();
            f.msg = o.value(QStringLiteral("msg")).toString(QStringLiteral("sandbox: refused"));
        }
        f.drop = o.value(QStringLiteral("drop")).toBool();
        f.reset = o.value(QStringLiteral("reset")).toBool();
        // A reset is carried out as a kind of drop: the finishing step tests drop first and only
        // then looks at reset.
        f.drop = f.drop || f.reset;
        f.delayMs = std::max(0, o.value(QStringLiteral("delayMs")).toInt());
        // Left out, the count is -1 and the fault stays until cleared. A count of 2 hits two
        // requests, and 0 removes the fault already set for that path.
        f.times = o.value(QStringLiteral("times")).toInt(-1);
        injectHttpFault(path, f);
        return SandboxReply::ok();
    });
    addRoute("DELETE", QStringLiteral("/sandbox/http-fault"), [this](const SandboxRequest&) {
        clearHttpFaults();
        return SandboxReply::ok();
    });

    // Runs after the last registration, so routes that replaced or wrapped earlier ones are marked
    // too.
    for (auto& r : _routes)
        r.builtin = true;
}

// Finds the route, fills in the captured arguments and runs the handler, turning an exception into
// a 500 reply. When no method fits, a path that matched some route gives 405 and an unknown path
// gives 404.
SandboxReply SandboxServer::dispatch(const SandboxRequest& request)
{
    const QStringList segments = splitPath(request.path);
    const Route* found = nullptr;
    QStringList args;
    bool pathKnown = false;
    // Exact paths first, then patterns; the latest route wins within each.
    for (bool patterns : {false, true}) {
        for (auto it = _routes.rbegin(); it != _routes.rend() && !found; ++it) {
            if (it->pattern != patterns)
                continue;
            QStringList captured;
            if (!matchSegments(it->segments, segments, &captured))
                continue;
            pathKnown = true;
            if (it->method == "*" || it->method == request.method) {
                found = &*it;
                args = captured;
            }
        }
        if (found)
            break;
    }
    if (!found) {
        if (pathKnown)
            return SandboxReply::fail(405, QStringLiteral("sandbox: %1 not allowed on %2")
                                               .arg(QString::fromLatin1(request.method), request.path),
                                      {}, 405);
        return SandboxReply::fail(404, QStringLiteral("sandbox: no route for %1 %2")
                                           .arg(QString::fromLatin1(request.method), request.path),
                                  {}, 404);
    }
    SandboxRequest withArgs = request;
    withArgs.pathArgs = args;
    const SandboxHandler handler = found->handler; // the handler may add or remove routes
    try {
        // The scope object lives until the handler has returned or thrown, and is released before
        // dispatch() returns. Creating it inside the try block means a failure there becomes a 500
        // as well.
        const std::shared_ptr<void> scope = _requestScope ? _requestScope(withArgs) : nullptr;
        return handler(withArgs);
    } catch (const std::exception& e) {
        return SandboxReply::fail(500, QStringLiteral("sandbox: handler failed: %1").arg(QString::fromUtf8(e.what())),
                                  {}, 500);
    } catch (...) {
        return SandboxReply::fail(500, QStringLiteral("sandbox: handler failed"), {}, 500);
    }
}

// ---- HTTP --------------------------------------------------------------------------------------------

void SandboxServer::handleHttp(const QHttpServerRequest& httpRequest, QTcpSocket* socket)
{
    // Qt 6.4 shows the upgrade request to us as well before handing the socket to its WebSocket server;
    // answering it would spoil the handshake.
    if (httpRequest.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0)
        return;
    // Taken from the system clock, not nowMs(), so the logged duration stays real when a test
    // supplies its own time.
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    SandboxRequest req;
    req.method = methodName(httpRequest.method());
    req.path = httpRequest.url().path();
    // Faults, records and answer counts are keyed by this path, so an empty one is brought to the
    // "/" that the root route uses.
    if (req.path.isEmpty())
        req.path = QStringLiteral("/");
    req.query = httpRequest.query();
    req.headers = httpRequest.headers();
    req.body = httpRequest.body();

    SandboxRecord rec;
    rec.type = SandboxRecord::Type::Http;
    rec.method = req.method;
    rec.path = req.path;
    // path() decodes percent escapes, so a "%20" sent by the client is a space in rec.path but
    // stays "%20" here.
    rec.encodedPath = httpRequest.url().path(QUrl::FullyEncoded);
    rec.query = req.query;
    rec.headers = req.headers;
    rec.body = req.body;
    rec.atMs = nowMs();
    // Recorded before any fault is applied, so dropped, held and delayed requests show up in
    // requests() too.
    record(std::move(rec));

    std::optional<SandboxHttpFault> fault;
    // The control routes stay reachable whatever "*" fault is set, so a run can clear it.
    const bool control = req.path.startsWith(QLatin1String("/sandbox/"));
    // The path's own fault is tried before "*", and at most one fault is used up per request.
    for (const QString& key : {req.path, QStringLiteral("*")}) {
        if (control && key == QLatin1String("*"))
            continue;
        auto it = _faults.find(key);
        if (it == _faults.end())
            continue;
        // Copied before the count goes down, because the entry may be erased. With times 2, the
        // first request leaves 1 and the second reaches 0 and removes it; a negative count is
        // never touched. The count drops on arrival, not when the answer goes out.
        fault = *it;
        if (it->times > 0 && --it->times == 0)
            _faults.erase(it);
        break;
    }

    // A held or delayed answer can outlive its connection; the guarded pointer turns null when the
    // socket is deleted.
    QPointer<QTcpSocket> sock(socket);
    // Decides the reply in a fixed order: an error code is returned without running the route, an
    // injected status may run the route first and throw its reply away, and otherwise the route's
    // own reply is used.
    auto answer = [this, req, fault]() {
        if (fault && fault->code)
            return SandboxReply::fail(*fault->code, fault->msg);
        if (fault && fault->status && fault->handleFirst)
            (void)SandboxBookings::of(this).dispatch(req, [this](const SandboxRequest& r) { return dispatch(r); });
        if (fault && fault->status)
            return fault->body ? SandboxReply::raw(*fault->status, *fault->body, "application/json")
                               : SandboxReply::fail(*fault->status,
                                                    QStringLiteral("sandbox: injected HTTP %1").arg(*fault->status),
                                                    {}, *fault->status);
        return SandboxBookings::of(this).dispatch(req, [this](const SandboxRequest& r) { return dispatch(r); });
    };
    // With hold and handleFirst the route acts on arrival and only its reply waits for
    // releaseHeld(). A drop fault is left out because the finishing step dispatches the request
    // itself, and it would otherwise be dispatched twice.
    std::optional<SandboxReply> early;
    if (fault && fault->hold && fault->handleFirst && !fault->drop)
        early = answer();
    // Everything is captured by value, since this may run long after handleHttp() has returned. If
    // the client has gone by then, it stops before dispatching anything.
    auto finish = [this, sock, req, fault, started, answer, early]() {
        if (!sock)
            return;
        if (fault && fault->drop) {
            if (fault->handleFirst)
                (void)SandboxBookings::of(this).dispatch(req, [this](const SandboxRequest& r) { return dispatch(r); });
            log(QStringLiteral("%1 %2 -> %3").arg(QString::fromLatin1(req.method), req.path,
                                                  fault->reset ? QStringLiteral("reset") : QStringLiteral("dropped")));
            if (fault->reset) {
                // A zero linger time makes the close a reset, as a crashed or cut-off back end does.
                const linger hard{1, 0};
                ::setsockopt(int(sock->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
            }
            // Any linger option has to be set before this call, which closes the socket at once
            // without writing a reply.
            sock->abort();
            ++_answered[req.path];
            return;
        }
        const SandboxReply reply = early ? *early : answer();
        // A route may answer late (after it has acted), as a slow back end does.
        if (reply.delayMs > 0) {
            // The route has already taken effect here; only the sending waits. Using the server as
            // context cancels the timer when the server is destroyed.
            QTimer::singleShot(reply.delayMs, this, [this, sock, reply, req, started]() {
                if (sock)
                    respond(sock, reply, req, started);
            });
            return;
        }
        if (sock)
            respond(sock, reply, req, started);
    };

    // The fault for this request has been picked by now, so one injected from a slot on this
    // signal applies from the next request on.
    Q_EMIT httpRequestReceived(QString::fromLatin1(req.method), req.path);
    // Hold wins over a delay. The request waits under its own path even when the fault was set for
    // "*", so releaseHeld() needs that path.
    if (fault && fault->hold)
        _held[req.path].append(finish);
    else if (fault && fault->delayMs > 0)
        QTimer::singleShot(fault->delayMs, this, finish);
    else
        finish();
}

// Writes the whole response by hand onto the raw socket and counts the path as answered.
void SandboxServer::respond(QTcpSocket* socket, const SandboxReply& reply, const SandboxRequest& request,
                            qint64 startedMs)
{
    const QByteArray body = reply.serialise(nowMs());
    QByteArray out;
    out += "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    for (const auto& [name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    // The length is that of the full body even for HEAD, where the body itself is left out. It
    // also tells a client that keeps the connection open where the reply ends.
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    if (request.method != "HEAD")
        out += body;
    socket->write(out);
    ++_answered[request.path];
    log(QStringLiteral("%1 %2 -> %3 (%4 ms)")
            .arg(QString::fromLatin1(request.method), request.path)
            .arg(reply.status)
            .arg(QDateTime::currentMSecsSinceEpoch() - startedMs));
}

// Keeps one fault per path, a new one replacing the old together with its count. The key "*"
// covers paths without a fault of their own, except those under /sandbox/.
void SandboxServer::injectHttpFault(const QString& path, const SandboxHttpFault& fault)
{
    if (fault.times == 0)
        _faults.remove(path);
    else
        _faults.insert(path, fault);
}

// Requests already held or delayed carry their own copy of the fault and are not affected.
void SandboxServer::clearHttpFaults()
{
    _faults.clear();
}

// The list is taken out before it is run, so a request that arrives and is held meanwhile starts a
// new list and waits for the next call. The result also counts requests whose client has left.
int SandboxServer::releaseHeld(const QString& path)
{
    const QList<std::function<void()>> waiting = _held.take(path);
    for (const auto& finish : waiting)
        finish();
    return int(waiting.size());
}

// An empty path selects every HTTP record still kept; otherwise the decoded path must match
// exactly. Records come in order of arrival.
QList<SandboxRecord> SandboxServer::requests(const QString& path) const
{
    QList<SandboxRecord> out;
    for (const auto& r : _received) {
        if (r.type == SandboxRecord::Type::Http && (path.isEmpty() || r.path == path))
            out << r;
    }
    return out;
}

// Returns the recorded text frames of one socket kind, oldest first, from the same capped list as
// the HTTP records.
QStringList SandboxServer::frames(SandboxSocketKind kind) const
{
    QStringList out;
    for (const auto& r : _received) {
        if (r.type == SandboxRecord::Type::SocketText && r.socket == kind)
            out << QString::fromUtf8(r.body);
    }
    return out;
}

// ---- lines and settings ------------------------------------------------------------------------------

nlohmann::ordered_json SandboxServer::defaultLines() const
{
    const QString base = baseUrl().toString();
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["name"] = "Sandbox";
    line["mainHost"] = base.toStdString();
    line["spotWs"] = wsBase(QStringLiteral("/spot")).toStdString();
    line["futureWs"] = wsBase(QStringLiteral("/futures")).toStdString();
    line["eventContractWs"] = wsUrl(SandboxSocketKind::EventContract).toString().toStdString();
    line["h5BaseUrl"] = (base + QStringLiteral("/h5")).toStdString();
    return nlohmann::ordered_json::array({line});
}

nlohmann::ordered_json SandboxServer::lines() const
{
    // An override set to an empty array still counts as set, so a client can be shown no lines at
    // all; only an unset override gives the default.
    return _lines ? *_lines : defaultLines();
}

void SandboxServer::setLines(const nlohmann::ordered_json& lines)
{
    // Anything other than an array is stored as an empty list.
    _lines = lines.is_array() ? lines : nlohmann::ordered_json::array();
}

nlohmann::ordered_json SandboxServer::lineDocument() const
{
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    doc["currencyConvertPollingSeconds"] = 15;
    doc["lineswitch"] = lines();
    return doc;
}

// Both paths have to stay in step with the two document routes added in installBuiltins().
QList<QUrl> SandboxServer::lineListUrls() const
{
    const QString base = baseUrl().toString();
    return {QUrl(base + QStringLiteral("/lines/content.json")),
            QUrl(base + QStringLiteral("/lines-backup/content.json"))};
}

// The addresses contain the bound port, so call this after start().
nlohmann::ordered_json SandboxServer::appSettings() const
{
    nlohmann::ordered_json s = nlohmann::ordered_json::object();
    auto urls = nlohmann::ordered_json::array();
    for (const auto& u : lineListUrls())
        urls.push_back(u.toString().toStdString());
    s["lineListUrls"] = urls;
    s["sandboxBaseUrl"] = baseUrl().toString().toStdString();
    s["builtinLines"] = lines();
    // The QA flavour takes its lines from these instead of the document; they point here as well.
    const QString base = baseUrl().toString();
    s["qaApiHost"] = base.toStdString();
    s["qaH5BaseUrl"] = (base + QStringLiteral("/h5")).toStdString();
    s["qaSpotWs"] = wsBase(QStringLiteral("/spot")).toStdString();
    s["qaFutureWs"] = wsBase(QStringLiteral("/futures")).toStdString();
    s["qaEventContractWs"] = wsUrl(SandboxSocketKind::EventContract).toString().toStdString();
    s["publicIpServiceUrl"] = base.toStdString();
    return s;
}

bool SandboxServer::writeAppSettings(const QString& file) const
{
    // QSaveFile writes to a temporary file and replaces the target on commit(), so a return before
    // that leaves an existing settings file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const auto text = QByteArray::fromStdString(appSettings().dump(2)) + "\n";
    if (out.write(text) != text.size())
        return false;
    return out.commit();
}

// The interval is remembered while the server is stopped and applied by start(). Zero or a
// negative value turns the timer off.
void SandboxServer::setTickInterval(int ms)
{
    _options.tickMs = std::max(0, ms);
    if (_options.tickMs > 0 && _http)
        _tickTimer.start(_options.tickMs);
    else
        _tickTimer.stop();
}

// Steps the simulator once, then gives each connection frames built from that one state and, for
// tickers, one shared time.
void SandboxServer::tick()
{
    _sim.step();
    const qint64 t = nowMs();
    for (auto& c : _conns) {
        switch (c.info.kind) {
        case SandboxSocketKind::SpotPublic:
        case SandboxSocketKind::FuturesPublic: {
            const bool spot = c.info.kind == SandboxSocketKind::SpotPublic;
            // Several subscriptions can share the same first part; collecting the distinct keys
            // sends one frame for each instead of repeats.
            QStringList keys;
            for (const auto& s : c.info.subscriptions) {
                if (!keys.contains(s.first))
                    keys << s.first;
            }
            for (const QString& key : keys) {
                nlohmann::ordered_json frame = nlohmann::ordered_json::object();
                if (key == QLatin1String("tickers")) {
                    frame["event"] = "tickers";
                    frame["data"] = spot ? _sim.spotTickers(t) : _sim.futuresTickers(t);
                } else if (key.startsWith(QLatin1String("ticker@"))) {
                    // Skips the seven characters of "ticker@", so "ticker@BTCUSDT" looks up
                    // BTCUSDT. An unknown symbol gets no frame.
                    const auto* inst = _sim.find(QStringView(key).mid(7));
                    if (!inst)
                        continue;
                    frame["event"] = key.toStdString();
                    frame["data"] = spot ? _sim.spotTicker(*inst, t) : _sim.futuresTicker(*inst, t);
                } else {
                    // Subscriptions to other channels are passed over; the tick only feeds
                    // tickers.
                    continue;
                }
                sendTo(c, sandboxDump(frame));
            }
            break;
        }
        case SandboxSocketKind::EventContract: {
            // One PRICE frame per symbol and connection, whether it asked for all symbols or for some.
            const auto& subs = c.info.subscriptions;
            const bool all = std::any_of(subs.begin(), subs.end(), [](const auto& s) { return s.first == QLatin1String("PRICE"); });
            for (const auto& inst : _sim.instruments()) {
                const bool wanted = all || std::any_of(subs.begin(), subs.end(), [&](const auto& s) {
                    // Compares addresses, so find() has to return a pointer to the very element
                    // that instruments() lists.
                    return s.first.startsWith(QLatin1String("PRICE@")) && _sim.find(QStringView(s.first).mid(6)) == &inst;
                });
                if (!wanted)
                    continue;
                nlohmann::ordered_json frame = nlohmann::ordered_json::object();
                frame["type"] = "PRICE";
                frame["data"] = _sim.eventContractPrice(inst);
                sendTo(c, sandboxDump(frame));
            }
            break;
        }
        // Private sockets receive nothing from the tick.
        case SandboxSocketKind::SpotPrivate:
        case SandboxSocketKind::FuturesPrivate:
            break;
        }
    }
    // Emitted after the last frame has been passed to sendTo(), so a listener can take the round
    // as complete.
    Q_EMIT ticked();
}

// Brings routes, records, faults and simulator back to their starting point while the server goes
// on listening on the same port. The tick interval, clock, log sink and record cap are not touched
// here.
void SandboxServer::reset()
{
    // Old sockets are cut off from us first so nothing of theirs shows up after the reset.
    for (auto& c : _conns) {
        if (!c.ws)
            continue;
        QObject::disconnect(c.ws, nullptr, this, nullptr);
        // Once _conns is cleared nobody here owns the socket, so it has to delete itself when its
        // closing is done.
        connect(c.ws, &QWebSocket::disconnected, c.ws, &QObject::deleteLater);
        c.ws->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("sandbox reset"));
    }
    _conns.clear();
    _received.clear();
    _answered.clear();
    _faults.clear();
    // Held requests are discarded without being answered.
    _held.clear();
    SandboxBookings::of(this).clear();
    _answerPing = true;
    _lines.reset();
    // Starting again from the same seed gives a run the same starting point as a new server with
    // these options.
    _sim.reset(_options.seed);
    // Routes added or replaced by a caller go as well, and have to be added again after a reset.
    _routes.clear();
    installBuiltins();
}

// The conversion to QObject needs the full class, which is known here; headers that only declare
// the server call this instead.
QObject& sandboxPartOwner(SandboxServer& server)
{
    return server;
}
