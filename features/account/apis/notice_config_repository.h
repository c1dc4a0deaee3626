#pragma once
// The language of the signed-in user's notifications, e-mails and messages on the back end (the
// switches are MessageRepository's).
#include "features/message/models/notice_config_dto.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <optional>

class NoticeConfigRepository
{
public:
    /// GET "/v1/message/private/user-lang": the back end's language code, "en" without one.
    static QCoro::Task<QString> getNotificationLanguages();
    /// PUT "/v1/message/private/user-lang" with {"lang": code}.
    static QCoro::Task<std::optional<QJsonObject>> setNotificationLanguage(QString code);
};
