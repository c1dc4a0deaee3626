#pragma once
// The home page's message side: the unread counts of the app bar's badge and the app icon, the
// official accounts and groups, and the latest-message strip with what it draws for each kind of
// message (the chat card of an official account, customer service or a group that mentions the
// user, and the letter card).
//
// HomeController owns one HomeMessages and exposes it to QML as `messages`; the chat service
// reaches it through the home controller's named operations, which forward here:
//
//   _homeMessages.followUnreadService();          // once, when home starts
//   _homeMessages.onReceiveImMessage(message);    // every new chat message
//   home.messages.displayedLatestMessage          // QML: the strip's card
//   home.messages.closeLatestMessage()            // QML: the strip's close button
//
// Quiet when idle: its two timers run only between a shown message and its next update (10 s)
// and while the strip slides away (200 ms); cancelTimers() stops both when home closes.
#include "features/home/models/home_models.h"
#include "features/message/models/official_info.h"
#include "platform/core/clock.h"
#include "platform/vendors/chat/chat_types.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// A chat message for the latest-message strip; the group's name and picture only for group
/// messages that mention the user.
struct IMMessageWrapper
{
    ChatMessage message;
    std::optional<QString> groupName;
    std::optional<QString> groupFaceUrl;
};

/// What the latest-message strip draws: a chat card (kind "im") or a letter card (kind "letter");
/// an empty kind when nothing is shown. Each kind fills only its own fields.
struct LatestMessageCard
{
    Q_GADGET
    QML_VALUE_TYPE(latestMessageCard)
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(bool isGroup MEMBER isGroup)
    Q_PROPERTY(QString name MEMBER name)
    /// "vip" or "official".
    Q_PROPERTY(QString badge MEMBER badge)
    /// "vip", "service" or "plain".
    Q_PROPERTY(QString tone MEMBER tone)
    Q_PROPERTY(QString mention MEMBER mention)
    Q_PROPERTY(QString preview MEMBER preview)
    Q_PROPERTY(QString faceUrl MEMBER faceUrl)
    Q_PROPERTY(QString userID MEMBER userID)
    Q_PROPERTY(QString groupID MEMBER groupID)
    /// The letter's category name.
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString icon MEMBER icon)
    /// The letter kind as decimal text.
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString id MEMBER id)

public:
    QString kind, key, time;
    bool isGroup = false;
    QString name, badge, tone, mention, preview, faceUrl, userID, groupID;
    QString title, text, icon, type, id;
    bool isEmpty() const { return kind.isEmpty(); }
    bool operator==(const LatestMessageCard&) const = default;
};

namespace latest_message {

inline const QString kServiceAccount = QStringLiteral("@customer_service_account");
inline const QString kVipServiceAccount = QStringLiteral("@customer_service_account_vip");
/// Where a closed letter's id is kept (platform preferences).
inline const QString kClosedLetterKey = QStringLiteral("latest_system_message_id");

/// "MM/dd HH:mm" in local time; empty for no time.
QString timeText(std::optional<qint64> msSinceEpoch);
/// The preview of a chat message: its text, or the kind's label in square brackets.
QString preview(const ChatMessage& message);
LatestMessageCard chatCard(const IMMessageWrapper& wrapper);
LatestMessageCard letterCard(const HomeLetterItem& letter, const QHash<qint64, QString>& categoryNames);

} // namespace latest_message

class HomeMessages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HomeController")
    Q_PROPERTY(bool hasUnread READ hasUnread NOTIFY hasUnreadChanged)
    Q_PROPERTY(int totalUnreadCount READ totalUnreadCount NOTIFY totalUnreadCountChanged)
    Q_PROPERTY(int systemUnreadCount READ systemUnreadCount NOTIFY systemUnreadCountChanged)
    Q_PROPERTY(int imUnreadCount READ imUnreadCount NOTIFY imUnreadCountChanged)
    /// "99+" above 99.
    Q_PROPERTY(QString unreadBadgeText READ unreadBadgeText NOTIFY unreadBadgeTextChanged)
    Q_PROPERTY(bool showLatestMessage READ showLatestMessage NOTIFY showLatestMessageChanged)
    /// True for the 200 ms the strip takes to slide away.
    Q_PROPERTY(bool latestMessageClosing READ latestMessageClosing NOTIFY latestMessageClosingChanged)
    Q_PROPERTY(bool displayedIsImMessage READ displayedIsImMessage NOTIFY displayedIsImMessageChanged)
    /// The card of the shown message (see latest_message::chatCard / letterCard), or an empty card.
    Q_PROPERTY(LatestMessageCard displayedLatestMessage READ displayedLatestMessage NOTIFY displayedLatestMessageChanged)

public:
    static constexpr qint64 messageDisplayIntervalMs = 10000;
    static constexpr qint64 latestMessageCloseMs = 200;

    explicit HomeMessages(QObject* parent = nullptr);

    static QString badgeText(int count) { return count > 99 ? QStringLiteral("99+") : QString::number(count); }

    /// The chat total and new chat messages from the message centre's unread service.
    void followUnreadService();
    /// The notice kinds' counts and names, then the chat total (signed in only).
    QCoro::Task<> loadUnread();
    /// The chat total from the message centre's unread service.
    void checkIMUnreadCount();
    void updateIMUnreadCount(int count);
    void updateSystemUnreadCount(int count);
    /// Signed out: no counts (the app icon's badge is left as it is).
    void resetUnread();

    /// The official accounts and groups; a failure keeps what is held.
    QCoro::Task<> loadOfficialInfo();
    const OfficialInfo& officialInfo() const { return _officialInfo; }
    bool officialInfoLoaded() const { return _officialInfoLoaded; }
    /// Official only by exact membership in the server's lists (reloads them when asked).
    bool isOfficialMessage(const ChatMessage& message);

    /// A new chat message: official ones become the latest message, at most one display per 10 s.
    void onReceiveImMessage(const ChatMessage& message);
    void saveAndUpdateImMessage(IMMessageWrapper wrapper);
    bool canUpdateMessage() const;
    void updateMessageDisplay();
    Q_INVOKABLE void closeLatestMessage();
    /// The strip's tap: the chat of a chat card, the letter list of a letter card.
    Q_INVOKABLE void openLatestMessage() const;
    /// The strip as at start, its timers stopped and the closed letter's id forgotten.
    void clearOnLogout();
    void cancelTimers();

    bool hasUnread() const { return _hasUnread; }
    int totalUnreadCount() const { return _totalUnreadCount; }
    int systemUnreadCount() const { return _systemUnreadCount; }
    int imUnreadCount() const { return _imUnreadCount; }
    QString unreadBadgeText() const { return badgeText(_totalUnreadCount); }
    bool showLatestMessage() const { return _showLatestMessage; }
    bool latestMessageClosing() const { return _latestMessageClosing; }
    bool displayedIsImMessage() const { return _displayedIsImMessage; }
    LatestMessageCard displayedLatestMessage() const { return _card; }
    const std::optional<IMMessageWrapper>& latestImMessage() const { return _latestImMessage; }
    /// Letter kind → category name, from the last letter-category answer.
    const QHash<qint64, QString>& messageTypeNames() const { return _messageTypeNames; }

Q_SIGNALS:
    void hasUnreadChanged();
    void totalUnreadCountChanged();
    void systemUnreadCountChanged();
    void imUnreadCountChanged();
    void unreadBadgeTextChanged();
    void showLatestMessageChanged();
    void latestMessageClosingChanged();
    void displayedIsImMessageChanged();
    void displayedLatestMessageChanged();

private:
    void setUnread(int system, int im);
    void setCounts(int system, int im);
    QCoro::Task<> receiveGroupMessage(ChatMessage message);
    void setShowLatestMessage(bool show);
    void setClosing(bool closing);
    void setDisplayedIsIm(bool im);
    /// The card from the displayed message, announced when it differs.
    void refreshCard();
    /// Picks the pending (else latest) chat message or the latest letter, the later one.
    void _compareAndUpdateMessage();

    bool _hasUnread = false;
    int _totalUnreadCount = 0;
    int _systemUnreadCount = 0;
    int _imUnreadCount = 0;
    OfficialInfo _officialInfo;
    bool _officialInfoLoaded = false;
    bool _showLatestMessage = true;
    bool _latestMessageClosing = false;
    bool _displayedIsImMessage = false;
    std::optional<IMMessageWrapper> _latestImMessage;
    std::optional<IMMessageWrapper> _pendingImMessage;
    std::optional<IMMessageWrapper> _displayedImMessage;
    std::optional<HomeLetterItem> _latestSystemMessage;
    QHash<qint64, QString> _messageTypeNames;
    LatestMessageCard _card;
    std::optional<qint64> _lastMessageDisplayTime;
    bool _messageDisplayLocked = false;
    Timer _messageDisplayTimer;
    Timer _closeTimer;
};
