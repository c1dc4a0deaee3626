#pragma once
// Every setting of the build, with its default, in one place.
//
// At first use, the JSON object in the file named by the environment variable RAVU_SETTINGS is laid
// over the defaults, so tests and local runs point everything at loopback without a rebuild:
//   - a known key whose value has another JSON type than its default is ignored (with a warning);
//   - unknown keys are kept and readable through value();
//   - a missing, unreadable or malformed file is reported on stderr and ignored as a whole.
// Warnings name keys, never values: several settings are secrets.
//
// Keys and their defaults (see build_settings.cpp for the values):
//
// Network lines
//   lineDomains            [text] x6  one domain per production line ("Line1".."Line6")
//   builtinLines           [line]     the production lines; derived from lineDomains unless set
//   qaApiHost              text       REST base URL of the test back end
//   qaH5BaseUrl            text       web base URL of the test back end
//   qaSpotWs, qaFutureWs   text       spot / futures socket bases of the test back end
//   qaEventContractWs      text       event-contract socket URL; derived from qaApiHost
//                                     ("ws"/"wss" + its host + "/event-contract/ws") unless set
//   qaLines                [line]     the QA lines "Test", "QA", "Prod"; derived from the qa* hosts unless set
//   lineListUrls           [text] x2  primary and secondary location of the line-list document "content.json"
//   A line is the network-line JSON form, exactly these keys (absent ones as null):
//     {"name", "mainHost", "spotWs", "futureWs", "eventContractWs", "h5BaseUrl"}
//   mainHost / h5BaseUrl are http(s) URLs, spotWs / futureWs socket bases to which "/public" or
//   "/private" is appended, eventContractWs the full event-contract socket URL.
//   A run against a local back end sets both families: the qa flavour on its test environment uses
//   the qa* hosts, every other case the line list and the built-in lines, e.g.
//     {"qaApiHost": "http://127.0.0.1:8080", "qaH5BaseUrl": "http://127.0.0.1:8080/h5",
//      "qaSpotWs": "ws://127.0.0.1:8080/spot", "qaFutureWs": "ws://127.0.0.1:8080/futures",
//      "lineListUrls": ["http://127.0.0.1:8080/content.json"],
//      "builtinLines": [{"name": "Local", "mainHost": "http://127.0.0.1:8080", ...}]}
//
// Web
//   mainWebSite, testWebSite   text   the product's main web site and its test twin (origin, no trailing "/")
//   publicIpServiceUrl         text   public-IP echo service (answers "?format=json" with {"ip": ...})
//   defaultUserAgent           text   default user agent of the web view
//   socialLinks                [text] x7  X, Telegram, YouTube, Discord, Medium, Notion page, link list
//   supportEmail               text
//   helpCenterBaseUrl          text   fallback origin of help-centre articles
//   helpSiteBaseUrl            text   fallback origin of the help site's articles
//   helpCenterHomeZh, helpCenterHomeEn  text  the outside help site's home, Chinese / other locales
//   helpCenterProviderDomain   text   bare domain of the outside help site (home-grid marker)
//   inviteLinkHosts            [text] x2  web hosts accepted in invitation links
//   staticContentBaseUrl       text   origin of static content (avatars, guidance videos)
//   usdqIconUrl                text
//   defaultShareLink           text   web sign-up page used when the back end gives no share link
//   telegramHosts, xHosts      [text] x2  short and long web hosts of the two social networks (current, former)
//   telegramHome, xHome        text   their home pages
//
// Identity of the app
//   primaryBundleId, iosBundleIds [x3, primary first], extraBundleId, androidPackageName
//
// Vendor SDKs
//   captchaId                                   32 lower-case hex
//   appsflyerDevKey, appsflyerAppIdPrimary, appsflyerAppIdDefault
//   adjustAppTokenIos, adjustAppTokenExtra, adjustAppTokenAndroid
//   adjustFirstLaunchTokenIos, adjustFirstLaunchTokenExtra, adjustFirstLaunchTokenAndroid
//   facebookAppId, facebookClientToken
//   fingerprintPartner, fingerprintAppKey
//   translationProjectId, translationSdkToken   over-the-air translations
//   firebaseProjectId, firebaseAppId, firebaseApiKey, firebaseSenderId   analytics, crash reports, push
//   googleSignInClientId
//   imSdkAppIdProd, imSdkAppIdTest (numbers), imAppKeyProd, imAppKeyTest   chat application per flavour
//   chatTranslateSecretId, chatTranslateSecretKey, chatTranslateAppId
//   perfCollectorAddress (host:10100), perfAppKey, perfChannel   performance monitor
//   recordVendorCalls     bool   vendor layers also append their calls to JSON-lines files
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

class BuildSettings
{
public:
    /// The value of any key, known or not; QJsonValue::Undefined when there is none.
    static QJsonValue value(const QString& key);
    /// The text under key; empty when absent or not a text.
    static QString string(const QString& key);
    /// The texts of the array under key; non-text elements are skipped.
    static QStringList stringList(const QString& key);
    /// Every resolved setting (defaults, derived values and overrides).
    static QJsonObject all();

    // Network lines
    static QStringList lineDomains() { return stringList(QStringLiteral("lineDomains")); }
    static QJsonArray builtinLines() { return value(QStringLiteral("builtinLines")).toArray(); }
    static QJsonArray qaLines() { return value(QStringLiteral("qaLines")).toArray(); }
    static QString qaApiHost() { return string(QStringLiteral("qaApiHost")); }
    static QString qaH5BaseUrl() { return string(QStringLiteral("qaH5BaseUrl")); }
    static QString qaSpotWs() { return string(QStringLiteral("qaSpotWs")); }
    static QString qaFutureWs() { return string(QStringLiteral("qaFutureWs")); }
    static QString qaEventContractWs() { return string(QStringLiteral("qaEventContractWs")); }
    static QStringList lineListUrls() { return stringList(QStringLiteral("lineListUrls")); }

    // Web
    static QString mainWebSite() { return string(QStringLiteral("mainWebSite")); }
    /// Host of mainWebSite (for recognising the product's own addresses).
    static QString mainWebSiteHost();
    static QString testWebSite() { return string(QStringLiteral("testWebSite")); }
    static QString publicIpServiceUrl() { return string(QStringLiteral("publicIpServiceUrl")); }
    static QString defaultUserAgent() { return string(QStringLiteral("defaultUserAgent")); }
    static QStringList socialLinks() { return stringList(QStringLiteral("socialLinks")); }
    static QString supportEmail() { return string(QStringLiteral("supportEmail")); }
    static QString helpCenterBaseUrl() { return string(QStringLiteral("helpCenterBaseUrl")); }
    static QString helpSiteBaseUrl() { return string(QStringLiteral("helpSiteBaseUrl")); }
    static QString helpCenterHomeZh() { return string(QStringLiteral("helpCenterHomeZh")); }
    static QString helpCenterHomeEn() { return string(QStringLiteral("helpCenterHomeEn")); }
    static QString helpCenterProviderDomain() { return string(QStringLiteral("helpCenterProviderDomain")); }
    static QStringList inviteLinkHosts() { return stringList(QStringLiteral("inviteLinkHosts")); }
    static QString staticContentBaseUrl() { return string(QStringLiteral("staticContentBaseUrl")); }
    static QString usdqIconUrl() { return string(QStringLiteral("usdqIconUrl")); }
    static QString defaultShareLink() { return string(QStringLiteral("defaultShareLink")); }

    // Identity of the app
    static QString primaryBundleId() { return string(QStringLiteral("primaryBundleId")); }
    static QStringList iosBundleIds() { return stringList(QStringLiteral("iosBundleIds")); }
    static QString extraBundleId() { return string(QStringLiteral("extraBundleId")); }
    static QString androidPackageName() { return string(QStringLiteral("androidPackageName")); }

    // Vendor SDKs
    static QString captchaId() { return string(QStringLiteral("captchaId")); }
    static QString appsflyerDevKey() { return string(QStringLiteral("appsflyerDevKey")); }
    /// The store app id for a bundle identifier: one value for the primary identifier, the default
    /// for every other one (and for an empty one, when it cannot be read).
    static QString appsflyerAppId(const QString& bundleId);
    /// The attribution app token for a bundle identifier; empty when the identifier has none.
    static QString adjustAppToken(const QString& bundleId);
    /// The first-launch event token for a bundle identifier; empty when the identifier has none.
    static QString adjustFirstLaunchToken(const QString& bundleId);
    static QString facebookAppId() { return string(QStringLiteral("facebookAppId")); }
    static QString facebookClientToken() { return string(QStringLiteral("facebookClientToken")); }
    static QString fingerprintPartner() { return string(QStringLiteral("fingerprintPartner")); }
    static QString fingerprintAppKey() { return string(QStringLiteral("fingerprintAppKey")); }
    static QString translationProjectId() { return string(QStringLiteral("translationProjectId")); }
    static QString translationSdkToken() { return string(QStringLiteral("translationSdkToken")); }
    static QString firebaseProjectId() { return string(QStringLiteral("firebaseProjectId")); }
    static QString firebaseAppId() { return string(QStringLiteral("firebaseAppId")); }
    static QString firebaseApiKey() { return string(QStringLiteral("firebaseApiKey")); }
    static QString firebaseSenderId() { return string(QStringLiteral("firebaseSenderId")); }
    static QString googleSignInClientId() { return string(QStringLiteral("googleSignInClientId")); }
    static qint64 imSdkAppIdProd() { return value(QStringLiteral("imSdkAppIdProd")).toInteger(); }
    static qint64 imSdkAppIdTest() { return value(QStringLiteral("imSdkAppIdTest")).toInteger(); }
    static QString imAppKeyProd() { return string(QStringLiteral("imAppKeyProd")); }
    static QString imAppKeyTest() { return string(QStringLiteral("imAppKeyTest")); }
    static QString chatTranslateSecretId() { return string(QStringLiteral("chatTranslateSecretId")); }
    static QString chatTranslateSecretKey() { return string(QStringLiteral("chatTranslateSecretKey")); }
    static QString chatTranslateAppId() { return string(QStringLiteral("chatTranslateAppId")); }
    static QString perfCollectorAddress() { return string(QStringLiteral("perfCollectorAddress")); }
    static QString perfAppKey() { return string(QStringLiteral("perfAppKey")); }
    static QString perfChannel() { return string(QStringLiteral("perfChannel")); }
    static bool recordVendorCalls() { return value(QStringLiteral("recordVendorCalls")).toBool(); }

    /// The built-in values, before any override (derived keys included).
    static QJsonObject defaults();

    /// Test hook: lays values over the current settings (same type rules as the file); repeated
    /// calls add up.
    static void overrideForTest(const QJsonObject& values);
    /// Test hook: drops the in-memory overrides and reads RAVU_SETTINGS again at next use.
    static void resetForTest();
};
