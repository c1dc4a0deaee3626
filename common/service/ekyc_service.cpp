/*
 * Runs one face verification over the platform channel and sorts its outcome into a face id or an
 * EkycException. startEkyc asks for the camera first, then awaits the controller's start, which
 * invokes the kit, releases it and only then reports success or failure. The controller's running
 * flag covers that whole span, release included. Errors the controller cannot read as a kit code
 * leave it as plain runtime errors, and startEkyc gives those the code -999.
 */
#include "common/service/ekyc_service.h"

#include "common/log/logger.h"
#include "common/utils/put_if.h"
#include "platform/channels/method_channel.h"
#include "platform/vendors/permissions/device_permissions.h"

QVariantMap EkycConfig::toMap() const
{
    // A field set to false or 0 still counts as set and is sent; only an empty optional is left
    // out.
    QVariantMap m;
    putIf(m, QStringLiteral("liveness_timeout_ms"), livenessTimeoutMs);
    putIf(m, QStringLiteral("ocr_auto_timeout_ms"), ocrAutoTimeoutMs);
    putIf(m, QStringLiteral("ocr_region_type"), ocrRegionType);
    putIf(m, QStringLiteral("show_privacy_policy_dialog"), showPrivacyPolicyDialog);
    putIf(m, QStringLiteral("language"), language);
    return m;
}

EkycController& EkycController::instance()
{
    static EkycController c;
    return c;
}

// Token and config are taken by value because the coroutine still needs them after its caller has
// moved on.
QCoro::Task<EkycResult> EkycController::start(QString token, EkycConfig config)
{
    EkycResult result;
    // Thrown before the flag is touched, so a refused second start neither ends nor releases the
    // run in progress.
    if (_running)
        throw EkycException(-1, QString(), QString());
    _running = true;
    const MethodChannel channel(channelName);
    const QVariantMap arguments{{QStringLiteral("token"), token}, {QStringLiteral("config"), config.toMap()}};
    // co_await is not allowed inside a catch handler, so the failure is kept here and rethrown
    // once the release has been awaited.
    std::exception_ptr failure;
    try {
        const QVariant answer = co_await channel.invoke(QStringLiteral("start"), arguments);
        if (answer.typeId() != QMetaType::QString)
            throw std::runtime_error("the kit answered no face id");
        result.faceId = answer.toString();
    } catch (const PlatformException& e) {
        bool ok = false;
        const int code = e.code().toInt(&ok);
        // Code "315" with text details becomes EkycException 315; a code such as "abc", or details
        // that are not text, becomes a runtime error instead.
        if (!ok || e.details().typeId() != QMetaType::QString)
            failure = std::make_exception_ptr(std::runtime_error("unreadable kit error " + e.code().toStdString()));
        else
            failure = std::make_exception_ptr(EkycException(code, e.message(), e.details().toString()));
    } catch (...) {
        failure = std::current_exception();
    }
    // The kit never outlives a run, whatever its outcome.
    try {
        co_await channel.invoke(QStringLiteral("release"));
    } catch (const std::exception& e) {
        // A failed release is only logged, so it cannot hide the result or the failure of the run
        // itself.
        logger.w(QStringLiteral("eKYC release failed: %1").arg(QString::fromUtf8(e.what())));
    }
    // Must come before the rethrow, or one failed run would block every later start.
    _running = false;
    if (failure)
        std::rethrow_exception(failure);
    co_return result;
}

EkycService& EkycService::instance()
{
    static EkycService s;
    return s;
}

QCoro::Task<bool> EkycService::requestCameraPermission()
{
    try {
        const PermissionStatus status = co_await DevicePermissions::instance().request(Permission::camera);
        co_return status == PermissionStatus::granted;
    } catch (const std::exception& e) {
        // A request that fails counts as a refusal, so startEkyc reports it as code -1 with the
        // permission message.
        logger.w(QStringLiteral("eKYC camera permission request failed: %1").arg(QString::fromUtf8(e.what())));
        co_return false;
    }
}

QCoro::Task<EkycResult> EkycService::startEkyc(EkycConfig config, QString token)
{
    if (!co_await requestCameraPermission())
        throw EkycException(-1, QStringLiteral("Camera permission denied"),
                            QStringLiteral("Camera permission is required for eKYC verification"));
    try {
        // The co_await is needed inside the try: handing the task on unawaited would let its
        // exceptions pass these handlers. EkycException derives from std::exception, so its
        // handler has to stand first.
        co_return co_await EkycController::instance().start(token, config);
    } catch (const EkycException& e) {
        // Codes and messages only: the detail may carry the verification token.
        logger.w(QStringLiteral("eKYC failed: %1 %2").arg(e.code).arg(e.message));
        if (e.code == EkycException::userCancel)
            throw EkycException(EkycException::userCancel, QStringLiteral("user cancel"), e.detail);
        throw;
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("eKYC failed: %1").arg(QString::fromUtf8(e.what())));
        throw EkycException(-999, QStringLiteral("Unknown error occurred"), QString::fromUtf8(e.what()));
    }
}
