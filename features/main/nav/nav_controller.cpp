#include "features/main/nav/nav_controller.h"

#include "app/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/log_service.h"
#include "common/log/log_zip_uploader.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/utils/common_util.h"
#include "common/utils/device_utils.h"
#include "common/utils/network_monitor.h"
#include "common/utils/storage/key_value_storage.h"
#include "features/main/nav/ravu_bottom_nav_bar_controller.h"
#include "platform/router/router.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QLocale>

namespace {

const bool registered = PageControllerRegistry::add<NavController>();

bool signedIn()
{
    UserService* user = Get::tryFind<UserService>();
    return user && user->isLogin();
}

} // namespace

NavController* NavController::find()
{
    return Get::tryFind<NavController>();
}

void NavController::switchTab(int index)
{
    if (index < 0 || index > 4 || index == _currentIndex)
        return;
    if (index == 4 && !signedIn()) {
        Router::instance().push(QStringLiteral("/login"));
        index = 0;
        if (index == _currentIndex)
            return;
    }
    _currentIndex = index;
    Q_EMIT currentIndexChanged();
    if (RavuBottomNavBarController* bar = RavuBottomNavBarController::find())
        bar->showPosition(index);
}

void NavController::onMessageEvent(int code)
{
    const bool physical = code == 232 ? true : code == 231 ? false : _physicalCardFlow;
    if (physical == _physicalCardFlow)
        return;
    _physicalCardFlow = physical;
    Q_EMIT physicalCardFlowChanged();
}

void NavController::onInit()
{
    BaseController::onInit();
    if (UserService* user = Get::tryFind<UserService>()) {
        _login = user->isLoginStream().listen([this](const bool& isLogin) { AppErrorZone::run(onLoginState(isLogin)); });
    }
    const QVariantMap args = Router::instance().arguments().toMap();
    if (args.value(QStringLiteral("isLogin")).toBool() && args.value(QStringLiteral("isLogin")).metaType().id() == QMetaType::Bool)
        Router::instance().replace(QStringLiteral("/login"));
    AppErrorZone::run(checkLogUploadWhite());
    AppErrorZone::run(appInfoLog());
}

void NavController::onClose()
{
    _login.cancel();
    BaseController::onClose();
}

QCoro::Task<> NavController::onLoginState(bool isLogin)
{
    if (!isLogin) {
        if (_currentIndex == 4)
            switchTab(0);
        KeyValueStorage::instance().putBool(QStringLiteral("isBuyAi"), false);
        co_return;
    }
    ApiClient::PostOptions options;
    options.isShowLoading = false;
    QCoro::Task<ApiClient::Data> open = ApiClient::instance().post(QStringLiteral("/v1/invest/account/open"), options);
    co_await open;
}

QJsonObject NavController::appInfoRecord()
{
    UserService* user = Get::tryFind<UserService>();
    const QString uid = user && user->isLogin() ? QString::number(user->getUserId()) : QString();
    const QString country = QLocale().territory() == QLocale::AnyTerritory
        ? QStringLiteral("null")
        : QLocale::territoryToCode(QLocale().territory());
    SpeedTestDomainManager& lines = SpeedTestDomainManager::instance();
    QJsonObject record;
    record.insert(QStringLiteral("eventName"), QStringLiteral("AppInfo"));
    record.insert(QStringLiteral("time"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    record.insert(QStringLiteral("networkType"), NetworkMonitor::networkType().value_or(QString()));
    record.insert(QStringLiteral("uid"), uid);
    record.insert(QStringLiteral("deviceId"), DeviceUtils::cachedDeviceId());
    record.insert(QStringLiteral("deviceInfo"), QStringLiteral("ios"));
    record.insert(QStringLiteral("countryCode"), country);
    record.insert(QStringLiteral("apiHost"), lines.baseUrl());
    record.insert(QStringLiteral("featureWsHost"), lines.futureWsUrl());
    record.insert(QStringLiteral("spotWsHost"), lines.spotWsUrl());
    return record;
}

QCoro::Task<> NavController::appInfoLog()
{
    QJsonObject record = appInfoRecord();
    const QString name = co_await CommonUtil::getAppVersionName();
    const QString code = co_await CommonUtil::getAppVersionCode();
    record.insert(QStringLiteral("appVersion"), name + QLatin1Char('+') + code);
    co_await MvtLog::d(QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
}

QCoro::Task<> NavController::checkLogUploadWhite()
{
    ApiClient::GetOptions options;
    options.isShowLoading = false;
    QCoro::Task<ApiClient::Data> check = ApiClient::instance().get(QStringLiteral("/v1/app/public/user/rpt/check"), options);
    const ApiClient::Data data = co_await check;
    // A plain boolean answer arrives wrapped under "data".
    if (!data || data->value(QStringLiteral("data")).toBool() != true)
        co_return;
    LogZipUploader uploader;
    co_await uploader.upload();
}
