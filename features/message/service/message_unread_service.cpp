/*
 * Turns answers from the notice repository and the chat SDK into two counters that share one
 * change signal, so the total is read again whenever either part moves. loadUnread fetches the
 * notice kinds first and the chat total second; each fetch notes the session before it waits and
 * drops its answer if that session has ended. The setters clamp to zero, while clear writes both
 * fields itself to announce a single change.
 */
#include "features/message/service/message_unread_service.h"

#include "common/base/error_zone.h"
#include "common/service/user_session.h"
#include "features/message/apis/message_repository.h"
#include "platform/core/property_update.h"
#include "platform/vendors/chat/chat_sdk.h"

#include <QJSEngine>

MessageUnreadService* MessageUnreadService::instance()
{
    static MessageUnreadService* service = new MessageUnreadService(); // lives as long as the process
    return service;
}

MessageUnreadService* MessageUnreadService::create(QQmlEngine*, QJSEngine* js)
{
    MessageUnreadService* s = instance();
    // The QML engine would otherwise own what a singleton factory returns and delete it on
    // teardown, leaving the static pointer in instance() dangling.
    js->setObjectOwnership(s, QJSEngine::CppOwnership);
    return s;
}

void MessageUnreadService::updateSystemUnreadCount(int count)
{
    count = std::max(0, count);
    updateProperty(this, _system, count, &MessageUnreadService::countsChanged);
}

void MessageUnreadService::setIm(int count)
{
    count = std::max(0, count);
    updateProperty(this, _im, count, &MessageUnreadService::countsChanged);
}

QCoro::Task<> MessageUnreadService::checkIMUnreadCount()
{
    // The counts are one account's: a total (or failure) that lands after a sign-out or a switch
    // belongs to nobody on screen now.
    const quint64 asked = UserSession::session();
    QCoro::Task<ChatValue<int>> asking = ChatSdk::instance().getTotalUnreadMessageCount();
    const ChatValue<int> r = co_await asking;
    if (!UserSession::stillCurrent(asked))
        co_return;
    setIm(r.ok() ? r.data : 0);
}

QCoro::Task<> MessageUnreadService::loadUnread()
{
    const quint64 asked = UserSession::session();
    QCoro::Task<std::optional<MessageCategoryModel>> loading = MessageRepository::getMessageCategories();
    const std::optional<MessageCategoryModel> kinds = co_await loading;
    if (!UserSession::stillCurrent(asked))
        co_return;
    updateSystemUnreadCountFrom(kinds);
    co_await checkIMUnreadCount();
}

void MessageUnreadService::updateSystemUnreadCountFrom(const std::optional<MessageCategoryModel>& kinds)
{
    // A missing answer or list leaves 0, and kinds with 3, no count and -2 sum to 3.
    int sum = 0;
    if (kinds && kinds->data)
        for (const MessageCategory& c : *kinds->data)
            sum += std::max(0, c.unreadNum.value_or(0));
    updateSystemUnreadCount(sum);
}

void MessageUnreadService::reload()
{
    AppErrorZone::run(loadUnread());
}

void MessageUnreadService::clear()
{
    if (_system == 0 && _im == 0)
        return;
    // Both fields change before the one signal, so a listener does not read a half-cleared total.
    _system = 0;
    _im = 0;
    Q_EMIT countsChanged();
}

void MessageUnreadService::resetForTest()
{
    _system = 0;
    _im = 0;
    Q_EMIT countsChanged();
}
