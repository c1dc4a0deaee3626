/*
 * Runs a chat service on a loopback WebSocket and keeps its accounts, messages, conversations,
 * friends and groups in memory. A text frame enters at onText, handle runs the requested op for
 * the user signed in on that socket, and the answer goes back under the frame's id. Messages take
 * one path, deliver, which stores a neutral copy, updates each participant's own conversation
 * state and sends them events. A socket has to log in before other ops work, and the first login
 * may seed the account with friends, a group and greetings. Changes are stored before clients are
 * notified, because the conversation events are built from the stored state.
 */
#include "sandbox/src/chat/sandbox_chat.h"

#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/security/sandbox_security.h"

#include <QDateTime>
#include <QHostAddress>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>

namespace {

// Reads a list of IDs that may arrive as JSON strings or numbers. A value that is not an array
// gives an empty list, and an element that is neither string nor number becomes "0", the default
// of toInteger.
QStringList textsOf(const QJsonValue& v)
{
    QStringList out;
    for (const QJsonValue& e : v.toArray())
        out.append(e.isString() ? e.toString() : QString::number(e.toInteger()));
    return out;
}

// Accepts an ID as a string or a number. The number goes through toInteger because formatting the
// double directly would turn 10000000001 into "1e+10". Other types give an empty string, which
// callers such as login and sendMessage treat as missing.
QString textOf(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toInteger());
    return QString();
}

// Builds the text line of a push notice. A message without elemType counts as text, the same
// default sendMessage uses for its empty-text check.
QString summaryOf(const QJsonObject& msg)
{
    switch (msg.value(QLatin1String("elemType")).toInt(1)) {
    case 1:
        return msg.value(QLatin1String("text")).toString();
    case 3:
        return QStringLiteral("[Image]");
    case 5:
        return QStringLiteral("[Video]");
    default:
        return QStringLiteral("[Message]");
    }
}

} // namespace

SandboxChatService::SandboxChatService(QObject* parent) : QObject(parent)
{
    // The 32 bytes are filled as 8 random 32-bit words. Each service instance draws its own
    // secret, so a signature from one instance does not open a login on another.
    QByteArray secret(32, '\0');
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(secret.data()), secret.size() / 4);
    _secret = secret;
    _server = new QWebSocketServer(QStringLiteral("sandbox-chat"), QWebSocketServer::NonSecureMode, this);
    // Port 0 lets the system pick a free port, so several instances can run side by side; url()
    // reports the port chosen.
    _server->listen(QHostAddress::LocalHost, 0);
    connect(_server, &QWebSocketServer::newConnection, this, &SandboxChatService::onNewConnection);
    // A profile is a pair of display name and picture URL. These built-in accounts start with no
    // picture.
    _profiles.insert(kCustomerService, {QStringLiteral("Morventa Support"), QString()});
    _profiles.insert(kVipCustomerService, {QStringLiteral("Morventa VIP Support"), QString()});
    _profiles.insert(kBot, {QStringLiteral("Ravu Bot"), QString()});
    _profiles.insert(kAlice, {QStringLiteral("Alice Tan"), QString()});
    _profiles.insert(kLei, {QStringLiteral("李雷"), QString()});
    _profiles.insert(kBob, {QStringLiteral("Bob"), QString()});
}

SandboxChatService::~SandboxChatService()
{
    // keys() returns a copy, which matters because abort() can emit disconnected at once, and that
    // handler removes the socket from _sessions while this loop runs.
    for (QWebSocket* ws : _sessions.keys())
        ws->abort();
    _server->close();
}

SandboxChatService* SandboxChatService::of(SandboxServer& server)
{
    // The service is found as a direct child of the server, so it has to be constructed with the
    // server as its parent. Without such a child the result is null.
    return server.findChild<SandboxChatService*>(QString(), Qt::FindDirectChildrenOnly);
}

QUrl SandboxChatService::url() const
{
    return QUrl(QStringLiteral("ws://127.0.0.1:%1/chat").arg(_server->serverPort()));
}

// The login ticket is the hex HMAC-SHA256 of the user ID under the instance's secret. handle
// recomputes it at login and compares, so no issued ticket needs to be stored.
QString SandboxChatService::userSig(const QString& userID) const
{
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(userID.toUtf8(), _secret, QCryptographicHash::Sha256).toHex());
}

// Counts sockets, not users: one account may be signed in on several sockets at once.
int SandboxChatService::sessionsOf(const QString& userID) const
{
    int n = 0;
    for (const QString& u : _sessions)
        n += u == userID;
    return n;
}

int SandboxChatService::dropSessions(const QString& userID)
{
    // The sockets are collected first because closing one can change _sessions, which must not
    // happen during the walk over it. QPointer turns null if a socket is deleted before its turn.
    // The return value is the number of sessions matched.
    QList<QPointer<QWebSocket>> targets;
    for (auto it = _sessions.cbegin(); it != _sessions.cend(); ++it) {
        if (it.value() == userID)
            targets << it.key();
    }
    for (const auto& ws : targets) {
        if (ws)
            ws->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("going away"));
    }
    return int(targets.size());
}

bool SandboxChatService::pushRegistered(const QString& userID) const
{
    return _pushUsers.contains(userID);
}

// Entries that do not exist as conversations, such as one that merely carries a receive option,
// are skipped. The receive option itself plays no part, so a silenced conversation still adds to
// the total.
int SandboxChatService::totalUnread(const QString& userID) const
{
    int sum = 0;
    for (const Conv& c : _convs.value(userID))
        if (c.exists)
            sum += c.unread;
    return sum;
}

// Remarks are keyed "viewer>user" and so have one direction: the name one user gives a friend is
// not seen by that friend.
QString SandboxChatService::remarkOf(const QString& viewer, const QString& user) const
{
    return _remarks.value(viewer + QLatin1Char('>') + user);
}

QString SandboxChatService::nick(const QString& user) const
{
    // An account made by ensureUser has a profile with an empty name, so an empty name needs the
    // same fallback as an unknown user.
    const auto it = _profiles.constFind(user);
    if (it != _profiles.constEnd() && !it->first.isEmpty())
        return it->first;
    return QStringLiteral("User %1").arg(user);
}

QString SandboxChatService::face(const QString& user) const
{
    return _profiles.value(user).second;
}

// Gives an ID a blank profile on first sight and leaves an existing one alone, so a repeated login
// or message cannot wipe a chosen name or picture.
void SandboxChatService::ensureUser(const QString& user)
{
    if (!_profiles.contains(user))
        _profiles.insert(user, {QString(), QString()});
}

// Names the message list two users share. Sorting the IDs gives both directions one key: "200" to
// "100" and "100" to "200" both give "c2c:100|200". The order is that of strings, not numbers, so
// "10" comes before "9". This is not the conversation ID, which differs for each side.
QString SandboxChatService::convKey(const QString& a, const QString& b)
{
    return a < b ? QStringLiteral("c2c:%1|%2").arg(a, b) : QStringLiteral("c2c:%1|%2").arg(b, a);
}

// A conversation ID is relative to the viewer. For a message from 100 to 200, user 100 files it
// under "c2c_200" and user 200 under "c2c_100"; a group message has the same ID for all members.
QString SandboxChatService::convIdFor(const QString& viewer, const QJsonObject& msg) const
{
    const QString group = msg.value(QLatin1String("groupID")).toString();
    if (!group.isEmpty())
        return QStringLiteral("group_") + group;
    const QString sender = msg.value(QLatin1String("sender")).toString();
    const QString to = msg.value(QLatin1String("to")).toString();
    return QStringLiteral("c2c_") + (sender == viewer ? to : sender);
}

// Turns a stored message, which is the same for all, into what one viewer receives. isSelf and, in
// a direct chat, userID (the other side) depend on the viewer and are therefore computed here
// rather than stored. The field "to" is internal and is taken out.
QJsonObject SandboxChatService::viewOf(const QJsonObject& msg, const QString& viewer) const
{
    QJsonObject v = msg;
    const QString sender = msg.value(QLatin1String("sender")).toString();
    v.insert(QStringLiteral("isSelf"), sender == viewer);
    if (msg.value(QLatin1String("groupID")).toString().isEmpty())
        v.insert(QStringLiteral("userID"), sender == viewer ? msg.value(QLatin1String("to")).toString() : sender);
    v.remove(QStringLiteral("to"));
    return v;
}

// Lists who takes part in a message: the current members for a group, otherwise the sender and
// then the receiver. A message to oneself gives a single entry, so it is not handled twice. A
// group that no longer exists gives nobody.
QStringList SandboxChatService::participants(const QJsonObject& msg) const
{
    const QString group = msg.value(QLatin1String("groupID")).toString();
    if (!group.isEmpty()) {
        const auto it = _groups.find(group);
        return it == _groups.end() ? QStringList() : it->second.order;
    }
    QStringList out{msg.value(QLatin1String("sender")).toString()};
    const QString to = msg.value(QLatin1String("to")).toString();
    if (to != out.first())
        out.append(to);
    return out;
}

QJsonObject SandboxChatService::convJson(const QString& viewer, const QString& convID) const
{
    // A copy is read with value(), so asking about an unknown conversation yields defaults and
    // adds no entry.
    const Conv c = _convs.value(viewer).value(convID);
    QJsonObject o{{"conversationID", convID}, {"unreadCount", c.unread}, {"isPinned", c.pinned}, {"recvOpt", c.recvOpt}};
    QJsonArray at;
    for (int t : c.atTypes)
        at.append(t);
    o.insert(QStringLiteral("groupAtTypes"), at);
    if (convID.startsWith(QLatin1String("group_"))) {
        // mid(6) cuts "group_" here and mid(4) cuts "c2c_" below, so the prefixes built in
        // convIdFor and these lengths have to change together.
        const QString gid = convID.mid(6);
        o.insert(QStringLiteral("groupID"), gid);
        const auto it = _groups.find(gid);
        // A dismissed group leaves its conversations behind, so the lookup can fail here; the
        // group ID then serves as the name.
        o.insert(QStringLiteral("showName"), it == _groups.end() ? gid : it->second.name);
        o.insert(QStringLiteral("faceUrl"), it == _groups.end() ? QString() : it->second.face);
    } else {
        const QString peer = convID.mid(4);
        o.insert(QStringLiteral("userID"), peer);
        const QString remark = remarkOf(viewer, peer);
        // The viewer's own remark wins over the user's nickname, which in turn falls back to
        // "User" and the ID.
        o.insert(QStringLiteral("showName"), remark.isEmpty() ? nick(peer) : remark);
        o.insert(QStringLiteral("faceUrl"), face(peer));
    }
    // lastMessage is left out when the conversation has none, as after a deletion. Otherwise
    // _msgKey leads from the message ID to its list, and at() relies on deliver having filled
    // _msgKey and _messages together.
    if (!c.lastMsgID.isEmpty()) {
        const auto key = _msgKey.constFind(c.lastMsgID);
        if (key != _msgKey.constEnd()) {
            const auto& list = _messages.at(*key);
            // The search runs from the newest end, since the last message of a conversation is
            // usually near it.
            for (auto it = list.crbegin(); it != list.crend(); ++it)
                if (it->value(QLatin1String("msgID")).toString() == c.lastMsgID)
                    o.insert(QStringLiteral("lastMessage"), viewOf(*it, viewer));
        }
    }
    return o;
}

// A null or unconnected socket is skipped silently: the frame is dropped, not queued for later.
void SandboxChatService::send(QWebSocket* ws, const QJsonObject& frame)
{
    if (ws && ws->state() == QAbstractSocket::ConnectedState)
        ws->sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
}

// Sends to all sessions of the user but the excepted one. An event frame carries "event" and no
// "id", which is how a client can tell it from the answer to a request. Passing null as the
// exception leaves no session out.
void SandboxChatService::sendEvent(const QString& user, const QString& event, const QJsonValue& data, QWebSocket* except)
{
    for (auto it = _sessions.cbegin(); it != _sessions.cend(); ++it)
        if (it.value() == user && it.key() != except)
            send(it.key(), QJsonObject{{"event", event}, {"data", data}});
}

// Sends the conversation and the new unread total together so that a client's list and badge stay
// in step. Both are read from the stored state, so call this after changing it.
void SandboxChatService::notifyConversation(const QString& user, const QString& convID)
{
    sendEvent(user, QStringLiteral("conversationChanged"), QJsonArray{convJson(user, convID)});
    sendEvent(user, QStringLiteral("totalUnread"), totalUnread(user));
}

// The one path by which a message enters the service, whether from a client, a test or a bot. It
// completes the fields, stores the message, updates each participant's conversation and sends the
// events. With onlineOnly set nothing is stored and no conversation changes, so the message will
// not appear in the history. It does no permission checks; sendMessage makes those before calling.
// The sender's view of the message is returned.
QJsonObject SandboxChatService::deliver(const QString& sender, const QString& receiver, const QString& groupID,
                                        QJsonObject msg, bool onlineOnly, QWebSocket* from)
{
    msg.insert(QStringLiteral("msgID"), QStringLiteral("sbx-msg-%1").arg(_nextMsg++));
    // Strictly increasing times keep the order of messages sent within one second.
    _clock = std::max(_clock + 1, QDateTime::currentSecsSinceEpoch());
    // _clock counts seconds but moves by at least one per message: with a clock behind 100, three
    // messages sent in second 100 get 100, 101 and 102, and one sent in second 101 gets 103. A
    // timestamp can thus run slightly ahead of real time after a burst.
    msg.insert(QStringLiteral("timestamp"), _clock);
    // From here on, sender, name, picture, group and receiver are set by the server and replace
    // whatever the client put into those fields.
    msg.insert(QStringLiteral("sender"), sender);
    msg.insert(QStringLiteral("nickName"), nick(sender));
    msg.insert(QStringLiteral("faceUrl"), face(sender));
    msg.insert(QStringLiteral("groupID"), groupID);
    msg.insert(QStringLiteral("to"), groupID.isEmpty() ? receiver : QString());
    msg.insert(QStringLiteral("status"), 2);
    // These two depend on who is looking, so a value sent by the client must not be stored; viewOf
    // adds them for each viewer.
    msg.remove(QStringLiteral("isSelf"));
    msg.remove(QStringLiteral("userID"));
    // The same keys are rebuilt for the history and for deleting a conversation, so a change of
    // format has to be made in all three places.
    const QString key = groupID.isEmpty() ? convKey(sender, receiver) : QStringLiteral("group:") + groupID;
    const QStringList atList = textsOf(msg.value(QLatin1String("atUserList")));
    if (!onlineOnly) {
        // Both containers are filled together: _msgKey lets a recall or a conversation find the
        // list of a message from its ID alone.
        _messages[key].append(msg);
        _msgKey.insert(msg.value(QLatin1String("msgID")).toString(), key);
    }
    for (const QString& user : participants(msg)) {
        const QString convID = convIdFor(user, msg);
        if (!onlineOnly) {
            // The first message creates the entry. One that already holds a receive option, or was
            // deleted earlier, comes back to life here with that option kept.
            Conv& c = _convs[user][convID];
            c.exists = true;
            c.lastMsgID = msg.value(QLatin1String("msgID")).toString();
            // The sender's own message does not count as unread for the sender. A message that
            // names the user and also carries the marker for all members adds both 1 and 2, and
            // the marks pile up until the conversation is read.
            if (user != sender) {
                ++c.unread;
                if (atList.contains(user))
                    c.atTypes.append(1);
                if (atList.contains(QStringLiteral("__kImSDK_MesssageAtALL__")))
                    c.atTypes.append(2);
            }
        }
        if (user != sender || true) {
            const QJsonObject view = viewOf(msg, user);
            // The sender's sending session has its answer; its other sessions hear it as news.
            if (user != sender)
                sendEvent(user, QStringLiteral("newMessage"), view);
            else
                sendEvent(user, QStringLiteral("newMessage"), view, from);
        }
        // This follows the update of the entry above, because the event is built from it.
        if (!onlineOnly)
            notifyConversation(user, convID);
        // A push needs a registered user and a receive option other than 1; with options 0 and 2
        // it is sent. The sender gets none.
        if (user != sender && _pushUsers.contains(user) && _convs.value(user).value(convID).recvOpt != 1) {
            const QJsonObject ext{{"conversationID", convID},
                                  {"entity", QJsonObject{{"sender", sender}, {"nickname", nick(sender)}}},
                                  {"msgID", msg.value(QLatin1String("msgID")).toString()}};
            const auto g = _groups.find(groupID);
            // A group push is titled with the group's name and a direct one with the sender's.
            const QString title = groupID.isEmpty() || g == _groups.end() ? nick(sender) : g->second.name;
            sendEvent(user, QStringLiteral("push"),
                      QJsonObject{{"title", title}, {"desc", summaryOf(msg)},
                                  {"ext", QString::fromUtf8(QJsonDocument(ext).toJson(QJsonDocument::Compact))},
                                  {"msgID", msg.value(QLatin1String("msgID")).toString()}});
        }
    }
    // The answer is queued for the next turn of the event loop instead of being sent here. The
    // client thus receives the answer to its own sendMessage first and the bot's message after it.
    // The timer is bound to this object, so it does not fire once the service is destroyed.
    if (groupID.isEmpty() && (receiver == kCustomerService || receiver == kVipCustomerService || receiver == kBot)) {
        QPointer<SandboxChatService> self(this);
        QTimer::singleShot(0, this, [self, receiver, sender, msg] {
            if (self)
                self->botAnswer(receiver, sender, msg);
        });
    }
    return viewOf(msg, sender);
}

// Writes the automatic answer of a support or bot account. An elemType of 2 gets a greeting and
// anything else an acknowledgement. The reply runs through deliver with the user as receiver, so
// it is stored, counted as unread and pushed like other messages.
void SandboxChatService::botAnswer(const QString& bot, const QString& user, const QJsonObject& msg)
{
    QString text;
    if (msg.value(QLatin1String("elemType")).toInt() == 2)
        text = bot == kVipCustomerService ? QStringLiteral("Welcome to Morventa VIP Support. Your agent Lina is here for you.")
                                          : QStringLiteral("Welcome to Morventa Support. How can we help?");
    else
        text = QStringLiteral("Thanks for your message. An agent will answer shortly.");
    QJsonObject reply{{"elemType", 1}, {"text", text}};
    if (bot == kVipCustomerService) {
        QUrl avatar = _mediaBase ? _mediaBase() : QUrl();
        avatar.setPath(kStaffAvatarPath);
        const QJsonObject member{{"memberAvatar", avatar.isValid() ? avatar.toString() : QString()}, {"memberNickName", "Lina"}};
        // The agent's name and picture travel as JSON text inside a string field, so a client has
        // to parse cloudCustomData a second time.
        reply.insert(QStringLiteral("cloudCustomData"),
                     QString::fromUtf8(QJsonDocument(QJsonObject{{"memberInfo", member}}).toJson(QJsonDocument::Compact)));
    }
    deliver(bot, user, QString(), reply, false, nullptr);
}

// A friendship is one string with the smaller ID first, so it holds in both directions. seed and
// addFriend build the same form, and getFriendList splits it at the '|'.
bool SandboxChatService::friends(const QString& a, const QString& b) const
{
    return _friendPairs.contains(a < b ? a + QLatin1Char('|') + b : b + QLatin1Char('|') + a);
}

// Posts a text without a socket and returns its message ID. The membership and mute checks of
// sendMessage do not apply. A group ID that does not exist stores the message but reaches nobody.
QString SandboxChatService::postAs(const QString& fromUserID, const QString& toUserID, const QString& groupID, const QString& text)
{
    ensureUser(fromUserID);
    const QJsonObject sent = deliver(fromUserID, toUserID, groupID, QJsonObject{{"elemType", 1}, {"text", text}}, false, nullptr);
    return sent.value(QLatin1String("msgID")).toString();
}

// Creates a group with the owner first in the order and with role 400; the others get 200. Empty
// IDs, repeated ones and the owner's own are skipped, so order and roles hold the same users.
QString SandboxChatService::createGroup(const QString& owner, const QStringList& members, const QString& name)
{
    Group g;
    g.id = QStringLiteral("@TGS#sbx%1").arg(_nextGroup++);
    g.name = name;
    g.owner = owner;
    g.order.append(owner);
    g.roles.insert(owner, 400);
    for (const QString& m : members) {
        if (m.isEmpty() || g.roles.contains(m))
            continue;
        ensureUser(m);
        g.order.append(m);
        g.roles.insert(m, 200);
    }
    // The ID is copied before the group is moved into the map, as g must not be read after that.
    const QString id = g.id;
    _groups.emplace(id, std::move(g));
    // The group has to be in _groups by now: deliver finds the members there, and without it this
    // first message would reach no one.
    deliver(owner, QString(), id, QJsonObject{{"elemType", 11}, {"text", QStringLiteral("%1 created the group").arg(nick(owner))}},
            false, nullptr);
    return id;
}

// Returns the group's existing code if there is one, so asking twice gives the same link. The
// first code made is "gi00001". Its number is the count of links plus one, which stays unique as
// long as entries are only added.
QString SandboxChatService::inviteLink(const QString& groupID)
{
    for (auto it = _links.cbegin(); it != _links.cend(); ++it)
        if (it.value() == groupID)
            return it.key();
    const QString code = QStringLiteral("gi%1").arg(_links.size() + 1, 5, 10, QLatin1Char('0'));
    _links.insert(code, groupID);
    return code;
}

// Lists announcements newest first, since new ones are put at the front. A size of zero or less
// means no limit, and an unknown group gives an empty list.
QJsonArray SandboxChatService::groupNotifications(const QString& groupID, int size) const
{
    QJsonArray out;
    const auto it = _groups.find(groupID);
    if (it == _groups.end())
        return out;
    for (const QJsonObject& n : it->second.notifications) {
        if (size > 0 && out.size() >= size)
            break;
        out.append(n);
    }
    return out;
}

// Describes the group as its owner sees it, so role and recvOpt are the owner's. An unknown group
// gives an empty object.
QJsonObject SandboxChatService::groupJson(const QString& groupID) const
{
    const auto it = _groups.find(groupID);
    return it == _groups.end() ? QJsonObject() : groupInfoFor(it->second, it->second.owner);
}

QJsonObject SandboxChatService::groupInfoFor(const Group& g, const QString& viewer) const
{
    QJsonObject o{{"groupID", g.id},           {"groupName", g.name}, {"groupType", g.type},
                  {"faceUrl", g.face},         {"notification", g.notification}, {"owner", g.owner},
                  {"memberCount", int(g.order.size())}, {"recvOpt", _convs.value(viewer).value(QStringLiteral("group_") + g.id).recvOpt}};
    // The role is present just for members, so a missing "role" tells the client that the viewer
    // is outside the group.
    if (g.roles.contains(viewer))
        o.insert(QStringLiteral("role"), g.roles.value(viewer));
    return o;
}

QJsonObject SandboxChatService::memberJson(const Group& g, const QString& user) const
{
    // An expired mute may still be in the map. Comparing with the current time reports it as 0, so
    // no timer is needed to end a mute.
    const qint64 until = g.muteUntil.value(user, 0);
    return {{"userID", user}, {"nickName", nick(user)}, {"faceUrl", face(user)}, {"role", g.roles.value(user, 200)},
            {"muteUntil", until > QDateTime::currentSecsSinceEpoch() ? until : 0}};
}

// Sends to the members listed at this moment plus any extra users, each of them once. For an event
// about leaving or dismissal, call it before the membership changes.
void SandboxChatService::groupEvent(const Group& g, const QString& event, const QJsonObject& data, const QStringList& extra)
{
    QStringList to = g.order;
    for (const QString& e : extra)
        if (!to.contains(e))
            to.append(e);
    for (const QString& u : to)
        sendEvent(u, event, data);
}

// Gives a new account something to show: three friends, a group with an announcement, and
// greetings. On a fresh account this leaves four unread messages in three conversations: two in
// the group, one from kAlice and one from kCustomerService. It runs once per user, and IDs
// starting with '@' that already have a profile are passed over; login creates the profile first,
// so there this covers all such IDs.
void SandboxChatService::seed(const QString& user)
{
    if (!_seedNewUsers || _seeded.contains(user) || (_profiles.contains(user) && user.startsWith(QLatin1Char('@'))))
        return;
    _seeded.insert(user);
    for (const QString& f : {kAlice, kLei, kBob})
        _friendPairs.insert(user < f ? user + QLatin1Char('|') + f : f + QLatin1Char('|') + user);
    const QString group = createGroup(kAlice, {kBob, kLei, user}, QStringLiteral("Ravu Traders"));
    // The text is set first because the history record below copies it.
    _groups[group].notification = QStringLiteral("Welcome to Ravu Traders: be kind, no spam. Rules: www.example.com/rules, "
                                                 "questions to support@example.com");
    _groups[group].notifications.prepend(QJsonObject{{"changeHeadImg", face(kAlice)}, {"changeNickname", nick(kAlice)},
                                                     {"createTime", qint64(1767225600000)}, {"groupId", group},
                                                     {"notification", _groups[group].notification}});
    // createGroup gave kBob the role 200; 300 makes him an administrator.
    _groups[group].roles[kBob] = 300;
    postAs(kBob, QString(), group, QStringLiteral("Good morning everyone!"));
    postAs(kAlice, user, QString(), QStringLiteral("Hi! Did you see BTC today?"));
    deliver(kCustomerService, user, QString(),
            QJsonObject{{"elemType", 1}, {"text", QStringLiteral("Welcome to Morventa. Ask us anything, any time.")}}, false, nullptr);
}

void SandboxChatService::onNewConnection()
{
    // The loop takes all waiting connections, so none is left over if several arrived before this
    // call.
    while (QWebSocket* ws = _server->nextPendingConnection()) {
        ws->setParent(this);
        // A new socket has no entry in _sessions yet; login adds it. Text frames are the ones
        // handled.
        connect(ws, &QWebSocket::textMessageReceived, this, [this, ws](const QString& text) { onText(ws, text); });
        connect(ws, &QWebSocket::disconnected, this, [this, ws] {
            // Dropping the connection ends the session but leaves a push registration in place,
            // unlike logout. deleteLater is needed because the socket is still emitting this
            // signal.
            _sessions.remove(ws);
            ws->deleteLater();
        });
    }
}

// Parses one frame, runs it and sends one answer. A frame that is not a JSON object is answered
// with code 400 and a null id, since no id can be read from it. Events sent while the op runs
// leave before the answer.
void SandboxChatService::onText(QWebSocket* ws, const QString& text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject()) {
        send(ws, QJsonObject{{"id", QJsonValue()}, {"code", 400}, {"desc", "frame is not a JSON object"}});
        return;
    }
    const QJsonObject frame = doc.object();
    const QJsonValue id = frame.value(QLatin1String("id"));
    const QString op = frame.value(QLatin1String("op")).toString();
    // Recorded before the op runs, so refused and unknown ops are in the list too.
    _ops.append(op);
    int code = 0;
    QString desc;
    const QJsonObject result = handle(ws, op, frame.value(QLatin1String("args")).toObject(), code, desc);
    QJsonObject answer{{"id", id}, {"code", code}, {"desc", desc}};
    // A failed op returns an empty object, so this value is undefined and the insert leaves "data"
    // out. An op that succeeds with nothing to report sends "data" as null.
    answer.insert(QStringLiteral("data"), result.value(QLatin1String("value")));
    send(ws, answer);
}

// Runs one op for the user signed in on the socket. Success leaves code at 0; failure goes through
// fail, which sets code and desc. The parts run from login, through ops on the user's own data and
// friends, to the group ops, which share one lookup.
QJsonObject SandboxChatService::handle(QWebSocket* ws, const QString& op, const QJsonObject& a, int& code, QString& desc)
{
    const auto fail = [&](int c, const QString& d) {
        code = c;
        desc = d;
        return QJsonObject();
    };
    // The result is wrapped under "value" so that an array, a number or null can pass through a
    // function that returns an object.
    const auto value = [](const QJsonValue& v) { return QJsonObject{{"value", v}}; };
    if (op == QLatin1String("login")) {
        const QString user = textOf(a.value(QLatin1String("userID")));
        const QString sig = a.value(QLatin1String("userSig")).toString();
        if (user.isEmpty() || sig.isEmpty() || sig != userSig(user))
            return fail(70001, QStringLiteral("userSig is invalid"));
        ensureUser(user);
        // The session is entered before seeding so that the events of the seeded messages already
        // reach this socket. A second login on the same socket replaces its user.
        _sessions.insert(ws, user);
        seed(user);
        return value(QJsonValue());
    }
    const QString me = _sessions.value(ws);
    if (me.isEmpty())
        return fail(6014, QStringLiteral("not signed in"));
    // A reference into the stored state, not a copy: changes made through it are what
    // notifyConversation reads back from _convs.
    QHash<QString, Conv>& convs = _convs[me];

    if (op == QLatin1String("logout")) {
        // The session is removed before the check, otherwise it would count itself. The push
        // registration belongs to the user, so it ends with the last session and not with the
        // first logout.
        _sessions.remove(ws);
        if (!_sessions.values().contains(me))
            _pushUsers.remove(me);
        return value(QJsonValue());
    }
    if (op == QLatin1String("setSelfInfo")) {
        auto& p = _profiles[me];
        // An empty nickname is ignored, while an empty faceUrl is accepted and clears the picture.
        if (a.value(QLatin1String("nickName")).isString() && !a.value(QLatin1String("nickName")).toString().isEmpty())
            p.first = a.value(QLatin1String("nickName")).toString();
        if (a.value(QLatin1String("faceUrl")).isString())
            p.second = a.value(QLatin1String("faceUrl")).toString();
        return value(QJsonValue());
    }
    if (op == QLatin1String("uploadMedia")) {
        // The file arrives as base64 text. Data that decodes to nothing is refused below.
        const QByteArray bytes = QByteArray::fromBase64(a.value(QLatin1String("data")).toString().toLatin1());
        const QString name = a.value(QLatin1String("fileName")).toString().toLower();
        if (bytes.isEmpty())
            return fail(6017, QStringLiteral("nothing to upload"));
        // The content type comes from the extension of the lower-cased file name, not from the
        // bytes; an unknown extension keeps this general type.
        QByteArray type = "application/octet-stream";
        if (name.endsWith(QLatin1String(".jpg")) || name.endsWith(QLatin1String(".jpeg")))
            type = "image/jpeg";
        else if (name.endsWith(QLatin1String(".png")))
            type = "image/png";
        else if (name.endsWith(QLatin1String(".gif")))
            type = "image/gif";
        else if (name.endsWith(QLatin1String(".mp4")) || name.endsWith(QLatin1String(".m4v")))
            type = "video/mp4";
        else if (name.endsWith(QLatin1String(".mov")))
            type = "video/quicktime";
        const QString id = QString::number(_nextMedia++);
        _media.insert(id, {bytes, type});
        QUrl url = _mediaBase ? _mediaBase() : QUrl();
        url.setPath(QStringLiteral("/sandbox/chat/media"));
        // The returned address carries the ID under which the bytes were just stored in _media.
        url.setQuery(QStringLiteral("id=") + id);
        return value(QJsonObject{{"url", url.toString()}});
    }
    if (op == QLatin1String("registerPush")) {
        _pushUsers.insert(me);
        return value(QJsonValue());
    }
    if (op == QLatin1String("unRegisterPush")) {
        _pushUsers.remove(me);
        return value(QJsonValue());
    }
    if (op == QLatin1String("getConversationList")) {
        QList<QPair<QString, qint64>> ids;
        for (auto it = convs.cbegin(); it != convs.cend(); ++it) {
            // Skips deleted conversations and entries made merely to hold a receive option.
            if (!it->exists)
                continue;
            const QJsonObject c = convJson(me, it.key());
            // The sort key is the time of the last message in seconds, plus 2^40 (about 1.1
            // trillion) if pinned. Present times are near 2 billion, so a pinned conversation
            // sorts above all unpinned ones while pinned ones still sort by time among themselves.
            ids.append({it.key(), (it->pinned ? (qint64(1) << 40) : 0) + c.value(QLatin1String("lastMessage")).toObject().value(QLatin1String("timestamp")).toInteger()});
        }
        // Newest first; equal keys fall back to the ID, which keeps the order the same from one
        // page request to the next.
        std::sort(ids.begin(), ids.end(), [](const auto& x, const auto& y) { return x.second != y.second ? x.second > y.second : x.first < y.first; });
        // nextSeq is an offset sent as a string; a missing, unreadable or negative one starts at
        // 0. With 250 conversations and a count of 100, the pages answer with "100", "200" and
        // "250", and the last one is marked finished.
        const int start = std::max(0, a.value(QLatin1String("nextSeq")).toString().toInt());
        const int count = std::clamp(a.value(QLatin1String("count")).toInt(100), 1, 100);
        QJsonArray list;
        for (int i = start; i < ids.size() && i < start + count; ++i)
            list.append(convJson(me, ids.at(i).first));
        const int next = start + int(list.size());
        return value(QJsonObject{{"list", list}, {"nextSeq", QString::number(next)}, {"isFinished", next >= ids.size()}});
    }
    if (op == QLatin1String("getTotalUnreadMessageCount"))
        return value(totalUnread(me));
    if (op == QLatin1String("pinConversation")) {
        const QString id = a.value(QLatin1String("conversationID")).toString();
        if (!convs.contains(id))
            return fail(6004, QStringLiteral("no such conversation"));
        convs[id].pinned = a.value(QLatin1String("isPinned")).toBool();
        notifyConversation(me, id);
        return value(QJsonValue());
    }
    if (op == QLatin1String("setC2CReceiveMessageOpt") || op == QLatin1String("setGroupReceiveMessageOpt")) {
        const int opt = a.value(QLatin1String("opt")).toInt();
        if (opt < 0 || opt > 2)
            return fail(6017, QStringLiteral("invalid receive option"));
        QStringList ids;
        if (op == QLatin1String("setGroupReceiveMessageOpt"))
            ids.append(QStringLiteral("group_") + a.value(QLatin1String("groupID")).toString());
        else
            for (const QString& u : textsOf(a.value(QLatin1String("userIDList"))))
                ids.append(QStringLiteral("c2c_") + u);
        for (const QString& id : ids) {
            // The option may be set before the first message: convs[id] then creates an entry that
            // does not yet exist as a conversation. It is kept for deliver to find, and no event
            // is sent for it.
            convs[id].recvOpt = opt;
            if (convs[id].exists)
                notifyConversation(me, id);
        }
        return value(QJsonValue());
    }
    if (op == QLatin1String("deleteConversationList")) {
        for (const QString& id : textsOf(a.value(QLatin1String("conversationIDList")))) {
            Conv& c = convs[id];
            const QString key = id.startsWith(QLatin1String("group_")) ? QStringLiteral("group:") + id.mid(6) : convKey(me, id.mid(4));
            // Deleting affects this user alone, because the message list is shared with the other
            // side. The current list length goes into hiddenBefore: after 7 messages it is 7, so
            // the next message, at index 7, is the first one visible again. The receive option
            // survives, while pin, unread count and marks are cleared.
            c = Conv{false, false, c.recvOpt, 0, QString(), {}, int(_messages[key].size())};
        }
        sendEvent(me, QStringLiteral("totalUnread"), totalUnread(me));
        return value(QJsonValue());
    }
    if (op == QLatin1String("markConversationRead")) {
        const QString id = a.value(QLatin1String("conversationID")).toString();
        // An unknown conversation is not an error: the op succeeds and sends no event.
        if (convs.contains(id)) {
            convs[id].unread = 0;
            convs[id].atTypes.clear();
            notifyConversation(me, id);
        }
        return value(QJsonValue());
    }
    if (op == QLatin1String("sendMessage")) {
        const QString receiver = textOf(a.value(QLatin1String("receiver")));
        const QString groupID = a.value(QLatin1String("groupID")).toString();
        QJsonObject msg = a.value(QLatin1String("message")).toObject();
        const int elem = msg.value(QLatin1String("elemType")).toInt(1);
        // The check for empty text applies to text messages, so an image or other element may come
        // without text.
        if (elem == 1 && msg.value(QLatin1String("text")).toString().trimmed().isEmpty())
            return fail(6001, QStringLiteral("empty message"));
        // size() counts UTF-16 units, so a character outside the basic plane counts as two. 12000
        // units pass and 12001 are refused.
        if (msg.value(QLatin1String("text")).toString().size() > 12000)
            return fail(80002, QStringLiteral("message too long"));
        // A group ID takes precedence over a receiver given with it. The group must exist, the
        // sender must be a member and a mute must have run out; a mute in the past no longer
        // blocks.
        if (!groupID.isEmpty()) {
            const auto g = _groups.find(groupID);
            if (g == _groups.end())
                return fail(10010, QStringLiteral("the group does not exist"));
            if (!g->second.roles.contains(me))
                return fail(10007, QStringLiteral("you are not a member of this group"));
            if (g->second.muteUntil.value(me, 0) > QDateTime::currentSecsSinceEpoch())
                return fail(10017, QStringLiteral("you are muted in this group"));
        } else if (receiver.isEmpty()) {
            return fail(6017, QStringLiteral("no receiver"));
        } else {
            // The receiver need not have signed in before. A blank profile is made for them, and
            // the message waits in their conversation.
            ensureUser(receiver);
        }
        // The socket is passed so that deliver can leave it out: it gets the message as the answer
        // to this op, while the user's other sessions get an event.
        return value(deliver(me, receiver, groupID, msg, a.value(QLatin1String("onlineUserOnly")).toBool(), ws));
    }
    // Returns history newest first, walking backwards through the shared list. Messages this user
    // deleted are skipped and do not count towards the page size.
    if (op == QLatin1String("getHistoryMessageList")) {
        const QString user = textOf(a.value(QLatin1String("userID")));
        const QString groupID = a.value(QLatin1String("groupID")).toString();
        const QString key = groupID.isEmpty() ? convKey(me, user) : QStringLiteral("group:") + groupID;
        const QString convID = groupID.isEmpty() ? QStringLiteral("c2c_") + user : QStringLiteral("group_") + groupID;
        const auto& list = _messages[key];
        // Indexes below this belong to a conversation the user deleted, and the loop stops there.
        const int hidden = convs.value(convID).hiddenBefore;
        const QString last = a.value(QLatin1String("lastMsgID")).toString();
        const int count = std::clamp(a.value(QLatin1String("count")).toInt(20), 1, 100);
        QJsonArray out;
        bool started = last.isEmpty();
        for (int i = int(list.size()) - 1; i >= hidden && out.size() < count; --i) {
            const QJsonObject& m = list.at(i);
            if (!started) {
                // Paging resumes after the message named by lastMsgID, which is itself left out.
                // With messages 1 to 5, lastMsgID at 4 and a count of 2, the answer is 3 and then
                // 2. If the ID is not found, the page is empty.
                started = m.value(QLatin1String("msgID")).toString() == last;
                continue;
            }
            if (m.value(QLatin1String("deletedFor")).toArray().contains(me))
                continue;
            out.append(viewOf(m, me));
        }
        return value(out);
    }
    // Recalling takes one message and changes it for all participants; deleting takes a list and
    // hides the messages from this user's history alone.
    if (op == QLatin1String("revokeMessage") || op == QLatin1String("deleteMessages")) {
        const bool revoke = op == QLatin1String("revokeMessage");
        const QStringList ids = revoke ? QStringList{a.value(QLatin1String("msgID")).toString()} : textsOf(a.value(QLatin1String("msgIDs")));
        for (const QString& id : ids) {
            const auto key = _msgKey.constFind(id);
            if (key == _msgKey.constEnd())
                return fail(6004, QStringLiteral("no such message"));
            for (QJsonObject& m : _messages[*key]) {
                if (m.value(QLatin1String("msgID")).toString() != id)
                    continue;
                if (revoke) {
                    if (m.value(QLatin1String("sender")).toString() != me)
                        return fail(10012, QStringLiteral("only the sender may recall a message"));
                    // m refers to the stored message, so the new status must be set before the
                    // events: the conversation sent below reads the message back from the store.
                    m.insert(QStringLiteral("status"), 6);
                    for (const QString& u : participants(m)) {
                        sendEvent(u, QStringLiteral("revoked"), id);
                        notifyConversation(u, convIdFor(u, m));
                    }
                } else {
                    // toArray returns a copy, so the extended list has to be written back into the
                    // message.
                    QJsonArray d = m.value(QLatin1String("deletedFor")).toArray();
                    d.append(me);
                    m.insert(QStringLiteral("deletedFor"), d);
                }
            }
        }
        return value(QJsonValue());
    }
    if (op == QLatin1String("getFriendList")) {
        QJsonArray out;
        QStringList ids;
        for (const QString& pair : _friendPairs) {
            const QStringList two = pair.split(QLatin1Char('|'));
            if (two.size() == 2 && two.contains(me))
                ids.append(two.at(0) == me ? two.at(1) : two.at(0));
        }
        // Sorting by ID gives the client a stable order that does not depend on how the pairs are
        // stored.
        ids.sort();
        // nickName is the raw profile name here, so it can be empty, unlike the "User" fallback
        // that nick gives elsewhere.
        for (const QString& f : ids)
            out.append(QJsonObject{{"userID", f}, {"remark", remarkOf(me, f)}, {"nickName", _profiles.value(f).first}, {"faceUrl", face(f)}});
        return value(out);
    }
    if (op == QLatin1String("checkFriend")) {
        QJsonArray out;
        for (const QString& u : textsOf(a.value(QLatin1String("userIDList"))))
            out.append(QJsonObject{{"userID", u}, {"resultCode", 0}, {"resultType", friends(me, u) ? 2 : 0}});
        return value(out);
    }
    if (op == QLatin1String("setFriendRemark")) {
        const QString u = textOf(a.value(QLatin1String("userID")));
        const QString remark = a.value(QLatin1String("remark")).toString().trimmed();
        if (!friends(me, u))
            return fail(30010, QStringLiteral("not a friend"));
        // The limit counts UTF-8 bytes, not characters: 32 Chinese characters of three bytes each
        // make 96 and fit, 33 make 99 and are refused.
        if (remark.toUtf8().size() > 96)
            return fail(30003, QStringLiteral("remark too long"));
        // An empty remark removes the entry, and the conversation shows the nickname again.
        if (remark.isEmpty())
            _remarks.remove(me + QLatin1Char('>') + u);
        else
            _remarks.insert(me + QLatin1Char('>') + u, remark);
        // The remark is the conversation's showName, so an existing conversation has to be sent
        // again.
        if (_convs.value(me).contains(QStringLiteral("c2c_") + u))
            notifyConversation(me, QStringLiteral("c2c_") + u);
        return value(QJsonValue());
    }
    if (op == QLatin1String("addFriend")) {
        const QString u = textOf(a.value(QLatin1String("userID")));
        // The outcome of a friend request is reported in resultCode while the op itself succeeds
        // with code 0. No consent step follows: the pair is stored at once and holds for both
        // users.
        if (u.isEmpty() || u == me)
            return value(QJsonObject{{"resultCode", 30539}});
        if (friends(me, u))
            return value(QJsonObject{{"resultCode", 30015}});
        _friendPairs.insert(me < u ? me + QLatin1Char('|') + u : u + QLatin1Char('|') + me);
        return value(QJsonObject{{"resultCode", 0}});
    }
    if (op == QLatin1String("getJoinedGroupList")) {
        QJsonArray out;
        for (const auto& [id, g] : _groups)
            if (g.roles.contains(me))
                out.append(groupInfoFor(g, me));
        return value(out);
    }
    if (op == QLatin1String("getGroupsInfo")) {
        QJsonArray out;
        for (const QString& id : textsOf(a.value(QLatin1String("groupIDList")))) {
            const auto g = _groups.find(id);
            // Unknown IDs are left out, so the answer can be shorter than the request and has to
            // be matched by groupID.
            if (g != _groups.end())
                out.append(groupInfoFor(g->second, me));
        }
        return value(out);
    }
    const QString groupID = a.value(QLatin1String("groupID")).toString();
    // The lookup serves all the ops below. It can fail, so each of them checks for end() before
    // using the group.
    const auto g = _groups.find(groupID);
    if (op == QLatin1String("getGroupMembersInfo") || op == QLatin1String("getGroupMemberList")) {
        if (g == _groups.end())
            return fail(10010, QStringLiteral("the group does not exist"));
        QJsonArray out;
        // Answers in the order of the request and leaves out users who are not members.
        if (op == QLatin1String("getGroupMembersInfo")) {
            for (const QString& u : textsOf(a.value(QLatin1String("memberList"))))
                if (g->second.roles.contains(u))
                    out.append(memberJson(g->second, u));
            return value(out);
        }
        // Pages of 100 members, as the real service gives them: nextSeq is where the next page starts.
        constexpr int kMemberPage = 100;
        const int filter = a.value(QLatin1String("filter")).toInt();
        QStringList matching;
        for (const QString& u : g->second.order) {
            const int role = g->second.roles.value(u);
            const bool muted = g->second.muteUntil.value(u, 0) > QDateTime::currentSecsSinceEpoch();
            // Filter 0 takes everyone, 1 the owner, 2 the administrators and 8 those muted at this
            // moment; another value matches nobody.
            if (filter == 0 || (filter == 1 && role == 400) || (filter == 2 && role == 300) || (filter == 8 && muted))
                matching.append(u);
        }
        // The offset counts within the filtered list, so the filter has to stay the same between
        // pages. With 250 matches the pages answer "100", then "200", then "0" together with
        // isFinished, unlike the conversation list, whose last page gives the total.
        const int start = std::max(0, a.value(QLatin1String("nextSeq")).toString().toInt());
        for (int i = start; i < matching.size() && i < start + kMemberPage; ++i)
            out.append(memberJson(g->second, matching.at(i)));
        const int next = start + int(out.size());
        const bool finished = next >= matching.size();
        return value(QJsonObject{{"memberInfoList", out}, {"nextSeq", finished ? QStringLiteral("0") : QString::number(next)},
                                 {"isFinished", finished}});
    }
    if (op == QLatin1String("setGroupMemberRole") || op == QLatin1String("kickGroupMember")
        || op == QLatin1String("muteGroupMember")) {
        if (g == _groups.end())
            return fail(10010, QStringLiteral("the group does not exist"));
        Group& group = g->second;
        const int myRole = group.roles.value(me, 0);
        // A kick may name several members; the other two ops take one, wrapped in a list so that
        // the same checks serve all three. A missing userID becomes an empty string and is refused
        // below as no member.
        const QStringList targets = op == QLatin1String("kickGroupMember") ? textsOf(a.value(QLatin1String("memberList")))
                                                                           : QStringList{a.value(QLatin1String("userID")).toString()};
        if (targets.isEmpty())
            return fail(6017, QStringLiteral("no member given"));
        // All targets are checked before anything changes, so a kick of two members where one is
        // the owner removes neither.
        for (const QString& t : targets) {
            const int theirRole = group.roles.value(t, 0);
            if (theirRole == 0)
                return fail(10007, QStringLiteral("%1 is not a member of this group").arg(t));
            // The owner manages everyone else; an administrator only ordinary members.
            const bool allowed = t != me
                && (myRole == 400 || (myRole == 300 && theirRole == 200 && op != QLatin1String("setGroupMemberRole")));
            if (!allowed)
                return fail(10007, QStringLiteral("you have no right to do this to %1").arg(t));
        }
        if (op == QLatin1String("setGroupMemberRole")) {
            const int role = a.value(QLatin1String("role")).toInt();
            // Ownership cannot be handed over this way: 400 is refused, which keeps the group at
            // one owner.
            if (role != 200 && role != 300)
                return fail(6017, QStringLiteral("the role must be a member or an administrator"));
            group.roles.insert(targets.first(), role);
            groupEvent(group, QStringLiteral("memberInfoChanged"),
                       QJsonObject{{"groupID", groupID}, {"userID", targets.first()}, {"role", role}});
        } else if (op == QLatin1String("kickGroupMember")) {
            for (const QString& t : targets) {
                // The event goes out before the removal so that the kicked member, still in the
                // order, hears of it too.
                groupEvent(group, QStringLiteral("memberKicked"), QJsonObject{{"groupID", groupID}, {"userID", t}, {"opUser", me}});
                group.roles.remove(t);
                group.order.removeAll(t);
                // Clearing the mute means a kicked member who joins again can write at once.
                group.muteUntil.remove(t);
            }
        } else {
            // A positive value mutes from now on: 600 sets the end ten minutes ahead and replaces
            // an earlier end. Zero or less lifts the mute, and the event then reports 0 seconds.
            const qint64 seconds = a.value(QLatin1String("seconds")).toInteger();
            if (seconds <= 0)
                group.muteUntil.remove(targets.first());
            else
                group.muteUntil.insert(targets.first(), QDateTime::currentSecsSinceEpoch() + seconds);
            groupEvent(group, QStringLiteral("memberMuted"),
                       QJsonObject{{"groupID", groupID}, {"userID", targets.first()}, {"seconds", std::max<qint64>(seconds, 0)}});
        }
        return value(QJsonValue());
    }
    if (op == QLatin1String("inviteUserToGroup")) {
        if (g == _groups.end())
            return fail(10010, QStringLiteral("the group does not exist"));
        Group& group = g->second;
        // Roles are ordered numbers, 200 member, 300 administrator, 400 owner, and 0 stands for no
        // member, so one comparison covers both the outsider and the ordinary member.
        if (group.roles.value(me, 0) < 300)
            return fail(10007, QStringLiteral("only the owner and administrators may add members"));
        const QStringList users = textsOf(a.value(QLatin1String("userList")));
        static const QRegularExpression userId(QStringLiteral("^[0-9]{11}$"));
        if (users.isEmpty())
            return fail(6017, QStringLiteral("invalid parameter: no user given"));
        // All IDs are checked for the form of eleven digits before the first is added, so one bad
        // ID leaves the group unchanged.
        for (const QString& u : users)
            if (!userId.match(u).hasMatch())
                return fail(6017, QStringLiteral("invalid parameter: %1 is no user").arg(u));
        QJsonArray results;
        for (const QString& u : users) {
            // Result 1 means added and 2 already a member. An ID given twice in one request gets 1
            // and then 2.
            const bool added = !group.roles.contains(u);
            if (added) {
                // The user joins before the message is delivered, so the newcomer receives it as
                // well and the group appears among their conversations.
                group.order.append(u);
                group.roles.insert(u, 200);
                deliver(me, QString(), groupID, QJsonObject{{"elemType", 11}, {"text", QStringLiteral("%1 joined the group").arg(nick(u))}},
                        false, nullptr);
            }
            results.append(QJsonObject{{"memberID", u}, {"result", added ? 1 : 2}});
        }
        return value(results);
    }
    if (op == QLatin1String("joinGroup")) {
        if (g == _groups.end())
            return fail(10010, QStringLiteral("the group does not exist"));
        Group& group = g->second;
        if (group.roles.contains(me))
            return fail(10013, QStringLiteral("already a member of the group"));
        // Membership comes first here too: deliver then creates the group conversation for the new
        // member, who is also the sender and so gets no unread count.
        group.order.append(me);
        group.roles.insert(me, 200);
        deliver(me, QString(), groupID, QJsonObject{{"elemType", 11}, {"text", QStringLiteral("%1 joined the group").arg(nick(me))}},
                false, nullptr);
        return value(QJsonValue());
    }
    if (op == QLatin1String("dismissGroup") || op == QLatin1String("quitGroup") || op == QLatin1String("setGroupInfo")) {
        if (g == _groups.end())
            return fail(10010, QStringLiteral("the group does not exist"));
        Group& group = g->second;
        // 0 marks a non-member, who is turned away from all three ops before their own role
        // checks.
        const int role = group.roles.value(me, 0);
        if (role == 0)
            return fail(10007, QStringLiteral("you are not a member of this group"));
        if (op == QLatin1String("dismissGroup")) {
            if (role != 400)
                return fail(10007, QStringLiteral("only the owner may dismiss the group"));
            // The members are told while the group still exists. After the erase below, both group
            // and g are invalid and must not be used.
            groupEvent(group, QStringLiteral("groupDismissed"), QJsonObject{{"groupID", groupID}, {"opUser", me}});
            _groups.erase(g);
            return value(QJsonValue());
        }
        if (op == QLatin1String("quitGroup")) {
            // The owner has to dismiss the group instead; leaving would make it a group without an
            // owner.
            if (role == 400)
                return fail(10009, QStringLiteral("the owner cannot quit the group"));
            // Removed before the message below goes out, so the one who left receives neither that
            // message nor an unread count, and learns of it through their own event.
            group.roles.remove(me);
            group.order.removeAll(me);
            sendEvent(me, QStringLiteral("quitFromGroup"), QJsonObject{{"groupID", groupID}});
            // The members left are told, as the chat service tells of a join.
            deliver(me, QString(), groupID, QJsonObject{{"elemType", 11}, {"text", QStringLiteral("%1 left the group").arg(nick(me))}},
                    false, nullptr);
            return value(QJsonValue());
        }
        // Fields are changed just when they are given as strings, and each change is listed with
        // its type: 1 name, 3 announcement, 4 picture. Renaming needs the owner, the other two an
        // administrator or the owner.
        QJsonArray changes;
        if (a.value(QLatin1String("groupName")).isString()) {
            if (role != 400)
                return fail(10007, QStringLiteral("only the owner may rename the group"));
            group.name = a.value(QLatin1String("groupName")).toString();
            changes.append(QJsonObject{{"type", 1}, {"value", group.name}});
        }
        if (a.value(QLatin1String("notification")).isString()) {
            if (role < 300)
                return fail(10007, QStringLiteral("only administrators may change the announcement"));
            group.notification = a.value(QLatin1String("notification")).toString();
            // Put at the front so that groupNotifications can return the newest ones by reading
            // from the start.
            group.notifications.prepend(QJsonObject{{"changeHeadImg", face(me)}, {"changeNickname", nick(me)},
                                                    {"createTime", QDateTime::currentMSecsSinceEpoch()}, {"groupId", groupID},
                                                    {"notification", group.notification}});
            changes.append(QJsonObject{{"type", 3}, {"value", group.notification}});
        }
        if (a.value(QLatin1String("faceUrl")).isString()) {
            if (role < 300)
                return fail(10007, QStringLiteral("only administrators may change the picture"));
            group.face = a.value(QLatin1String("faceUrl")).toString();
            changes.append(QJsonObject{{"type", 4}, {"value", group.face}});
        }
        groupEvent(group, QStringLiteral("groupInfoChanged"), QJsonObject{{"groupID", groupID}, {"changes", changes}});
        return value(QJsonValue());
    }
    return fail(400, QStringLiteral("unknown op"));
}
