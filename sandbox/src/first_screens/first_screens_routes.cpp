#include "sandbox/src/first_screens/first_screens_routes.h"

#include "sandbox/src/sandbox_server.h"

#include <QJsonObject>

void addFirstScreenRoutes(SandboxServer& server)
{
    // Nobody's logs are wanted.
    server.addRoute("GET", QStringLiteral("/v1/app/public/user/rpt/check"),
                    [](const SandboxRequest&) { return SandboxReply::ok(false); });
    server.addRoute("POST", QStringLiteral("/v1/invest/account/open"), [](const SandboxRequest&) { return SandboxReply::ok(); });
}
