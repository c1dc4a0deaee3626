/*
 * Implements the listener registration and delivery that ChatSdk implementations share, the reader
 * that joins member pages, and the in-memory fake. A service call on the fake is recorded first,
 * then answer() picks its result, and calls that carry data pass through valued() or build a
 * ChatValue themselves. Many commands stop there. Login, logout, sending, deleting a list of
 * conversations, setting a remark and adding a friend also change the fake's own state, which
 * later calls read.
 */
#include "platform/vendors/chat/chat_sdk.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

// An unset optional leaves its key out, while one set to an empty string is written as an empty
// string. That keeps "do not change" apart from "clear".
QJsonObject ChatGroupUpdate::toJson() const
{
    QJsonObject json{{QStringLiteral("groupID"), groupID}, {QStringLiteral("groupType"), groupType}};
    if (faceUrl)
        json.insert(QStringLiteral("faceUrl"), *faceUrl);
    if (groupName)
        json.insert(QStringLiteral("groupName"), *groupName);
    if (notification)
        json.insert(QStringLiteral("notification"), *notification);
    return json;
}

ChatSdk& ChatSdk::instance()
{
    return VendorSlot<ChatSdk, RecordingChatSdk>::get();
}

ChatSdk* ChatSdk::setInstance(ChatSdk* sdk)
{
    return VendorSlot<ChatSdk, RecordingChatSdk>::set(sdk);
}

// ---- listeners ---------------------------------------------------------------------------------------

int ChatSdk::addMessageListener(ChatMessageListener listener)
{
    // The counter also serves the conversation and group listeners, so a message listener followed
    // by a group listener gets 1 and then 2, and no id stands for two listeners of different
    // kinds.
    return _messageListeners.add(_nextListenerId++, std::move(listener));
}

void ChatSdk::removeMessageListener(int id)
{
    _messageListeners.remove(id);
}

int ChatSdk::addConversationListener(ChatConversationListener listener)
{
    return _conversationListeners.add(_nextListenerId++, std::move(listener));
}

// Takes no id, so one caller that unregisters here also silences the conversation listeners added
// by others. Message and group listeners stay.
void ChatSdk::removeConversationListener()
{
    _conversationListeners.clear();
}

int ChatSdk::addGroupListener(ChatGroupListener listener)
{
    return _groupListeners.add(_nextListenerId++, std::move(listener));
}

void ChatSdk::removeGroupListener(int id)
{
    _groupListeners.remove(id);
}

// The member pointer picks which callback of the listener struct gets the arguments; the other
// deliver functions for the three listener kinds work the same way.
void ChatSdk::deliverNewMessage(const ChatMessage& message)
{
    _messageListeners.notify(&ChatMessageListener::onRecvNewMessage, message);
}

void ChatSdk::deliverSendProgress(const ChatMessage& message, int progress)
{
    _messageListeners.notify(&ChatMessageListener::onSendProgress, message, progress);
}

void ChatSdk::deliverRevoked(const QString& msgID)
{
    _messageListeners.notify(&ChatMessageListener::onRecvMessageRevoked, msgID);
}

void ChatSdk::deliverConversationChanged(const QList<ChatConversation>& list)
{
    _conversationListeners.notify(&ChatConversationListener::onConversationChanged, list);
}

void ChatSdk::deliverTotalUnread(int total)
{
    _conversationListeners.notify(&ChatConversationListener::onTotalUnreadChanged, total);
}

void ChatSdk::deliverGroupDismissed(const QString& groupID, const QString& opUser)
{
    _groupListeners.notify(&ChatGroupListener::onGroupDismissed, groupID, opUser);
}

void ChatSdk::deliverGroupInfoChanged(const QString& groupID, const QList<ChatGroupChange>& changes)
{
    _groupListeners.notify(&ChatGroupListener::onGroupInfoChanged, groupID, changes);
}

void ChatSdk::deliverQuitFromGroup(const QString& groupID)
{
    _groupListeners.notify(&ChatGroupListener::onQuitFromGroup, groupID);
}

void ChatSdk::deliverGrantAdministrator(const QString& groupID, const QString& opUser, const QStringList& members)
{
    _groupListeners.notify(&ChatGroupListener::onGrantAdministrator, groupID, opUser, members);
}

void ChatSdk::deliverRevokeAdministrator(const QString& groupID, const QString& opUser, const QStringList& members)
{
    _groupListeners.notify(&ChatGroupListener::onRevokeAdministrator, groupID, opUser, members);
}

void ChatSdk::deliverMemberKicked(const QString& groupID, const QString& opUser, const QStringList& members)
{
    _groupListeners.notify(&ChatGroupListener::onMemberKicked, groupID, opUser, members);
}

void ChatSdk::deliverKickedOffline()
{
    // There is one session listener, replaced by setSdkListener, and its callbacks may be unset.
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (_sdkListener.onKickedOffline)
        _sdkListener.onKickedOffline();
}

void ChatSdk::deliverUserSigExpired()
{
    if (_sdkListener.onUserSigExpired)
        _sdkListener.onUserSigExpired();
}

// ---- the recording fake -------------------------------------------------------------------------------

ChatResult RecordingChatSdk::answer(const QString& method) const
{
    // Reachability is checked before the results set by the test, so an unreachable fake answers
    // -1 even for a method set to succeed.
    if (!reachable())
        return ChatResult(-1, QStringLiteral("chat service unreachable"));
    // A method without an entry gets the default result, code 0. The key is the method name as
    // text, so setResult needs the exact spelling used by the call, and both setSelfInfo overloads
    // share one entry.
    return _results.value(method, ChatResult());
}

// The arguments are taken by value because a coroutine keeps only the reference of a reference
// parameter, which could dangle after a suspension.
QCoro::Task<ChatResult> RecordingChatSdk::login(QString userID, QString userSig)
{
    record(QStringLiteral("login"), {{QStringLiteral("userID"), userID}, {QStringLiteral("userSig"), userSig}},
           {QStringLiteral("userSig")});
    ChatResult r = answer(QStringLiteral("login"));
    // Only a successful login changes the user. After a failed one, loginUser() and
    // getLoginStatus() still describe the previous user, if there was one.
    if (r.ok())
        _user = userID;
    co_return r;
}

QCoro::Task<ChatResult> RecordingChatSdk::logout()
{
    record(QStringLiteral("logout"));
    ChatResult r = answer(QStringLiteral("logout"));
    if (r.ok())
        _user.clear();
    co_return r;
}

QCoro::Task<ChatValue<int>> RecordingChatSdk::getLoginStatus()
{
    record(QStringLiteral("getLoginStatus"));
    // The status is derived from _user alone, so the fake never answers "logging". It travels as
    // data: signed out gives code 0 with data 3.
    co_return valued(QStringLiteral("getLoginStatus"), _user.isEmpty() ? ChatLoginStatus::loggedOut : ChatLoginStatus::loggedIn);
}

QCoro::Task<ChatResult> RecordingChatSdk::setSelfInfo(QString nickName, QString faceUrl, int role)
{
    record(QStringLiteral("setSelfInfo"), {{"nickName", nickName}, {"faceUrl", faceUrl}, {"role", role}});
    co_return answer(QStringLiteral("setSelfInfo"));
}

QCoro::Task<ChatValue<ChatConversationPage>> RecordingChatSdk::getConversationList(QString nextSeq, int count)
{
    record(QStringLiteral("getConversationList"), {{"nextSeq", nextSeq}, {"count", count}});
    // toInt() gives 0 for text that is not a number, and a negative marker is raised to 0, so an
    // empty or malformed nextSeq starts at the first page.
    const int start = std::max(0, nextSeq.toInt());
    ChatConversationPage page;
    // The count argument is recorded but does not shape the page. With 250 conversations and a
    // pageSize of 100, the markers 0, 100 and 200 give 100, 100 and 50 entries. A start past the
    // end gives an empty, finished page.
    page.list = conversations.mid(start, pageSize);
    const int next = start + int(page.list.size());
    page.isFinished = next >= conversations.size();
    // The last page carries the end position, 250 in that case, not the "0" that
    // getGroupMemberList answers.
    page.nextSeq = QString::number(next);
    co_return valued(QStringLiteral("getConversationList"), page);
}

QCoro::Task<ChatValue<int>> RecordingChatSdk::getTotalUnreadMessageCount()
{
    record(QStringLiteral("getTotalUnreadMessageCount"));
    int sum = 0;
    for (const ChatConversation& c : conversations)
        sum += c.unreadCount;
    // A set totalUnread wins over the sum even when it is 0; only an unset one falls back.
    co_return valued(QStringLiteral("getTotalUnreadMessageCount"), totalUnread.value_or(sum));
}

// Records and answers without touching the conversations list, as do the two receive-option calls,
// deleteConversation and markConversationRead.
QCoro::Task<ChatResult> RecordingChatSdk::pinConversation(QString conversationID, bool isPinned)
{
    record(QStringLiteral("pinConversation"), {{"conversationID", conversationID}, {"isPinned", isPinned}});
    co_return answer(QStringLiteral("pinConversation"));
}

QCoro::Task<ChatResult> RecordingChatSdk::setC2CReceiveMessageOpt(QStringList userIDs, int opt)
{
    record(QStringLiteral("setC2CReceiveMessageOpt"), {{"userIDList", QJsonArray::fromStringList(userIDs)}, {"opt", opt}});
    co_return answer(QStringLiteral("setC2CReceiveMessageOpt"));
}

QCoro::Task<ChatResult> RecordingChatSdk::setGroupReceiveMessageOpt(QString groupID, int opt)
{
    record(QStringLiteral("setGroupReceiveMessageOpt"), {{"groupID", groupID}, {"opt", opt}});
    co_return answer(QStringLiteral("setGroupReceiveMessageOpt"));
}

QCoro::Task<ChatResult> RecordingChatSdk::deleteConversation(QString conversationID)
{
    record(QStringLiteral("deleteConversation"), {{QStringLiteral("conversationID"), conversationID}});
    co_return answer(QStringLiteral("deleteConversation"));
}

QCoro::Task<ChatResult> RecordingChatSdk::deleteConversationList(QStringList conversationIDs)
{
    record(QStringLiteral("deleteConversationList"), {{"conversationIDList", QJsonArray::fromStringList(conversationIDs)}});
    const ChatResult r = answer(QStringLiteral("deleteConversationList"));
    // Entries go only on success, and ids that match no conversation are ignored. No listener is
    // told; a test that needs the notice calls deliverConversationChanged itself.
    if (r.ok())
        conversations.removeIf([&](const ChatConversation& c) { return conversationIDs.contains(c.conversationID); });
    co_return r;
}

QCoro::Task<ChatResult> RecordingChatSdk::markConversationRead(QString conversationID)
{
    record(QStringLiteral("markConversationRead"), {{"conversationID", conversationID}});
    co_return answer(QStringLiteral("markConversationRead"));
}

QCoro::Task<ChatValue<ChatMessage>> RecordingChatSdk::sendMessage(ChatMessage draft, QString receiver, QString groupID,
                                                                  bool onlineUserOnly)
{
    record(QStringLiteral("sendMessage"), {{"message", draft.toJson()}, {"receiver", receiver}, {"groupID", groupID},
                                           {"onlineUserOnly", onlineUserOnly}});
    const ChatResult r = answer(QStringLiteral("sendMessage"));
    // Returning here keeps a failed send free of effects: no id is used up, history is unchanged
    // and no progress is delivered.
    if (!r.ok())
        co_return ChatValue<ChatMessage>(r.code, r.desc);
    // Successful sends are numbered fake-1, fake-2 and so on for the life of this object.
    draft.msgID = QStringLiteral("fake-%1").arg(_nextMsg++);
    draft.sender = _user;
    draft.isSelf = true;
    // A group id takes precedence: the message then has an empty userID, and receiver survives
    // only in the record.
    draft.userID = groupID.isEmpty() ? receiver : QString();
    draft.groupID = groupID;
    draft.status = ChatMessageStatus::sent;
    // A timestamp set in the draft is kept, which lets a test fix the time; 0 is replaced by the
    // current Unix time in seconds.
    if (draft.timestamp == 0)
        draft.timestamp = QDateTime::currentSecsSinceEpoch();
    // Prepending keeps history newest first, the order getHistoryMessageList needs to page towards
    // older messages.
    history.prepend(draft);
    // Progress listeners run before the result is returned, and they see the finished message with
    // its id, sender and sent status.
    deliverSendProgress(draft, 100);
    co_return ChatValue<ChatMessage>(draft);
}

QCoro::Task<ChatValue<QList<ChatMessage>>> RecordingChatSdk::getHistoryMessageList(QString userID, QString groupID, int count,
                                                                                  QString lastMsgID)
{
    record(QStringLiteral("getHistoryMessageList"), {{"userID", userID}, {"groupID", groupID}, {"count", count}, {"lastMsgID", lastMsgID}});
    // Stays 0 when lastMsgID is empty or not found, so both cases answer from the newest message.
    qsizetype start = 0;
    if (!lastMsgID.isEmpty()) {
        // The answer starts just after the match: with fake-3, fake-2, fake-1 held, lastMsgID
        // fake-3 and count 1 give fake-2. The userID and groupID do not filter, as history is one
        // list for all chats.
        for (qsizetype i = 0; i < history.size(); ++i)
            if (history.at(i).msgID == lastMsgID)
                start = i + 1;
    }
    co_return valued(QStringLiteral("getHistoryMessageList"), history.mid(start, count));
}

// The message stays in history and no listener is called; deliverRevoked is the separate step that
// plays the service's notice.
QCoro::Task<ChatResult> RecordingChatSdk::revokeMessage(QString msgID)
{
    record(QStringLiteral("revokeMessage"), {{"msgID", msgID}});
    co_return answer(QStringLiteral("revokeMessage"));
}

QCoro::Task<ChatResult> RecordingChatSdk::deleteMessages(QStringList msgIDs)
{
    record(QStringLiteral("deleteMessages"), {{"msgIDs", QJsonArray::fromStringList(msgIDs)}});
    co_return answer(QStringLiteral("deleteMessages"));
}

QCoro::Task<ChatValue<QList<ChatFriend>>> RecordingChatSdk::getFriendList()
{
    record(QStringLiteral("getFriendList"));
    co_return valued(QStringLiteral("getFriendList"), friends);
}

// Answers the whole friendChecks list whatever ids are asked, so a test fills it to match its
// request.
QCoro::Task<ChatValue<QList<ChatFriendCheck>>> RecordingChatSdk::checkFriend(QStringList userIDs)
{
    record(QStringLiteral("checkFriend"), {{"userIDList", QJsonArray::fromStringList(userIDs)}});
    co_return valued(QStringLiteral("checkFriend"), friendChecks);
}

QCoro::Task<ChatValue<int>> RecordingChatSdk::addFriend(QString userID)
{
    record(QStringLiteral("addFriend"), {{"userID", userID}});
    // Each call uses up one code, even when the call itself is set to fail, because the code is
    // taken before valued() runs. With 0 and 30015 queued, the third call gets 0. The emptiness
    // test is needed since takeFirst() requires a non-empty list.
    const int code = addFriendResults.isEmpty() ? 0 : addFriendResults.takeFirst();
    co_return valued(QStringLiteral("addFriend"), code);
}

QCoro::Task<ChatResult> RecordingChatSdk::setFriendRemark(QString userID, QString remark)
{
    record(QStringLiteral("setFriendRemark"), {{"userID", userID}, {"remark", remark}});
    const ChatResult r = answer(QStringLiteral("setFriendRemark"));
    // The loop takes references so that the remark lands in the stored friends, where
    // getFriendList finds it. An unknown userID changes nothing and still answers success.
    if (r.ok())
        for (ChatFriend& f : friends)
            if (f.userID == userID)
                f.remark = remark;
    co_return r;
}

QCoro::Task<ChatValue<QList<ChatGroupInfo>>> RecordingChatSdk::getJoinedGroupList()
{
    record(QStringLiteral("getJoinedGroupList"));
    co_return valued(QStringLiteral("getJoinedGroupList"), groups);
}

QCoro::Task<ChatValue<QList<ChatGroupInfo>>> RecordingChatSdk::getGroupsInfo(QStringList groupIDs)
{
    record(QStringLiteral("getGroupsInfo"), {{"groupIDList", QJsonArray::fromStringList(groupIDs)}});
    QList<ChatGroupInfo> found;
    // The answer follows the order of groups, not of groupIDs. Unknown ids are left out and a
    // repeated id adds nothing, so callers should match by groupID rather than by position.
    for (const ChatGroupInfo& g : groups)
        if (groupIDs.contains(g.groupID))
            found.append(g);
    co_return valued(QStringLiteral("getGroupsInfo"), found);
}

QCoro::Task<ChatValue<QList<ChatGroupMember>>> RecordingChatSdk::getGroupMembersInfo(QString groupID, QStringList userIDs)
{
    record(QStringLiteral("getGroupMembersInfo"), {{"groupID", groupID}, {"memberList", QJsonArray::fromStringList(userIDs)}});
    QList<ChatGroupMember> found;
    // value() gives an empty list for an unknown group without inserting it, so such a group
    // answers success with no members.
    for (const ChatGroupMember& m : members.value(groupID))
        if (userIDs.contains(m.userID))
            found.append(m);
    co_return valued(QStringLiteral("getGroupMembersInfo"), found);
}

QCoro::Task<ChatValue<ChatGroupMemberPage>> RecordingChatSdk::getGroupMemberList(QString groupID, int filter, QString nextSeq)
{
    record(QStringLiteral("getGroupMemberList"), {{"groupID", groupID}, {"filter", filter}, {"nextSeq", nextSeq}});
    QList<ChatGroupMember> found;
    for (const ChatGroupMember& m : members.value(groupID)) {
        // A filter value outside these four matches nobody. The muted test compares muteUntil with
        // 0 only, not with the current time.
        if (filter == ChatMemberFilter::all || (filter == ChatMemberFilter::owner && m.role == ChatGroupRole::owner)
            || (filter == ChatMemberFilter::admin && m.role == ChatGroupRole::admin)
            || (filter == ChatMemberFilter::muted && m.muteUntil > 0))
            found.append(m);
    }
    // Pages of memberPageSize from the position nextSeq names.
    const int start = std::max(0, nextSeq.toInt());
    // Paging runs over the filtered list, so a marker is a position in found and fits only the
    // filter it came from. With 250 matches and pages of 100, the markers go "0", "100", "200" and
    // then back to "0".
    ChatGroupMemberPage page;
    page.memberInfoList = found.mid(start, memberPageSize);
    const int next = start + int(page.memberInfoList.size());
    page.isFinished = next >= found.size();
    // The finished page answers the same "0" that starts a read, so a caller that pages by itself
    // has to stop on isFinished, or it begins again.
    page.nextSeq = page.isFinished ? QStringLiteral("0") : QString::number(next);
    co_return valued(QStringLiteral("getGroupMemberList"), page);
}

// Like kickGroupMember and muteGroupMember, this leaves members as it is; a test that reads the
// list afterwards edits it first.
QCoro::Task<ChatResult> RecordingChatSdk::setGroupMemberRole(QString groupID, QString userID, int role)
{
    record(QStringLiteral("setGroupMemberRole"), {{"groupID", groupID}, {"userID", userID}, {"role", role}});
    co_return answer(QStringLiteral("setGroupMemberRole"));
}

QCoro::Task<ChatResult> RecordingChatSdk::kickGroupMember(QString groupID, QStringList userIDs)
{
    record(QStringLiteral("kickGroupMember"), {{"groupID", groupID}, {"memberList", QJsonArray::fromStringList(userIDs)}});
    co_return answer(QStringLiteral("kickGroupMember"));
}

QCoro::Task<ChatResult> RecordingChatSdk::muteGroupMember(QString groupID, QString userID, qint64 seconds)
{
    record(QStringLiteral("muteGroupMember"), {{"groupID", groupID}, {"userID", userID}, {"seconds", seconds}});
    co_return answer(QStringLiteral("muteGroupMember"));
}

// Not virtual: it builds on the virtual getGroupMemberList, so each implementation gets it by
// supplying single pages. The object must outlive the task, which calls back into it for every
// page.
QCoro::Task<ChatValue<QList<ChatGroupMember>>> ChatSdk::readAllGroupMembers(QString groupID, int filter)
{
    QList<ChatGroupMember> all;
    QString next = QStringLiteral("0");
    // A page count well past any group's size stops a service that never says it is finished.
    for (int pages = 0; pages < 1000; ++pages) {
        QCoro::Task<ChatValue<ChatGroupMemberPage>> reading = getGroupMemberList(groupID, filter, next);
        const ChatValue<ChatGroupMemberPage> page = co_await reading;
        // A failure on a later page discards the members gathered so far, so the caller gets the
        // code and description and no partial list.
        if (!page.ok())
            co_return ChatValue<QList<ChatGroupMember>>(page.code, page.desc);
        // Appended before the stop tests, so the members of the last page count too.
        all.append(page.data.memberInfoList);
        // Besides isFinished, an empty marker, an unchanged marker or an empty page ends the loop,
        // since none of them shows progress and an unchanged marker would ask for the same page
        // again.
        if (page.data.isFinished || page.data.nextSeq.isEmpty() || page.data.nextSeq == next
            || page.data.memberInfoList.isEmpty())
            break;
        next = page.data.nextSeq;
    }
    // Reached by each way out of the loop except a failed page, so a stalled read or the page
    // limit also answers success with what was read.
    co_return ChatValue<QList<ChatGroupMember>>(all);
}

// Neither groups nor the group listeners are touched here or in quitGroup; deliverGroupDismissed
// and deliverQuitFromGroup play those notices.
QCoro::Task<ChatResult> RecordingChatSdk::dismissGroup(QString groupID)
{
    record(QStringLiteral("dismissGroup"), {{QStringLiteral("groupID"), groupID}});
    co_return answer(QStringLiteral("dismissGroup"));
}

QCoro::Task<ChatResult> RecordingChatSdk::quitGroup(QString groupID)
{
    record(QStringLiteral("quitGroup"), {{QStringLiteral("groupID"), groupID}});
    co_return answer(QStringLiteral("quitGroup"));
}

QCoro::Task<ChatResult> RecordingChatSdk::joinGroup(QString groupID, QString message)
{
    record(QStringLiteral("joinGroup"), {{QStringLiteral("groupID"), groupID}, {QStringLiteral("message"), message}});
    co_return answer(QStringLiteral("joinGroup"));
}

QCoro::Task<ChatResult> RecordingChatSdk::inviteUserToGroup(QString groupID, QStringList userIDs)
{
    record(QStringLiteral("inviteUserToGroup"), {{QStringLiteral("groupID"), groupID}, {QStringLiteral("userIDs"), QJsonArray::fromStringList(userIDs)}});
    co_return answer(QStringLiteral("inviteUserToGroup"));
}

// Records the size, not the bytes, and nothing is stored. The address is built from the file name
// alone, so two uploads with the same name get the same one.
QCoro::Task<ChatValue<QString>> RecordingChatSdk::uploadMedia(QByteArray bytes, QString fileName)
{
    record(QStringLiteral("uploadMedia"), {{QStringLiteral("fileName"), fileName}, {QStringLiteral("size"), bytes.size()}});
    co_return valued(QStringLiteral("uploadMedia"), QStringLiteral("https://media.test/") + fileName);
}

QCoro::Task<ChatResult> RecordingChatSdk::setGroupInfo(ChatGroupUpdate update)
{
    // toJson() omits unset fields, so the record shows which ones the caller meant to change.
    record(QStringLiteral("setGroupInfo"), update.toJson());
    co_return answer(QStringLiteral("setGroupInfo"));
}

// Recorded under the same name as the three-argument overload; the role key, absent here, tells
// the two apart. With both values unset the record has empty arguments.
QCoro::Task<ChatResult> RecordingChatSdk::setSelfInfo(std::optional<QString> nickName, std::optional<QString> faceUrl)
{
    QJsonObject args;
    if (nickName)
        args.insert(QStringLiteral("nickName"), *nickName);
    if (faceUrl)
        args.insert(QStringLiteral("faceUrl"), *faceUrl);
    record(QStringLiteral("setSelfInfo"), args);
    co_return answer(QStringLiteral("setSelfInfo"));
}

void RecordingChatSdk::setUiLocale(const QString& locale)
{
    // Returns nothing and never asks answer(), so neither setResult nor an unreachable fake
    // affects it.
    record(QStringLiteral("setUiLocale"), {{QStringLiteral("locale"), locale}});
}
