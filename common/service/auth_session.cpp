#include "common/service/auth_session.h"

#include "platform/core/injection_points.h"

void AuthSession::setServices(AuthSessionServices services)
{
    AuthSessionServices& s = installedServices<AuthSessionServices>();
    s = std::move(services);
    InjectionPoints::report(QStringLiteral("AuthSession::setServices"),
                            {{"storedToken", bool(s.storedToken)}, {"storedUserInfo", bool(s.storedUserInfo)},
                             {"refreshedUserInfo", bool(s.refreshedUserInfo)},
                             {"logout", bool(s.logout)}, {"withdrawalFaCheckItem", bool(s.withdrawalFaCheckItem)}});
}

const AuthSessionServices& AuthSession::services()
{
    return installedServices<AuthSessionServices>();
}
