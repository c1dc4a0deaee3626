#pragma once
// The chat's official accounts and groups, as the back end lists them.
#include <QJsonObject>
#include <QString>
#include <QStringList>

/// Who speaks for the exchange in chat: exact account ids and group ids.
struct OfficialInfo
{
    QStringList accountList;
    QStringList groupIdList;
    static OfficialInfo fromJson(const QJsonObject& json);
    /// Exact membership only: a sender id that merely contains an official id is not official.
    bool isOfficialAccount(const QString& senderId) const;
    bool isOfficialGroup(const QString& groupId) const;
};
