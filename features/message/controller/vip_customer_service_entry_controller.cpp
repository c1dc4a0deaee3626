/*
 * Keeps the state of one customer-service card and tells QML about it through a single changed
 * signal. The refresh fetches the chat bot's data and applies it, incoming messages from the agent
 * set the unread mark, and opening the chat clears it. The agent's id ties these together: without
 * one, no message sets the mark and no chat opens.
 */
#include "features/message/controller/vip_customer_service_entry_controller.h"

#include "common/service/user_service.h"
#include "features/message/apis/im_repository.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "features/message/message_chat_route.h"

VipCustomerServiceEntryController* VipCustomerServiceEntryController::find()
{
    if (auto* c = Get::tryFind<VipCustomerServiceEntryController>())
        return c;
    return Get::put(new VipCustomerServiceEntryController(), {}, true);
}

void VipCustomerServiceEntryController::applyChatBotInfo(const QString& agentId, const QString& customerName, bool visible,
                                                         const QString& suffix)
{
    _visible = visible;
    // A blank id keeps the earlier one. The id is stored trimmed because incoming messages are
    // compared with it exactly.
    if (!agentId.trimmed().isEmpty())
        _agentUserId = agentId.trimmed();
    // The suffix goes in front of the name: "VIP" with " Lina " gives "VIP Lina". A blank name
    // replaces the shown one only when the card is hidden.
    const QString prefix = suffix.isEmpty() ? QStringLiteral("Morventa") : suffix;
    if (!customerName.trimmed().isEmpty())
        _displayName = prefix + QLatin1Char(' ') + customerName.trimmed();
    else if (!visible)
        _displayName = prefix;
    if (!visible)
        _unread = false;
    Q_EMIT changed();
}

void VipCustomerServiceEntryController::resetChatBotInfo()
{
    _visible = false;
    _agentUserId.clear();
    _displayName = QStringLiteral("Morventa");
    _unread = false;
    Q_EMIT changed();
}

void VipCustomerServiceEntryController::clearUnread()
{
    if (!_unread)
        return;
    _unread = false;
    Q_EMIT changed();
}

void VipCustomerServiceEntryController::handleNewMessage(const ChatMessage& message)
{
    // A mark already set ends the check, so a run of messages emits one signal until the mark is
    // cleared.
    if (!_visible || _agentUserId.isEmpty() || _unread)
        return;
    // Matches what the agent sends, in a group too, and one-to-one messages whose user id is the
    // agent's.
    if (message.sender == _agentUserId || (message.groupID.isEmpty() && message.userID == _agentUserId)) {
        _unread = true;
        Q_EMIT changed();
    }
}

void VipCustomerServiceEntryController::startChat()
{
    clearUnread();
    if (_agentUserId.isEmpty())
        return;
    Router::instance().toNamed(kMessageChatRoute, QVariant(),
                               RouteParameters{{QStringLiteral("userID"), _agentUserId}, {QStringLiteral("groupID"), QString()}});
}

QCoro::Task<> VipCustomerServiceEntryController::refreshChatBotInfo()
{
    const auto* user = Get::tryFind<UserService>();
    // Signed out, the controller is only looked up, so none is created just to be reset.
    if (!user || !user->isLogin()) {
        if (auto* c = Get::tryFind<VipCustomerServiceEntryController>())
            c->resetChatBotInfo();
        co_return;
    }
    const std::optional<ImChatBotInfo> info = co_await IMRepository::getImChatBotInfo(false);
    if (info)
        find()->applyChatBotInfo(info->imAgentId, info->customerName, info->type == 1, info->suffix);
}
