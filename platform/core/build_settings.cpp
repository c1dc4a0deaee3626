#include "platform/core/build_settings.h"

#include "platform/core/logging.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMutex>
#include <QUrl>

namespace {

// Placeholders of the right form stand in where the real vendor value is supplied per release
// through RAVU_SETTINGS; the values the product has fixed are the ones it fixed.
QJsonObject baseDefaults()
{
    const QString primaryBundle = QStringLiteral("com.morventa.exchange");
    return QJsonObject{
        // Network lines
        {"lineDomains", QJsonArray{"mvt-line1.example", "mvt-line2.example", "mvt-line3.example",
                                   "mvt-line4.example", "mvt-line5.example", "mvt-line6.example"}},
        {"qaApiHost", "https://qa-api.morventa-test.example"},
        {"qaH5BaseUrl", "https://qa-www.morventa-test.example"},
        {"qaSpotWs", "wss://qa-ws.morventa-test.example/spot"},
        {"qaFutureWs", "wss://qa-ws.morventa-test.example/futures"},
        {"lineListUrls", QJsonArray{"https://cfg1.morventa-cdn.example/line/content.json",
                                    "https://cfg2.morventa-cdn.example/line/content.json"}},

        // Web
        {"mainWebSite", "https://www.morventa.example"},
        {"testWebSite", "https://www.morventa-test.example"},
        {"publicIpServiceUrl", "https://api.ipify.org"},
        {"defaultUserAgent",
         "Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
         "Mobile/15E148 MorventaApp"},
        {"socialLinks", QJsonArray{"https://x.com/Morventa", "https://t.me/Morventa",
                                   "https://www.youtube.com/@Morventa", "https://discord.gg/morventa",
                                   "https://medium.com/@morventa", "https://morventa.notion.site",
                                   "https://linktr.ee/morventa"}},
        {"supportEmail", "support@morventa.example"},
        {"ravuCardServiceEmail", "cardservice@morventa.example"},
        {"helpCenterBaseUrl", "https://support.morventa.example"},
        {"helpSiteBaseUrl", "https://help.morventa.example"},
        {"helpCenterHomeZh", "https://help.morventa.example/hc/zh-cn"},
        {"helpCenterHomeEn", "https://help.morventa.example/hc/en-001"},
        {"helpCenterProviderDomain", "help.morventa.example"},
        {"inviteLinkHosts", QJsonArray{"www.morventa.example", "m.morventa.example"}},
        {"staticContentBaseUrl", "https://static.morventa.example"},
        {"usdqIconUrl", ""}, // none fixed: the sheet then shows its own USDQ picture
        {"defaultShareLink", "https://www.morventa.example/en/register"},
        {"telegramHosts", QJsonArray{"t.me", "telegram.me"}},
        {"xHosts", QJsonArray{"x.com", "twitter.com"}},
        {"telegramHome", "https://t.me"},
        {"xHome", "https://x.com"},

        // Identity of the app
        {"primaryBundleId", primaryBundle},
        {"iosBundleIds", QJsonArray{primaryBundle, "com.morventa.exchange.enterprise", "com.morventa.exchange.line2"}},
        {"extraBundleId", "com.morventa.exchange.beta"},
        {"androidPackageName", "com.morventa.app"},

        // Vendor SDKs
        {"captchaId", "c019ef6bbd5293c1793ad360b8f0ac43"},
        {"appsflyerDevKey", "Pn4Kr8Vx2Lq6Tz9Wm3Yb7C"},
        {"appsflyerAppIdPrimary", "6450112233"},
        {"appsflyerAppIdDefault", "6450112234"},
        {"adjustAppTokenIos", "k4pcn8fw2xms"},
        {"adjustAppTokenExtra", "r2mwx7hd5nzp"},
        {"adjustAppTokenAndroid", "t6vbq3ye8wuh"},
        {"adjustFirstLaunchTokenIos", "y4tbrw"},
        {"adjustFirstLaunchTokenExtra", "p8kc2x"},
        {"adjustFirstLaunchTokenAndroid", "h3vq9d"},
        {"facebookAppId", "1029384756473829"},
        {"facebookClientToken", "952d9ecb74dea9f21616ee8248d191bf"},
        {"fingerprintPartner", "Morventa"},
        {"fingerprintAppKey", "9b2e6f0c47d1a85e3f6c0b9d2a74e15f"},
        {"translationProjectId", "13876c39dd75c52d04caa2745a859fa6"},
        {"translationSdkToken", "RsqSGfMtrX3ALMxBnCajhcSvqq2JQsaScPeWBjm7"},
        {"firebaseProjectId", "morventa-app"},
        {"firebaseAppId", "1:402938475610:ios:072739cef3d85982"},
        {"firebaseApiKey", "foH1t4JiFixMlFGhNL9EeDn3XYMrGxnr9697h4u"},
        {"firebaseSenderId", "402938475610"},
        {"googleSignInClientId", "402938475610-morventa.apps.example"},
        {"imSdkAppIdProd", 20022751},
        {"imSdkAppIdTest", 20023673},
        {"imAppKeyProd", ""},
        {"imAppKeyTest", ""},
        {"chatTranslateSecretId", ""},
        {"chatTranslateSecretKey", ""},
        {"chatTranslateAppId", "1302938475"},
        {"perfCollectorAddress", "apm.morventa.example:10100"},
        {"perfAppKey", "5ac98c471c69ec8693461e9d2a7ce9b2"},
        {"perfChannel", "Unknown"},
        {"recordVendorCalls", false},
    };
}

QJsonObject line(const QString& name, const QString& mainHost, const QString& spotWs, const QString& futureWs,
                 const QJsonValue& eventContractWs, const QString& h5BaseUrl)
{
    return QJsonObject{{"name", name},         {"mainHost", mainHost},
                       {"spotWs", spotWs},     {"futureWs", futureWs},
                       {"eventContractWs", eventContractWs}, {"h5BaseUrl", h5BaseUrl}};
}

QStringList texts(const QJsonValue& v)
{
    QStringList out;
    for (const QJsonValue& e : v.toArray()) {
        if (e.isString())
            out << e.toString();
    }
    return out;
}

// The event-contract socket of the test back end sits on its REST host.
QString eventContractWsFor(const QString& apiHost)
{
    const QUrl url(apiHost.contains(QStringLiteral("://")) ? apiHost : QStringLiteral("https://") + apiHost);
    QUrl ws = url;
    ws.setScheme(url.scheme() == QStringLiteral("http") ? QStringLiteral("ws") : QStringLiteral("wss"));
    ws.setPath(QStringLiteral("/event-contract/ws"));
    ws.setQuery(QString());
    ws.setFragment(QString());
    return ws.toString();
}

// Fills the keys derived from others, unless they were set explicitly.
void derive(QJsonObject& values, const QJsonObject& explicitKeys)
{
    if (!explicitKeys.contains(QStringLiteral("builtinLines"))) {
        QJsonArray lines;
        const QStringList domains = texts(values.value(QStringLiteral("lineDomains")));
        for (int i = 0; i < domains.size(); ++i) {
            const QString& d = domains[i];
            lines.append(line(QStringLiteral("Line%1").arg(i + 1), QStringLiteral("https://api.") + d,
                              QStringLiteral("wss://ws.") + d + QStringLiteral("/spot"),
                              QStringLiteral("wss://ws.") + d + QStringLiteral("/futures"), QJsonValue::Null,
                              QStringLiteral("https://www.") + d));
        }
        values.insert(QStringLiteral("builtinLines"), lines);
    }
    if (!explicitKeys.contains(QStringLiteral("qaEventContractWs")))
        values.insert(QStringLiteral("qaEventContractWs"), eventContractWsFor(values.value(QStringLiteral("qaApiHost")).toString()));
    if (!explicitKeys.contains(QStringLiteral("qaLines"))) {
        QJsonArray lines;
        for (const char* name : {"Test", "QA", "Prod"}) {
            lines.append(line(QString::fromLatin1(name), values.value(QStringLiteral("qaApiHost")).toString(),
                              values.value(QStringLiteral("qaSpotWs")).toString(),
                              values.value(QStringLiteral("qaFutureWs")).toString(),
                              values.value(QStringLiteral("qaEventContractWs")),
                              values.value(QStringLiteral("qaH5BaseUrl")).toString()));
        }
        values.insert(QStringLiteral("qaLines"), lines);
    }
}

// Whether an override may replace a default: same JSON type, and arrays keep the kind of their elements.
bool sameShape(const QJsonValue& def, const QJsonValue& v)
{
    if (def.type() != v.type())
        return false;
    if (!def.isArray())
        return true;
    const QJsonArray d = def.toArray();
    if (d.isEmpty())
        return true;
    const auto kind = d.first().type();
    for (const QJsonValue& e : v.toArray()) {
        if (e.type() != kind)
            return false;
    }
    return true;
}

// Lays overrides over values; known keys must keep their shape. Returns the keys taken.
QJsonObject merge(QJsonObject& values, const QJsonObject& reference, const QJsonObject& overrides, const QString& origin)
{
    QJsonObject taken;
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const auto known = reference.find(it.key());
        if (known != reference.end() && !sameShape(known.value(), it.value())) {
            qCWarning(lcSettings).noquote() << origin << ": setting" << it.key() << "has the wrong type; default kept";
            continue;
        }
        values.insert(it.key(), it.value());
        taken.insert(it.key(), true);
    }
    return taken;
}

QJsonObject readOverrideFile()
{
    const QString path = qEnvironmentVariable("RAVU_SETTINGS");
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSettings).noquote() << "RAVU_SETTINGS: cannot read" << path << "-" << file.errorString() << "; ignored";
        return {};
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCWarning(lcSettings).noquote() << "RAVU_SETTINGS:" << path << "is not a JSON object"
                                        << (error.error != QJsonParseError::NoError ? "(" + error.errorString() + ")" : QString())
                                        << "; ignored";
        return {};
    }
    return doc.object();
}

struct State
{
    QMutex mutex;
    bool loaded = false;
    QJsonObject fileOverrides;
    QJsonObject testOverrides;
    QJsonObject resolved;
};

State& state()
{
    static State s;
    return s;
}

QJsonObject resolvedDefaults()
{
    QJsonObject values = baseDefaults();
    derive(values, {});
    return values;
}

// Caller holds the mutex.
const QJsonObject& resolvedLocked(State& s)
{
    if (!s.loaded) {
        s.fileOverrides = readOverrideFile();
        s.loaded = true;
        const QJsonObject reference = resolvedDefaults();
        // Nothing laid over the defaults (every ordinary start): they are the answer.
        if (s.fileOverrides.isEmpty() && s.testOverrides.isEmpty()) {
            s.resolved = reference;
            return s.resolved;
        }
        QJsonObject values = baseDefaults();
        QJsonObject taken = merge(values, reference, s.fileOverrides, QStringLiteral("RAVU_SETTINGS"));
        const QJsonObject takenByTest = merge(values, reference, s.testOverrides, QStringLiteral("test override"));
        for (auto it = takenByTest.begin(); it != takenByTest.end(); ++it)
            taken.insert(it.key(), true);
        derive(values, taken);
        s.resolved = values;
    }
    return s.resolved;
}

} // namespace

QJsonValue BuildSettings::value(const QString& key)
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    const QJsonObject& values = resolvedLocked(s);
    const auto it = values.constFind(key);
    return it == values.constEnd() ? QJsonValue(QJsonValue::Undefined) : it.value();
}

QString BuildSettings::string(const QString& key)
{
    return value(key).toString();
}

QStringList BuildSettings::stringList(const QString& key)
{
    return texts(value(key));
}

QJsonObject BuildSettings::all()
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    return resolvedLocked(s);
}

QJsonObject BuildSettings::defaults()
{
    return resolvedDefaults();
}

QString BuildSettings::mainWebSiteHost()
{
    return QUrl(mainWebSite()).host();
}

QString BuildSettings::appsflyerAppId(const QString& bundleId)
{
    if (!bundleId.isEmpty() && bundleId == primaryBundleId())
        return string(QStringLiteral("appsflyerAppIdPrimary"));
    return string(QStringLiteral("appsflyerAppIdDefault"));
}

namespace {
QString byBundle(const QString& bundleId, const char* ios, const char* extra, const char* android)
{
    if (bundleId.isEmpty())
        return {};
    if (BuildSettings::iosBundleIds().contains(bundleId))
        return BuildSettings::string(QLatin1String(ios));
    if (bundleId == BuildSettings::extraBundleId())
        return BuildSettings::string(QLatin1String(extra));
    if (bundleId == BuildSettings::androidPackageName())
        return BuildSettings::string(QLatin1String(android));
    return {};
}
} // namespace

QString BuildSettings::adjustAppToken(const QString& bundleId)
{
    return byBundle(bundleId, "adjustAppTokenIos", "adjustAppTokenExtra", "adjustAppTokenAndroid");
}

QString BuildSettings::adjustFirstLaunchToken(const QString& bundleId)
{
    return byBundle(bundleId, "adjustFirstLaunchTokenIos", "adjustFirstLaunchTokenExtra", "adjustFirstLaunchTokenAndroid");
}

void BuildSettings::overrideForTest(const QJsonObject& values)
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    for (auto it = values.begin(); it != values.end(); ++it)
        s.testOverrides.insert(it.key(), it.value());
    s.loaded = false;
}

void BuildSettings::resetForTest()
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.testOverrides = {};
    s.fileOverrides = {};
    s.loaded = false;
}
