#include "features/message/models/official_info.h"

#include <QJsonArray>
#include <QJsonValue>

OfficialInfo OfficialInfo::fromJson(const QJsonObject& json)
{
    OfficialInfo info;
    for (const QJsonValue& v : json.value(QLatin1String("accountList")).toArray())
        if (v.isString() && !v.toString().trimmed().isEmpty())
            info.accountList.append(v.toString().trimmed());
    for (const QJsonValue& v : json.value(QLatin1String("groupIdList")).toArray())
        if (v.isString() && !v.toString().trimmed().isEmpty())
            info.groupIdList.append(v.toString().trimmed());
    return info;
}

bool OfficialInfo::isOfficialAccount(const QString& senderId) const
{
    const QString id = senderId.trimmed();
    return !id.isEmpty() && accountList.contains(id);
}

bool OfficialInfo::isOfficialGroup(const QString& groupId) const
{
    const QString id = groupId.trimmed();
    return !id.isEmpty() && groupIdList.contains(id);
}
