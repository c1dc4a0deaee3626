#include "features/account/security_setup.h"

#include "common/constant/router_name.h"
#include "features/account/controller/scan_login_controller.h"
#include "features/common/pages/qr_code_scan_controller.h"
#include "platform/router/router.h"
#include "platform/core/start_up_code.h"


namespace {

// The security screens' paths; their pages come from the route table.
const QStringList kRoutes{
    "/security/changePassword", "/login/scanConfirm",   "/login/scanRetry",      "/security/centerHome",
    "/security/gaSuccess",      "/security/gaHome",      "/security/gaSecretKey", "/security/gaForm",
    "/security/emailForm",      "/security/emailHome",   "/security/mobileHome",  "/security/mobileEnable",
    "/security/logoutAccount",  "/security/logoutVerification",
    "/security/resetSecurityItem", "/security/verifySecurityItem", "/security/infoVerification",
    "/security/infoVerificationStep2", "/security/infoVerificationSubmitConfirm",
    "/security/infoVerificationSubmitSuccess", "/security/infoVerificationPendingReview",
    "/account/passkeyManagement", "/account/passkeyBinding", "/security/downloadGA", "/security/gaTutorial",
    "/security/mobileBind", "/user/editProfile",
};

} // namespace

RAVU_START_UP_CODE void installSecurityFeature()
{
    // The pages are in the route table; the QR scanner hands web sign-in codes to their flow, which
    // reports the scan and opens the confirmation (or retry) page itself.
    QRCodeScanController::setQrLoginHandler(
        [](QString key, std::function<bool(int)>) -> QCoro::Task<std::optional<QVariantMap>> {
            qrcode_login::handleScannedText(key + QStringLiteral("&qrLogin"));
            co_return std::nullopt;
        });
}
