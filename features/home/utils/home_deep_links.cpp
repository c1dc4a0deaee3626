#include "features/home/utils/home_deep_links.h"

#include "common/constant/router_name.h"

#include <QRegularExpression>
#include <QUrl>

namespace home_deep_links {

const QStringList& paths()
{
    static const QStringList all{"/inviteGroup", "/otc",          "/planet",   "/starInvite",
                                 "/starInviteNew", "/starOpenIm", "/starOrder", "/redpackage"};
    return all;
}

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
        if (!team.isEmpty())
            url += QStringLiteral("?teamData=") + QString::fromLatin1(QUrl::toPercentEncoding(team));
        a.kind = Kind::route;
        a.route = QStringLiteral("/webView");
        a.arguments = {{QStringLiteral("url"), url}, {QStringLiteral("title"), QString()}};
        return a;
    }
    if (!signedIn && paths().contains(path) && path != QLatin1String("/redpackage")) {
        login();
        return a;
    }
    if (path == QLatin1String("/starInvite")) {
        a.kind = Kind::route;
        a.route = QStringLiteral("/home/inviteCommissionPage");
        a.entrySource = QStringLiteral("home_deeplink_star_invite");
        a.entryEvent = QStringLiteral("invite_page_stay_duration");
        return a;
    }
    if (path == QLatin1String("/starInviteNew")) {
        a.kind = Kind::inviteShare;
        return a;
    }
    if (path == QLatin1String("/starOpenIm")) {
        a.kind = Kind::route;
        a.route = QStringLiteral("/home/message/createGroupChatPage");
        return a;
    }
    if (path == QLatin1String("/starOrder")) {
        a.kind = Kind::route;
        a.route = QStringLiteral("/ravu/ai/home");
        a.entrySource = QStringLiteral("home_deeplink_star_order");
        a.entryEvent = QStringLiteral("vevoz_list_view");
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
        if (!code.isEmpty())
            a.arguments = {{QStringLiteral("code"), code}};
        return a;
    }
    a.kind = Kind::router;
    return a;
}

} // namespace home_deep_links
