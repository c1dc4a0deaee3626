#pragma once
// The message centre's conversation order: the customer-service chats first (VIP, then standard),
// then pinned ones, then the rest; changed conversations with news move to the top of their run.
#include "platform/vendors/chat/chat_types.h"

#include <QList>

namespace conversation_order {

inline const QString kCustomerService = QStringLiteral("@customer_service_account");
inline const QString kVipCustomerService = QStringLiteral("@customer_service_account_vip");

/// The VIP and the standard customer-service chats lead; later duplicates of either go.
void applyCustomerServiceFixedOrder(QList<ChatConversation>& list);
/// Position 0 when pinned, else the first entry that is not pinned.
qsizetype insertPosition(const QList<ChatConversation>& list, bool pinned);
/// Merges a batch of changed conversations, then applies the customer-service order.
void mergeChanged(QList<ChatConversation>& list, const QList<ChatConversation>& changed);
/// Moves a conversation after its pinned flag changed; false when it is not in the list.
bool pinChanged(QList<ChatConversation>& list, const QString& conversationID, bool isPinned);
/// A group conversation: it has a group id, or its id begins with "GROUP".
bool isGroupConversation(const ChatConversation& c);

} // namespace conversation_order
