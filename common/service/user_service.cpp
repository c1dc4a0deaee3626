/*
 * Keeps the token and profile and derives the signed-in state, the stream and the session number
 * from them. At start, init() runs _restoreSession(), which feeds the stored values through
 * setAuthToken() and setUserInfo(); refreshes and resetUser() go through the same setters. The
 * session number links the token to prefetchGrayscaleConfig(), which notes it before waiting and
 * compares it afterwards.
 */
#include "common/service/user_service.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/service/auth_session.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"

#include <QPointer>

qint64 UserService::_lastUserId = 0;
// Incremented before use, so the first number given is 1, and 0 stays free for
// UserSession::session() to mean nobody.
quint64 UserService::_sessions = 0;

UserService::UserService(QObject* parent)
    : QObject(parent), _isLoginStream(_loginSubject.stream().distinct()), _session(++_sessions)
{
}

QCoro::Task<UserService*> UserService::init()
{
    auto* service = new UserService();
    co_await service->_restoreSession();
    co_return service;
}

QCoro::Task<> UserService::_restoreSession()
{
    const AuthSessionServices session = AuthSession::services(); // a copy: the services may change while this waits
    if (!session.storedToken || !session.storedUserInfo)
        co_return;
    const std::optional<AuthorizeToken> token = session.storedToken();
    if (!token)
        co_return;
    // Set before the wait below, so the user counts as signed in even if no profile turns up.
    setAuthToken(*token);

    QPointer<UserService> self(this);
    const std::optional<UserInfo> info = co_await session.storedUserInfo();
    // The service may be deleted during the wait, so self is tested before any member is touched.
    if (!self || !info)
        co_return;
    setUserInfo(*info);
    AppErrorZone::run(prefetchGrayscaleConfig()); // not awaited
}

void UserService::setAuthToken(const AuthorizeToken& token)
{
    // Must run before _authToken is overwritten. Going from "a1" to "a2" takes a new number; a new
    // refresh token alone does not.
    if (token.accessToken() != _authToken.accessToken())
        _session = ++_sessions;
    updateProperty(this, _authToken, token, &UserService::authTokenChanged);
    const bool login = isLogin();
    updateProperty(this, _isLoggedIn, login, &UserService::isLoggedInChanged);
    _loginSubject.add(login);
}

void UserService::setUserInfo(const UserInfo& info)
{
    updateProperty(this, _userInfo, info, &UserService::userInfoChanged);
}

bool UserService::isLogin() const
{
    const std::optional<QString> access = _authToken.accessToken();
    const std::optional<QString> refresh = _authToken.refreshToken();
    return access && !access->isEmpty() && refresh && !refresh->isEmpty();
}

qint64 UserService::getUserId()
{
    qint64 id = 0;
    if (const auto fromToken = _authToken.userId())
        id = *fromToken;
    else if (const auto fromProfile = _userInfo.userId())
        id = *fromProfile;
    _lastUserId = id;
    return id;
}

qint64 UserService::getAccountId()
{
    // With user id 3 and no account id in token or profile, both lookups miss and the result is 3.
    if (const auto fromToken = _authToken.accountId())
        return *fromToken;
    if (const auto fromProfile = _userInfo.accountId())
        return *fromProfile;
    return getUserId();
}

QCoro::Task<> UserService::refreshUser(std::optional<UserInfo> info)
{
    if (info)
        setUserInfo(*info);
    co_return;
}

QCoro::Task<> UserService::refreshAuthToken(AuthorizeToken token)
{
    setAuthToken(token);
    co_return;
}

QCoro::Task<> UserService::resetUser()
{
    // Dropping an access token also changes _session, so a passkey check still waiting cannot turn
    // the flag back on.
    setAuthToken(AuthorizeToken());
    setUserInfo(UserInfo());
    setIsPasskeyEnable(false);
    co_return;
}

void UserService::setIsPasskeyEnable(bool enable)
{
    updateProperty(this, _isPasskeyEnable, enable, &UserService::isPasskeyEnableChanged);
}

QCoro::Task<> UserService::prefetchGrayscaleConfig()
{
    QPointer<UserService> self(this);
    // The flag is one account's: an outcome that lands after a sign-out or a switch is not the
    // next account's.
    const quint64 asked = _session;
    bool enable = false;
    try {
        const auto check = AuthSession::services().withdrawalFaCheckItem;
        if (!check)
            throw std::runtime_error("no two-factor repository is registered");
        const std::optional<QJsonObject> answer = co_await check();
        if (answer) {
            // A missing or non-object "params" becomes an empty object, so the flag is undefined
            // and reads as false.
            const QJsonValue flag = answer->value(QStringLiteral("params")).toObject().value(QStringLiteral("passkeyEnable"));
            enable = (flag.isBool() && flag.toBool()) || (flag.isString() && flag.toString() == QStringLiteral("true"));
        }
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("prefetchGrayscaleConfig failed: ") + QString::fromUtf8(e.what()));
        enable = false;
    }
    if (self && self->_session == asked)
        self->setIsPasskeyEnable(enable);
}

void UserService::sendEvent()
{
    _userEvents.add(UserEvent{});
}
