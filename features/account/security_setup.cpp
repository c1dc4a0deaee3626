#include "features/account/security_setup.h"

#include "common/constant/router_name.h"
#include "features/account/controller/scan_login_controller.h"
#include "features/common/pages/qr_code_scan_controller.h"
#include "platform/router/router.h"

void installSecurityFeature()
{
    // The pages are in the route table; the QR scanner hands web sign-in codes to their flow, which
    // reports the scan and opens the confirmation (or retry) page itself.
    QRCodeScanController::setQrLoginHandler(
        [](QString key, std::function<bool(int)>) -> QCoro::Task<std::optional<QVariantMap>> {
            qrcode_login::handleScannedText(key + QStringLiteral("&qrLogin"));
            co_return std::nullopt;
        });
}
