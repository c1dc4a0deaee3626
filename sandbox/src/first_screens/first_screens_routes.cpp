#include "sandbox/src/first_screens/first_screens_routes.h"

#include "sandbox/src/sandbox_server.h"

#include <QJsonObject>

void addFirstScreenRoutes(SandboxServer& server)
{
    // Nobody's logs are wanted.
    server.addRoute("GET", QStringLiteral("/v1/app/public/user/rpt/check"),
                    [](const SandboxRequest&) { return SandboxReply::ok(false); });
    // The store's newest build is the one a local build runs (0: its build number is not a number), so
    // no update is offered; tests fake newer builds themselves.
    server.addRoute("GET", QStringLiteral("/v1/app/public/app-info/version"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{
            {QStringLiteral("url"), QStringLiteral("https://apps.example.com/ravu")},
            {QStringLiteral("description"), QStringLiteral("Faster start and smaller downloads.")},
            {QStringLiteral("version"), QStringLiteral("1.0.0")},
            {QStringLiteral("build"), 0},
            {QStringLiteral("alertType"), 1},
        });
    });
    server.addRoute("POST", QStringLiteral("/v1/invest/account/open"), [](const SandboxRequest&) { return SandboxReply::ok(); });
}
