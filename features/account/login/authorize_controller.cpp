/*
 * Keeps the stored token and profile, the user service and the sign-in listeners in step through
 * sign-in, account switch and sign-out. login() stores the token, loads the profile through
 * getCurrentUserInfo() and then broadcasts the outcome; switchAccount() clears the current session
 * and hands over to login(). logout() asks the server to revoke the token, clears the local state
 * whatever the answer and navigates last. The badge, the redirect check and the sign-out
 * navigation are hooks held at file scope, shared by the whole process.
 */
#include "features/account/login/authorize_controller.h"

#include "common/utils/navigation.h"
#include "common/constant/router_name.h"
#include "common/service/startup_state.h"
#include "common/base/error_zone.h"
#include "features/account/login/saved_accounts.h"
#include "common/log/logger.h"
#include "common/models/token_model.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/widgets/common_snack_bar.h"
#include "l10n/lt_runtime.h"
#include "platform/core/clock.h"
#include "common/utils/storage/key_value_storage.h"
#include "features/account/apis/adjust_device_register_repository.h"
#include "features/account/login/authorize_api.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/core/injection_points.h"

namespace {

std::unique_ptr<AuthorizeController> g_instance;
std::function<bool()> g_ignoreLoginRedirects;
std::function<void(int)> g_setBadge;
std::function<void()> g_logoutNavigation;

// Used when no sign-out navigation is installed. It does nothing while the redirect hook returns
// true; otherwise it returns to the home route first, so the sign-in page opens on top of that and
// not over pages of the ended session.
void defaultLogoutNavigation()
{
    if (g_ignoreLoginRedirects && g_ignoreLoginRedirects())
        return;
    Router& router = Router::instance();
    if (!router.hasRoute(kLoginRoute))
        return; // no route table yet (tests, early start-up)
    router.popUntil(QStringLiteral("/"));
    Navigation::open(kLoginRoute);
}

} // namespace

AuthorizeController& AuthorizeController::instance()
{
    if (!g_instance)
        g_instance.reset(new AuthorizeController());
    return *g_instance;
}

// Drops the hooks along with the instance, so one test's hooks do not reach the next.
void AuthorizeController::resetForTest()
{
    g_instance.reset();
    g_ignoreLoginRedirects = nullptr;
    g_setBadge = nullptr;
    g_logoutNavigation = nullptr;
}

void AuthorizeController::setIgnoreLoginRedirects(std::function<bool()> fn)
{
    g_ignoreLoginRedirects = std::move(fn);
    InjectionPoints::report(QStringLiteral("AuthorizeController::setIgnoreLoginRedirects"), bool(g_ignoreLoginRedirects));
}

void AuthorizeController::setBadgeSetter(std::function<void(int)> fn)
{
    g_setBadge = std::move(fn);
    InjectionPoints::report(QStringLiteral("AuthorizeController::setBadgeSetter"), bool(g_setBadge));
}

void AuthorizeController::setLogoutNavigation(std::function<void()> fn)
{
    g_logoutNavigation = std::move(fn);
}

std::optional<AuthorizeToken> AuthorizeController::getAuthorizeToken()
{
    return KeyValueStorage::instance().getObj(tokenKey, &AuthorizeToken::fromJson, true);
}

void AuthorizeController::_storeAuthorizeToken(const AuthorizeToken& token)
{
    KeyValueStorage::instance().putObj(tokenKey, token.toJsonObject(), true);
}

void AuthorizeController::_storeLoginUserInfo(const UserInfo& info)
{
    KeyValueStorage::instance().putOrderedObj(userInfoKey, info.toJson(), true);
}

std::optional<UserInfo> AuthorizeController::_getLoginUserInfo()
{
    return KeyValueStorage::instance().getObj(userInfoKey, &UserInfo::fromJson, true);
}

// Without a stored token it returns at once and leaves the user service as it is. Without refresh,
// or when no AuthorizeApi is registered, the stored profile is the result.
QCoro::Task<std::optional<UserInfo>> AuthorizeController::getCurrentUserInfo(bool refresh)
{
    const std::optional<AuthorizeToken> token = getAuthorizeToken();
    if (!token)
        co_return std::nullopt;
    std::optional<UserInfo> info = _getLoginUserInfo();
    if (refresh) {
        if (AuthorizeApi* api = Get::tryFind<AuthorizeApi>()) {
            // A sign-in that ends while its profile is asked (a sign-out, a switch) gets nothing: neither
            // the answer nor the profile stored before would be the account signed in now.
            const quint64 asked = UserSession::session();
            std::optional<UserInfo> fresh;
            // JsonTypeError is the one error handled here. Others leave the function before
            // refreshUser() runs and reach the caller; login() logs them and carries on.
            try {
                fresh = co_await api->getUserInfo(token->accessToken().value_or(QString()));
            } catch (const JsonTypeError& e) {
                // A profile that does not read is a failed answer, said as one; the caller goes on.
                logger.e(QStringLiteral("the profile does not read: ") + QString::fromUtf8(e.what()));
                CommonSnackBar::showError(LtRuntime::textByKey(QStringLiteral("network_request_failed")));
            }
            if (!UserSession::stillCurrent(asked))
                co_return std::nullopt;
            // A failed (or empty) answer is the answer: nothing, and the stored profile stays stored.
            info = fresh && !fresh->isEmpty() ? fresh : std::nullopt;
            if (info)
                _storeLoginUserInfo(*info);
        }
    }
    // The service is also told when there is no profile, so after a failed refresh it receives
    // nothing although a stored profile remains.
    if (UserService* service = Get::tryFind<UserService>())
        co_await service->refreshUser(info);
    co_return info;
}

void AuthorizeController::removeSwitchAccount()
{
    // The id comes from the user service, so this has to run before resetUser().
    if (UserService* service = Get::tryFind<UserService>())
        SavedAccounts::remove(service->getUserId());
}

QCoro::Task<std::optional<UserInfo>> AuthorizeController::login(AuthorizeToken token)
{
    UserService* service = Get::tryFind<UserService>();
    KeyValueStorage& store = KeyValueStorage::instance();
    if (service != nullptr && service->isLogin()) {
        // Read before the reset below, for the comparison with the new token's user id.
        const qint64 previousUserId = service->getUserId();
        if (g_setBadge)
            g_setBadge(0);
        store.remove(tokenKey);
        store.remove(userInfoKey);
        co_await service->resetUser();
        broadcastLogin(false);
        if (const auto clearHome = StartupState::hooks().clearHomeLatestMessage)
            co_await clearHome();
        // The notice is for a different account. With user 7 signed in, a token for user 9 brings
        // it up and a new token for user 7 does not; a token without a user id counts as
        // different.
        if (!token.userId() || previousUserId != *token.userId()) {
            // Owned by the clock and dropped with the process; nothing to cancel.
            Clock::instance().singleShot(1000, [] {
                CommonSnackBar::showSuccess(LtRuntime::textByKey(QStringLiteral("add_account_success")));
            });
        }
    }

    // The token must be stored before the profile is requested, because getCurrentUserInfo() reads
    // it back from storage and gives up without one.
    _storeAuthorizeToken(token);
    if (UserService* current = Get::tryFind<UserService>())
        co_await current->refreshAuthToken(token);

    std::optional<UserInfo> info;
    try {
        info = co_await getCurrentUserInfo(true);
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("login: the profile request failed: ") + QString::fromUtf8(e.what()));
    }
    // Without a profile the token stays stored and held: the sign-in stands, and the next start or
    // refresh loads the profile. Listeners hear false until one is loaded.
    if (info) {
        // Started but not awaited, so the sign-in does not wait for the configuration.
        if (UserService* current = Get::tryFind<UserService>())
            AppErrorZone::run(current->prefetchGrayscaleConfig());
    }
    broadcastLogin(info.has_value());
    // The profile's id wins, then the token's. A profile without an id and a token for user 42
    // give 42; with neither the value is 0 and the device report is skipped.
    const qint64 userId = (info ? info->userId() : std::nullopt).value_or(token.userId().value_or(0));
    if (userId != 0)
        AdjustDeviceRegisterRepository::reportAfterLogin(userId);
    co_return info;
}

// Listeners hear false for the old account before login() starts on the new one. If the service
// reports no sign-in after the reset, login() skips its own clearing, and with it the add-account
// notice.
QCoro::Task<std::optional<UserInfo>> AuthorizeController::switchAccount(AuthorizeToken token)
{
    if (g_setBadge)
        g_setBadge(0);
    KeyValueStorage& store = KeyValueStorage::instance();
    store.remove(tokenKey);
    store.remove(userInfoKey);
    if (UserService* service = Get::tryFind<UserService>())
        co_await service->resetUser();
    broadcastLogin(false);
    co_return co_await login(std::move(token));
}

// The result tells whether the server revoked the token, not whether the local sign-out happened,
// which goes ahead either way. With logoutByTokenInvalid the server is not asked and the result is
// true.
QCoro::Task<bool> AuthorizeController::logout(bool logoutByTokenInvalid)
{
    // Comes first because the saved account is found by the id the user service still holds.
    removeSwitchAccount();

    bool result = true;
    if (!logoutByTokenInvalid) {
        // Stays false when no AuthorizeApi is registered or the request throws.
        result = false;
        if (AuthorizeApi* api = Get::tryFind<AuthorizeApi>()) {
            try {
                // revokeToken() is given no token, so it is called while the current one is still
                // stored.
                result = co_await api->revokeToken();
            } catch (const std::exception& e) {
                logger.e(QStringLiteral("revokeToken failed: ") + QString::fromUtf8(e.what()));
            }
        }
    }
    logger.d(QStringLiteral("<<logout>>>revokeToken:") + (result ? QStringLiteral("true") : QStringLiteral("false")));

    if (g_setBadge)
        g_setBadge(0);
    KeyValueStorage& store = KeyValueStorage::instance();
    store.remove(tokenKey);
    store.remove(userInfoKey);
    if (UserService* current = Get::tryFind<UserService>())
        co_await current->resetUser();
    // Sent after storage and service are cleared, so a listener that looks at them finds the
    // signed-out state.
    broadcastLogin(false);

    // An installed navigation replaces the default entirely, including its check of the redirect
    // hook.
    if (g_logoutNavigation)
        g_logoutNavigation();
    else
        defaultLogoutNavigation();
    co_return result;
}
