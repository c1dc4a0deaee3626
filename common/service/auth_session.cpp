#include "common/service/auth_session.h"

#include "platform/core/injection_points.h"

namespace {

AuthSessionServices& slot()
{
    static AuthSessionServices services;
    return services;
}

} // namespace

void AuthSession::setServices(AuthSessionServices services)
{
    slot() = std::move(services);
    const AuthSessionServices& s = slot();
    InjectionPoints::report(QStringLiteral("AuthSession::setServices"),
                            {{"storedToken", bool(s.storedToken)}, {"storedUserInfo", bool(s.storedUserInfo)},
                             {"refreshedUserInfo", bool(s.refreshedUserInfo)},
                             {"logout", bool(s.logout)}, {"withdrawalFaCheckItem", bool(s.withdrawalFaCheckItem)}});
}

const AuthSessionServices& AuthSession::services()
{
    return slot();
}
