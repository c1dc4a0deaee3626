#pragma once
// The REST calls of notices, notification preferences and the chat service's server side. All go
// through the one HTTP client, which shows failures itself; each call then answers its empty result.
#include "features/message/models/notice_config_dto.h"
#include "features/message/models/message_category_model.h"
#include "features/message/models/message_model.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

class MessageRepository
{
public:
    MessageRepository() = delete;

    static QCoro::Task<std::optional<MessageModel>> getMessageList(pulltorefresh::PagingParams params);
    static QCoro::Task<std::optional<MessageCategoryModel>> getMessageCategories();
    /// Without an id every letter is marked read.
    static QCoro::Task<bool> setRead(std::optional<QString> userLetterId = std::nullopt);
    /// GET "/v1/message/private/user-notice-config/list"; nothing after a failure or an unreadable list.
    static QCoro::Task<std::optional<QList<NoticeConfigDTO>>> getNotificationConfig();
    /// PUT "/v1/message/private/user-notice-config" behind the loading overlay; whether it was accepted.
    static QCoro::Task<bool> setNotificationConfig(NoticeConfigDTO dto);
    static QCoro::Task<QString> getNotificationLanguages();
    static QCoro::Task<std::optional<QJsonObject>> setNotificationLanguage(QString lang);
    /// The chat user signature; empty after a failure. Never logged.
    static QCoro::Task<QString> getUserSig();
    static QCoro::Task<std::optional<QJsonObject>> createGroup(QStringList memberList, QString name);
    /// True only when the look-up returns exactly this user id.
    static QCoro::Task<bool> checkUserId(QString text);
};
