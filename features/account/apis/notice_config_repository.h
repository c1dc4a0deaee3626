#pragma once
// The signed-in user's notification settings on the back end: the switches and the language of
// notifications, e-mails and messages.
#include "features/account/models/notice_config_dto.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <optional>

class NoticeConfigRepository
{
public:
    /// GET "/v1/message/private/user-notice-config/list"; nothing after a failure or an unreadable list.
    static QCoro::Task<std::optional<QList<NoticeConfigDTO>>> getNotificationConfig();
    /// PUT "/v1/message/private/user-notice-config" behind the loading overlay; whether it was accepted.
    static QCoro::Task<bool> setNotificationConfig(NoticeConfigDTO dto);
    /// GET "/v1/message/private/user-lang": the back end's language code, "en" without one.
    static QCoro::Task<QString> getNotificationLanguages();
    /// PUT "/v1/message/private/user-lang" with {"lang": code}.
    static QCoro::Task<std::optional<QJsonObject>> setNotificationLanguage(QString code);
};
