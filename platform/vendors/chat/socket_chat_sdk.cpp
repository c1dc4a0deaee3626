/*
 * Runs the chat client over one web socket. A request goes out as a JSON frame with an id, and its
 * coroutine sleeps in _pending until the matching answer, a timeout or a lost connection wakes it;
 * the callFor helpers then shape the answer into a typed result. Frames that name an event go to
 * the deliver methods instead. A connection lost while signed in is reopened by a timer with
 * growing delays. Waiters resume directly inside complete and failAll, so shared state such as
 * _status, _episode and _alive must be settled before those run.
 */
#include "platform/vendors/chat/socket_chat_sdk.h"

#include "platform/core/clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebSocket>

namespace {

QJsonArray texts(const QStringList& list)
{
    return QJsonArray::fromStringList(list);
}

// Unlike textsOf in the chat types, this does not convert numbers: an element that is not a string
// becomes an empty string, and the list keeps its length.
QStringList stringsOf(const QJsonValue& v)
{
    QStringList out;
    for (const QJsonValue& e : v.toArray())
        out.append(e.toString());
    return out;
}

// Elements that are not objects are skipped, so the result can be shorter than the array. A value
// that is no array at all gives an empty list.
template <class T>
QList<T> listOf(const QJsonValue& v)
{
    QList<T> out;
    for (const QJsonValue& e : v.toArray())
        if (e.isObject())
            out.append(T::fromJson(e.toObject()));
    return out;
}

// Keeps the code and description and drops the data, for operations whose answer is just success
// or failure.
ChatResult resultOf(const SocketChatSdk::Answer& a)
{
    return ChatResult(a.code, a.desc);
}

} // namespace

SocketChatSdk::SocketChatSdk(EndpointResolver resolver, QObject* parent) : QObject(parent), _resolver(std::move(resolver))
{
}

SocketChatSdk::~SocketChatSdk()
{
    // Waiters must not be left suspended: they end with a failure.
    *_alive = false;
    // _alive is already false here, so signIn and logout, resumed inside this call while the
    // members still exist, see the flag and return without touching them.
    failAll(-2, QStringLiteral("chat client gone"));
    closeSocket();
}

// Ends one wait exactly once. An answer, a timeout and a closed connection can compete for the
// same Pending; the first one wins and the later ones find done set and do nothing.
void SocketChatSdk::complete(const std::shared_ptr<Pending>& p, Answer answer)
{
    if (!p || p->done)
        return;
    p->answer = std::move(answer);
    p->done = true;
    // The handle is taken out before resuming, because the resumed coroutine runs right here and
    // may come back into this class. With no handle yet, the answer is simply stored in the
    // Pending.
    if (std::coroutine_handle<> h = std::exchange(p->handle, {}))
        h.resume();
}

void SocketChatSdk::failAll(int code, const QString& desc)
{
    // The map is emptied before anyone is woken. A resumed waiter may issue a new call, which
    // inserts into _pending; iterating over the member itself would then break, and the new
    // request would be failed along with the old ones.
    const auto pending = std::exchange(_pending, {});
    for (const auto& p : pending)
        complete(p, Answer{code, desc, QJsonValue()});
    // The wait for the socket to open is kept apart from the numbered requests, since it has no
    // id, and has to be ended here as well.
    if (auto c = std::exchange(_connecting, nullptr))
        complete(c, Answer{code, desc, QJsonValue()});
}

// Drops the socket silently. _ws is cleared and the signals are cut before abort, so the
// disconnected handler in signIn does not run and neither fails requests nor schedules a rejoin.
// deleteLater is used because this can be reached from within one of the socket's own signals.
void SocketChatSdk::closeSocket()
{
    if (QWebSocket* ws = _ws.data()) {
        _ws.clear();
        ws->disconnect(this);
        ws->abort();
        ws->deleteLater();
    }
}

// Sends one request and waits for its answer. Failures made on this side come back as an Answer
// with a nonzero code, just like those of the service, so callers have a single check to make.
QCoro::Task<SocketChatSdk::Answer> SocketChatSdk::call(QString op, QJsonObject args)
{
    // The test is on the socket and not on _status, because the login request itself passes
    // through here while _status is still logging.
    if (!_ws || _ws->state() != QAbstractSocket::ConnectedState)
        co_return Answer{6014, QStringLiteral("not signed in to the chat service"), QJsonValue()};
    const int id = _nextId++;
    auto p = std::make_shared<Pending>();
    // Registered before the frame is sent, so the answer always finds its entry. Ids grow by one
    // per request, which lets answers arrive in any order: with 5 and 6 open, an answer to 6 wakes
    // only the second caller.
    _pending.insert(id, p);
    const QJsonObject frame{{"id", id}, {"op", op}, {"args", args}};
    _ws->sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
    // The timer holds only a weak reference, so a request that was answered long ago is not kept
    // in memory until its timeout passes.
    std::weak_ptr<Pending> weak = p;
    Clock::instance().singleShot(_timeoutMs, [this, id, weak] {
        if (auto p = weak.lock(); p && !p->done) {
            // Removed from the map first, so an answer that comes after the timeout finds no entry
            // in onText and is dropped.
            _pending.remove(id);
            complete(p, Answer{6012, QStringLiteral("request timed out"), QJsonValue()});
        }
    }, this);
    // No member is touched after this wait. That matters because the destructor ends it too, and
    // the object is then on its way out.
    Awaiter waiting{p};
    Answer a = co_await waiting;
    co_return a;
}

// An error answer keeps its code and description with an empty list. A successful answer whose
// data is not an array also gives an empty list, but with code 0.
template <class T>
QCoro::Task<ChatValue<QList<T>>> SocketChatSdk::callForList(QString op, QJsonObject args)
{
    QCoro::Task<Answer> task = call(std::move(op), std::move(args));
    const Answer a = co_await task;
    if (a.code != 0)
        co_return ChatValue<QList<T>>(a.code, a.desc);
    co_return ChatValue<QList<T>>(listOf<T>(a.data));
}

// Serves the different page types with one body: listKey names the array in the answer, and the
// member pointer says which list of Page receives it. T is deduced from that pointer.
template <class Page, class T>
QCoro::Task<ChatValue<Page>> SocketChatSdk::callForPage(QString op, QJsonObject args, QLatin1String listKey,
                                                        QList<T> Page::*list)
{
    QCoro::Task<Answer> task = call(std::move(op), std::move(args));
    const Answer a = co_await task;
    if (a.code != 0)
        co_return ChatValue<Page>(a.code, a.desc);
    const QJsonObject d = a.data.toObject();
    Page page;
    page.*list = listOf<T>(d.value(listKey));
    page.nextSeq = d.value(QLatin1String("nextSeq")).toString();
    // A missing flag counts as finished, so a caller that loops until isFinished does not go on
    // asking forever.
    page.isFinished = d.value(QLatin1String("isFinished")).toBool(true);
    co_return ChatValue<Page>(page);
}

QCoro::Task<ChatResult> SocketChatSdk::callForResult(QString op, QJsonObject args)
{
    QCoro::Task<Answer> task = call(std::move(op), std::move(args));
    const Answer a = co_await task;
    co_return resultOf(a);
}

// Entry point for all incoming text. Anything that is not a JSON object is ignored.
void SocketChatSdk::onText(const QString& text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return;
    const QJsonObject o = doc.object();
    // Events are sorted out first; a frame with a textual event name is never matched against the
    // open requests, even if it also has an id.
    if (o.value(QLatin1String("event")).isString()) {
        onEvent(o.value(QLatin1String("event")).toString(), o.value(QLatin1String("data")));
        return;
    }
    const int id = o.value(QLatin1String("id")).toInt(-1);
    // Taken out of the map before the waiter is resumed, as that waiter may start new requests. A
    // frame without a usable id looks up -1, finds nothing and is ignored, since ids are handed
    // out by call.
    const auto p = _pending.take(id);
    if (!p)
        return;
    Answer a;
    // An answer without a code becomes -1 and so counts as a failure, not as success.
    a.code = o.value(QLatin1String("code")).toInt(-1);
    a.desc = o.value(QLatin1String("desc")).toString();
    a.data = o.value(QLatin1String("data"));
    complete(p, std::move(a));
}

void SocketChatSdk::onEvent(const QString& event, const QJsonValue& data)
{
    // The shape of data depends on the event: an array for conversationChanged, a number for
    // totalUnread, a string for revoked, and an object for the others that use it. For the first
    // three d is just empty, as are groupID and opUser. An unknown event falls through without
    // effect.
    const QJsonObject d = data.toObject();
    const QString groupID = d.value(QLatin1String("groupID")).toString();
    const QString opUser = d.value(QLatin1String("opUser")).toString();
    if (event == QLatin1String("newMessage")) {
        deliverNewMessage(ChatMessage::fromJson(d));
    } else if (event == QLatin1String("conversationChanged")) {
        deliverConversationChanged(listOf<ChatConversation>(data));
    } else if (event == QLatin1String("totalUnread")) {
        deliverTotalUnread(data.toInt());
    } else if (event == QLatin1String("revoked")) {
        deliverRevoked(data.toString());
    } else if (event == QLatin1String("groupDismissed")) {
        deliverGroupDismissed(groupID, opUser);
    } else if (event == QLatin1String("groupInfoChanged")) {
        QList<ChatGroupChange> changes;
        for (const QJsonValue& c : d.value(QLatin1String("changes")).toArray())
            changes.append(ChatGroupChange{c.toObject().value(QLatin1String("type")).toInt(), c.toObject().value(QLatin1String("value")).toString()});
        deliverGroupInfoChanged(groupID, changes);
    } else if (event == QLatin1String("quitFromGroup")) {
        deliverQuitFromGroup(groupID);
    } else if (event == QLatin1String("grantAdmin")) {
        deliverGrantAdministrator(groupID, opUser, stringsOf(d.value(QLatin1String("members"))));
    } else if (event == QLatin1String("revokeAdmin")) {
        deliverRevokeAdministrator(groupID, opUser, stringsOf(d.value(QLatin1String("members"))));
    } else if (event == QLatin1String("memberKicked")) {
        deliverMemberKicked(groupID, opUser, stringsOf(d.value(QLatin1String("members"))));
    } else if (event == QLatin1String("kickedOffline")) {
        // Set before the listeners hear of it. It also stops the automatic return: when the socket
        // closes afterwards, the disconnected handler no longer sees loggedIn and schedules no
        // rejoin.
        _status = ChatLoginStatus::loggedOut;
        deliverKickedOffline();
    } else if (event == QLatin1String("userSigExpired")) {
        deliverUserSigExpired();
    } else if (event == QLatin1String("push")) {
        // Pushes count only between an accepted registerPush and unRegisterPush or logout.
        if (!_pushRegistered)
            return;
        ChatPushMessage m;
        // The three texts are assigned only when they really are strings; otherwise they stay as
        // ChatPushMessage initialises them.
        if (d.value(QLatin1String("title")).isString())
            m.title = d.value(QLatin1String("title")).toString();
        if (d.value(QLatin1String("desc")).isString())
            m.desc = d.value(QLatin1String("desc")).toString();
        if (d.value(QLatin1String("ext")).isString())
            m.ext = d.value(QLatin1String("ext")).toString();
        m.msgID = d.value(QLatin1String("msgID")).toString();
        deliverPush(m);
    }
}

// Signing in again as the user already signed in succeeds at once and leaves the connection alone.
// Any other call ends the current session first and then starts a new one.
QCoro::Task<ChatResult> SocketChatSdk::login(QString userID, QString userSig)
{
    if (_status == ChatLoginStatus::loggedIn && _user == userID)
        co_return ChatResult();
    // Must come before failAll. A rejoin still in progress is woken there with -2, and only the
    // changed number tells it to stop instead of scheduling another attempt.
    ++_episode;
    _rejoinTimer.cancel();
    closeSocket();
    // Has to finish before signIn starts: an earlier signIn woken here sets _status to loggedOut,
    // which would otherwise overwrite the new attempt's logging.
    failAll(-2, QStringLiteral("signed in again"));
    QCoro::Task<ChatResult> signing = signIn(std::move(userID), std::move(userSig));
    co_return co_await signing;
}

// Shared by login and rejoin: finds the address, opens the socket, then sends the login request.
// The arguments are taken by value because they are used after several waits, when a reference to
// the caller's strings could be dangling. Opening and logging in each have their own _timeoutMs,
// so together they can take twice that, besides the time for the resolver.
QCoro::Task<ChatResult> SocketChatSdk::signIn(QString userID, QString userSig)
{
    _status = ChatLoginStatus::logging;
    // A copy of the shared flag, kept in the coroutine, can still be read after the object is
    // destroyed. It is checked after each wait, before any member is used.
    const std::shared_ptr<bool> alive = _alive;
    const ChatResult gone(-2, QStringLiteral("chat client gone"));
    QUrl url;
    if (_resolver) {
        // Asked anew on every attempt, so a rejoin follows an address that has changed. Without a
        // resolver the url stays empty and the attempt ends with 6010.
        QCoro::Task<QUrl> resolving = _resolver();
        url = co_await resolving;
        if (!*alive)
            co_return gone;
    }
    if (!url.isValid() || url.isEmpty()) {
        _status = ChatLoginStatus::loggedOut;
        co_return ChatResult(6010, QStringLiteral("chat service address unknown"));
    }
    auto* ws = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    _ws = ws;
    auto connecting = std::make_shared<Pending>();
    _connecting = connecting;
    connect(ws, &QWebSocket::connected, this, [this, connecting] {
        // Cleared only while it is still this attempt's wait; a later attempt may have put its own
        // there.
        if (_connecting == connecting)
            _connecting.reset();
        complete(connecting, Answer{});
    });
    connect(ws, &QWebSocket::textMessageReceived, this, &SocketChatSdk::onText);
    connect(ws, &QWebSocket::disconnected, this, [this, ws] {
        // A late signal from a socket that has been replaced must not end the session of the new
        // one.
        if (_ws != ws)
            return;
        // A session the app still holds comes back by itself; one being opened reports the failure.
        const bool held = _status == ChatLoginStatus::loggedIn;
        // Changed before failAll, whose woken callers may look at the status, and after held was
        // read from it.
        _status = ChatLoginStatus::loggedOut;
        failAll(6013, QStringLiteral("connection to the chat service closed"));
        if (held)
            scheduleRejoin();
    });
    std::weak_ptr<Pending> weak = connecting;
    Clock::instance().singleShot(_timeoutMs, [this, weak] {
        if (auto c = weak.lock(); c && !c->done) {
            if (_connecting == c)
                _connecting.reset();
            complete(c, Answer{6012, QStringLiteral("chat service not reached"), QJsonValue()});
        }
    }, this);
    // Opened last, once the handlers and the timeout are in place.
    ws->open(url);
    Awaiter waiting{connecting};
    const Answer opened = co_await waiting;
    if (!*alive)
        co_return gone;
    if (opened.code != 0) {
        // While this coroutine slept, login or logout may have dropped its socket. The comparison
        // keeps it from closing one that belongs to somebody else.
        if (_ws == ws)
            closeSocket();
        _status = ChatLoginStatus::loggedOut;
        co_return resultOf(opened);
    }
    QCoro::Task<Answer> signing = call(QStringLiteral("login"), QJsonObject{{"userID", userID}, {"userSig", userSig}});
    const Answer a = co_await signing;
    if (!*alive)
        co_return gone;
    if (a.code != 0) {
        if (_ws == ws)
            closeSocket();
        _status = ChatLoginStatus::loggedOut;
        co_return resultOf(a);
    }
    // Kept only after the service has accepted them, so rejoin works with credentials that were
    // good at least once.
    _user = userID;
    _userSig = userSig;
    _status = ChatLoginStatus::loggedIn;
    // Success resets the growing delay, so the next loss is again followed by a quick first
    // attempt.
    _rejoinDelayMs = kFirstRejoinMs;
    co_return ChatResult();
}

// Each attempt doubles the wait up to kLastRejoinMs. With a first delay of 1000 and a limit of
// 5000, for instance, the waits would be 1000, 2000, 4000, 5000 and then 5000 each time.
void SocketChatSdk::scheduleRejoin()
{
    const int delay = _rejoinDelayMs;
    _rejoinDelayMs = std::min(_rejoinDelayMs * 2, kLastRejoinMs);
    _rejoinTimer = Timer::singleShot(delay, [this] { rejoin(); }, this);
}

QCoro::Task<> SocketChatSdk::rejoin()
{
    // An empty _user means there is no session to restore. This also covers a connection that
    // drops during logout: the handler wakes logout, which clears _user, and then still schedules
    // a rejoin, which ends here.
    if (_status != ChatLoginStatus::loggedOut || _user.isEmpty())
        co_return;
    const quint64 episode = _episode;
    const std::shared_ptr<bool> alive = _alive;
    QCoro::Task<ChatResult> signing = signIn(_user, _userSig);
    const ChatResult r = co_await signing;
    if (!*alive || episode != _episode)
        co_return; // the app signed in or out meanwhile
    if (r.ok()) {
        // The service is told of the push registration again after each return, with the values
        // kept from the accepted registerPush. Its answer is not evaluated.
        if (_pushRegistered) {
            QCoro::Task<Answer> again = call(QStringLiteral("registerPush"), {{"registrationID", _registrationID},
                                                                             {"certificateId", _pushCertificateId},
                                                                             {"appId", _pushAppId}});
            co_await again;
        }
        co_return;
    }
    // Retrying with the same signature would be pointless, so this is the one failure that ends
    // the attempts. Other codes, such as a timeout or an unknown address, lead to the next
    // scheduled try.
    if (r.code == kSignatureRefused) {
        // The session's signature is no longer taken: the app signs in with a new one.
        _user.clear();
        _userSig.clear();
        deliverUserSigExpired();
        co_return;
    }
    scheduleRejoin();
}

// Tells the service first, if connected, and then clears the local session whatever the answer
// was. A refusal or a timeout therefore still ends signed out with a success result.
QCoro::Task<ChatResult> SocketChatSdk::logout()
{
    const std::shared_ptr<bool> alive = _alive;
    if (_ws && _ws->state() == QAbstractSocket::ConnectedState) {
        QCoro::Task<Answer> out = call(QStringLiteral("logout"), {});
        co_await out;
        if (!*alive)
            co_return ChatResult(-2, QStringLiteral("chat client gone"));
    }
    // Raised before failAll, as in login, so that a rejoin woken there gives up.
    ++_episode;
    _rejoinTimer.cancel();
    closeSocket();
    failAll(-2, QStringLiteral("signed out"));
    _status = ChatLoginStatus::loggedOut;
    _user.clear();
    _userSig.clear();
    _pushRegistered = false;
    co_return ChatResult();
}

QCoro::Task<ChatValue<int>> SocketChatSdk::getLoginStatus()
{
    // The status travels in data while code stays 0, so ok() says only that the question was
    // answered, not that somebody is signed in.
    co_return ChatValue<int>(_status);
}

QCoro::Task<ChatResult> SocketChatSdk::setSelfInfo(QString nickName, QString faceUrl, int role)
{
    return callForResult(QStringLiteral("setSelfInfo"), {{"nickName", nickName}, {"faceUrl", faceUrl}, {"role", role}});
}

QCoro::Task<ChatValue<ChatConversationPage>> SocketChatSdk::getConversationList(QString nextSeq, int count)
{
    return callForPage(QStringLiteral("getConversationList"), {{"nextSeq", nextSeq}, {"count", count}},
                       QLatin1String("list"), &ChatConversationPage::list);
}

QCoro::Task<ChatValue<int>> SocketChatSdk::getTotalUnreadMessageCount()
{
    QCoro::Task<Answer> task = call(QStringLiteral("getTotalUnreadMessageCount"), {});
    const Answer a = co_await task;
    if (a.code != 0)
        co_return ChatValue<int>(a.code, a.desc);
    co_return ChatValue<int>(a.data.toInt());
}

QCoro::Task<ChatResult> SocketChatSdk::pinConversation(QString conversationID, bool isPinned)
{
    return callForResult(QStringLiteral("pinConversation"), {{"conversationID", conversationID}, {"isPinned", isPinned}});
}

QCoro::Task<ChatResult> SocketChatSdk::setC2CReceiveMessageOpt(QStringList userIDs, int opt)
{
    return callForResult(QStringLiteral("setC2CReceiveMessageOpt"), {{"userIDList", texts(userIDs)}, {"opt", opt}});
}

QCoro::Task<ChatResult> SocketChatSdk::setGroupReceiveMessageOpt(QString groupID, int opt)
{
    return callForResult(QStringLiteral("setGroupReceiveMessageOpt"), {{"groupID", groupID}, {"opt", opt}});
}

QCoro::Task<ChatResult> SocketChatSdk::deleteConversation(QString conversationID)
{
    // One conversation is deleted as a list of one, so both methods use the same operation on the
    // wire.
    QCoro::Task<ChatResult> t = deleteConversationList(QStringList{conversationID});
    co_return co_await t;
}

QCoro::Task<ChatResult> SocketChatSdk::deleteConversationList(QStringList conversationIDs)
{
    return callForResult(QStringLiteral("deleteConversationList"), {{"conversationIDList", texts(conversationIDs)}});
}

QCoro::Task<ChatResult> SocketChatSdk::markConversationRead(QString conversationID)
{
    return callForResult(QStringLiteral("markConversationRead"), {{"conversationID", conversationID}});
}

QCoro::Task<ChatValue<ChatMessage>> SocketChatSdk::sendMessage(ChatMessage draft, QString receiver, QString groupID,
                                                               bool onlineUserOnly)
{
    QCoro::Task<Answer> task = call(QStringLiteral("sendMessage"), {{"message", draft.toJson()}, {"receiver", receiver},
                                                                  {"groupID", groupID}, {"onlineUserOnly", onlineUserOnly}});
    const Answer a = co_await task;
    if (a.code != 0 || !*_alive)
        co_return ChatValue<ChatMessage>(a.code, a.desc);
    // The result is the message as the service returned it, not the draft, so fields filled in by
    // the service reach the caller.
    const ChatMessage sent = ChatMessage::fromJson(a.data.toObject());
    // Progress is reported once, as 100, and before the caller gets its result; there are no steps
    // in between.
    deliverSendProgress(sent, 100);
    co_return ChatValue<ChatMessage>(sent);
}

QCoro::Task<ChatValue<QList<ChatMessage>>> SocketChatSdk::getHistoryMessageList(QString userID, QString groupID, int count,
                                                                               QString lastMsgID)
{
    return callForList<ChatMessage>(QStringLiteral("getHistoryMessageList"), {{"userID", userID}, {"groupID", groupID}, {"count", count}, {"lastMsgID", lastMsgID}});
}

QCoro::Task<ChatResult> SocketChatSdk::revokeMessage(QString msgID)
{
    return callForResult(QStringLiteral("revokeMessage"), {{"msgID", msgID}});
}

QCoro::Task<ChatResult> SocketChatSdk::deleteMessages(QStringList msgIDs)
{
    return callForResult(QStringLiteral("deleteMessages"), {{"msgIDs", texts(msgIDs)}});
}

QCoro::Task<ChatValue<QList<ChatFriend>>> SocketChatSdk::getFriendList()
{
    return callForList<ChatFriend>(QStringLiteral("getFriendList"), {});
}

QCoro::Task<ChatValue<QList<ChatFriendCheck>>> SocketChatSdk::checkFriend(QStringList userIDs)
{
    return callForList<ChatFriendCheck>(QStringLiteral("checkFriend"), {{"userIDList", texts(userIDs)}});
}

// Two codes are involved. A failed request gives its own code; an answered one gives code 0 with
// the service's resultCode in data. An answer with resultCode 5 is therefore ok() with data 5, and
// the caller has to look at both.
QCoro::Task<ChatValue<int>> SocketChatSdk::addFriend(QString userID)
{
    QCoro::Task<Answer> task = call(QStringLiteral("addFriend"), {{"userID", userID}, {"addSource", "app"}});
    const Answer a = co_await task;
    if (a.code != 0)
        co_return ChatValue<int>(a.code, a.desc);
    co_return ChatValue<int>(a.data.toObject().value(QLatin1String("resultCode")).toInt());
}

QCoro::Task<ChatResult> SocketChatSdk::setFriendRemark(QString userID, QString remark)
{
    return callForResult(QStringLiteral("setFriendRemark"), {{"userID", userID}, {"remark", remark}});
}

QCoro::Task<ChatValue<QList<ChatGroupInfo>>> SocketChatSdk::getJoinedGroupList()
{
    return callForList<ChatGroupInfo>(QStringLiteral("getJoinedGroupList"), {});
}

QCoro::Task<ChatValue<QList<ChatGroupInfo>>> SocketChatSdk::getGroupsInfo(QStringList groupIDs)
{
    return callForList<ChatGroupInfo>(QStringLiteral("getGroupsInfo"), {{"groupIDList", texts(groupIDs)}});
}

QCoro::Task<ChatValue<QList<ChatGroupMember>>> SocketChatSdk::getGroupMembersInfo(QString groupID, QStringList userIDs)
{
    return callForList<ChatGroupMember>(QStringLiteral("getGroupMembersInfo"), {{"groupID", groupID}, {"memberList", texts(userIDs)}});
}

QCoro::Task<ChatValue<ChatGroupMemberPage>> SocketChatSdk::getGroupMemberList(QString groupID, int filter, QString nextSeq)
{
    return callForPage(QStringLiteral("getGroupMemberList"), {{"groupID", groupID}, {"filter", filter}, {"nextSeq", nextSeq}},
                       QLatin1String("memberInfoList"), &ChatGroupMemberPage::memberInfoList);
}

QCoro::Task<ChatResult> SocketChatSdk::setGroupMemberRole(QString groupID, QString userID, int role)
{
    return callForResult(QStringLiteral("setGroupMemberRole"), {{"groupID", groupID}, {"userID", userID}, {"role", role}});
}

QCoro::Task<ChatResult> SocketChatSdk::kickGroupMember(QString groupID, QStringList userIDs)
{
    return callForResult(QStringLiteral("kickGroupMember"), {{"groupID", groupID}, {"memberList", texts(userIDs)}});
}

QCoro::Task<ChatResult> SocketChatSdk::muteGroupMember(QString groupID, QString userID, qint64 seconds)
{
    return callForResult(QStringLiteral("muteGroupMember"), {{"groupID", groupID}, {"userID", userID}, {"seconds", seconds}});
}

QCoro::Task<ChatResult> SocketChatSdk::dismissGroup(QString groupID)
{
    return callForResult(QStringLiteral("dismissGroup"), {{"groupID", groupID}});
}

QCoro::Task<ChatResult> SocketChatSdk::quitGroup(QString groupID)
{
    return callForResult(QStringLiteral("quitGroup"), {{"groupID", groupID}});
}

QCoro::Task<ChatResult> SocketChatSdk::joinGroup(QString groupID, QString message)
{
    return callForResult(QStringLiteral("joinGroup"), {{"groupID", groupID}, {"message", message}});
}

QCoro::Task<ChatResult> SocketChatSdk::inviteUserToGroup(QString groupID, QStringList userIDs)
{
    return callForResult(QStringLiteral("inviteUserToGroup"), {{"groupID", groupID}, {"userList", texts(userIDs)}});
}

// The whole file travels as base64 inside one text frame, which makes it a third larger: 300 bytes
// become 400 characters. The usual request timeout covers the transfer too.
QCoro::Task<ChatValue<QString>> SocketChatSdk::uploadMedia(QByteArray bytes, QString fileName)
{
    QCoro::Task<Answer> task = call(QStringLiteral("uploadMedia"),
                                   {{"fileName", fileName}, {"data", QString::fromLatin1(bytes.toBase64())}});
    const Answer a = co_await task;
    if (a.code != 0)
        co_return ChatValue<QString>(a.code, a.desc);
    const QString url = a.data.toObject().value(QLatin1String("url")).toString();
    // Success without an address is of no use to the caller, so it is turned into a failure with
    // its own code, 6017.
    if (url.isEmpty())
        co_return ChatValue<QString>(6017, QStringLiteral("no address for the upload"));
    co_return ChatValue<QString>(url);
}

QCoro::Task<ChatResult> SocketChatSdk::setGroupInfo(ChatGroupUpdate update)
{
    return callForResult(QStringLiteral("setGroupInfo"), update.toJson());
}

QCoro::Task<ChatPushResult> SocketChatSdk::registerPush(qint64 certificateId, QString appKey, qint64 appId,
                                                        std::function<void(const QString&)> onClick)
{
    Q_UNUSED(appKey); // the service knows the app by its id; the key never goes on the wire
    QCoro::Task<Answer> task = call(QStringLiteral("registerPush"),
                                   {{"registrationID", _registrationID}, {"certificateId", certificateId}, {"appId", appId}});
    const Answer a = co_await task;
    ChatPushResult r;
    r.code = a.code;
    r.msg = a.desc;
    // Nothing is stored until the service accepts, so a refused call leaves an earlier
    // registration and its click handler as they were. The ids are kept because rejoin has to send
    // them again.
    if (a.code == 0) {
        _pushRegistered = true;
        _pushCertificateId = certificateId;
        _pushAppId = appId;
        _onPushClick = std::move(onClick);
    }
    co_return r;
}

QCoro::Task<ChatPushResult> SocketChatSdk::disablePostNotificationInForeground(bool disable)
{
    Q_UNUSED(disable); // our service never posts on its own: every push reaches the listeners
    co_return ChatPushResult();
}

QCoro::Task<ChatPushResult> SocketChatSdk::unRegisterPush()
{
    // Cleared before the request is sent: pushes that arrive while waiting are already ignored,
    // and a rejoin does not register again. The registration stays dropped here even if the
    // service answers with an error.
    _pushRegistered = false;
    _onPushClick = nullptr;
    ChatPushResult r;
    // Without a connection there is nobody to tell, and the default ChatPushResult is returned.
    if (_ws && _ws->state() == QAbstractSocket::ConnectedState) {
        QCoro::Task<Answer> task = call(QStringLiteral("unRegisterPush"), {});
        const Answer a = co_await task;
        r.code = a.code;
        r.msg = a.desc;
    }
    co_return r;
}

// Hands ext unchanged to the handler given to registerPush; without one the click has no effect.
void SocketChatSdk::notificationClicked(const QString& ext)
{
    if (_onPushClick)
        _onPushClick(ext);
}
