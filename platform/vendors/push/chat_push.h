#pragma once
// Chat push: the chat service's push of new messages to a registered device, and the local
// notifications the app posts itself for pushes that arrive while it is in the foreground.
#include "platform/core/listener_map.h"
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <map>
#include <optional>

struct ChatPushMessage
{
    std::optional<QString> title;
    std::optional<QString> desc;
    std::optional<QString> ext; ///< a JSON object as text
    QString msgID;
};

struct ChatPushResult
{
    int code = 0;
    QString msg;
    bool ok() const { return code == 0; }
};

struct ChatPushListener
{
    std::function<void(const ChatPushMessage&)> onRecvPushMessage;
    std::function<void(const QString& msgID)> onRevokePushMessage;
    std::function<void(const QString& ext)> onNotificationClicked;
};

class ChatPush
{
public:
    virtual ~ChatPush() = default;

    virtual void setRegistrationID(const QString& id) = 0;
    /// The click callback gets a tapped push's extension text.
    virtual QCoro::Task<ChatPushResult> registerPush(qint64 certificateId, QString appKey, qint64 appId,
                                                     std::function<void(const QString& ext)> onClick) = 0;
    virtual QCoro::Task<ChatPushResult> disablePostNotificationInForeground(bool disable) = 0;
    virtual QCoro::Task<ChatPushResult> unRegisterPush() = 0;
    virtual bool isRegistered() const = 0;

    int addPushListener(ChatPushListener listener);
    void removePushListener(int id);
    int pushListenerCount() const { return _listeners.size(); }

    /// Hands a push to the listeners (implementations, tests).
    void deliverPush(const ChatPushMessage& message);
    void deliverRevoke(const QString& msgID);

    static ChatPush& instance();
    static ChatPush* setInstance(ChatPush* push);

private:
    int _nextId = 1;
    ListenerMap<ChatPushListener> _listeners;
};

class RecordingChatPush : public ChatPush, public RecordingVendor
{
public:
    RecordingChatPush() : RecordingVendor(QStringLiteral("chat_push")) {}

    void setRegistrationID(const QString& id) override;
    QCoro::Task<ChatPushResult> registerPush(qint64 certificateId, QString appKey, qint64 appId,
                                             std::function<void(const QString& ext)> onClick) override;
    QCoro::Task<ChatPushResult> disablePostNotificationInForeground(bool disable) override;
    QCoro::Task<ChatPushResult> unRegisterPush() override;
    bool isRegistered() const override { return _registered; }

    QString registrationID() const { return _registrationID; }

private:
    QString _registrationID;
    bool _registered = false;
    std::function<void(const QString&)> _onClick;
};

/// One local notification.
struct LocalNotification
{
    int id = 0;
    QString title;
    QString body;
    QString payload;
};

class LocalNotifications
{
public:
    using TapHandler = std::function<void(const std::optional<QString>& payload)>;
    virtual ~LocalNotifications() = default;

    /// False when the facility cannot be set up.
    virtual QCoro::Task<bool> initialize(TapHandler onTap) = 0;
    virtual void show(const LocalNotification& notification) = 0;

    static LocalNotifications& instance();
    static LocalNotifications* setInstance(LocalNotifications* impl);
};

class RecordingLocalNotifications : public LocalNotifications, public RecordingVendor
{
public:
    RecordingLocalNotifications() : RecordingVendor(QStringLiteral("local_notifications")) {}

    QCoro::Task<bool> initialize(TapHandler onTap) override;
    void show(const LocalNotification& notification) override;

    const QList<LocalNotification>& shown() const { return _shown; }
    /// The user taps a shown notification.
    void simulateTap(const std::optional<QString>& payload);

private:
    TapHandler _onTap;
    QList<LocalNotification> _shown;
};
