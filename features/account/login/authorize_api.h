#pragma once
// The sign-in back-end calls the sign-in controller needs from the app frame. The sign-in feature
// implements them over the HTTP client and registers the implementation as AuthorizeApi.
#include "common/models/user_info.h"

#include <QCoro/QCoroTask>
#include <optional>

class AuthorizeApi
{
public:
    virtual ~AuthorizeApi() = default;
    /// Revokes the current token on the server; the server's answer.
    virtual QCoro::Task<bool> revokeToken() = 0;
    /// A fresh profile for the access token; nothing when the request failed.
    virtual QCoro::Task<std::optional<UserInfo>> getUserInfo(const QString& accessToken) = 0;
};
