#include "sandbox/src/coin_logos/sandbox_coin_logos.h"

#include "platform/core/url_path.h"

#include <QUrl>

#include "sandbox/src/sandbox_server.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <nlohmann/json.hpp>

#ifndef RAVU_SANDBOX_FIXTURES
#define RAVU_SANDBOX_FIXTURES "sandbox/fixtures"
#endif
#ifndef RAVU_SANDBOX_COIN_LOGOS
#define RAVU_SANDBOX_COIN_LOGOS "third_party/icons/coins"
#endif

namespace {

using json = nlohmann::ordered_json;

// The catalogue files and handlers name the logos on a content host of the live service.
const QRegularExpression& cdnLogo()
{
    static const QRegularExpression re(QStringLiteral("^https://static\\.[a-z.-]+/coin/([A-Za-z0-9]+)\\.png$"));
    return re;
}

} // namespace

void sandboxPointLogosAt(const SandboxServer& server, json& node)
{
    if (node.is_array()) {
        for (json& item : node)
            sandboxPointLogosAt(server, item);
        return;
    }
    if (!node.is_object())
        return;
    for (auto it = node.begin(); it != node.end(); ++it) {
        if ((it.key() == "logo" || it.key() == "icon") && it.value().is_string()) {
            const auto m = cdnLogo().match(QString::fromStdString(it.value().get<std::string>()));
            if (m.hasMatch())
                it.value() = sandboxCoinLogoUrl(server, m.captured(1)).toStdString();
        } else {
            sandboxPointLogosAt(server, it.value());
        }
    }
}

QString sandboxCoinLogoUrl(const SandboxServer& server, const QString& code)
{
    // The code is one path segment, whatever it holds ("/" and ".." included); no segment, no address.
    const std::optional<QString> file = url_path::segment(code.toLower() + QStringLiteral(".png"));
    if (!file)
        return {};
    QUrl url = server.baseUrl();
    url.setPath(QStringLiteral("/sandbox/coin/%1").arg(*file), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

QString sandboxFiatPictureUrl(const SandboxServer& server, const QString& code)
{
    const std::optional<QString> file = url_path::segment(code.toLower() + QStringLiteral(".png"));
    if (!file)
        return {};
    QUrl url = server.baseUrl();
    url.setPath(QStringLiteral("/sandbox/fiat/%1").arg(*file), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

void registerSandboxCoinLogos(SandboxServer& server)
{
    server.addRoute("GET", QStringLiteral("/sandbox/coin/*"), [](const SandboxRequest& r) {
        static const QRegularExpression name(QStringLiteral("^[a-z0-9]{1,20}\\.png$"));
        const QString file = r.pathArgs.value(0);
        if (!name.match(file).hasMatch())
            return SandboxReply::raw(404, "not found");
        // The icon set's logo, else the lettered one of a coin the set does not have (fixtures/coin).
        for (const QString& dir : {QStringLiteral(RAVU_SANDBOX_COIN_LOGOS), QStringLiteral(RAVU_SANDBOX_FIXTURES "/coin")}) {
            QFile f(QDir(dir).filePath(file));
            if (f.open(QIODevice::ReadOnly))
                return SandboxReply::raw(200, f.readAll(), "image/png");
        }
        return SandboxReply::raw(404, "not found");
    });

    const SandboxServer* s = &server;
    for (const QString& path : {QStringLiteral("/v1/spot/balance/public/currencies"),
                               QStringLiteral("/v1/spot/balance/public/hot/currencies"),
                               QStringLiteral("/v1/spot/balance/public/specified-currencies"),
                               QStringLiteral("/v1/spot/wallet/third-deposit/support-coin")}) {
        const SandboxHandler earlier = server.route("GET", path);
        if (!earlier)
            continue;
        server.addRoute("GET", path, [earlier, s](const SandboxRequest& r) {
            SandboxReply reply = earlier(r);
            if (reply.json)
                sandboxPointLogosAt(*s, *reply.json);
            return reply;
        });
    }
}
