#include "sandbox/src/web/web_routes.h"

#include "sandbox/src/sandbox_server.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

QByteArray page(const QString& title, const QString& body)
{
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width\"><title>%1</title></head>"
                          "<body style=\"font-family:sans-serif;padding:16px\"><h2>%1</h2><p>%2</p></body></html>")
        .arg(title.toHtmlEscaped(), body.toHtmlEscaped())
        .toUtf8();
}

} // namespace

void registerWebRoutes(SandboxServer& server)
{
    // Help-centre link records: the articles live on this server under "/help".
    server.addRoute("GET", QStringLiteral("/v1/app/public/app/ddns/switch"), [&server](const SandboxRequest& request) {
        const QString type = request.query.queryItemValue(QStringLiteral("businessType"));
        QJsonObject data{{QStringLiteral("host"), server.baseUrl().toString() + QStringLiteral("/help/")}};
        if (type == QLatin1String("ZENDESK"))
            data.insert(QStringLiteral("path"), QString());
        else if (type.startsWith(QLatin1String("ZENDESK_ONCHAIN")) || type == QLatin1String("ZENDESK_ASSET_WITHDRAW"))
            data.insert(QStringLiteral("path"), QStringLiteral("topic=") + type.toLower());
        else
            data.insert(QStringLiteral("path"), QStringLiteral("articles/") + type.toLower());
        return SandboxReply::ok(data);
    });

    // What the web pages' share buttons and the flash-sale entry ask for.
    // The invite profile is the invite book's (sandbox/src/invite).
    server.addRoute("GET", QStringLiteral("/v1/invest/productorder/is-new-user"), [](const SandboxRequest& request) {
        // The demo user has invested in the fixed-term product before.
        return SandboxReply::ok(QJsonValue(request.query.queryItemValue(QStringLiteral("productType")) != QLatin1String("FIXED")));
    });
    server.addRoute("GET", QStringLiteral("/v1/invite/public/invite/changeParent"), [](const SandboxRequest& request) {
        const QString code = request.query.queryItemValue(QStringLiteral("code"));
        // Skipping (no code) and codes of eight letters or digits are taken.
        static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9]{8}$"));
        return SandboxReply::ok(QJsonValue(code.isEmpty() || valid.match(code).hasMatch()));
    });

    // Pages of the web base URL and of the help centre. A page kept under fixtures/web/ is served
    // by its last path segment; any other address gets a plain page titled by that segment. The
    // page never prints its own address: a user would read it as the page having failed.
    const auto web = [&server](const SandboxRequest& request) {
        const QString name = request.path.section(QLatin1Char('/'), -1);
        static const QRegularExpression safeName(QStringLiteral("^[A-Za-z0-9_-]+$"));
        if (safeName.match(name).hasMatch()) {
            QFile file(QDir(server.fixturesDir()).filePath(QStringLiteral("web/") + name + QStringLiteral(".html")));
            if (file.open(QIODevice::ReadOnly))
                return SandboxReply::raw(200, file.readAll(), "text/html; charset=utf-8");
        }
        return SandboxReply::raw(200, page(name.isEmpty() ? QStringLiteral("Ravu") : name,
                                           QStringLiteral("This page is served by the sandbox.")),
                                 "text/html; charset=utf-8");
    };
    server.addRoute("GET", QStringLiteral("/h5/**"), web);
    server.addRoute("GET", QStringLiteral("/help/**"), web);
}
