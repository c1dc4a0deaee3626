/*
 * Maps a link's path and query to an action value and carries nothing out itself. The order of the
 * checks matters: the purchase, group and planet links come first with their own sign-in rules,
 * then one gate sends a signed-out user to login for the other listed paths except the red packet,
 * and only then do the screen table and the last special cases apply. A path that matches nothing
 * goes to the URL router, signed in or not.
 */
#include "features/home/utils/home_deep_links.h"

#include "common/constant/router_name.h"

#include <QRegularExpression>
#include <QUrl>

namespace {
// Links that only open a screen, with the analytics entry they mark (none for a null source).
struct ScreenLink
{
    const char* path;
    const char* route;
    const char* entrySource;
    const char* entryEvent;
};
// These paths also stand in paths(), which is what puts them behind the sign-in gate in decide();
// a row added only here would open for a signed-out user.
constexpr ScreenLink kScreenLinks[] = {
    {"/starInvite", "/home/inviteCommissionPage", "home_deeplink_star_invite", "invite_page_stay_duration"},
    {"/starOpenIm", "/home/message/createGroupChatPage", nullptr, nullptr},
    {"/starOrder", "/ravu/ai/home", "home_deeplink_star_order", "vevoz_list_view"},
};
} // namespace

namespace home_deep_links {

const QStringList& paths()
{
    static const QStringList all{"/inviteGroup", "/otc",          "/planet",   "/starInvite",
                                 "/starInviteNew", "/starOpenIm", "/starOrder", "/redpackage"};
    return all;
}

// At least one segment is required, so "/" alone fails. "/team/a-1/" passes with its closing
// slash; "/a//b" and "/a.b" do not.
bool isPlanetPath(const QString& path)
{
    static const QRegularExpression form(QStringLiteral("^/[A-Za-z0-9_-]+(/[A-Za-z0-9_-]+)*/?$"));
    return form.match(path).hasMatch();
}

HomeDeepLinkAction decide(const QString& path, const QUrlQuery& query, bool signedIn,
                          const std::function<QString(const QString&)>& webUrlOf)
{
    using Kind = HomeDeepLinkAction::Kind;
    HomeDeepLinkAction a;
    // Sets only the kind and the route, so a delay assigned before the call stays in the action.
    const auto login = [&a] {
        a.kind = Kind::login;
        a.route = kLoginRoute;
    };
    const QString code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);

    if (path.isEmpty() || path == QLatin1String("/otc")) {
        a.kind = Kind::route;
        a.busEvent = 224;
        a.delayMs = 1000;
        a.route = QStringLiteral("/asset/fundRecord");
        a.parameters = {{QStringLiteral("tab"), QStringLiteral("otcThird")}};
        return a;
    }
    if (path == QLatin1String("/inviteGroup")) {
        // Set ahead of the checks, so the login answer carries the delay as well as the route
        // answer.
        a.delayMs = 1000;
        if (code.isEmpty()) {
            a.reason = QStringLiteral("invite group link without a code");
            return a;
        }
        if (!signedIn) {
            login();
            return a;
        }
        a.kind = Kind::route;
        a.route = QStringLiteral("/home/message/joinGroupPage");
        a.arguments = {{QStringLiteral("code"), code}};
        return a;
    }
    if (path == QLatin1String("/planet")) {
        // The page this opens holds the web bridge: only a site path of the expected form, and the
        // team data as one encoded query value, never as more of the address.
        const QString page = query.queryItemValue(QStringLiteral("path"), QUrl::FullyDecoded);
        if (!isPlanetPath(page)) {
            a.reason = QStringLiteral("planet link with an unexpected path");
            return a;
        }
        QString url = webUrlOf(page);
        const QString team = query.queryItemValue(QStringLiteral("teamData"), QUrl::FullyDecoded);
        // Encoding turns "a&b=c" into "a%26b%3Dc", which keeps it one value. The checked page path
        // cannot bring a "?" of its own.
        if (!team.isEmpty())
            url += QStringLiteral("?teamData=") + QString::fromLatin1(QUrl::toPercentEncoding(team));
        a.kind = Kind::route;
        a.route = QStringLiteral("/webView");
        a.arguments = {{QStringLiteral("url"), url}, {QStringLiteral("title"), QString()}};
        return a;
    }
    // The red packet path is left out because its own branch below sets a delay before login; a
    // signed-out "/starOrder" goes to login with delay 0.
    if (!signedIn && paths().contains(path) && path != QLatin1String("/redpackage")) {
        login();
        return a;
    }
    for (const ScreenLink& link : kScreenLinks) {
        if (path != QLatin1String(link.path))
            continue;
        a.kind = Kind::route;
        a.route = QString::fromLatin1(link.route);
        if (link.entrySource) {
            a.entrySource = QString::fromLatin1(link.entrySource);
            a.entryEvent = QString::fromLatin1(link.entryEvent);
        }
        return a;
    }
    if (path == QLatin1String("/starInviteNew")) {
        a.kind = Kind::inviteShare;
        return a;
    }
    if (path == QLatin1String("/redpackage")) {
        a.delayMs = 1000;
        if (!signedIn) {
            login();
            return a;
        }
        a.kind = Kind::route;
        a.route = QStringLiteral("/redPackage");
        // The code is optional here, while "/inviteGroup" drops a link without one.
        if (!code.isEmpty())
            a.arguments = {{QStringLiteral("code"), code}};
        return a;
    }
    a.kind = Kind::router;
    return a;
}

} // namespace home_deep_links
