/*
 * Builds the lists of official ids and answers membership by whole, case-sensitive comparison;
 * with a missing list nobody is official.
 */
#include "features/message/models/official_info.h"

#include <QJsonArray>
#include <QJsonValue>

OfficialInfo OfficialInfo::fromJson(const QJsonObject& json)
{
    OfficialInfo info;
    // Trimming serves only the blank test: " 12 " is stored with its spaces and then does not
    // match "12".
    for (const QJsonValue& v : json.value(QLatin1String("accountList")).toArray())
        if (v.isString() && !v.toString().trimmed().isEmpty())
            info.accountList.append(v.toString());
    for (const QJsonValue& v : json.value(QLatin1String("groupIdList")).toArray())
        if (v.isString() && !v.toString().trimmed().isEmpty())
            info.groupIdList.append(v.toString());
    return info;
}

bool OfficialInfo::isOfficialAccount(const QString& senderId) const
{
    return !senderId.isEmpty() && accountList.contains(senderId);
}

bool OfficialInfo::isOfficialGroup(const QString& groupId) const
{
    return !groupId.isEmpty() && groupIdList.contains(groupId);
}
