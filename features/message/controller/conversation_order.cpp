/*
 * Keeps a conversation list in display order as changes arrive. mergeChanged() and pinChanged()
 * place entries with insertPosition() and finish with applyCustomerServiceFixedOrder(), which puts
 * the two customer service conversations back on top. The functions edit the caller's list in
 * place and hold no state.
 */
#include "features/message/controller/conversation_order.h"

namespace conversation_order {

void applyCustomerServiceFixedOrder(QList<ChatConversation>& list)
{
    std::optional<ChatConversation> vip;
    std::optional<ChatConversation> standard;
    // The index stays put after a removal because the next entry slides into it. The first match
    // of each kind is kept and duplicates are dropped: [A, standard, B, vip] becomes [vip,
    // standard, A, B].
    for (qsizetype i = 0; i < list.size();) {
        const QString user = list.at(i).userID.trimmed();
        if (user == kVipCustomerService) {
            if (!vip)
                vip = list.at(i);
            list.removeAt(i);
        } else if (user == kCustomerService) {
            if (!standard)
                standard = list.at(i);
            list.removeAt(i);
        } else {
            ++i;
        }
    }
    if (vip)
        list.insert(0, *vip);
    if (standard)
        list.insert(vip ? 1 : 0, *standard);
}

qsizetype insertPosition(const QList<ChatConversation>& list, bool pinned)
{
    if (pinned)
        return 0;
    // Finds the end of the leading run of pinned entries: two pinned ones followed by a plain one
    // give 2.
    for (qsizetype i = 0; i < list.size(); ++i)
        if (!list.at(i).isPinned)
            return i;
    return list.size();
}

void mergeChanged(QList<ChatConversation>& list, const QList<ChatConversation>& changed)
{
    for (const ChatConversation& c : changed) {
        qsizetype found = -1;
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list.at(i).conversationID == c.conversationID) {
                found = i;
                break;
            }
        }
        if (found < 0) {
            list.insert(insertPosition(list, c.isPinned), c);
            continue;
        }
        const ChatConversation& stored = list.at(found);
        // A higher unread count or a different last message moves the entry; anything else, such
        // as unread going from 3 to 0, updates it where it stands. This is settled before the
        // removal below, which invalidates the stored reference.
        const bool news = c.unreadCount > stored.unreadCount
                          || (c.lastMessage && (!stored.lastMessage || c.lastMessage->msgID != stored.lastMessage->msgID));
        if (!news) {
            list[found] = c;
            continue;
        }
        list.removeAt(found);
        list.insert(insertPosition(list, c.isPinned), c);
    }
    applyCustomerServiceFixedOrder(list);
}

bool pinChanged(QList<ChatConversation>& list, const QString& conversationID, bool isPinned)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).conversationID != conversationID)
            continue;
        // Taken out first, so that the entry does not influence the search for its own new
        // position.
        ChatConversation c = list.takeAt(i);
        c.isPinned = isPinned;
        list.insert(insertPosition(list, isPinned), c);
        applyCustomerServiceFixedOrder(list);
        return true;
    }
    return false;
}

bool isGroupConversation(const ChatConversation& c)
{
    if (!c.groupID.isEmpty())
        return true;
    return c.conversationID.startsWith(QLatin1String("GROUP"));
}

} // namespace conversation_order
