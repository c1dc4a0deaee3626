#pragma once
// The REST calls of notices, notification preferences and the chat service's server side. All go
// through the one HTTP client, which shows failures itself; each call then answers its empty result.
#include "common/network/api_client.h"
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
    /// GET "/v1/message/private/user-lang": the back end's language code, "en" without one.
    static QCoro::Task<QString> getNotificationLanguages();
    /// PUT "/v1/message/private/user-lang" with {"lang": lang}. The path is sent in the background by
    /// the chat start-up too, so it is no submit: a user's tap passes onError to have its failure said.
    static QCoro::Task<std::optional<QJsonObject>> setNotificationLanguage(QString lang, ApiErrorCallback onError = {});
    /// The chat user signature; empty after a failure. Never logged.
    static QCoro::Task<QString> getUserSig();
    static QCoro::Task<std::optional<QJsonObject>> createGroup(QStringList memberList, QString name);
    /// True only when the look-up returns exactly this user id.
    static QCoro::Task<bool> checkUserId(QString text);
};
