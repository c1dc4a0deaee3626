/*
 * Answers sign-in questions from two sources: UserSession for isLogin, the registered UserService
 * for the token and the account level.
 */
#include "features/trade/common/constant/user_info_manager.h"

#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "platform/get/get.h"

bool UserInfoManager::isLogin() const
{
    return UserSession::signedIn();
}

std::optional<QString> UserInfoManager::bearToken() const
{
    const auto* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        return std::nullopt;
    const auto token = user->authToken().accessToken();
    // An empty token counts as none, so a returned value is never an empty string.
    if (!token || token->isEmpty())
        return std::nullopt;
    return token;
}

bool UserInfoManager::isSubAccount() const
{
    const auto* user = Get::tryFind<UserService>();
    return user && user->userInfo().userAccountLevel() == 4;
}
