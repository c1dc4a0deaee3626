/*
 * Flattens a chat conversation into the map that a list row binds to. rowOf compares the trimmed
 * user ID with two fixed customer service IDs and passes the outcome to small formatters. These
 * keep no state and look up their texts at each call, so a row built before a language change
 * keeps its old words until it is built again. A missing message or time becomes an empty string.
 */
#include "features/message/widgets/conversation_item_format.h"
#include "l10n/lt_text.h"

#include "features/message/controller/conversation_order.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

namespace conversation_item {

// The chat kit's own texts, in the current language.
namespace kit {
QString custom() { return lt("str_im_custom_message"); }
QString image() { return lt("str_im_image"); }
QString voice() { return lt("str_im_voice"); }
QString video() { return lt("str_im_video"); }
QString groupNotice() { return lt("str_im_group_notice"); }
QString messages() { return lt("title_message"); }
QString atMe() { return lt("str_im_at_me"); }
QString atAll() { return lt("str_im_at_all"); }
} // namespace kit

QString badgeText(int count)
{
    if (count <= 0)
        return QString();
    return count < 100 ? QString::number(count) : QStringLiteral("99+");
}

int badgeOverhang(int count)
{
    // The steps follow the length of the badge text: 7 gives 4, 42 gives 8, and 150, shown as
    // "99+", gives 12.
    return count < 10 ? 4 : count < 100 ? 8 : 12;
}

QString formatLastMessage(const std::optional<ChatMessage>& m)
{
    if (!m)
        return QString();
    QString prefix;
    // Only a group message names its sender, by nickname or else by ID: "hi" from Ann reads "Ann:
    // hi" in a group and plain "hi" in a one-to-one chat.
    if (!m->groupID.isEmpty()) {
        const QString who = !m->nickName.isEmpty() ? m->nickName : m->sender;
        if (!who.isEmpty())
            prefix = who + QStringLiteral(": ");
    }
    const auto bracket = [](const QString& t) { return QLatin1Char('[') + t + QLatin1Char(']'); };
    // Custom messages, group notices and types not listed here drop the prefix and show the
    // bracketed label alone.
    switch (m->elemType) {
    case ChatElemType::text:
        return prefix + m->text;
    case ChatElemType::custom:
        return bracket(kit::custom());
    case ChatElemType::image:
        return prefix + bracket(kit::image());
    case ChatElemType::sound:
        return prefix + bracket(kit::voice());
    case ChatElemType::video:
        return prefix + bracket(kit::video());
    case ChatElemType::groupTips:
        return bracket(kit::groupNotice());
    default:
        return bracket(kit::messages());
    }
}

QString formatTime(const std::optional<ChatMessage>& m)
{
    // The timestamp counts seconds, and zero or less is taken as no time rather than shown as a
    // date in 1970.
    if (!m || m->timestamp <= 0)
        return QString();
    return QDateTime::fromSecsSinceEpoch(m->timestamp).toLocalTime().toString(QStringLiteral("MM/dd HH:mm"));
}

QString displayName(const ChatConversation& c, bool vip)
{
    QString name = !c.showName.isEmpty() ? c.showName : !c.userID.isEmpty() ? c.userID : !c.groupID.isEmpty() ? c.groupID : QStringLiteral("unknown");
    // For the VIP row, the last message's custom JSON can add a nickname:
    // {"memberInfo":{"memberNickName":" Li "}} with the show name "Support" gives "Support Li".
    // Text that is not valid JSON parses to an empty document, so the lookups find nothing and the
    // name chosen above stays.
    if (vip && c.lastMessage && !c.lastMessage->cloudCustomData.trimmed().isEmpty()) {
        const QJsonDocument doc = QJsonDocument::fromJson(c.lastMessage->cloudCustomData.toUtf8());
        const QJsonValue info = doc.object().value(QLatin1String("memberInfo"));
        const QJsonValue nick = info.toObject().value(QLatin1String("memberNickName"));
        if (info.isObject() && nick.isString() && !nick.toString().trimmed().isEmpty())
            name = c.showName + QLatin1Char(' ') + nick.toString().trimmed();
    }
    return name;
}

QString atPrefix(const ChatConversation& c)
{
    QString out;
    // A list holding both 1 and 2 yields both tags, this one first; the trailing blank parts each
    // tag from what follows.
    if (c.groupAtTypes.contains(1) || c.groupAtTypes.contains(3))
        out += QLatin1Char('[') + kit::atMe() + QStringLiteral("] ");
    if (c.groupAtTypes.contains(2))
        out += QLatin1Char('[') + kit::atAll() + QStringLiteral("] ");
    return out;
}

QVariantMap rowOf(const ChatConversation& c, bool group, bool official)
{
    const QString user = c.userID.trimmed();
    const bool vip = user == conversation_order::kVipCustomerService;
    const bool service = user == conversation_order::kCustomerService;
    // Every receive option other than 0 marks the row as muted.
    const bool muted = c.recvOpt != 0;
    // Whatever the caller passes, groups and the VIP row are never official, and neither service
    // row can be swiped.
    return {{"conversationID", c.conversationID},
            {"userID", c.userID},
            {"groupID", c.groupID},
            {"name", displayName(c, vip)},
            {"faceUrl", c.faceUrl},
            {"lastMessage", formatLastMessage(c.lastMessage)},
            {"atText", atPrefix(c)},
            {"time", formatTime(c.lastMessage)},
            {"unread", c.unreadCount},
            {"badge", badgeText(c.unreadCount)},
            {"badgeOverhang", badgeOverhang(c.unreadCount)},
            {"muted", muted},
            {"pinned", c.isPinned},
            {"vip", vip},
            {"customerService", service},
            {"swipeable", !vip && !service},
            {"group", group},
            {"official", !group && !vip && official}};
}

} // namespace conversation_item
