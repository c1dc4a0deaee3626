/*
 * Stamps the standard headers on an outgoing request and settles under whose name it goes. The two
 * marks set by the static helpers arrive as headers and are taken off here, so they don't travel
 * on with the request. The sign-in the request belongs to is kept in its extra map, where
 * sessionOf reads it later.
 */
#include "common/network/interceptors/common_interceptor.h"

#include "common/config/flavors.h"
#include "common/network/request_locale.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"

void CommonInterceptor::onRequest(RequestOptions& options)
{
    const QString lang = langHeaderFor(currentRequestLocale());
    HttpHeaders& h = options.headers;
    h.set("tenant-id", "1");
    h.set("client-lang", lang.toUtf8());
    h.set("lang", lang.toUtf8());
    h.set("Accept", "application/json, text/plain, */*");
    h.set("platform", "USER");
    h.set("api-version", "1");
    h.set("app-channel", F::flavorClientName().toUtf8());
    h.set("device", "app");
    h.set("platform-account-id", QByteArray::number(F::platformAccountId()));
    // Must be read before the mark is removed on the next line.
    const bool asNobody = h.contains(kWithoutSession);
    h.remove(kWithoutSession);
    const bool outlives = h.remove(kOutlivesSignIn);
    if (asNobody) {
        // As a signed-out user sends it, whoever is signed in.
        h.remove("Authorization");
        h.set("uid", QByteArray());
    } else if (auto* user = Get::tryFind<UserService>(); user && user->isLogin()) {
        h.set("Authorization", "Bearer " + user->authToken().accessToken().value_or(QString()).toUtf8());
        h.set("uid", QByteArray::number(user->getUserId()));
        // A repeated send passes here again with its extra map: one first sent under session 3
        // keeps 3 even if session 4 has begun, though its token is set anew.
        if (!outlives && !options.extra.contains(kSessionKey))
            options.extra.insert(kSessionKey, user->session());
    }
    h.set("isEnterprise", F::currentFlavor == Flavor::prodOfficial ? "true" : "false");
    h.set("check_agent", "app_traffic");
}
