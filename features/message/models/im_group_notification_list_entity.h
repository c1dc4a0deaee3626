#pragma once
// One group announcement as the back end lists it: who set it, when, and its text. Every field may
// be missing; JSON keys are the field names.
#include <QJsonObject>
#include <QString>
#include <optional>

struct ImGroupNotificationListEntity
{
    std::optional<QString> changeHeadImg;
    std::optional<QString> changeNickname;
    std::optional<qint64> createTime; ///< milliseconds since the epoch
    std::optional<QString> groupId;
    std::optional<QString> notification;

    static ImGroupNotificationListEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
