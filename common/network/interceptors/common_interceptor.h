#pragma once
#include "common/network/http/http_engine.h"

/// Sets the headers every request carries (tenant, language, platform, channel, account) and, for
/// a signed-in user, the bearer token and user id, unless the request asked to go without them.
class CommonInterceptor : public HttpInterceptor
{
public:
    /// Marks a request to go as nobody: without the signed-in session's token and user id (one that
    /// names its own account, such as a forgotten password's). The mark itself is taken off.
    static void withoutSession(HttpHeaders& headers) { headers.set(kWithoutSession, "1"); }
    static inline const QByteArray kWithoutSession = QByteArrayLiteral("x-ravu-without-session");

    /// Marks a request whose answer counts even when its sign-in ends before it comes back (the
    /// sign-out's own). The mark itself is taken off.
    static void outlivesSignIn(HttpHeaders& headers) { headers.set(kOutlivesSignIn, "1"); }
    static inline const QByteArray kOutlivesSignIn = QByteArrayLiteral("x-ravu-outlives-sign-in");

    /// The sign-in a request went under (UserSession::session() when it was first sent), 0 for one
    /// sent as nobody or marked outlivesSignIn. A repeated send keeps the first.
    static quint64 sessionOf(const RequestOptions& options) { return options.extra.value(kSessionKey).toULongLong(); }
    static inline const QString kSessionKey = QStringLiteral("ro_session");

    void onRequest(RequestOptions& options) override;
};
