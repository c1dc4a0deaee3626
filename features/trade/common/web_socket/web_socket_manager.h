#pragma once
// Base of every trade socket manager: one trade connection, a registry of subscribed channels
// counted by key and replayed after each reconnection, and the listeners that parsed events go to.
//
// Subscriptions are held by handle: each addChannel gives its caller a handle, and only a live
// handle can take its subscription away again, so a stray removal never cuts another screen's
// channel. A handle unsubscribes with the frame built when it subscribed (the listen key of then).
#include "features/trade/common/web_socket/app_web_socket.h"
#include "platform/get/subscription.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace web_socket {

/// Common base of every receiver of parsed events.
class Listener
{
public:
    virtual ~Listener() = default;
    /// The connection is up again after a drop (or a switch of line): whatever was pushed while it
    /// was down never came, so a follower whose data the pushes keep current reads it afresh.
    virtual void didReconnect() {}
};

/// A channel description; key() is "event", or "event@p1,p2".
class Topic
{
public:
    virtual ~Topic() = default;
    virtual QString key() const = 0;
};

/// wireName, or wireName + "@" + params joined with ",".
QString channelKey(const QString& wireName, const QStringList& params);

/// What a subscriber keeps to unsubscribe later; empty when default-built or already used.
class ChannelHandle
{
public:
    ChannelHandle() = default;
    bool isValid() const { return _id != 0; }
    const QString& key() const { return _key; }

private:
    friend class WebSocketManager;
    quint64 _id = 0;
    QString _key;
};

class WebSocketManager : public SocketOwner
{
public:
    ~WebSocketManager() override;

    void addListener(Listener* listener);
    void removeListener(Listener* listener);
    bool hasListener(Listener* listener) const;

    ChannelHandle addChannel(const Topic& topic, const std::optional<QString>& listenKey = std::nullopt);
    /// Unsubscribes what the handle holds and empties it; an empty handle sends nothing.
    void removeChannel(ChannelHandle& handle);
    /// A follow with one public channel: subscribes topic, then registers listener.
    ChannelHandle follow(const Topic& topic, Listener* listener);
    /// Undoes follow: unsubscribes the handle, then drops listener.
    void unfollow(ChannelHandle& handle, Listener* listener);

    /// Counts and sends a caller-built subscribe frame; unsubscribeFrame goes out when the last
    /// holder of key leaves. Nothing is sent or counted when the frame carries a secret the
    /// connection may not carry (see mayCarrySecrets).
    ChannelHandle addChannelParam(const QJsonObject& frame, const QJsonObject& unsubscribeFrame, const QString& key,
                                  bool carriesSecret = false);
    void removeChannelParam(ChannelHandle& handle);
    /// The same, but the last holder leaves with unsubscribeFrame (for followers whose frame
    /// depends on what else they hold at the time).
    void removeChannelParam(ChannelHandle& handle, const QJsonObject& unsubscribeFrame);
    /// Sends a frame outside the counting (ordered as the subscription frames are).
    void sendFrame(const QJsonObject& frame);

    void networkDidChanged(AppWebSocket* socket) override;
    bool distributePacket(const QJsonObject& frame) override;
    virtual void parseData(const QJsonObject& frame) = 0;

    /// Forgets every channel and listener and reconnects (after sign-out: nothing private may be
    /// replayed with the old key, and nothing may reach the old user's screens).
    void clearAndReconnect();

    AppWebSocket* wsService() const { return _ws.get(); }
    /// Keys with their holder counts, in registry order.
    QList<std::pair<QString, int>> registry() const;
    int count(const QString& key) const;

    /// A listen key travels only over an encrypted connection, or over loopback (the local sandbox).
    static bool mayCarrySecrets(const QString& url);

protected:
    WebSocketManager() = default;
    void createSocket(std::function<QString()> url, bool privatePayloads);

    /// Calls fn on every listener of type L that is still registered, in order. Listeners removed
    /// during the delivery are skipped; ones added during it wait for the next frame.
    template<class L, class Fn>
    void forEachListener(Fn&& fn)
    {
        const std::vector<Listener*> snapshot = _listeners;
        for (Listener* l : snapshot) {
            if (std::find(_listeners.begin(), _listeners.end(), l) == _listeners.end())
                continue;
            if (auto* typed = dynamic_cast<L*>(l))
                fn(typed);
        }
    }

    /// Error frames ({"code", "msg", "id"}) have no effect beyond their type check; true when the
    /// frame was one (or neither kind) and routing should stop.
    static bool handleNonEvent(const QJsonObject& frame);

    /// On sign-out (a 401 included) forgets every channel and listener, so nothing of the old
    /// user is replayed or delivered; empty when no user service is registered. Heard after a
    /// switch of account, it forgets only what the ended sign-in added (forgetEndedSignIns).
    Subscription clearOnSignOut();
    /// Forgets the holders and listeners added under a sign-in that has ended, and reconnects when
    /// a holder went, so the server keeps no channel of its key; those of the sign-in now stay.
    void forgetEndedSignIns();

private:
    struct Entry
    {
        QString key;
        QString subscribeText;
        /// A live handle: its id, the unsubscribe text it made when subscribing, and the sign-in
        /// (UserSession::session()) it subscribed under.
        struct Holder
        {
            quint64 id;
            QString unsubscribeText;
            quint64 session;
        };
        std::vector<Holder> holders;
    };
    Entry* _entry(const QString& key);

    std::unique_ptr<AppWebSocket> _ws;
    /// Connections made so far; every one after the first follows a drop.
    int _connections = 0;
    std::vector<Entry> _registry;
    std::vector<Listener*> _listeners;
    /// The sign-in (UserSession::session()) each listener was added under.
    QHash<Listener*, quint64> _listenerSessions;
    static quint64 _nextHandle;
};

} // namespace web_socket
