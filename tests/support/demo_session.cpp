/*
 * Turns a session path of the sandbox into app state: the JSON is fetched, parsed into an
 * AuthorizeToken and handed either to the AuthorizeController or straight to the registered
 * UserService. A failed step adds a non-fatal test failure where it is noticed, so the caller
 * still has to stop on the returned false. useToken() looks the UserService up, so it has to be
 * registered by then.
 */
#include "tests/support/demo_session.h"

#include "common/network/api_client.h"
#include "common/service/user_service.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/login/authorize_controller.h"
#include "platform/get/get.h"
#include "tests/support/await_task.h"

#include <gtest/gtest.h>

namespace demo_session {

std::optional<QJsonObject> fetch(const QString& path)
{
    ApiClient::GetOptions o;
    o.isShowLoading = false;
    // await() rethrows what the request throws; the check below handles an answer without data.
    auto data = test_tasks::await(ApiClient::instance().get(path, std::move(o)));
    if (!data)
        ADD_FAILURE() << "the sandbox handed out no session at " << path.toStdString();
    return data;
}

void registerSignInServices()
{
    // A service put earlier stays, so a test can register its own AuthorizeApi first, and a second
    // call changes nothing.
    if (!Get::isRegistered<AuthorizeApi>())
        Get::put<AuthorizeApi>(new ApiAuthorizeApi(), {}, true);
    if (!Get::isRegistered<UserService>())
        Get::put(new UserService(), {}, true);
}

bool signIn(const QString& path)
{
    const auto data = fetch(path);
    if (!data)
        return false;
    if (!test_tasks::await(AuthorizeController::instance().login(AuthorizeToken::fromJson(*data)))) {
        ADD_FAILURE() << "the session at " << path.toStdString() << " did not sign in";
        return false;
    }
    return true;
}

bool switchTo(const QString& path)
{
    const auto data = fetch(path);
    if (!data)
        return false;
    if (!test_tasks::await(AuthorizeController::instance().switchAccount(AuthorizeToken::fromJson(*data))).has_value()) {
        ADD_FAILURE() << "the switch to the session at " << path.toStdString() << " did not sign in";
        return false;
    }
    return true;
}

bool useToken(const QString& path)
{
    const auto data = fetch(path);
    if (!data)
        return false;
    Get::find<UserService>()->setAuthToken(AuthorizeToken::fromJson(*data));
    return true;
}

} // namespace demo_session
