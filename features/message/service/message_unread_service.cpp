#include "features/message/service/message_unread_service.h"

#include "common/base/error_zone.h"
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
    QCoro::Task<ChatValue<int>> asking = ChatSdk::instance().getTotalUnreadMessageCount();
    const ChatValue<int> r = co_await asking;
    setIm(r.ok() ? r.data : 0);
}

QCoro::Task<> MessageUnreadService::loadUnread()
{
    QCoro::Task<std::optional<MessageCategoryModel>> loading = MessageRepository::getMessageCategories();
    const std::optional<MessageCategoryModel> kinds = co_await loading;
    updateSystemUnreadCountFrom(kinds);
    co_await checkIMUnreadCount();
}

void MessageUnreadService::updateSystemUnreadCountFrom(const std::optional<MessageCategoryModel>& kinds)
{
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

void MessageUnreadService::resetForTest()
{
    _system = 0;
    _im = 0;
    Q_EMIT countsChanged();
}
