/*
 * Reads everything through the registered UserService and keeps no state; a request noted as 0
 * stays current while nobody is signed in.
 */
#include "common/service/user_session.h"

#include "common/service/user_service.h"
#include "platform/get/get.h"

namespace UserSession {

bool signedIn()
{
    const UserService* user = Get::tryFind<UserService>();
    return user && user->isLogin();
}

quint64 session()
{
    const UserService* user = Get::tryFind<UserService>();
    return user && user->isLogin() ? user->session() : 0;
}

bool stillCurrent(quint64 asked)
{
    return session() == asked;
}

} // namespace UserSession
