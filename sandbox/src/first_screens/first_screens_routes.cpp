#include "sandbox/src/first_screens/first_screens_routes.h"

#include "sandbox/src/sandbox_server.h"

#include <QJsonObject>

void addFirstScreenRoutes(SandboxServer& server)
{
    // Nobody's logs are wanted.
    server.addRoute("GET", QStringLiteral("/v1/app/public/user/rpt/check"),
                    [](const SandboxRequest&) { return SandboxReply::ok(false); });
    // A log archive the about page or the check above sends: taken when it carries its file part.
    server.addRoute("POST", QStringLiteral("/v1/app/public/user/rpt/upload"), [](const SandboxRequest& r) {
        const qsizetype field = r.body.indexOf("name=\"file\"");
        const qsizetype start = field < 0 ? -1 : r.body.indexOf("\r\n\r\n", field);
        const qsizetype end = r.body.lastIndexOf("\r\n--");
        if (start < 0 || end <= start)
            return SandboxReply::fail(400, QStringLiteral("file is required"));
        return SandboxReply::ok(QJsonObject{{"size", double(end - start - 4)}});
    });
}
