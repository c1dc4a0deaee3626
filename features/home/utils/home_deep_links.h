#pragma once
// The links the system opens the app with, as far as the home page routes them itself: invites,
// crypto purchases, the team planet page, AI orders and red packets. Everything else goes to the
// URL router. The decision is a value, so the table can be checked without a window.
#include <QString>
#include <QUrlQuery>
#include <QVariantMap>

struct HomeDeepLinkAction
{
    enum class Kind {
        none,        ///< dropped (logged)
        route,       ///< open `route` with `arguments` (and `parameters` as route parameters)
        login,       ///< replace the current route with "/login"
        router,      ///< hand the whole link to the URL router
        inviteShare, ///< the newer invite campaign's share dialog
    };
    Kind kind = Kind::none;
    QString route;
    QVariantMap arguments;
    QVariantMap parameters;
    int delayMs = 0;
    /// A bus event posted at once (224 closes the crypto-purchase screens), 0 for none.
    int busEvent = 0;
    /// Analytics entry source and the next event it marks.
    QString entrySource;
    QString entryEvent;
    QString reason; ///< why a link was dropped
};

namespace home_deep_links {

/// The paths this table handles; the URL router's own handlers are registered for them.
const QStringList& paths();

/// What a link with this path and query does. webUrlOf builds an address on the current line's
/// web base ("/path" -> "https://site/en/path").
HomeDeepLinkAction decide(const QString& path, const QUrlQuery& query, bool signedIn,
                          const std::function<QString(const QString&)>& webUrlOf);

/// A planet page path: "/" then letters, digits, "-", "_" and "/" segments, nothing that could
/// leave the site (no scheme, host, "..", "//", query or fragment).
bool isPlanetPath(const QString& path);

} // namespace home_deep_links
