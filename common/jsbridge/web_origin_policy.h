#pragma once
// Which web pages may use the bridge's account-bearing handlers (the access token, navigation,
// sharing and the activity context): pages on the web hosts of the known network lines, the main
// and test web sites and the help-centre hosts, over HTTPS. Loopback hosts that the build
// settings name themselves (local back ends) are taken over plain HTTP too.
#include <QStringList>
#include <QUrl>

class WebOriginPolicy
{
public:
    /// Whether a document at url is on an allowed origin (scheme, host and port).
    static bool isTrusted(const QUrl& url);
    /// The allowed origins as "scheme://host:port", for logs and tests.
    static QStringList trustedOrigins();
};
