// The sandbox's WebSocket side: connections on the HTTP port's upgrade, their subscriptions, and
// the pushes tests and the market simulator send through them.
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_http_frontend.h"

#include "sandbox/src/sandbox_json.h"

#include <QJsonObject>
#include <QTcpSocket>
#include <QWebSocket>
#include <algorithm>

namespace {

// Masks a channel name for the log line, because the log sink must never be given a listen key. On
// a futures private socket "order@abc" becomes "order@***", and a name without '@' stays as it is.
// The other kinds return early: their listen key travels in a separate field of the frame.
QString maskedKey(SandboxSocketKind kind, const QString& key)
{
    // Futures user channels carry the listen key inside the parameter ("order@<key>").
    if (kind != SandboxSocketKind::FuturesPrivate)
        return key;
    const auto at = key.indexOf(u'@');
    return at < 0 ? key : key.left(at + 1) + QStringLiteral("***");
}

/// The record of a frame or a close on an open connection.
SandboxRecord connectionRecord(const SandboxServer::Connection& info, SandboxRecord::Type type, QByteArray body, qint64 atMs)
{
    // Path and headers are copies of the handshake's, so the record outlives the connection's
    // entry in _conns.
    SandboxRecord r;
    r.type = type;
    r.path = info.path;
    r.headers = info.headers;
    r.body = std::move(body);
    r.connectionId = info.id;
    r.socket = info.kind;
    r.atMs = atMs;
    return r;
}

} // namespace

// ---- sockets -----------------------------------------------------------------------------------------

SandboxServer::Conn* SandboxServer::conn(int id)
{
    // The result points into _conns and holds only until the next push_back or erase there. That
    // is why the socket signal handlers capture the id and look the entry up again on each event.
    auto it = std::find_if(_conns.begin(), _conns.end(), [id](const Conn& c) { return c.info.id == id; });
    return it == _conns.end() ? nullptr : &*it;
}

// Drains the whole queue of finished upgrades, so several waiting sockets are handled in one call.
// A known path gets an id, an entry in _conns and signal handlers; an unknown one is only recorded
// and closed.
void SandboxServer::onNewSocket()
{
    while (_http && _http->hasPendingWebSocketConnections()) {
        // release() ends the unique_ptr's ownership, and setParent() below makes this server the
        // owner, so a socket still open when the server goes is deleted with it.
        QWebSocket* ws = _http->nextPendingWebSocketConnection().release();
        if (!ws)
            continue;
        ws->setParent(this);
        const QString path = ws->requestUrl().path();
        SandboxHeaders headers;
        const QNetworkRequest handshake = ws->request();
        for (const QByteArray& name : handshake.rawHeaderList())
            headers.append({name, handshake.rawHeader(name)});
        const auto kind = sandboxSocketKindForPath(path);

        SandboxRecord rec;
        rec.type = SandboxRecord::Type::SocketOpen;
        rec.path = path;
        rec.query = QUrlQuery(ws->requestUrl());
        rec.headers = headers;
        rec.socket = kind;
        rec.atMs = nowMs();

        if (!kind) {
            // A refused upgrade is still recorded, so a test can see the attempt. It gets no id,
            // no entry in _conns and no socketOpened, so onSocketClosed never hears of it and the
            // socket has to delete itself on disconnect.
            record(rec);
            log(QStringLiteral("WS %1 -> no such endpoint").arg(path));
            connect(ws, &QWebSocket::disconnected, ws, &QObject::deleteLater);
            // Not from inside the upgrade: Qt still reads the socket after announcing it.
            QTimer::singleShot(0, ws, [ws] {
                ws->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("unknown endpoint"));
            });
            continue;
        }

        const int id = _nextConnId++;
        rec.connectionId = id;
        record(rec);
        Conn c;
        c.info.id = id;
        c.info.kind = *kind;
        c.info.path = path;
        c.info.headers = headers;
        c.ws = ws;
        // The entry goes in before the handlers are connected and before socketOpened is emitted,
        // so a slot that calls connections() or closeSocket() with the new id finds it.
        _conns.push_back(std::move(c));

        connect(ws, &QWebSocket::textMessageReceived, this, [this, id](const QString& text) { onSocketText(id, text); });
        connect(ws, &QWebSocket::binaryMessageReceived, this, [this, id](const QByteArray& data) {
            Conn* c = conn(id);
            if (!c)
                return;
            // The binary frame is recorded before it is refused, and the refusal leaves the
            // connection open.
            record(connectionRecord(c->info, SandboxRecord::Type::SocketBinary, data, nowMs()));
            sendError(*c, 400, QStringLiteral("binary frames are not accepted"));
        });
        connect(ws, &QWebSocket::disconnected, this, [this, id]() { onSocketClosed(id); });
        log(QStringLiteral("WS %1 #%2 open").arg(sandboxSocketName(*kind)).arg(id));
        Q_EMIT socketOpened(id);
    }
}

bool SandboxServer::sendTo(Conn& c, const QByteArray& text)
{
    // An entry stays in _conns until the disconnected signal arrives, so a socket may be closing
    // or already destroyed here. The false result keeps such connections out of the counts the
    // push methods return. True means the text was handed to Qt, not that the client has read it.
    if (!c.ws || c.ws->state() != QAbstractSocket::ConnectedState)
        return false;
    c.ws->sendTextMessage(QString::fromUtf8(text));
    return true;
}

void SandboxServer::sendError(Conn& c, int code, const QString& msg, const nlohmann::ordered_json& id)
{
    // Same shape as the back end's error frames: an integer code, a text and the request id or null.
    nlohmann::ordered_json frame = nlohmann::ordered_json::object();
    frame["code"] = code;
    frame["msg"] = msg.toStdString();
    // Only a text id is echoed: "7" comes back as "7", while the number 7 comes back as null.
    frame["id"] = id.is_string() ? id : nlohmann::ordered_json(nullptr);
    sendTo(c, sandboxDump(frame));
}

// Records the frame first, then answers a plain "ping" or applies a JSON subscribe or unsubscribe.
// A valid request gets no reply frame; only errors do. socketFrameReceived is emitted last, so a
// slot that pushes in response already reaches the new subscription.
void SandboxServer::onSocketText(int id, const QString& text)
{
    Conn* c = conn(id);
    if (!c)
        return;
    const SandboxRecord rec = connectionRecord(c->info, SandboxRecord::Type::SocketText, text.toUtf8(), nowMs());
    record(rec);

    // With _answerPing off the ping is still recorded and signalled; only the answer is left out.
    if (text == QLatin1String("ping")) {
        if (_answerPing)
            sendTo(*c, "pong");
    } else {
        const auto parsed = sandboxParse(rec.body);
        if (!parsed || !parsed->is_object()) {
            sendError(*c, 400, QStringLiteral("frame is not a JSON object"));
        } else {
            const auto& frame = *parsed;
            // The parsed frame is const, and operator[] on a const JSON object must not be given a
            // missing key, so each field is tested with contains() first.
            const auto reqId = frame.contains("id") ? frame["id"] : nlohmann::ordered_json(nullptr);
            const QString method = frame.contains("method") && frame["method"].is_string()
                                       ? QString::fromStdString(frame["method"].get<std::string>()).toLower()
                                       : QString();
            const bool subscribe = method == QLatin1String("subscribe");
            if (!subscribe && method != QLatin1String("unsubscribe")) {
                sendError(*c, 400, QStringLiteral("unknown method"), reqId);
            } else if (!frame.contains("params") || !frame["params"].is_array()) {
                sendError(*c, 400, QStringLiteral("params must be a list"), reqId);
            } else {
                // A missing or non-text listenKey becomes an empty string, which is also how a
                // subscription without one is stored.
                const QString listenKey = frame.contains("listenKey") && frame["listenKey"].is_string()
                                              ? QString::fromStdString(frame["listenKey"].get<std::string>())
                                              : QString();
                QStringList logged;
                auto& subs = c->info.subscriptions;
                for (const auto& p : frame["params"]) {
                    // Entries that are not text are skipped without an error and the rest still
                    // count: ["a", 5, "b"] subscribes to "a" and "b".
                    if (!p.is_string())
                        continue;
                    // A channel is its key and its listen key: the same key with two keys is two channels.
                    const QString key = QString::fromStdString(p.get<std::string>());
                    auto it = std::find_if(subs.begin(), subs.end(),
                                           [&](const auto& s) { return s.first == key && s.second == listenKey; });
                    // Subscribing twice adds nothing and unsubscribing from an unknown channel
                    // does nothing. An unsubscribe must repeat the listen key: "balance" held with
                    // key k1 stays when the request names "balance" without a key. The search runs
                    // anew for each entry because emplace_back and erase invalidate iterators.
                    if (subscribe && it == subs.end())
                        subs.emplace_back(key, listenKey);
                    else if (!subscribe && it != subs.end())
                        subs.erase(it);
                    logged << maskedKey(c->info.kind, key);
                }
                log(QStringLiteral("WS %1 #%2 %3 %4")
                        .arg(sandboxSocketName(c->info.kind))
                        .arg(id)
                        .arg(method, logged.join(u',')));
            }
        }
    }
    Q_EMIT socketFrameReceived(id, text);
}

void SandboxServer::onSocketClosed(int id)
{
    // Searches by hand rather than through conn(), because erase() below needs the iterator.
    auto it = std::find_if(_conns.begin(), _conns.end(), [id](const Conn& c) { return c.info.id == id; });
    if (it == _conns.end())
        return;
    SandboxRecord rec = connectionRecord(it->info, SandboxRecord::Type::SocketClose, {}, nowMs());
    if (it->ws) {
        // The body of a close record is the code and the reason, such as "1001 going away".
        rec.body = QByteArray::number(int(it->ws->closeCode())) + ' ' + it->ws->closeReason().toUtf8();
        // This runs inside the socket's own disconnected signal, so the object may only be deleted
        // once control is back in the event loop.
        it->ws->deleteLater();
    }
    // Copied out because the erase destroys the entry, and the log line still needs the kind.
    // Recording and socketClosed follow the erase, so a slot asking connections() no longer sees
    // this id.
    const auto kind = it->info.kind;
    _conns.erase(it);
    record(std::move(rec));
    log(QStringLiteral("WS %1 #%2 closed").arg(sandboxSocketName(kind)).arg(id));
    Q_EMIT socketClosed(id);
}

QList<SandboxServer::Connection> SandboxServer::connections(std::optional<SandboxSocketKind> kind) const
{
    // New entries are appended to _conns, which gives the oldest-first order. The result is a
    // copy: later subscriptions do not show in it.
    QList<Connection> out;
    for (const auto& c : _conns) {
        if (!kind || c.info.kind == *kind)
            out << c.info;
    }
    return out;
}

QStringList SandboxServer::subscriptions(SandboxSocketKind kind) const
{
    QStringList out;
    for (const auto& c : _conns) {
        if (c.info.kind != kind)
            continue;
        for (const auto& s : c.info.subscriptions) {
            if (!out.contains(s.first))
                out << s.first;
        }
    }
    return out;
}

bool SandboxServer::closeSocket(int connectionId, int closeCode, const QString& reason)
{
    Conn* c = conn(connectionId);
    if (!c || !c->ws)
        return false;
    // This only starts the close. The entry leaves _conns in onSocketClosed, once the socket
    // reports that it is disconnected.
    c->ws->close(QWebSocketProtocol::CloseCode(closeCode), reason);
    return true;
}

void SandboxServer::closeSockets(std::optional<SandboxSocketKind> kind, int closeCode, const QString& reason)
{
    // Collect first: closing may report disconnection before we are done walking.
    QList<QPointer<QWebSocket>> targets;
    for (const auto& c : _conns) {
        if (c.ws && (!kind || c.info.kind == *kind))
            targets << c.ws;
    }
    for (const auto& ws : targets) {
        // The copied QPointers are unaffected when onSocketClosed erases entries in between, and
        // turn null if a socket is destroyed before its turn.
        if (ws)
            ws->close(QWebSocketProtocol::CloseCode(closeCode), reason);
    }
}

int SandboxServer::sendText(std::optional<SandboxSocketKind> kind, const QByteArray& text)
{
    int sent = 0;
    for (auto& c : _conns) {
        if ((!kind || c.info.kind == *kind) && sendTo(c, text))
            ++sent;
    }
    return sent;
}

int SandboxServer::send499(std::optional<SandboxSocketKind> kind)
{
    nlohmann::ordered_json frame = nlohmann::ordered_json::object();
    frame["code"] = 499;
    frame["msg"] = "too many requests";
    frame["id"] = nullptr;
    log(QStringLiteral("WS %1 <- 499").arg(kind ? sandboxSocketName(*kind) : QStringLiteral("all")));
    // Only a frame is sent; the connections stay open and keep their subscriptions.
    return sendText(kind, sandboxDump(frame));
}

int SandboxServer::push(SandboxSocketKind kind, const QString& key, const nlohmann::ordered_json& data)
{
    nlohmann::ordered_json frame = nlohmann::ordered_json::object();
    frame["event"] = key.toStdString();
    frame["data"] = data;
    // Futures user channels are subscribed as "<event>@<listen key>".
    const QString userKey = key + u'@';
    // On futures private sockets a push of "order" reaches both "order" and "order@abc", whatever
    // the listen key. The '@' in the prefix keeps it from reaching "orders@abc".
    const bool user = kind == SandboxSocketKind::FuturesPrivate;
    return sendToSubscribed(kind, sandboxDump(frame), [&](const QString& name, const QString&) {
        return name == key || (user && name.startsWith(userKey));
    });
}

int SandboxServer::pushFuturesUser(const QString& event, const nlohmann::ordered_json& data,
                                   const std::function<bool(const QString& listenKey)>& accept)
{
    nlohmann::ordered_json frame = nlohmann::ordered_json::object();
    frame["event"] = event.toStdString();
    frame["data"] = data;
    const QString userKey = event + u'@';
    return sendToSubscribed(SandboxSocketKind::FuturesPrivate, sandboxDump(frame), [&](const QString& name, const QString&) {
        // For the event "order" and the subscription "order@abc", accept is asked about "abc". A
        // bare "order" without '@' is not reached here, unlike in push().
        return name.startsWith(userKey) && accept(name.mid(userKey.size()));
    });
}

int SandboxServer::sendToSubscribed(SandboxSocketKind kind, const QByteArray& text,
                                    const std::function<bool(const QString& name, const QString& key)>& accept)
{
    int sent = 0;
    for (auto& c : _conns) {
        if (c.info.kind != kind)
            continue;
        const auto& subs = c.info.subscriptions;
        // A connection gets the text once even when several of its subscriptions match, and any_of
        // stops at the first match, so accept may not see them all.
        if (std::any_of(subs.begin(), subs.end(), [&](const auto& s) { return accept(s.first, s.second); }) && sendTo(c, text))
            ++sent;
    }
    return sent;
}

int SandboxServer::pushSpotPrivate(const QString& key, const nlohmann::ordered_json& data, const QString& listenKey)
{
    nlohmann::ordered_json frame = nlohmann::ordered_json::object();
    frame["event"] = key.toStdString();
    frame["data"] = data;
    // The match is exact: an empty listenKey reaches only subscriptions made without one, whereas
    // pushSpotBalance() takes empty as no filter.
    return sendToSubscribed(SandboxSocketKind::SpotPrivate, sandboxDump(frame),
                            [&](const QString& name, const QString& k) { return name == key && k == listenKey; });
}

int SandboxServer::pushEventContractWhere(const QString& type, const nlohmann::ordered_json& data, const QString& key,
                                          const std::function<bool(const QString&)>& accept)
{
    nlohmann::ordered_json frame = nlohmann::ordered_json::object();
    frame["type"] = type.toStdString();
    frame["data"] = data;
    // accept is asked only after the name matches, and gets an empty string for a subscription
    // made without a listen key.
    return sendToSubscribed(SandboxSocketKind::EventContract, sandboxDump(frame),
                            [&](const QString& name, const QString& k) { return name == key && accept(k); });
}

int SandboxServer::pushEventContract(const QString& type, const nlohmann::ordered_json& data, const QString& key)
{
    // type goes into the frame and key selects the receivers; they differ only when the caller
    // passes a key.
    const QString subscribed = key.isEmpty() ? type : key;
    nlohmann::ordered_json frame = nlohmann::ordered_json::object();
    frame["type"] = type.toStdString();
    frame["data"] = data;
    return sendToSubscribed(SandboxSocketKind::EventContract, sandboxDump(frame),
                            [&](const QString& name, const QString&) { return name == subscribed; });
}

int SandboxServer::pushSpotBalance(const QString& coin, const QString& balance, const QString& frozen,
                                   const QString& listenKey)
{
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    // The time comes from the server's own clock, so a test that calls setNow() controls it.
    data["t"] = nowMs();
    data["c"] = coin.toStdString();
    data["b"] = balance.toStdString();
    data["a"] = 1;
    data["f"] = frozen.toStdString();
    data["z"] = "SPOT";
    data["s"] = "SPOT";
    nlohmann::ordered_json frame = nlohmann::ordered_json::object();
    frame["event"] = "balance";
    frame["data"] = data;
    const QByteArray text = sandboxDump(frame);
    int sent = 0;
    for (auto& c : _conns) {
        if (c.info.kind != SandboxSocketKind::SpotPrivate)
            continue;
        const auto& subs = c.info.subscriptions;
        const bool wanted = std::any_of(subs.begin(), subs.end(), [&](const auto& s) {
            // Without a listenKey every "balance" subscription matches; with one, only those made
            // with that same key.
            return s.first == QLatin1String("balance") && (listenKey.isEmpty() || s.second == listenKey);
        });
        if (wanted && sendTo(c, text))
            ++sent;
    }
    return sent;
}
