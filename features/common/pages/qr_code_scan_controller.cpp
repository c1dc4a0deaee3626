/*
 * Carries a scanned text from the scan page to the action it stands for. A code from the camera or
 * a picked picture ends in onCodeScanned, which latches the first non-empty text, closes the page
 * with it and then lets the controller route it by its form. Web sign-in is left to a handler kept
 * in a process-wide static; it has to be set before such a code is read, otherwise the code is
 * only logged. Waiting steps watch the page through a QPointer, since it can close meanwhile.
 */
#include "features/common/pages/qr_code_scan_controller.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/utils/app_permission.h"
#include "common/utils/qr_decoder.h"
#include "common/utils/qr_scan_module.h"
#include "common/widgets/common_snack_bar.h"
#include "platform/core/build_settings.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/image_picker/image_picker.h"
#include "platform/vendors/permissions/device_permissions.h"
#include "platform/core/injection_points.h"

#include <QRegularExpression>

namespace {

QRCodeScanController::QrLoginHandler& qrLoginHandler()
{
    static QRCodeScanController::QrLoginHandler handler;
    return handler;
}

// No value means that the scan engine is asked; a value, even false, overrides it.
std::optional<bool>& cameraForTest()
{
    static std::optional<bool> available;
    return available;
}

constexpr int kRetryCode = 921;

} // namespace

QRCodeScanController::QRCodeScanController(QObject* parent) : BaseController(parent) {}

void QRCodeScanController::setQrLoginHandler(QrLoginHandler handler)
{
    // An empty handler is accepted and switches web sign-in off again; the report tells which of
    // the two happened.
    qrLoginHandler() = std::move(handler);
    InjectionPoints::report(QStringLiteral("QRCodeScanController::setQrLoginHandler"), bool(qrLoginHandler()));
}

QCoro::Task<std::optional<QString>> QRCodeScanController::scanText(const QObject* context)
{
    // The callback writes to this local through a reference, which holds because the coroutine's
    // frame lives on while it waits.
    bool granted = false;
    co_await AppPermission::camera.checkAndWait(context, AppPermission::camera.permission(), [&granted] { granted = true; });
    if (!granted)
        co_return std::nullopt;
    QVariant result;
    try {
        result = co_await Router::instance().toNamed(QStringLiteral("/qrcodeScan"));
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("scan: cannot open the scanner: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
    // Leaving the page without a code gives a variant that is no string. Trimming serves the blank
    // test only: " G1 " is returned with its spaces.
    if (result.typeId() != QMetaType::QString || result.toString().trimmed().isEmpty())
        co_return std::nullopt;
    co_return result.toString();
}

std::optional<QString> QRCodeScanController::inviteGroupCode(const QString& text)
{
    QStringList hosts;
    // Escaping keeps the dots of a host name literal, so "a.b" does not match "axb".
    for (const QString& host : BuildSettings::inviteLinkHosts())
        hosts << QRegularExpression::escape(host);
    // An empty alternation would match an empty host name, so without hosts nothing counts as an
    // invitation.
    if (hosts.isEmpty())
        return std::nullopt;
    // Allows one optional path segment of letters and hyphens and wants code as the first
    // parameter. The capture stops at the next "&" and may be empty: "/en/inviteGroup?code=G1&x=2"
    // on a listed host gives "G1".
    const QRegularExpression link(QStringLiteral("https://(?:%1)/(?:[A-Za-z-]+/)?inviteGroup\\?code=([^&]*)")
                                      .arg(hosts.join(QLatin1Char('|'))));
    const QRegularExpressionMatch match = link.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

void QRCodeScanController::dispatchAction(const QString& text)
{
    // Tested before the split below, because a link can hold an "&" itself and would then be taken
    // for a two-part text. An empty code falls through to that split.
    if (const std::optional<QString> code = inviteGroupCode(text); code && !code->isEmpty()) {
        Router::instance().toNamed(QStringLiteral("/home/message/joinGroupPage"), QVariantMap{{QStringLiteral("code"), *code}});
        return;
    }
    // "abc&qrLogin" signs in with the key "abc" and "abc&other" warns, while a text of one part or
    // of three is ignored without notice.
    const QStringList parts = text.split(QLatin1Char('&'));
    if (parts.size() != 2)
        return;
    if (parts[1] == QLatin1String("qrLogin"))
        AppErrorZone::run(_redirectQrCodeLogin(parts[0]));
    else
        CommonSnackBar::showWarn(QString());
}

QCoro::Task<> QRCodeScanController::_redirectQrCodeLogin(QString key)
{
    // Works on a copy, so replacing the handler during the wait does not destroy the one in use.
    // No member is used and key is held by value, so the coroutine can outlast the controller that
    // started it.
    const QrLoginHandler handler = qrLoginHandler();
    if (!handler) {
        logger.w(QStringLiteral("web sign-in by QR code is not available"));
        co_return;
    }
    // Claims code 921 alone, by opening the retry page; for other codes false leaves the error to
    // the handler.
    const std::optional<QVariantMap> response = co_await handler(key, [](int code) {
        if (code != kRetryCode)
            return false;
        Router::instance().toNamed(QStringLiteral("/login/scanRetry"));
        return true;
    });
    if (response)
        Router::instance().toNamed(QStringLiteral("/login/scanConfirm"),
                                   QVariantMap{{QStringLiteral("qrKey"), key}, {QStringLiteral("scanInfo"), *response}});
}

QRCodeScanPageState::QRCodeScanPageState(QObject* parent) : QObject(parent) {}

QRCodeScanPageState::~QRCodeScanPageState()
{
    // A controller that was already registered when this page started is not this page's to
    // remove.
    if (_registered)
        Get::remove<QRCodeScanController>();
}

void QRCodeScanPageState::setCameraAvailableForTest(std::optional<bool> available)
{
    cameraForTest() = available;
}

double QRCodeScanPageState::scanArea(double screenWidth, double screenHeight)
{
    return (screenWidth < 375 || screenHeight < 375) ? 180 : 235;
}

void QRCodeScanPageState::start()
{
    if (!Get::isRegistered<QRCodeScanController>()) {
        Get::put(new QRCodeScanController());
        _registered = true;
    }
    if (cameraForTest()) {
        _hasCamera = *cameraForTest();
    } else {
        const QrScanEngine* engine = QrScanModule::engine();
        _hasCamera = engine && engine->hasCamera();
    }
    Q_EMIT changed();
    AppErrorZone::run(checkCameraPermission());
}

QCoro::Task<> QRCodeScanPageState::checkCameraPermission()
{
    QPointer<QRCodeScanPageState> self(this);
    const PermissionStatus status = co_await DevicePermissions::instance().request(Permission::camera);
    // The permission request can outlast the page, so members are touched only after this check.
    if (!self)
        co_return;
    switch (status) {
    case PermissionStatus::granted:
        _cameraAllowed = true;
        Q_EMIT changed();
        break;
    case PermissionStatus::denied:
    case PermissionStatus::permanentlyDenied:
        _cameraAllowed = false;
        Q_EMIT changed();
        co_await AppPermission::camera.permissionSettingPrompt(this);
        break;
    // Any other status leaves the flag as it was.
    default:
        break;
    }
}

void QRCodeScanPageState::onCodeScanned(const QString& text)
{
    if (_handled)
        return;
    logger.d(QStringLiteral("QR Code: ") + text);
    if (text.isEmpty())
        return;
    // Set before the signals and the route change, so that a scan arriving during them is dropped.
    _handled = true;
    Q_EMIT pauseCamera();
    Q_EMIT changed();
    QRCodeScanController* controller = Get::tryFind<QRCodeScanController>();
    // Closing the route may destroy the registered controller; the pointer then turns null and a
    // temporary one acts instead.
    QPointer<QRCodeScanController> keep(controller);
    // The page closes with the text; the controller acts on it once the page has gone.
    Router& router = Router::instance();
    const auto top = router.top();
    // back() acts on the top route, so it is used when this page is on top or no key was set (0).
    // With another page above, this one is taken out by its key and the upper page stays.
    if (_routeKey == 0 || (top && top->key == quint64(_routeKey)))
        router.back(text);
    else
        router.removeRouteByKey(quint64(_routeKey));
    QRCodeScanController* acting = keep ? keep.data() : nullptr;
    if (acting) {
        acting->dispatchAction(text);
    } else {
        QRCodeScanController transient;
        transient.dispatchAction(text);
    }
}

void QRCodeScanPageState::pickImage()
{
    // A QCoro task starts at once and runs on after its handle is dropped.
    pick();
}

QCoro::Task<> QRCodeScanPageState::pick()
{
    QPointer<QRCodeScanPageState> self(this);
    const std::optional<QString> path = co_await ImagePicker::instance().pickImage(ImageSource::gallery, ImagePickOptions{});
    if (!self || !path)
        co_return;
    const QStringList texts = QrDecoder::decodeFile(*path);
    if (texts.isEmpty()) {
        CommonSnackBar::showWarn(QString());
        co_return;
    }
    onCodeScanned(texts.first());
}
