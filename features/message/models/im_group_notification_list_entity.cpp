#include "features/message/models/im_group_notification_list_entity.h"

#include "common/utils/safe_convert.h"

namespace {

std::optional<QString> textOf(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

} // namespace

ImGroupNotificationListEntity ImGroupNotificationListEntity::fromJson(const QJsonObject& json)
{
    ImGroupNotificationListEntity e;
    e.changeHeadImg = textOf(json, "changeHeadImg");
    e.changeNickname = textOf(json, "changeNickname");
    const QJsonValue t = json.value(QLatin1String("createTime"));
    if (t.isDouble())
        e.createTime = exactInt64(t.toDouble());
    e.groupId = textOf(json, "groupId");
    e.notification = textOf(json, "notification");
    return e;
}

QJsonObject ImGroupNotificationListEntity::toJson() const
{
    QJsonObject o;
    if (changeHeadImg)
        o.insert(QStringLiteral("changeHeadImg"), *changeHeadImg);
    if (changeNickname)
        o.insert(QStringLiteral("changeNickname"), *changeNickname);
    if (createTime)
        o.insert(QStringLiteral("createTime"), *createTime);
    if (groupId)
        o.insert(QStringLiteral("groupId"), *groupId);
    if (notification)
        o.insert(QStringLiteral("notification"), *notification);
    return o;
}
