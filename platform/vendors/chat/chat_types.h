#pragma once
// Records of the chat service as the app reads them: messages, conversations, friends, groups and
// their members. Each reads and writes the JSON of our chat service's frames.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/// Element types of a message.
namespace ChatElemType {
constexpr int text = 1;
constexpr int custom = 2;
constexpr int image = 3;
constexpr int sound = 4;
constexpr int video = 5;
constexpr int groupTips = 11;
} // namespace ChatElemType

/// Receive options of a conversation.
namespace ChatReceiveOpt {
constexpr int receive = 0;           ///< with notification
constexpr int notReceive = 1;        ///< not at all
constexpr int receiveNotNotify = 2;  ///< without notification
} // namespace ChatReceiveOpt

/// Group roles.
namespace ChatGroupRole {
constexpr int member = 200;
constexpr int admin = 300;
constexpr int owner = 400;
} // namespace ChatGroupRole

/// Message states.
namespace ChatMessageStatus {
constexpr int sending = 1;
constexpr int sent = 2;
constexpr int failed = 3;
constexpr int revoked = 6;
} // namespace ChatMessageStatus

struct ChatMessage
{
    QString msgID;
    qint64 timestamp = 0; ///< seconds since the epoch
    QString sender;
    QString nickName;
    QString faceUrl;
    QString userID;  ///< the peer of a one-to-one message (the other side, seen from the receiver)
    QString groupID; ///< set for group messages
    int elemType = ChatElemType::text;
    QString text;    ///< text element, or the custom data of a custom element
    QString mediaUrl; ///< picture or video address
    QString snapshotUrl; ///< a video's still
    QString cloudCustomData;
    bool isSelf = false;
    int status = ChatMessageStatus::sent;
    QStringList atUserList; ///< "__kImSDK_MesssageAtALL__" stands for everyone

    static ChatMessage fromJson(const QJsonObject& o);
    QJsonObject toJson() const;
    bool operator==(const ChatMessage&) const = default;
};

struct ChatConversation
{
    QString conversationID;
    QString userID;
    QString groupID;
    QString showName;
    QString faceUrl;
    int unreadCount = 0;
    std::optional<ChatMessage> lastMessage;
    bool isPinned = false;
    int recvOpt = ChatReceiveOpt::receive;
    QList<int> groupAtTypes; ///< 1 at me, 2 at all, 3 at all and me

    static ChatConversation fromJson(const QJsonObject& o);
    QJsonObject toJson() const;
};

struct ChatConversationPage
{
    QList<ChatConversation> list;
    QString nextSeq;
    bool isFinished = true;
};

struct ChatFriend
{
    QString userID;
    QString remark;
    QString nickName;
    QString faceUrl;

    static ChatFriend fromJson(const QJsonObject& o);
};

/// One answer of a friendship check.
struct ChatFriendCheck
{
    QString userID;
    int resultCode = 0;
    int resultType = 0; ///< 0 none, 1 in my list, 2 both ways, 3 in theirs

    static ChatFriendCheck fromJson(const QJsonObject& o)
    {
        return ChatFriendCheck{o.value(QLatin1String("userID")).toString(), o.value(QLatin1String("resultCode")).toInt(),
                               o.value(QLatin1String("resultType")).toInt()};
    }
};

struct ChatGroupInfo
{
    QString groupID;
    QString groupName;
    QString groupType = QStringLiteral("Public");
    QString faceUrl;
    QString notification;
    QString owner;
    int memberCount = 0;
    std::optional<int> role; ///< the signed-in user's role, when the record carries it
    int recvOpt = ChatReceiveOpt::receive;

    static ChatGroupInfo fromJson(const QJsonObject& o);
    QJsonObject toJson() const;
};

struct ChatGroupMember
{
    QString userID;
    QString nickName;
    QString faceUrl;
    int role = ChatGroupRole::member;
    qint64 muteUntil = 0;

    static ChatGroupMember fromJson(const QJsonObject& o);
    QJsonObject toJson() const;
};

/// One change of a group's information: 1 name, 3 notification (announcement), 4 face.
struct ChatGroupChange
{
    int type = 0;
    QString value;
};

/// A result with a value; code 0 is success.
template <class T>
struct ChatValue
{
    ChatValue() = default;
    ChatValue(int c, QString d) : code(c), desc(std::move(d)) {}
    ChatValue(T value) : data(std::move(value)) {}
    int code = 0;
    QString desc;
    T data{};
    bool ok() const { return code == 0; }
};

/// Member filters of a group member list.
namespace ChatMemberFilter {
constexpr int all = 0;
constexpr int owner = 1;
constexpr int admin = 2;
constexpr int muted = 8;
} // namespace ChatMemberFilter

/// One page of a group's members; nextSeq names the next page until isFinished.
struct ChatGroupMemberPage
{
    QList<ChatGroupMember> memberInfoList;
    QString nextSeq;
    bool isFinished = true;
};
