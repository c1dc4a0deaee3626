#pragma once
// The back-end calls of the chat features beside the chat service: the chat bot and the official
// accounts and groups.
#include "common/network/api_client.h"
#include "features/message/models/im_group_notification_list_entity.h"
#include "features/message/models/official_info.h"
#include <QCoro/QCoroTask>
#include <QJsonArray>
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
    static inline const QString groupNotificationPath = QStringLiteral("/v1/public/im/message/group/notification");
    /// A chat group's announcements, newest first ("size" of them); nothing when the request failed.
    static QCoro::Task<std::optional<QList<ImGroupNotificationListEntity>>>
    getImGroupNotification(QString groupId, QString size = QStringLiteral("100"),
                           std::shared_ptr<CancelToken> cancelToken = nullptr);
    /// The short link of a group invitation; empty after a failure.
    static QCoro::Task<QString> inviteGroupGenerate(QString uid, QString groupId, qint64 timestamp);
    /// The invitation's data object as JSON text ("{}" without data); empty after a failure. The
    /// callback sees the failure first (true: handled, nothing shown).
    static QCoro::Task<QString> inviteGroupJoin(QString shortUrl, ApiErrorCallback errorCallback = {});
    /// Which of the numbers (joined by ",") belong to registered users: their records; nothing
    /// when the answer's JSON is null. Throws on data that is not Base64 JSON text.
    static QCoro::Task<std::optional<QJsonArray>> checkPhonesRegister(QString phones);
};
