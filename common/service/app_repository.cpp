/*
 * Sends the app-level requests through the shared API client and turns each answer into a typed
 * value, or into nothing when no data came. The three share links come from one helper and differ
 * in how they use the host, language tag and path. Device sync and push registration catch their
 * exceptions and log them, while the other requests let theirs reach the caller.
 */
#include "common/service/app_repository.h"

#include "common/config/flavors.h"
#include "common/constant/h5_path.h"
#include "common/log/logger.h"
#include "common/models/token_model.h"
#include "common/network/api_client.h"
#include "common/service/user_service.h"
#include "common/utils/device_utils.h"
#include "l10n/locale_controller.h"
#include "platform/core/ordered_json.h"
#include "platform/get/get.h"
#include "platform/vendors/package_info/package_info.h"

namespace {

enum class ShareForm { link, defaultLink, champion };

// Asks for the host and path anew on each call, then joins them with the language tag in the
// chosen form.
QCoro::Task<std::optional<QString>> shareLink(ShareForm form)
{
    const ApiClient::Data data =
        co_await ApiClient::instance().get(AppRepository::shareInfoPath, ApiClient::GetOptions::withoutLoading());
    if (!data)
        co_return std::nullopt;
    const QJsonValue hostValue = data->value(QStringLiteral("host"));
    const QJsonValue pathValue = data->value(QStringLiteral("path"));
    const QString host = hostValue.isString() ? hostValue.toString() : QString();
    const QString path = pathValue.isString() ? pathValue.toString() : QString();
    // A value that is not a string was read as empty above. An empty path stops all three forms,
    // even the two that do not put it in the link.
    if (host.isEmpty() || path.isEmpty())
        co_return std::nullopt;
    QString tag = AppRepository::currentLanguageTag();
    QString link;
    switch (form) {
    case ShareForm::link:
        link = host + QStringLiteral("/") + tag + path;
        break;
    case ShareForm::defaultLink:
        link = host + QStringLiteral("/") + tag;
        break;
    case ShareForm::champion: {
        static const QStringList kept = {QStringLiteral("vi-VN"), QStringLiteral("ko-KR"), QStringLiteral("ja-JP"),
                                         QStringLiteral("en-US"), QStringLiteral("zh-CN")};
        // The champion page takes five tags and falls back to "en": zh-TW becomes "en", while
        // vi-VN is kept. The list holds full tags because pathLan shortens them later.
        if (!kept.contains(tag))
            tag = QStringLiteral("en");
        link = host + QStringLiteral("/") + tag + QStringLiteral("/battle/champion");
        break;
    }
    }
    // Runs last, on the whole link, to give the language part its web form: "/vi-VN/register"
    // becomes "/vi/register".
    co_return H5Path::pathLan(link);
}

} // namespace

QCoro::Task<std::optional<bool>> AppRepository::getRedPacketSwitch()
{
    const ApiClient::Data data =
        co_await ApiClient::instance().get(redPacketSwitchPath, ApiClient::GetOptions::withoutLoading());
    if (!data)
        co_return std::nullopt;
    // The switch sits under the key "data". Missing or null means no answer; another type, such as
    // 1 or "true", throws, so a malformed answer is not taken for "off".
    const QJsonValue v = data->value(QLatin1String("data"));
    if (v.isUndefined() || v.isNull())
        co_return std::nullopt;
    if (!v.isBool())
        throw JsonTypeError(QStringLiteral("the red packet switch is not a boolean"));
    co_return v.toBool();
}

QString AppRepository::currentLanguageTag()
{
    // Without a locale controller the tag is "en", so links can be built before one is registered.
    const LocaleController* locale = Get::tryFind<LocaleController>();
    if (!locale)
        return QStringLiteral("en");
    const AppLocale& l = locale->locale();
    const QString country = l.countryCode().value_or(QString());
    // zh with country TW gives "zh-TW"; a locale without a country gives the language alone, with
    // no trailing dash.
    return country.isEmpty() ? l.languageCode() : l.languageCode() + QStringLiteral("-") + country;
}

QString AppRepository::versionClientName()
{
    const QString name = F::flavorClientName();
    // Replaces this exact name; a longer one such as "ios-test-flight-line2" goes out unchanged.
    return name == QStringLiteral("ios-test-flight") ? QStringLiteral("ios-enterprise") : name;
}

QCoro::Task<std::optional<AppVersionInfo>> AppRepository::getAppVersionInfo()
{
    const PackageInfoData package = co_await PackageInfo::instance().packageInfo();
    bool ok = false;
    qint64 build = package.buildNumber.toLongLong(&ok);
    // A build number that is not a whole number, such as "1.2" or "abc", is sent as 0. Any
    // positive server build then counts as newer.
    if (!ok)
        build = 0;
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading();
    o.queryParameters = {{QStringLiteral("client"), versionClientName()}, {QStringLiteral("build"), build}};
    // Puts client before build in the query.
    o.queryOrder = {QStringLiteral("client"), QStringLiteral("build")};
    const ApiClient::Data data = co_await ApiClient::instance().get(versionPath, o);
    if (!data)
        co_return std::nullopt;
    AppVersionInfo info = AppVersionInfo::fromJson(*data);
    // The build compared later is the same number that was sent, including the 0 for unreadable
    // text.
    info.currentBuild = build;
    info.currentVersion = package.version;
    co_return info;
}

QCoro::Task<std::optional<QString>> AppRepository::getShareLink()
{
    return shareLink(ShareForm::link);
}

QCoro::Task<std::optional<QString>> AppRepository::getShareDefaultLink()
{
    return shareLink(ShareForm::defaultLink);
}

QCoro::Task<std::optional<QString>> AppRepository::getShareNewLink()
{
    return shareLink(ShareForm::champion);
}

QCoro::Task<std::optional<VisaSplashAdData>> AppRepository::homeGetOpenScreen()
{
    const ApiClient::Data data =
        co_await ApiClient::instance().get(openScreenPath, ApiClient::GetOptions::withoutLoading());
    if (!data)
        co_return std::nullopt;
    co_return VisaSplashAdData::fromJson(*data);
}

QCoro::Task<> AppRepository::syncLoginDeviceInfo()
{
    try {
        // The user service may not be registered; the sync still goes out, with user id 0.
        UserService* user = Get::tryFind<UserService>();
        // The keys go in the order the back end documents them.
        OrderedJson body = OrderedJson::object();
        body["userId"] = user ? user->getUserId() : 0;
        body["appType"] = "ios";
        // The key is left out, not sent empty, when the flavour has no sync name.
        if (const auto flavor = F::flavorSyncName())
            body["flavor"] = flavor->toStdString();
        ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading(dumpCompact(body));
        // Keeps a failed request from showing an error to the user; the catch below stops what is
        // thrown all the same, so the caller can simply go on.
        o.errorCallback = hideApiError;
        co_await ApiClient::instance().post(deviceSyncPath, o);
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("login device sync failed: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<bool> PushRepository::registerPushToken()
{
    try {
        const QString deviceId = co_await DeviceUtils::getDeviceId();
        OrderedJson body = OrderedJson::object();
        body["clientCode"] = deviceId.toStdString();
        body["platformId"] = 4;
        body["engageClientCode"] = "";
        // Looked up after the device id has arrived, so the sign-in state is the one at sending
        // time. Signed out, the body has no userId at all, unlike the device sync with its 0.
        UserService* user = Get::tryFind<UserService>();
        if (user && user->isLogin())
            body["userId"] = user->getUserId();
        ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading(dumpCompact(body));
        o.errorCallback = hideApiError;
        const ApiClient::Data data = co_await ApiClient::instance().post(registerPath, o);
        // Data in the answer counts as success, whatever it contains.
        co_return data.has_value();
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("push registration failed: ") + QString::fromUtf8(e.what()));
        co_return false;
    }
}
