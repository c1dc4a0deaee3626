#include "features/account/controller/scan_login_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/service/user_service.h"
#include "common/utils/encrypt_utils.h"
#include "common/utils/navigation.h"
#include "common/widgets/loading.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/controller/account_flow.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

namespace {

const bool kScanLoginControllerRegistered = PageControllerRegistry::add<ScanLoginController>([] { return new ScanLoginController(); });

// An expired or already used QR code.
constexpr qint64 kExpiredCode = 921;

} // namespace

QCoro::Task<std::optional<QrcodeKeyResp>> qrcode_login::getQrcodeKey(QString qrKey, ScanStatus status,
                                                                      ApiErrorCallback onError)
{
    const std::optional<QJsonObject> data =
        co_await AuthorizeRepository::getQrcodeKey(qrKey, scanStatusCode(status), std::move(onError));
    if (!data || data->isEmpty())
        co_return std::nullopt;
    co_return QrcodeKeyResp::fromJson(*data);
}

QCoro::Task<std::optional<LoginQrcodeResp>> qrcode_login::qrcodeLogin(LoginQrcodeReq req)
{
    std::optional<qint64> accountId;
    if (UserService* user = Get::tryFind<UserService>()) {
        const UserInfo& info = user->userInfo();
        accountId = info.accountId();
        if (!accountId)
            accountId = info.userId();
    }
    const std::optional<QJsonObject> data = co_await AuthorizeRepository::qrcodeLogin(req.toJson(), accountId);
    if (!data)
        co_return std::nullopt;
    co_return LoginQrcodeResp::fromJson(*data);
}

std::optional<QString> qrcode_login::qrKeyOf(const QString& scanned)
{
    const QStringList parts = scanned.split(QLatin1Char('&'));
    if (parts.size() != 2 || parts.at(1) != QLatin1String("qrLogin"))
        return std::nullopt;
    return parts.at(0);
}

bool qrcode_login::handleScannedText(const QString& scanned)
{
    const std::optional<QString> key = qrKeyOf(scanned);
    if (!key)
        return false;
    ScanLoginController* controller = Get::tryFind<ScanLoginController>();
    if (!controller)
        controller = Get::put(new ScanLoginController());
    account_flow::start([](ScanLoginController* controller, QString key) -> QCoro::Task<> {
        ApiErrorCallback onError = [](const ApiException& e) {
            if (e.code.value_or(0) != kExpiredCode)
                return false;
            Navigation::open(QStringLiteral("/login/scanRetry"));
            return true;
        };
        const std::optional<LoginQrcodeResp> info =
            co_await controller->handleQrCodeLogin(key, ScanStatus::scan, std::move(onError));
        if (info) {
            const QVariantMap args{{QStringLiteral("qrKey"), key},
                                   {QStringLiteral("scanInfo"), info->toJson().toVariantMap()}};
            Navigation::open(QStringLiteral("/login/scanConfirm"), args);
        }
    }(controller, *key));
    return true;
}

ScanLoginController::ScanLoginController(QObject* parent) : BaseController(parent) {}

ScanLoginController::~ScanLoginController()
{
    *_alive = false;
}

QCoro::Task<std::optional<LoginQrcodeResp>> ScanLoginController::handleQrCodeLogin(QString qrKey, ScanStatus status,
                                                                                   ApiErrorCallback onError)
{
    const std::shared_ptr<bool> alive = _alive;
    Loading::show(LoadingMaskType::clear);
    std::optional<LoginQrcodeResp> answer;
    try {
        const std::optional<QrcodeKeyResp> key = co_await qrcode_login::getQrcodeKey(qrKey, status, std::move(onError));
        if (!key) {
            Loading::dismiss();
            co_return std::nullopt;
        }
        LoginQrcodeReq req;
        req.qrKey = qrKey;
        req.timestamp = QString::number(Clock::instance().nowMs());
        req.scanStatus = scanStatusCode(status);
        const QString privateKey = key->privateKey.value_or(QString());
        const QString text = LoginQrcodeReq::signedText(req.timestamp, qrKey);
        req.sign = co_await EncryptUtils::rsaSignPKCS1v15(privateKey, text);
        answer = co_await qrcode_login::qrcodeLogin(std::move(req));
        if (*alive)
            refreshValue(answer);
    } catch (const std::exception& e) {
        // The message names the failure only; the key never reaches it.
        logger.e(QStringLiteral(">>>>handleQrCodeLogin:") + QString::fromUtf8(e.what()));
        answer.reset();
    } catch (...) {
        logger.e(QStringLiteral(">>>>handleQrCodeLogin:unknown error"));
        answer.reset();
    }
    Loading::dismiss();
    co_return answer;
}

void ScanLoginController::refreshValue(const std::optional<LoginQrcodeResp>& info)
{
    if (!info)
        return;
    _scanInfo = info;
    _clientIp = info->clientIp.value_or(QString());
    _clientIpAddr = info->clientIpAddr.value_or(QString());
    _clientDeviceName = info->clientDeviceName.value_or(QString());
    Q_EMIT valuesChanged();
}

void ScanLoginController::setArguments(const QVariantMap& arguments)
{
    _qrKey = arguments.value(QStringLiteral("qrKey")).toString();
    const QVariant info = arguments.value(QStringLiteral("scanInfo"));
    std::optional<LoginQrcodeResp> scanInfo;
    if (info.canConvert<QVariantMap>() && !info.isNull())
        scanInfo = LoginQrcodeResp::fromJson(QJsonObject::fromVariantMap(info.toMap()));
    Q_EMIT valuesChanged();
    refreshValue(scanInfo);
}

void ScanLoginController::authorize()
{
    account_flow::start([](ScanLoginController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const QString key = self->qrKey();
        co_await self->handleQrCodeLogin(key, ScanStatus::confirm);
        if (*alive)
            self->close();
    }(this, _alive));
}

void ScanLoginController::cancel()
{
    account_flow::start([](QString key) -> QCoro::Task<> {
        // A controller of its own: this page's one goes with the route that closes below.
        ScanLoginController reporter;
        co_await reporter.handleQrCodeLogin(key, ScanStatus::cancel);
    }(_qrKey));
    close();
}

void ScanLoginController::close()
{
    Router::instance().back();
}

void ScanLoginController::scanAgain()
{
    Router::instance().back();
    Navigation::open(QStringLiteral("/qrcodeScan"));
}
