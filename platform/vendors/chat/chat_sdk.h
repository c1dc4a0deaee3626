#pragma once
// The chat layer: sign-in, the own profile, messages, conversations, friendship, groups and their
// listeners, and the chat UI kit's locale. Every call answers a result {code, desc, data} (code 0 =
// success) instead of throwing; listeners are called on the UI thread.
//
// Two implementations: SocketChatSdk (socket_chat_sdk.h), our client of the chat service, and the
// recording fake below for unit tests.
#include "platform/core/listener_map.h"
#include "platform/vendors/chat/chat_types.h"
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>
#include <functional>
#include <map>
#include <optional>

struct ChatResult
{
    ChatResult(int c = 0, QString d = {}) : code(c), desc(std::move(d)) {}
    int code;
    QString desc;
    bool ok() const { return code == 0; }
};

/// One change of a group's profile; fields left empty are not changed.
struct ChatGroupUpdate
{
    ChatGroupUpdate() = default; // no aggregate: see AppsFlyerOptions
    QString groupID;
    QString groupType;
    std::optional<QString> faceUrl;
    std::optional<QString> groupName;
    std::optional<QString> notification;

    /// The group and its type, with each of the other fields that is set.
    QJsonObject toJson() const;
};

struct ChatMessageListener
{
    std::function<void(const ChatMessage&)> onRecvNewMessage;
    std::function<void(const ChatMessage&, int progress)> onSendProgress;
    std::function<void(const QString& msgID)> onRecvMessageRevoked;
};

struct ChatConversationListener
{
    std::function<void(const QList<ChatConversation>&)> onConversationChanged;
    std::function<void(int total)> onTotalUnreadChanged;
};

struct ChatGroupListener
{
    std::function<void(const QString& groupID, const QString& opUser)> onGroupDismissed;
    std::function<void(const QString& groupID, const QList<ChatGroupChange>& changes)> onGroupInfoChanged;
    std::function<void(const QString& groupID)> onQuitFromGroup;
    std::function<void(const QString& groupID, const QString& opUser, const QStringList& members)> onGrantAdministrator;
    std::function<void(const QString& groupID, const QString& opUser, const QStringList& members)> onRevokeAdministrator;
    std::function<void(const QString& groupID, const QString& opUser, const QStringList& members)> onMemberKicked;
};

/// The service's word about the signed-in session.
struct ChatSdkListener
{
    std::function<void()> onKickedOffline;
    std::function<void()> onUserSigExpired;
};

namespace ChatLoginStatus {
constexpr int loggedIn = 1;
constexpr int logging = 2;
constexpr int loggedOut = 3;
} // namespace ChatLoginStatus

class ChatSdk
{
public:
    virtual ~ChatSdk() = default;

    // ---- sign-in ------------------------------------------------------------------------------------
    virtual QCoro::Task<ChatResult> login(QString userID, QString userSig) = 0;
    virtual QCoro::Task<ChatResult> logout() = 0;
    virtual QCoro::Task<ChatValue<int>> getLoginStatus() = 0;
    virtual QString loginUser() const = 0;
    virtual QCoro::Task<ChatResult> setSelfInfo(QString nickName, QString faceUrl, int role) = 0;

    // ---- conversations ------------------------------------------------------------------------------
    /// From the marker "0"; the page says whether more follow.
    virtual QCoro::Task<ChatValue<ChatConversationPage>> getConversationList(QString nextSeq, int count) = 0;
    virtual QCoro::Task<ChatValue<int>> getTotalUnreadMessageCount() = 0;
    virtual QCoro::Task<ChatResult> pinConversation(QString conversationID, bool isPinned) = 0;
    virtual QCoro::Task<ChatResult> setC2CReceiveMessageOpt(QStringList userIDs, int opt) = 0;
    virtual QCoro::Task<ChatResult> setGroupReceiveMessageOpt(QString groupID, int opt) = 0;
    /// Conversation ids are "c2c_<user>" or "group_<group>".
    virtual QCoro::Task<ChatResult> deleteConversation(QString conversationID) = 0;
    virtual QCoro::Task<ChatResult> deleteConversationList(QStringList conversationIDs) = 0;
    virtual QCoro::Task<ChatResult> markConversationRead(QString conversationID) = 0;

    // ---- messages -----------------------------------------------------------------------------------
    /// Sends a message drafted by the caller (text, custom, picture, video) to a user or a group.
    virtual QCoro::Task<ChatValue<ChatMessage>> sendMessage(ChatMessage draft, QString receiver, QString groupID,
                                                            bool onlineUserOnly = false) = 0;
    /// Newest first; up to count messages older than lastMsgID (all when empty).
    virtual QCoro::Task<ChatValue<QList<ChatMessage>>> getHistoryMessageList(QString userID, QString groupID, int count,
                                                                            QString lastMsgID = {}) = 0;
    virtual QCoro::Task<ChatResult> revokeMessage(QString msgID) = 0;
    virtual QCoro::Task<ChatResult> deleteMessages(QStringList msgIDs) = 0;

    // ---- friendship ---------------------------------------------------------------------------------
    virtual QCoro::Task<ChatValue<QList<ChatFriend>>> getFriendList() = 0;
    virtual QCoro::Task<ChatValue<QList<ChatFriendCheck>>> checkFriend(QStringList userIDs) = 0;
    /// Two-way; the data is the per-request result code (30015: already friends).
    virtual QCoro::Task<ChatValue<int>> addFriend(QString userID) = 0;
    /// The name the signed-in user gives a friend (empty clears it).
    virtual QCoro::Task<ChatResult> setFriendRemark(QString userID, QString remark) = 0;

    // ---- groups -------------------------------------------------------------------------------------
    virtual QCoro::Task<ChatValue<QList<ChatGroupInfo>>> getJoinedGroupList() = 0;
    virtual QCoro::Task<ChatValue<QList<ChatGroupInfo>>> getGroupsInfo(QStringList groupIDs) = 0;
    virtual QCoro::Task<ChatValue<QList<ChatGroupMember>>> getGroupMembersInfo(QString groupID, QStringList userIDs) = 0;
    /// One page of a filter (ChatMemberFilter), from nextSeq "0"; readAllGroupMembers() reads them all.
    virtual QCoro::Task<ChatValue<ChatGroupMemberPage>> getGroupMemberList(QString groupID, int filter,
                                                                           QString nextSeq = QStringLiteral("0")) = 0;
    /// Every member of a filter, page after page; the first failure is the answer.
    QCoro::Task<ChatValue<QList<ChatGroupMember>>> readAllGroupMembers(QString groupID, int filter);
    /// ChatGroupRole::member or ::admin; the owner only.
    virtual QCoro::Task<ChatResult> setGroupMemberRole(QString groupID, QString userID, int role) = 0;
    virtual QCoro::Task<ChatResult> kickGroupMember(QString groupID, QStringList userIDs) = 0;
    /// Mutes for seconds (0 lifts it).
    virtual QCoro::Task<ChatResult> muteGroupMember(QString groupID, QString userID, qint64 seconds) = 0;
    virtual QCoro::Task<ChatResult> dismissGroup(QString groupID) = 0;
    virtual QCoro::Task<ChatResult> quitGroup(QString groupID) = 0;
    /// Code 10013: already a member.
    virtual QCoro::Task<ChatResult> joinGroup(QString groupID, QString message) = 0;
    /// Adds users to a group (the owner's and administrators' right).
    virtual QCoro::Task<ChatResult> inviteUserToGroup(QString groupID, QStringList userIDs) = 0;
    virtual QCoro::Task<ChatResult> setGroupInfo(ChatGroupUpdate update) = 0;
    /// Stores a picture or video for a message; the data is its address.
    virtual QCoro::Task<ChatValue<QString>> uploadMedia(QByteArray bytes, QString fileName) = 0;

    /// The chat UI kit's language ("en", "zh-Hans", ...).
    virtual void setUiLocale(const QString& locale) = 0;
    /// The signed-in user's own chat profile; fields left empty are not changed.
    virtual QCoro::Task<ChatResult> setSelfInfo(std::optional<QString> nickName, std::optional<QString> faceUrl)
    {
        Q_UNUSED(nickName);
        Q_UNUSED(faceUrl);
        co_return ChatResult{};
    }

    // ---- listeners (ids from the add calls) ---------------------------------------------------------
    int addMessageListener(ChatMessageListener listener);
    void removeMessageListener(int id);
    int messageListenerCount() const { return _messageListeners.size(); }
    int addConversationListener(ChatConversationListener listener);
    void removeConversationListener(); ///< removes all, as the service's call does
    int addGroupListener(ChatGroupListener listener);
    void removeGroupListener(int id);
    int groupListenerCount() const { return _groupListeners.size(); }
    void setSdkListener(ChatSdkListener listener) { _sdkListener = std::move(listener); }

    /// Delivery to the listeners, for the implementations (and tests of the fake).
    void deliverNewMessage(const ChatMessage& message);
    void deliverSendProgress(const ChatMessage& message, int progress);
    void deliverRevoked(const QString& msgID);
    void deliverConversationChanged(const QList<ChatConversation>& list);
    void deliverTotalUnread(int total);
    void deliverGroupDismissed(const QString& groupID, const QString& opUser);
    void deliverGroupInfoChanged(const QString& groupID, const QList<ChatGroupChange>& changes);
    void deliverQuitFromGroup(const QString& groupID);
    void deliverGrantAdministrator(const QString& groupID, const QString& opUser, const QStringList& members);
    void deliverRevokeAdministrator(const QString& groupID, const QString& opUser, const QStringList& members);
    void deliverMemberKicked(const QString& groupID, const QString& opUser, const QStringList& members);
    void deliverKickedOffline();
    void deliverUserSigExpired();

    static ChatSdk& instance();
    static ChatSdk* setInstance(ChatSdk* sdk);

private:
    int _nextListenerId = 1; // one sequence for the three kinds
    ListenerMap<ChatMessageListener> _messageListeners;
    ListenerMap<ChatConversationListener> _conversationListeners;
    ListenerMap<ChatGroupListener> _groupListeners;
    ChatSdkListener _sdkListener;
};

// The service calls each implementation answers, declared once for all of them.
#define RAVU_CHAT_SDK_CALL_OVERRIDES                                                                                  \
    QCoro::Task<ChatResult> login(QString userID, QString userSig) override;                                          \
    QCoro::Task<ChatResult> logout() override;                                                                        \
    QCoro::Task<ChatValue<int>> getLoginStatus() override;                                                            \
    QCoro::Task<ChatResult> setSelfInfo(QString nickName, QString faceUrl, int role) override;                        \
    QCoro::Task<ChatValue<ChatConversationPage>> getConversationList(QString nextSeq, int count) override;            \
    QCoro::Task<ChatValue<int>> getTotalUnreadMessageCount() override;                                                \
    QCoro::Task<ChatResult> pinConversation(QString conversationID, bool isPinned) override;                          \
    QCoro::Task<ChatResult> setC2CReceiveMessageOpt(QStringList userIDs, int opt) override;                           \
    QCoro::Task<ChatResult> setGroupReceiveMessageOpt(QString groupID, int opt) override;                             \
    QCoro::Task<ChatResult> deleteConversation(QString conversationID) override;                                      \
    QCoro::Task<ChatResult> deleteConversationList(QStringList conversationIDs) override;                             \
    QCoro::Task<ChatResult> markConversationRead(QString conversationID) override;                                    \
    QCoro::Task<ChatValue<ChatMessage>> sendMessage(ChatMessage draft, QString receiver,                              \
        QString groupID, bool onlineUserOnly) override;                                                               \
    QCoro::Task<ChatValue<QList<ChatMessage>>> getHistoryMessageList(QString userID, QString groupID,                 \
        int count, QString lastMsgID) override;                                                                       \
    QCoro::Task<ChatResult> revokeMessage(QString msgID) override;                                                    \
    QCoro::Task<ChatResult> deleteMessages(QStringList msgIDs) override;                                              \
    QCoro::Task<ChatValue<QList<ChatFriend>>> getFriendList() override;                                               \
    QCoro::Task<ChatValue<QList<ChatFriendCheck>>> checkFriend(QStringList userIDs) override;                         \
    QCoro::Task<ChatValue<int>> addFriend(QString userID) override;                                                   \
    QCoro::Task<ChatResult> setFriendRemark(QString userID, QString remark) override;                                 \
    QCoro::Task<ChatValue<QList<ChatGroupInfo>>> getJoinedGroupList() override;                                       \
    QCoro::Task<ChatValue<QList<ChatGroupInfo>>> getGroupsInfo(QStringList groupIDs) override;                        \
    QCoro::Task<ChatValue<QList<ChatGroupMember>>> getGroupMembersInfo(QString groupID,                               \
        QStringList userIDs) override;                                                                                \
    QCoro::Task<ChatValue<ChatGroupMemberPage>> getGroupMemberList(QString groupID, int filter,                       \
        QString nextSeq) override;                                                                                    \
    QCoro::Task<ChatResult> setGroupMemberRole(QString groupID, QString userID, int role) override;                   \
    QCoro::Task<ChatResult> kickGroupMember(QString groupID, QStringList userIDs) override;                           \
    QCoro::Task<ChatResult> muteGroupMember(QString groupID, QString userID, qint64 seconds) override;                \
    QCoro::Task<ChatResult> dismissGroup(QString groupID) override;                                                   \
    QCoro::Task<ChatResult> quitGroup(QString groupID) override;                                                      \
    QCoro::Task<ChatResult> joinGroup(QString groupID, QString message) override;                                     \
    QCoro::Task<ChatResult> inviteUserToGroup(QString groupID, QStringList userIDs) override;                         \
    QCoro::Task<ChatResult> setGroupInfo(ChatGroupUpdate update) override;                                            \
    QCoro::Task<ChatValue<QString>> uploadMedia(QByteArray bytes, QString fileName) override;

/// In-memory fake: records every call and answers from what the test set.
class RecordingChatSdk : public ChatSdk, public RecordingVendor
{
public:
    RecordingChatSdk() : RecordingVendor(QStringLiteral("chat")) {}

    RAVU_CHAT_SDK_CALL_OVERRIDES
    QString loginUser() const override { return _user; }
    void setUiLocale(const QString& locale) override;
    QCoro::Task<ChatResult> setSelfInfo(std::optional<QString> nickName, std::optional<QString> faceUrl) override;

    /// Test hook: what `method` answers from now on (success by default).
    void setResult(const QString& method, ChatResult result) { _results.insert(method, std::move(result)); }
    /// The signed-in chat user; empty when signed out.
    QString loggedInUser() const { return _user; }

    // What the fake holds (tests fill it).
    QList<ChatConversation> conversations;
    int pageSize = 100; ///< conversations per page, whatever the caller asks
    std::optional<int> totalUnread; ///< the sum of the conversations' unread counts when unset
    QList<ChatMessage> history;     ///< newest first
    QList<ChatFriend> friends;
    QList<ChatFriendCheck> friendChecks;
    QList<int> addFriendResults; ///< per-request codes of successive adds (0 when used up)
    QList<ChatGroupInfo> groups;
    QHash<QString, QList<ChatGroupMember>> members;
    /// Members per page of getGroupMemberList.
    int memberPageSize = 100;

private:
    ChatResult answer(const QString& method) const;
    template <class T>
    ChatValue<T> valued(const QString& method, T value) const
    {
        const ChatResult r = answer(method);
        if (!r.ok())
            return ChatValue<T>(r.code, r.desc);
        return ChatValue<T>(std::move(value));
    }

    QHash<QString, ChatResult> _results;
    QString _user;
    int _nextMsg = 1;
};
