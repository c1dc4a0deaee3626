#pragma once
// What common/ asks of the sign-in feature, which sits above it: the stored session that the user
// service restores at start, the sign-out that a 401 answer ends in, and the two-factor check that
// says whether passkeys are offered. The app fills it before the start-up (installCommonServices,
// app/app_wiring.cpp); while it is empty nothing is restored and a 401 signs nobody out.
#include "common/models/authorize_token.h"
#include "common/models/user_info.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <functional>
#include <optional>

struct AuthSessionServices
{
    /// The stored token; nothing when none is stored.
    std::function<std::optional<AuthorizeToken>()> storedToken;
    /// The signed-in user's profile as stored (no request when one is stored).
    std::function<QCoro::Task<std::optional<UserInfo>>()> storedUserInfo;
    /// The signed-in user's profile asked of the back end and stored (the stored one when no answer
    /// comes); nothing while signed out.
    std::function<QCoro::Task<std::optional<UserInfo>>()> refreshedUserInfo;
    /// Signs out; true when the session ended on the back end's side (a 401).
    std::function<QCoro::Task<bool>(bool byInvalidToken)> logout;
    /// The check items of a withdrawal with no amount, as answered; throws when the check cannot run.
    std::function<QCoro::Task<std::optional<QJsonObject>>()> withdrawalFaCheckItem;
};

class AuthSession
{
public:
    static void setServices(AuthSessionServices services);
    static const AuthSessionServices& services();
};
