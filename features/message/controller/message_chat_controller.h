#pragma once
// The chat page's state: the conversation with one user or one group, its history and new
// messages, sending (text, picture, video), recall and delete, the header (name, VIP and official
// marks, the peer's UID, the group's member count), the two-way friendship once both sides have
// written, the customer-service first message, and a group's membership, announcement and
// administrators.
#include "common/base/base_controller.h"
#include "common/widgets/item_list_model.h"
#include "platform/get/subscription.h"
#include "platform/vendors/chat/chat_types.h"

#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class MessageChatController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(ItemListModel* messages READ messages CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY subtitleChanged)
    Q_PROPERTY(bool isGroup READ isGroup NOTIFY headerChanged) // known once start() has run
    Q_PROPERTY(bool vipBadge READ vipBadge NOTIFY vipBadgeChanged)
    Q_PROPERTY(bool officialBadge READ officialBadge NOTIFY officialBadgeChanged)
    Q_PROPERTY(bool showUid READ showUid NOTIFY showUidChanged)
    Q_PROPERTY(bool showActions READ showActions NOTIFY showActionsChanged)
    Q_PROPERTY(bool leftGroup READ leftGroup NOTIFY leftGroupChanged)
    Q_PROPERTY(QString removedNotice READ removedNotice NOTIFY removedNoticeChanged)
    Q_PROPERTY(bool announcementShown READ announcementShown NOTIFY announcementShownChanged)
    Q_PROPERTY(QString announcement READ announcement NOTIFY announcementChanged)
    Q_PROPERTY(bool hasMoreHistory READ hasMoreHistory NOTIFY hasMoreHistoryChanged)
    Q_PROPERTY(int messageCount READ messageCount NOTIFY messageCountChanged)

public:
    /// Where a list of official accounts another screen already loaded is read (the home page
    /// installs it while it lives); none or an empty list asks the server. An empty source from
    /// the owner that installed the current one removes it.
    static void setOfficialAccountsSource(const void* owner, std::function<const QStringList*()> source);

    static inline const QString kCustomerService = QStringLiteral("@customer_service_account");
    static inline const QString kVipCustomerService = QStringLiteral("@customer_service_account_vip");
    static inline const QString kSrc7RecordKey = QStringLiteral("customer_service_src7_language_record");

    explicit MessageChatController(QObject* parent = nullptr) : MessageChatController(QString(), QString(), parent) {}
    MessageChatController(QString userID, QString groupID, QObject* parent = nullptr);
    /// The page's start: its route's "userID" and "groupID" (a group id wins).
    Q_INVOKABLE void start(const QString& userID, const QString& groupID);
    ~MessageChatController() override;

    ItemListModel* messages() { return &_model; }
    QString title() const;
    QString subtitle() const;
    bool isGroup() const { return !_groupID.isEmpty(); }
    bool vipBadge() const { return !isGroup() && _userID.contains(QLatin1String("customer_service_account_vip")); }
    bool officialBadge() const;
    bool showUid() const { return !isGroup() && !_userID.isEmpty() && !_userID.contains(QLatin1String("customer_service_account")); }
    bool showActions() const { return isGroup() ? !_leftGroup : showUid(); }
    bool leftGroup() const { return _leftGroup; }
    QString removedNotice() const;
    bool announcementShown() const { return _announcementShown && isGroup() && !_leftGroup; }
    QString announcement() const { return _announcement; }
    bool hasMoreHistory() const { return _hasMore; }
    int messageCount() const { return int(_messages.size()); }
    const QList<ChatMessage>& messageList() const { return _messages; }
    int memberCount() const { return _memberCount; }
    const QList<ChatGroupMember>& adminsAndOwner() const { return _adminsAndOwner; }
    bool friendshipPending() const { return _advancedListener.has_value(); }

    void onInit() override;
    void onClose() override;

    QCoro::Task<> loadHistory();
    /// The peer's name as the service shows it (a remark when one is set), and the official mark.
    QCoro::Task<> loadPeerName();
    QCoro::Task<bool> sendText(QString text);
    QCoro::Task<bool> sendMedia(int elemType, QString url);
    QCoro::Task<> _checkFriendshipStatus();
    QCoro::Task<> _checkGroupStatus(int retry = 0);
    QCoro::Task<> getGroupInfoAndMemberCount();
    QCoro::Task<> getGroupMemberList();
    QCoro::Task<> _sendCustomerServiceSrc7IfNeeded();
    /// The language tag of the customer-service trigger for a locale name ("zh_HK" gives "zh-TW").
    static QString _resolveLanguageForTriggeredContent(const QString& localeName);
    /// The stored per-account trigger languages; only text members of an object survive.
    static QHash<QString, QString> _getCustomerServiceSrc7RecordMap();
    /// Stores the tag last sent to one customer-service account.
    static void _saveCustomerServiceSrc7Record(const QString& language, const QString& userID);

    Q_INVOKABLE void send(const QString& text);
    Q_INVOKABLE void loadMore();
    /// The translation box's look as the translation plug-in holds it (its defaults without one).
    Q_INVOKABLE QVariantMap translationBoxStyle() const;
    Q_INVOKABLE void copyText(int row);
    /// The menu's recall and delete ask first: they hand the row's message to the app's navigation
    /// controller (bus events 217 and 216), which confirms and then calls back below.
    Q_INVOKABLE void recall(int row);
    Q_INVOKABLE void remove(int row);
    /// The confirmed steps, by message id: recall for everyone, delete for this user only.
    Q_INVOKABLE void recallMessage(const QString& msgID);
    Q_INVOKABLE void deleteMessage(const QString& msgID);
    Q_INVOKABLE void copyUid();
    /// Translates a text message into the app's language; the row shows it below the text.
    Q_INVOKABLE void translate(int row);
    /// A text bubble's text with its web addresses as links; everything else stays plain (escaped).
    Q_INVOKABLE static QString linkedText(const QString& text);
    /// A link tapped in a message goes through the URL router.
    Q_INVOKABLE void openLink(const QString& url);
    QCoro::Task<> translateMessage(QString msgID);
    /// The long-press menu's entries for a row: "copy", "translate", "recall", "delete".
    Q_INVOKABLE QStringList menuFor(int row) const;

    /// Picked pictures and videos (paths or file URLs): checked, prepared, uploaded, then sent in order.
    Q_INVOKABLE void sendFiles(const QVariantList& files);
    /// The file picker could not be made (reason: the loader's or the dialog's own words, for the log).
    Q_INVOKABLE void pickerFailed(const QString& reason);
    /// Where the picker opens: the user's pictures folder, or home when there is none.
    Q_INVOKABLE static QUrl mediaFolder();
    QCoro::Task<int> sendPickedFiles(QStringList paths);
    /// The group header's share icon: a fresh short link, then the invitation dialog.
    Q_INVOKABLE void generateInviteLink();
    QCoro::Task<> _generateInviteLink();
    /// The announcement bar: the group's announcement page.
    Q_INVOKABLE void showNotificationDialogBox();
    /// The header's settings icon: the peer's or the group's profile page.
    Q_INVOKABLE void openProfile();
    QString groupDisplayName() const { return title(); }
    QString faceUrl() const { return _faceUrl; }
    QString groupID() const { return _groupID; }

Q_SIGNALS:
    void headerChanged();
    void titleChanged();
    void subtitleChanged();
    void vipBadgeChanged();
    void officialBadgeChanged();
    void showUidChanged();
    void showActionsChanged();
    void groupChanged();
    void leftGroupChanged();
    void removedNoticeChanged();
    void announcementShownChanged();
    void announcementChanged();
    void messagesChanged();
    void hasMoreHistoryChanged();
    void messageCountChanged();

private:
    void append(const ChatMessage& m);
    void publish();
    void markRead();
    QVariantMap rowOf(const ChatMessage& m) const;
    void listenForMessages();
    void _addMessageListener();
    QCoro::Task<> _checkHistoricalMessages();
    QCoro::Task<> _addFriendBoth();
    QCoro::Task<> _addFriendWithRetry();
    QString conversationID() const { return isGroup() ? QStringLiteral("group_") + _groupID : QStringLiteral("c2c_") + _userID; }
    bool mine(const ChatMessage& m) const;

    QString _userID;
    QString _groupID;
    QString _ownUserID;
    ItemListModel _model;
    QList<ChatMessage> _messages; ///< oldest first
    bool _hasMore = true;
    bool _loadingHistory = false;
    bool _closed = false;
    static const QStringList* knownOfficialAccounts();
    bool _official = false;
    bool _officialAsked = false;
    std::optional<int> _messageListener;
    std::optional<int> _advancedListener;
    std::optional<int> _groupListener;
    Subscription _kitEvents;
    Subscription _memberEvents;
    // friendship
    bool _friendCheckDone = false;
    bool _friendBusy = false;
    bool _iHaveWritten = false;
    bool _peerHasWritten = false;
    int _addFriendAttempts = 0;
    int _addFriendRequests = 0;
    bool _src7Done = false;
    // group
    bool _leftGroup = false;
    int _memberCount = 0;
    QList<ChatGroupMember> _adminsAndOwner;
    QString _nameFromEvents;
    QString _groupName;
    QString _faceUrl;
    QString _announcement;
    bool _announcementShown = false;
    struct Translation
    {
        QString state; ///< "pending", "done", "failed"
        QString text;
    };
    QHash<QString, Translation> _translations;

    /// Announces each shown value that moved on its own signal, then groupChanged().
    void publishGroup();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedGroup
    {
        std::optional<bool> leftGroup;
        std::optional<QString> removedNotice;
        std::optional<bool> announcementShown;
        std::optional<QString> announcement;
    } _announcedGroup;

    /// Announces each shown value that moved on its own signal, then headerChanged().
    void publishHeader();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedHeader
    {
        std::optional<QString> title;
        std::optional<QString> subtitle;
        std::optional<bool> vipBadge;
        std::optional<bool> officialBadge;
        std::optional<bool> showUid;
        std::optional<bool> showActions;
    } _announcedHeader;

    /// Announces each shown value that moved on its own signal, then messagesChanged().
    void publishMessages();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedMessages
    {
        std::optional<bool> hasMoreHistory;
        std::optional<int> messageCount;
    } _announcedMessages;
};
