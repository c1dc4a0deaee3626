#pragma once
// The sandbox's chat service and the message REST routes around it.
//
// Chat: a WebSocket service on a loopback port of its own (GET "/v1/public/im/sdk/endpoint" names
// it). The sandbox's accounts are its users, signed in with the signature that
// "/v1/public/im/message/user/sig" hands out for the token's own user. It keeps friendships,
// one-to-one and group conversations with history, unread counts, pins and receive options, groups
// with roles 200/300/400, and delivers every message to each signed-in session of its members (and
// as a push to sessions registered for push). The customer-service accounts and the chat bot answer
// what they are sent. New users get two friends, a group and a welcome message (unless turned off).
//
// REST: the notices (kinds, pages, read marks), the notification language and switches, group
// creation, the official accounts and the chat bot.
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <functional>
#include <map>
#include <optional>

class SandboxServer;
class QWebSocket;
class QWebSocketServer;
struct SecurityAccounts;

class SandboxChatService : public QObject
{
    Q_OBJECT

public:
    static inline const QString kCustomerService = QStringLiteral("@customer_service_account");
    static inline const QString kVipCustomerService = QStringLiteral("@customer_service_account_vip");
    static inline const QString kBot = QStringLiteral("ravu_bot");
    /// The picture of the VIP desk's staff member.
    static inline const QString kStaffAvatarPath = QStringLiteral("/sandbox/chat/staff/lina.png");
    static inline const QString kAlice = QStringLiteral("10000000901");
    static inline const QString kLei = QStringLiteral("10000000902");
    static inline const QString kBob = QStringLiteral("10000000903");
    /// The test credentials the translation endpoint checks signatures with.
    static inline const QString kTranslateSecretId = QStringLiteral("AKIDsandbox00000000000000000000000000");
    static inline const QString kTranslateSecretKey = QStringLiteral("sandboxkey0000000000000000000000");

    explicit SandboxChatService(QObject* parent = nullptr);
    ~SandboxChatService() override;

    /// The service of a running sandbox (nullptr before the routes are installed).
    static SandboxChatService* of(SandboxServer& server);

    QUrl url() const;
    /// The signature of a user (what the signature route hands out).
    QString userSig(const QString& userID) const;

    // ---- test hooks ---------------------------------------------------------------------------------
    /// Whether a user signing in for the first time gets the demo friends, group and messages.
    void setSeedNewUsers(bool seed) { _seedNewUsers = seed; }
    /// Posts a text as another user, to a user or to a group. Returns the message id.
    QString postAs(const QString& fromUserID, const QString& toUserID, const QString& groupID, const QString& text);
    /// Sessions currently signed in as the user.
    int sessionsOf(const QString& userID) const;
    /// Closes the user's sessions as a dropped network would (the service keeps the user's data).
    /// Returns how many were closed.
    int dropSessions(const QString& userID);
    /// Ops received, in order ("login", "sendMessage", ...).
    const QStringList& ops() const { return _ops; }
    bool pushRegistered(const QString& userID) const;
    /// Creates a group as the REST route does; the group id.
    QString createGroup(const QString& owner, const QStringList& members, const QString& name);
    QJsonObject groupJson(const QString& groupID) const;
    /// A user's profile picture (tests of avatars).
    void setFace(const QString& userID, const QString& url) { _profiles[userID].second = url; }
    /// Unread total of a user.
    int totalUnread(const QString& userID) const;

    /// Where uploaded pictures and videos are served ("<base>/sandbox/chat/media?id=N").
    void setMediaBase(std::function<QUrl()> base) { _mediaBase = std::move(base); }
    /// An upload's bytes and content type; empty when unknown.
    QPair<QByteArray, QByteArray> media(const QString& id) const { return _media.value(id); }
    /// A group's invitation short link (what the invite-link route hands out).
    QString inviteLink(const QString& groupID);
    /// The group of a short link; empty when unknown.
    QString groupOfLink(const QString& code) const { return _links.value(code); }
    /// Removes a group as its owner's dismissal does (tests of stale links).
    void dropGroup(const QString& groupID) { _groups.erase(groupID); }
    /// A group's announcements, newest first, as the notification route answers them.
    QJsonArray groupNotifications(const QString& groupID, int size) const;

    struct Group
    {
        QString id;
        QString name;
        QString type = QStringLiteral("Public");
        QString face;
        QString notification;
        QString owner;
        QStringList order; ///< members in joining order
        QHash<QString, int> roles;
        QHash<QString, qint64> muteUntil; ///< seconds since the epoch
        QList<QJsonObject> notifications; ///< announcements, newest first
    };
    struct Conv
    {
        bool exists = false;
        bool pinned = false;
        int recvOpt = 0;
        int unread = 0;
        QString lastMsgID;
        QList<int> atTypes;
        int hiddenBefore = 0; ///< messages before this index were deleted for the user
    };

private:
    void onNewConnection();
    void onText(QWebSocket* ws, const QString& text);
    QJsonObject handle(QWebSocket* ws, const QString& op, const QJsonObject& args, int& code, QString& desc);
    void send(QWebSocket* ws, const QJsonObject& frame);
    void sendEvent(const QString& user, const QString& event, const QJsonValue& data, QWebSocket* except = nullptr);

    QString nick(const QString& user) const;
    QString remarkOf(const QString& viewer, const QString& user) const;
    QString face(const QString& user) const;
    void ensureUser(const QString& user);
    void seed(const QString& user);
    static QString convKey(const QString& a, const QString& b);
    QString convIdFor(const QString& viewer, const QJsonObject& msg) const;
    QJsonObject viewOf(const QJsonObject& msg, const QString& viewer) const;
    QJsonObject convJson(const QString& viewer, const QString& convID) const;
    QStringList participants(const QJsonObject& msg) const;
    QJsonObject deliver(const QString& sender, const QString& receiver, const QString& groupID, QJsonObject msg,
                        bool onlineOnly, QWebSocket* from);
    void notifyConversation(const QString& user, const QString& convID);
    void botAnswer(const QString& bot, const QString& user, const QJsonObject& msg);
    bool friends(const QString& a, const QString& b) const;
    QJsonObject groupInfoFor(const Group& g, const QString& viewer) const;
    QJsonObject memberJson(const Group& g, const QString& user) const;
    void groupEvent(const Group& g, const QString& event, const QJsonObject& data, const QStringList& extra = {});

    QWebSocketServer* _server = nullptr;
    QByteArray _secret;
    QHash<QWebSocket*, QString> _sessions;
    QSet<QString> _pushUsers;
    QHash<QString, QPair<QString, QString>> _profiles; ///< nick, face
    QSet<QString> _seeded;
    QSet<QString> _friendPairs; ///< "a|b" with a < b
    QHash<QString, QString> _remarks; ///< "viewer>friend" → the viewer's remark for the friend
    std::map<QString, QList<QJsonObject>> _messages; ///< by conversation key
    QHash<QString, QString> _msgKey;                 ///< msgID → conversation key
    QHash<QString, QHash<QString, Conv>> _convs;     ///< user → conversation id → state
    std::map<QString, Group> _groups;
    QStringList _ops;
    int _nextMsg = 1;
    int _nextGroup = 1;
    int _nextMedia = 1;
    QHash<QString, QPair<QByteArray, QByteArray>> _media; ///< id → bytes, content type
    std::function<QUrl()> _mediaBase;
    QHash<QString, QString> _links; ///< short link → group id
    qint64 _clock = 0;
    bool _seedNewUsers = true;
};

/// Adds the chat and notice routes and starts the chat service (a server reset calls it again).
void installChatRoutes(SandboxServer& server, const SecurityAccounts& accounts);
