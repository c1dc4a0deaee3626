/*
 * Pins down how the conversation list is ordered and how a row's badge, last message, time, name
 * and flags are derived. The ordering tests build small lists with conv and compare the result by
 * id through ids, so a failure prints the actual order. The formatting tests mostly change one
 * message or conversation step by step, so a check can depend on the fields set before it.
 */
#include "features/message/controller/conversation_order.h"
#include "features/message/widgets/conversation_item_format.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

ChatConversation conv(const QString& id, const QString& user = {}, bool pinned = false, int unread = 0, const QString& lastMsg = {})
{
    ChatConversation c;
    c.conversationID = id;
    c.userID = user;
    c.isPinned = pinned;
    c.unreadCount = unread;
    // Without an id the conversation has no last message at all, which differs from having one
    // with an empty id.
    if (!lastMsg.isEmpty()) {
        ChatMessage m;
        m.msgID = lastMsg;
        c.lastMessage = m;
    }
    return c;
}

QStringList ids(const QList<ChatConversation>& list)
{
    QStringList out;
    for (const ChatConversation& c : list)
        out.append(c.conversationID);
    return out;
}

TEST(ConversationOrderTest, CustomerServiceLeadsAndDuplicatesGo)
{
    // Five rows go in and four come out. The VIP account leads although it stands fourth, cs1
    // follows because its user id matches despite the spaces, and cs2 is dropped as a second row
    // of the same account. Both come before the pinned p.
    QList<ChatConversation> list{conv("p", "1", true), conv("cs1", " @customer_service_account "), conv("a", "2"),
                                 conv("vip", "@customer_service_account_vip"), conv("cs2", "@customer_service_account")};
    conversation_order::applyCustomerServiceFixedOrder(list);
    EXPECT_EQ(ids(list), (QStringList{"vip", "cs1", "p", "a"}));
    QList<ChatConversation> onlyStandard{conv("a"), conv("cs", "@customer_service_account")};
    conversation_order::applyCustomerServiceFixedOrder(onlyStandard);
    EXPECT_EQ(ids(onlyStandard), (QStringList{"cs", "a"}));
}

TEST(ConversationOrderTest, ChangesMoveOnlyWithNewsAndStayInTheirRun)
{
    // This list is carried through all the steps below, so each expected order builds on the one
    // before and the steps can't be reordered.
    QList<ChatConversation> list{conv("p1", "1", true), conv("p2", "2", true), conv("p3", "3", true), conv("a", "4", false, 1, "m1"),
                                 conv("b", "5", false, 0, "m2")};
    // No news: replaced in place.
    conversation_order::mergeChanged(list, {conv("b", "5", false, 0, "m2")});
    EXPECT_EQ(ids(list), (QStringList{"p1", "p2", "p3", "a", "b"}));
    // A higher unread count: the top of the unpinned run.
    conversation_order::mergeChanged(list, {conv("b", "5", false, 1, "m2")});
    EXPECT_EQ(ids(list), (QStringList{"p1", "p2", "p3", "b", "a"}));
    // A new last message of a pinned one: the very top.
    conversation_order::mergeChanged(list, {conv("p3", "3", true, 0, "m9")});
    EXPECT_EQ(ids(list), (QStringList{"p3", "p1", "p2", "b", "a"}));
    // A new unpinned one goes after the pinned run (position 3).
    conversation_order::mergeChanged(list, {conv("new", "6")});
    EXPECT_EQ(list.at(3).conversationID, QStringLiteral("new"));
    // A pinned one never rises above customer service.
    conversation_order::mergeChanged(list, {conv("cs", "@customer_service_account"), conv("p1", "1", true, 5, "m3")});
    EXPECT_EQ(list.first().conversationID, QStringLiteral("cs"));
    EXPECT_EQ(list.at(1).conversationID, QStringLiteral("p1"));
}

TEST(ConversationOrderTest, UnpinningPutsTheRowAfterTheLastPinned)
{
    QList<ChatConversation> list{conv("p1", "1", true), conv("p2", "2", true), conv("a", "3"), conv("b", "4")};
    // With p1 unpinned, p2 is the only pinned row left, so p1 lands at position 1, ahead of a.
    ASSERT_TRUE(conversation_order::pinChanged(list, "p1", false));
    EXPECT_EQ(ids(list), (QStringList{"p2", "p1", "a", "b"}));
    // A newly pinned row goes to the top, ahead of the rows already pinned.
    ASSERT_TRUE(conversation_order::pinChanged(list, "b", true));
    EXPECT_EQ(ids(list), (QStringList{"b", "p2", "p1", "a"}));
    // An id that is not in the list is reported as false.
    EXPECT_FALSE(conversation_order::pinChanged(list, "nope", true));
}

TEST(ConversationItemTest, BadgesAndLastMessages)
{
    struct Case { int count; QString text; int overhang; };
    // The overhang grows with the length of the text: 4 for one character, 8 for two, 12 for
    // three. A count of 0 has no text but still gives 4.
    for (const Case& c : {Case{0, "", 4}, Case{7, "7", 4}, Case{42, "42", 8}, Case{120, "99+", 12}}) {
        EXPECT_EQ(conversation_item::badgeText(c.count), c.text) << c.count;
        EXPECT_EQ(conversation_item::badgeOverhang(c.count), c.overhang) << c.count;
    }
    ChatMessage m;
    m.groupID = QStringLiteral("g");
    m.nickName = QStringLiteral("Bo");
    m.text = QStringLiteral("hello");
    EXPECT_EQ(conversation_item::formatLastMessage(m), QStringLiteral("Bo: hello"));
    m.elemType = ChatElemType::image;
    EXPECT_EQ(conversation_item::formatLastMessage(m), QStringLiteral("Bo: [Image]"));
    // A custom message drops the sender's name even in a group.
    m.elemType = ChatElemType::custom;
    EXPECT_EQ(conversation_item::formatLastMessage(m), QStringLiteral("[Custom]"));
    // The nickname is still set; without a group id it is no longer put in front.
    m.groupID.clear();
    m.elemType = ChatElemType::text;
    EXPECT_EQ(conversation_item::formatLastMessage(m), QStringLiteral("hello"));
    EXPECT_EQ(conversation_item::formatLastMessage(std::nullopt), QString());
    // The time is built from local date and time and stored in seconds, so the expected text does
    // not depend on the machine's time zone.
    m.timestamp = QDateTime(QDate(2026, 3, 7), QTime(9, 5)).toSecsSinceEpoch();
    EXPECT_EQ(conversation_item::formatTime(m), QStringLiteral("03/07 09:05"));
}

TEST(ConversationItemTest, NamesTagsAndFlags)
{
    ChatConversation c;
    // With no name and no ids the fallback is "unknown"; once a group id is set, that is shown
    // instead.
    EXPECT_EQ(conversation_item::displayName(c, false), QStringLiteral("unknown"));
    c.groupID = QStringLiteral("g1");
    EXPECT_EQ(conversation_item::displayName(c, false), QStringLiteral("g1"));
    ChatConversation vip = conv("c2c_v", "@customer_service_account_vip");
    vip.showName = QStringLiteral("Morventa VIP Support");
    ChatMessage m;
    // The member's nickname is read from the message's custom JSON, trimmed, and added after the
    // account's name.
    m.cloudCustomData = QStringLiteral(R"({"memberInfo":{"memberNickName":" Lina "}})");
    vip.lastMessage = m;
    EXPECT_EQ(conversation_item::displayName(vip, true), QStringLiteral("Morventa VIP Support Lina"));
    // Malformed JSON must not fail the row: the name simply stays without a nickname.
    vip.lastMessage->cloudCustomData = QStringLiteral("{not json");
    EXPECT_EQ(conversation_item::displayName(vip, true), QStringLiteral("Morventa VIP Support"));
    // Two entries give both tags in one prefix, whose trailing space separates it from the text
    // that follows.
    c.groupAtTypes = {2, 3};
    EXPECT_EQ(conversation_item::atPrefix(c), QStringLiteral("[Someone @ me] [@All] "));
    // Five unread messages don't affect the muted flag, which follows the receive option.
    ChatConversation muted = conv("c2c_1", "1", false, 5);
    muted.recvOpt = ChatReceiveOpt::receiveNotNotify;
    const QVariantMap row = conversation_item::rowOf(muted, false, false);
    EXPECT_TRUE(row.value("muted").toBool());
    EXPECT_TRUE(row.value("swipeable").toBool());
    // Customer service rows offer no swipe actions, unlike the ordinary row above.
    EXPECT_FALSE(conversation_item::rowOf(conv("c", "@customer_service_account"), false, false).value("swipeable").toBool());
    // No group id is set here, so the conversation id alone, with its prefix in capitals, has to
    // identify the group.
    EXPECT_TRUE(conversation_order::isGroupConversation(conv("GROUP@x")));
}

} // namespace
