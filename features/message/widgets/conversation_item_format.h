#pragma once
// What one conversation row shows: the name, the last message in one line, its time, the unread
// badge, the @ tags and the flags that pick colours and swipe actions.
#include "platform/vendors/chat/chat_types.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace conversation_item {

/// The badge text: the count below 100, else "99+"; empty for 0.
QString badgeText(int count);
/// How far the badge stands out past the avatar's right edge: 4, 8 or 12.
int badgeOverhang(int count);
QString formatLastMessage(const std::optional<ChatMessage>& message);
/// "MM/dd HH:mm" in local time; empty without a time.
QString formatTime(const std::optional<ChatMessage>& message);
QString displayName(const ChatConversation& c, bool vip);
/// "[Someone @ me] " and "[@All] " as the @-mention list asks.
QString atPrefix(const ChatConversation& c);
/// Everything a row binds to.
QVariantMap rowOf(const ChatConversation& c, bool group, bool official);

} // namespace conversation_item
