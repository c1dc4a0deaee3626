/*
 * Turns chat records into JSON objects and back. The fromJson methods lean on the helpers at the
 * top, which accept a value sent either as text or as a number, and an absent or unreadable field
 * takes a default, so one bad field never spoils the whole record. The toJson methods write the
 * same keys that fromJson reads, so a written record reads back with equal values. A conversation
 * nests its last message through the message's own pair of methods.
 */
#include "platform/vendors/chat/chat_types.h"

namespace {

// Ids may arrive as numbers: 10001 and "10001" both give "10001". Null, absent, boolean, array and
// object values give an empty string.
QString textOf(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return v.toVariant().toString(); // a whole number in full, 1.5 as "1.5"
    return QString();
}

// Takes a number or a decimal string: 7 and "7" both give 7. The fallback is returned for anything
// else, including "7x", a string beyond the range of int, and a number that is not whole, such as
// 1.5.
int intOf(const QJsonValue& v, int fallback = 0)
{
    if (v.isDouble())
        return v.toInt(fallback);
    if (v.isString()) {
        bool ok = false;
        const int n = v.toString().toInt(&ok);
        return ok ? n : fallback;
    }
    return fallback;
}

// A value that is not an array gives an empty list. An unreadable element becomes an empty string
// and keeps its place, so the length matches the array.
QStringList textsOf(const QJsonValue& v)
{
    QStringList out;
    for (const QJsonValue& e : v.toArray())
        out.append(textOf(e));
    return out;
}

} // namespace

ChatMessage ChatMessage::fromJson(const QJsonObject& o)
{
    ChatMessage m;
    m.msgID = textOf(o.value(QLatin1String("msgID")));
    // Read as a 64-bit integer rather than through intOf, which is limited to int. Only a JSON
    // number counts here; anything else gives 0.
    m.timestamp = o.value(QLatin1String("timestamp")).toInteger();
    m.sender = textOf(o.value(QLatin1String("sender")));
    m.nickName = textOf(o.value(QLatin1String("nickName")));
    m.faceUrl = textOf(o.value(QLatin1String("faceUrl")));
    m.userID = textOf(o.value(QLatin1String("userID")));
    m.groupID = textOf(o.value(QLatin1String("groupID")));
    // A record without a readable elemType is taken as a text message, and one without a status,
    // below, as already sent. Both agree with the defaults in the struct.
    m.elemType = intOf(o.value(QLatin1String("elemType")), ChatElemType::text);
    m.text = textOf(o.value(QLatin1String("text")));
    m.mediaUrl = textOf(o.value(QLatin1String("mediaUrl")));
    m.snapshotUrl = textOf(o.value(QLatin1String("snapshotUrl")));
    m.cloudCustomData = textOf(o.value(QLatin1String("cloudCustomData")));
    m.isSelf = o.value(QLatin1String("isSelf")).toBool();
    m.status = intOf(o.value(QLatin1String("status")), ChatMessageStatus::sent);
    m.atUserList = textsOf(o.value(QLatin1String("atUserList")));
    return m;
}

QJsonObject ChatMessage::toJson() const
{
    return {{"msgID", msgID},     {"timestamp", timestamp}, {"sender", sender},   {"nickName", nickName},
            {"faceUrl", faceUrl}, {"userID", userID},       {"groupID", groupID}, {"elemType", elemType},
            {"text", text},       {"mediaUrl", mediaUrl},   {"snapshotUrl", snapshotUrl},
            {"cloudCustomData", cloudCustomData},           {"isSelf", isSelf},   {"status", status},
            {"atUserList", QJsonArray::fromStringList(atUserList)}};
}

ChatConversation ChatConversation::fromJson(const QJsonObject& o)
{
    ChatConversation c;
    c.conversationID = textOf(o.value(QLatin1String("conversationID")));
    c.userID = textOf(o.value(QLatin1String("userID")));
    c.groupID = textOf(o.value(QLatin1String("groupID")));
    c.showName = textOf(o.value(QLatin1String("showName")));
    c.faceUrl = textOf(o.value(QLatin1String("faceUrl")));
    c.unreadCount = intOf(o.value(QLatin1String("unreadCount")));
    // Only a real object sets lastMessage. Null or an absent key leaves the optional empty, so "no
    // message" stays distinct from a message with empty fields.
    if (o.value(QLatin1String("lastMessage")).isObject())
        c.lastMessage = ChatMessage::fromJson(o.value(QLatin1String("lastMessage")).toObject());
    c.isPinned = o.value(QLatin1String("isPinned")).toBool();
    c.recvOpt = intOf(o.value(QLatin1String("recvOpt")));
    // An unreadable entry is kept as 0 rather than dropped.
    for (const QJsonValue& v : o.value(QLatin1String("groupAtTypes")).toArray())
        c.groupAtTypes.append(intOf(v));
    return c;
}

QJsonObject ChatConversation::toJson() const
{
    QJsonArray at;
    for (int t : groupAtTypes)
        at.append(t);
    // An unset lastMessage is written as null, not left out, and fromJson reads that null back as
    // unset.
    return {{"conversationID", conversationID},
            {"userID", userID},
            {"groupID", groupID},
            {"showName", showName},
            {"faceUrl", faceUrl},
            {"unreadCount", unreadCount},
            {"lastMessage", lastMessage ? QJsonValue(lastMessage->toJson()) : QJsonValue()},
            {"isPinned", isPinned},
            {"recvOpt", recvOpt},
            {"groupAtTypes", at}};
}

ChatFriend ChatFriend::fromJson(const QJsonObject& o)
{
    ChatFriend f;
    f.userID = textOf(o.value(QLatin1String("userID")));
    f.remark = textOf(o.value(QLatin1String("remark")));
    f.nickName = textOf(o.value(QLatin1String("nickName")));
    f.faceUrl = textOf(o.value(QLatin1String("faceUrl")));
    return f;
}

ChatGroupInfo ChatGroupInfo::fromJson(const QJsonObject& o)
{
    ChatGroupInfo g;
    g.groupID = textOf(o.value(QLatin1String("groupID")));
    g.groupName = textOf(o.value(QLatin1String("groupName")));
    // Assigned only from a string, so that a missing type keeps the struct's default "Public"
    // instead of being overwritten with empty text.
    if (o.value(QLatin1String("groupType")).isString())
        g.groupType = o.value(QLatin1String("groupType")).toString();
    g.faceUrl = textOf(o.value(QLatin1String("faceUrl")));
    g.notification = textOf(o.value(QLatin1String("notification")));
    g.owner = textOf(o.value(QLatin1String("owner")));
    g.memberCount = intOf(o.value(QLatin1String("memberCount")));
    // Absent or null means the role is not known and leaves the optional unset. Any other value
    // sets it: "300" gives 300, and unreadable text gives 0, which still counts as set.
    if (o.contains(QLatin1String("role")) && !o.value(QLatin1String("role")).isNull())
        g.role = intOf(o.value(QLatin1String("role")));
    g.recvOpt = intOf(o.value(QLatin1String("recvOpt")));
    return g;
}

QJsonObject ChatGroupInfo::toJson() const
{
    // An unset role goes out as null, which fromJson turns back into unset.
    return {{"groupID", groupID},   {"groupName", groupName}, {"groupType", groupType},
            {"faceUrl", faceUrl},   {"notification", notification}, {"owner", owner},
            {"memberCount", memberCount}, {"role", role ? QJsonValue(*role) : QJsonValue()}, {"recvOpt", recvOpt}};
}

ChatGroupMember ChatGroupMember::fromJson(const QJsonObject& o)
{
    ChatGroupMember m;
    m.userID = textOf(o.value(QLatin1String("userID")));
    m.nickName = textOf(o.value(QLatin1String("nickName")));
    m.faceUrl = textOf(o.value(QLatin1String("faceUrl")));
    // Unlike the role in ChatGroupInfo, this one always has a value: without a readable role the
    // person counts as an ordinary member, 200.
    m.role = intOf(o.value(QLatin1String("role")), ChatGroupRole::member);
    m.muteUntil = o.value(QLatin1String("muteUntil")).toInteger();
    return m;
}

QJsonObject ChatGroupMember::toJson() const
{
    return {{"userID", userID}, {"nickName", nickName}, {"faceUrl", faceUrl}, {"role", role}, {"muteUntil", muteUntil}};
}
