#pragma once
// Keeps the signed-in user connected to the chat service while signed in: signs in with the user
// signature from the back end (retrying after 2 s × 2^n), sets the own profile, starts the group
// permission service and chat push, keeps the muted conversations and the home unread counts, and
// turns foreground pushes into local notifications. The start-up makes it at each sign-in and
// closes it at sign-out.
#include "platform/get/get.h"
#include "platform/get/subscription.h"
#include "platform/vendors/chat/chat_types.h"
#include "platform/vendors/push/chat_push.h"
#include "common/service/push_notification_tap.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <optional>

class UserInfo;

class IMInitService : public QObject, public GetLifeCycle
{
    Q_OBJECT

public:
    static inline const QString kChannelId = QStringLiteral("im_channel");
    static inline const QString kChannelName = QStringLiteral("New Message");

    /// Makes the service, sets up local notifications (throws when that fails), signs in, and
    /// listens on the app bus.
    static QCoro::Task<IMInitService*> init(qint64 userId);
    ~IMInitService() override;

    QCoro::Task<> reinitializeIM();
    QCoro::Task<> logout(bool shouldReinit = false);
    /// A chat operation of the app's chat screens failed (a message send): the line is written and,
    /// while the kit holds the app's callbacks, the kit is reset and signs in again after the retry
    /// delay, so a session that dropped without notice comes back.
    void onKitOperationFailed(const QString& operation, int code, const QString& description);
    /// What onClose does, waiting for the sign-out; the start-up awaits it before removing the service.
    QCoro::Task<> close();
    void onClose() override;

    QCoro::Task<> loadConversationsReceiveOption();
    void updateConversationReceiveOption(const QString& conversationID, int receiveOpt);
    /// Conversations whose notifications are off, in the order added.
    const QStringList& mutedConversations() const { return _muted; }

    int retryCount() const { return _retryCount; }
    bool isRetrying() const { return _retrying; }
    bool isSignedIn() const { return _kitInitialized; }
    qint64 userId() const { return _userId; }

    /// A tap on a chat notification or a chat push (ids may be empty).
    QCoro::Task<> _onNotificationClicked(QString ext, QString userID, QString groupID);
    /// The foreground rules for a push that arrived.
    void _onPushReceived(const ChatPushMessage& message);
    QCoro::Task<bool> _checkImSdkInitialized();
    /// Returns once the app has left its start screen (at once when it is not on it).
    static QCoro::Task<> _waitForRouteChange();
    /// The navigation of a tap: the link, else the chat with the sender or group.
    static QCoro::Task<> _continueNotificationProcessing(QString ext, QString userID, QString groupID);

Q_SIGNALS:
    /// A sign-in attempt ended (success or not).
    void signInFinished(bool ok);

private:
    explicit IMInitService(qint64 userId) : _userId(userId) {}

    QCoro::Task<> _initIM(qint64 userId);
    QCoro::Task<bool> _initUIKit(qint64 userId, QString userSig);
    QCoro::Task<> _initLocalNotifications();
    QCoro::Task<> _initPush(UserInfo userInfo);
    void _addEventListeners();
    void _addMessageListener();
    void _removeListeners();
    /// Everything close() and onClose() release, in order.
    QCoro::Task<> _release();
    void _resetRetryCount();
    QCoro::Task<> _updateUnreadMessageStatus();
    void _showLocalNotification(const QString& body, const QJsonObject& payload, const QString& title);
    void _onLocalNotificationTapped(const std::optional<QString>& payload);

    qint64 _userId = 0;
    int _retryCount = 0;
    qint64 _baseRetryDelay = 2000;
    bool _retrying = false;
    bool _kitInitialized = false;
    bool _closed = false;
    QStringList _muted;
    std::optional<int> _pushListener;
    std::optional<int> _messageListener;
    Subscription _bus;
};
