#pragma once
// The back-end calls of the chat features beside the chat service: the chat bot and the official
// accounts and groups.
#include "features/home/models/home_models.h"
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

struct ImChatBotInfo
{
    QString customerName;
    QString imAgentId;
    int type = 0; ///< 1: the entry is shown
    QString suffix;

    static ImChatBotInfo fromJson(const QJsonObject& json);
};


class IMRepository
{
public:
    IMRepository() = delete;
    static QCoro::Task<std::optional<ImChatBotInfo>> getImChatBotInfo(bool isShowLoading);
    static QCoro::Task<std::optional<OfficialInfo>> getOfficialInfo();
};
