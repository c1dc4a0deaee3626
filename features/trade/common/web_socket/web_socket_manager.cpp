/*
 * Keeps one socket's channels in step with the screens that hold them. Each channel key has one
 * registry entry with a list of holders: adding a holder sends a subscribe frame, and the
 * unsubscribe frame goes out when the last holder leaves. After a connection the registry is sent
 * again, so it is the record of what the server should be delivering. Holders and listeners are
 * tagged with the sign-in session they were added under, which decides what survives a change of
 * account. createSocket() has to come before channels are added or frames sent.
 */
#include "features/trade/common/web_socket/web_socket_manager.h"

#include "common/utils/safe_convert.h"

#include "common/log/logger.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "platform/get/get.h"
#include "platform/core/ordered_json.h"

#include <QJsonArray>
#include <QUrl>
#include <algorithm>
#include <stdexcept>

namespace web_socket {

// Shared by all managers, so an id from one never matches a holder in another. It starts at 1
// because 0 marks a handle that holds nothing.
quint64 WebSocketManager::_nextHandle = 1;

QString channelKey(const QString& wireName, const QStringList& params)
{
    // Name "x" with parameters "a" and "b" gives "x@a,b"; without parameters it is plain "x", with
    // no trailing "@".
    return params.isEmpty() ? wireName : wireName + u'@' + params.join(u',');
}

WebSocketManager::~WebSocketManager() = default;

void WebSocketManager::createSocket(std::function<QString()> url, bool privatePayloads)
{
    _ws = std::make_unique<AppWebSocket>(std::move(url), this, privatePayloads);
}

// The pointer is kept but not owned: a listener must be removed before it is destroyed.
void WebSocketManager::addListener(Listener* listener)
{
    if (!listener)
        return;
    // Added again under a new sign-in, it is that sign-in's.
    _listenerSessions.insert(listener, UserSession::session());
    // Listeners are stored once and not counted, so one removeListener() undoes any number of
    // adds.
    if (!hasListener(listener))
        _listeners.push_back(listener);
}

void WebSocketManager::removeListener(Listener* listener)
{
    std::erase(_listeners, listener);
    _listenerSessions.remove(listener);
}

bool WebSocketManager::hasListener(Listener* listener) const
{
    return std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
}

bool WebSocketManager::mayCarrySecrets(const QString& url)
{
    const QUrl u(url);
    if (u.scheme() == QLatin1String("wss"))
        return true;
    const QString host = u.host();
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1");
}

namespace {
QJsonObject methodFrame(const char* method, const QString& key, const std::optional<QString>& listenKey)
{
    QJsonObject frame;
    frame.insert(QStringLiteral("method"), QString::fromLatin1(method));
    frame.insert(QStringLiteral("params"), QJsonArray{key});
    if (listenKey)
        frame.insert(QStringLiteral("listenKey"), *listenKey);
    return frame;
}

// Members in the order the back end documents: method, params, listenKey.
QString encode(const QJsonObject& frame)
{
    // QJsonObject iterates its keys sorted, which would put listenKey before method; the ordered
    // JSON object keeps the order of insertion instead.
    static const QStringList order{QStringLiteral("method"), QStringLiteral("params"), QStringLiteral("listenKey")};
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const QString& k : order) {
        if (frame.contains(k))
            out[k.toStdString()] = toOrderedJson(frame.value(k));
    }
    // Members outside the fixed order are appended after it, not dropped.
    for (auto it = frame.begin(); it != frame.end(); ++it) {
        if (!order.contains(it.key()))
            out[it.key().toStdString()] = toOrderedJson(it.value());
    }
    return QString::fromStdString(out.dump());
}
} // namespace

ChannelHandle WebSocketManager::addChannel(const Topic& topic, const std::optional<QString>& listenKey)
{
    const QString key = topic.key();
    // Both frames are built now, so the later unsubscribe names the same listenKey as this
    // subscribe. Passing a listenKey is also what marks the channel as secret.
    return addChannelParam(methodFrame("subscribe", key, listenKey), methodFrame("unsubscribe", key, listenKey), key,
                           listenKey.has_value());
}

void WebSocketManager::removeChannel(ChannelHandle& handle)
{
    removeChannelParam(handle);
}

ChannelHandle WebSocketManager::follow(const Topic& topic, Listener* listener)
{
    ChannelHandle handle = addChannel(topic);
    addListener(listener);
    return handle;
}

void WebSocketManager::unfollow(ChannelHandle& handle, Listener* listener)
{
    // Channels are counted but listeners are not: after two follow() calls with one listener, the
    // first unfollow() already takes it off the list.
    removeChannel(handle);
    removeListener(listener);
}

// The result points into _registry, so use it only until the registry next changes.
WebSocketManager::Entry* WebSocketManager::_entry(const QString& key)
{
    auto it = std::find_if(_registry.begin(), _registry.end(), [&](const Entry& e) { return e.key == key; });
    return it == _registry.end() ? nullptr : &*it;
}

ChannelHandle WebSocketManager::addChannelParam(const QJsonObject& frame, const QJsonObject& unsubscribeFrame,
                                                const QString& key, bool carriesSecret)
{
    // Refused before the registry is touched; otherwise networkDidChanged() would send the
    // listenKey on the next connection.
    if (carriesSecret && !mayCarrySecrets(_ws->url())) {
        logger.e(QStringLiteral("app-web-socket(") + _ws->url() +
                 QStringLiteral("): private channel refused over an unencrypted connection"));
        return {};
    }
    const QString text = encode(frame);
    Entry* entry = _entry(key);
    if (!entry) {
        _registry.push_back(Entry{key, text, {}});
        entry = &_registry.back();
    }
    // The newest text wins for resending, so a reconnect uses the latest listenKey, while each
    // holder keeps its own unsubscribe text.
    entry->subscribeText = text;
    ChannelHandle handle;
    handle._id = _nextHandle++;
    handle._key = key;
    entry->holders.push_back({handle._id, encode(unsubscribeFrame), UserSession::session()});
    _ws->request(text);
    return handle;
}

// Replaces the unsubscribe text of this holder only; it is sent only if this holder turns out to
// be the last.
void WebSocketManager::removeChannelParam(ChannelHandle& handle, const QJsonObject& unsubscribeFrame)
{
    Entry* entry = handle.isValid() ? _entry(handle._key) : nullptr;
    if (entry) {
        for (auto& h : entry->holders) {
            if (h.id == handle._id)
                h.unsubscribeText = encode(unsubscribeFrame);
        }
    }
    removeChannelParam(handle);
}

void WebSocketManager::sendFrame(const QJsonObject& frame)
{
    _ws->request(encode(frame));
}

void WebSocketManager::removeChannelParam(ChannelHandle& handle)
{
    // Clearing the id first makes a second removal through the same handle do nothing. The key
    // stays, as the lookups below need it.
    const quint64 id = std::exchange(handle._id, 0);
    if (id == 0)
        return;
    Entry* entry = _entry(handle._key);
    if (!entry)
        return; // forgotten meanwhile (sign-out): the server has nothing of it either
    auto it = std::find_if(entry->holders.begin(), entry->holders.end(), [id](const auto& h) { return h.id == id; });
    if (it == entry->holders.end())
        return;
    // Copied out because the next line destroys the holder. With two holders, the first removal
    // ends below without a frame and the second sends its own text.
    const QString unsubscribe = it->unsubscribeText;
    entry->holders.erase(it);
    if (!entry->holders.empty())
        return;
    std::erase_if(_registry, [&](const Entry& e) { return e.key == handle._key; });
    _ws->request(unsubscribe);
}

void WebSocketManager::networkDidChanged(AppWebSocket* socket)
{
    if (socket->status() != WSConnectStatus::connected)
        return;
    // The texts are copied first, so the loop that sends them does not depend on the registry
    // staying unchanged.
    QStringList texts;
    for (const Entry& e : _registry)
        texts << e.subscribeText;
    for (const QString& t : texts)
        socket->request(t);
    // The first connection is silent; from the second on, listeners hear of it after the channels
    // were requested again.
    if (++_connections > 1)
        forEachListener<Listener>([](Listener* l) { l->didReconnect(); });
}

bool WebSocketManager::distributePacket(const QJsonObject& frame)
{
    parseData(frame);
    return true;
}

void WebSocketManager::clearAndReconnect()
{
    // Cleared before the socket rebinds, so the new connection has no old channels to resubscribe.
    // Handles still held by screens then find no entry and send nothing.
    _registry.clear();
    _listeners.clear();
    _listenerSessions.clear();
    if (_ws)
        _ws->rebindServer();
}

QList<std::pair<QString, int>> WebSocketManager::registry() const
{
    QList<std::pair<QString, int>> out;
    for (const Entry& e : _registry)
        out.append({e.key, int(e.holders.size())});
    return out;
}

int WebSocketManager::count(const QString& key) const
{
    for (const Entry& e : _registry) {
        if (e.key == key)
            return int(e.holders.size());
    }
    return 0;
}

// True means the frame has no event and needs no further reading, even when it has no code either.
bool WebSocketManager::handleNonEvent(const QJsonObject& frame)
{
    if (frame.contains(QStringLiteral("event")))
        return false;
    if (frame.contains(QStringLiteral("code"))) {
        const QJsonValue code = frame.value(QStringLiteral("code"));
        const QJsonValue msg = frame.value(QStringLiteral("msg"));
        const QJsonValue id = frame.value(QStringLiteral("id"));
        const bool codeIsInt = code.isDouble() && exactInt64(code.toDouble());
        // The id must be present as text or null: a missing one is undefined, which isNull() does
        // not accept, so it throws.
        if (!codeIsInt || !msg.isString() || !(id.isString() || id.isNull()))
            throw std::runtime_error("malformed error frame");
    }
    return true;
}

Subscription WebSocketManager::clearOnSignOut()
{
    auto* user = Get::tryFind<UserService>();
    if (!user)
        return {};
    // The callback captures this, so the subscription must not outlive the manager.
    return user->isLoginStream().listen([this](bool signedIn) {
        if (signedIn || registry().isEmpty())
            return;
        // A switch of account is heard after the next account has signed in, and its screens may
        // already follow their channels: only the last account's go.
        if (UserSession::signedIn())
            forgetEndedSignIns();
        else
            clearAndReconnect();
    });
}

void WebSocketManager::forgetEndedSignIns()
{
    const quint64 now = UserSession::session();
    bool dropped = false;
    // The erase stands left of the || so that it runs for every entry; with dropped first, it
    // would stop after the first hit. If a channel has holders from sessions 3 and 4 and the
    // current one is 4, the entry stays with one holder and the socket still reconnects.
    for (Entry& e : _registry)
        dropped = std::erase_if(e.holders, [now](const auto& h) { return h.session != now; }) > 0 || dropped;
    std::erase_if(_registry, [](const Entry& e) { return e.holders.empty(); });
    std::erase_if(_listeners, [&](Listener* l) { return _listenerSessions.value(l) != now; });
    _listenerSessions.removeIf([now](const auto& it) { return it.value() != now; });
    // The server drops the last key's channels with the connection; the registry is sent again.
    if (dropped && _ws)
        _ws->rebindServer();
}

} // namespace web_socket
