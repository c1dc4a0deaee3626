/*
 * Keeps the listeners for chat pushes and supplies recorders that stand in for the push service
 * and for local notifications. Incoming pushes and revokes enter through the deliver methods and
 * fan out to the callbacks added under an id. The recorders log a call first and then answer from
 * their own state, so calls made while the service is unreachable are logged too.
 */
#include "platform/vendors/push/chat_push.h"

ChatPush& ChatPush::instance()
{
    return VendorSlot<ChatPush, RecordingChatPush>::get();
}

ChatPush* ChatPush::setInstance(ChatPush* push)
{
    // Returns what was installed before, or null if that was the default recorder, so a caller can
    // put it back.
    return VendorSlot<ChatPush, RecordingChatPush>::set(push);
}

int ChatPush::addPushListener(ChatPushListener listener)
{
    // Ids count up from 1 and a removed one is not handed out again, so a stale id does not hit a
    // newer listener.
    return _listeners.add(_nextId++, std::move(listener));
}

void ChatPush::removePushListener(int id)
{
    _listeners.remove(id);
}

void ChatPush::deliverPush(const ChatPushMessage& message)
{
    _listeners.notify(&ChatPushListener::onRecvPushMessage, message);
}

void ChatPush::deliverRevoke(const QString& msgID)
{
    _listeners.notify(&ChatPushListener::onRevokePushMessage, msgID);
}

void RecordingChatPush::setRegistrationID(const QString& id)
{
    record(QStringLiteral("setRegistrationID"), {{"id", id}});
    _registrationID = id;
}

QCoro::Task<ChatPushResult> RecordingChatPush::registerPush(qint64 certificateId, QString appKey, qint64 appId,
                                                            std::function<void(const QString&)> onClick)
{
    // The key is named as secret, so the log file gets a placeholder while the call in memory
    // keeps the real value.
    record(QStringLiteral("registerPush"), {{"certificateId", certificateId}, {"appKey", appKey}, {"appId", appId}},
           {QStringLiteral("appKey")});
    ChatPushResult r;
    // Leaves before any state changes: an earlier registration and its click callback survive a
    // failed attempt.
    if (!reachable()) {
        r.code = -1;
        r.msg = QStringLiteral("push service unreachable");
        co_return r;
    }
    _registered = true;
    _onClick = std::move(onClick);
    co_return r;
}

QCoro::Task<ChatPushResult> RecordingChatPush::disablePostNotificationInForeground(bool disable)
{
    record(QStringLiteral("disablePostNotificationInForeground"), {{"disable", disable}});
    co_return ChatPushResult();
}

QCoro::Task<ChatPushResult> RecordingChatPush::unRegisterPush()
{
    record(QStringLiteral("unRegisterPush"));
    _registered = false;
    _onClick = nullptr;
    co_return ChatPushResult();
}

LocalNotifications& LocalNotifications::instance()
{
    return VendorSlot<LocalNotifications, RecordingLocalNotifications>::get();
}

LocalNotifications* LocalNotifications::setInstance(LocalNotifications* impl)
{
    return VendorSlot<LocalNotifications, RecordingLocalNotifications>::set(impl);
}

QCoro::Task<bool> RecordingLocalNotifications::initialize(TapHandler onTap)
{
    record(QStringLiteral("initialize"));
    if (!reachable())
        co_return false;
    // Stored only on success, so a failed set-up leaves the earlier handler in place.
    _onTap = std::move(onTap);
    co_return true;
}

void RecordingLocalNotifications::show(const LocalNotification& n)
{
    record(QStringLiteral("show"), {{"id", n.id}, {"title", n.title}, {"body", n.body}, {"payload", n.payload}});
    _shown.append(n);
}

void RecordingLocalNotifications::simulateTap(const std::optional<QString>& payload)
{
    // Before a successful initialize there is no handler, and the tap does nothing.
    if (_onTap)
        _onTap(payload);
}
