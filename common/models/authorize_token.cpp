#include "common/models/authorize_token.h"

#include "common/models/user_info.h"

std::optional<QString> AuthorizeToken::accessToken() const
{
    return json_field::optionalString(_json, QStringLiteral("accessToken"));
}

std::optional<QString> AuthorizeToken::refreshToken() const
{
    return json_field::optionalString(_json, QStringLiteral("refreshToken"));
}

std::optional<QJsonObject> AuthorizeToken::userVO() const
{
    const QJsonValue v = _json.value(QStringLiteral("userVO"));
    if (!v.isObject())
        return std::nullopt;
    return v.toObject();
}

std::optional<qint64> AuthorizeToken::loginStatus() const
{
    return json_field::optionalInt(_json, QStringLiteral("loginStatus"));
}

std::optional<QString> AuthorizeToken::mfaId() const
{
    return json_field::optionalString(_json, QStringLiteral("mfaId"));
}

std::optional<qint64> AuthorizeToken::userId() const
{
    const auto vo = userVO();
    return vo ? json_field::optionalInt(*vo, QStringLiteral("userId")) : std::nullopt;
}

std::optional<qint64> AuthorizeToken::accountId() const
{
    const auto vo = userVO();
    return vo ? json_field::optionalInt(*vo, QStringLiteral("accountId")) : std::nullopt;
}
