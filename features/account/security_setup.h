#pragma once
// What the security centre adds to the running app: the QR scanner hands web sign-in texts to
// qrcode_login::handleScannedText (features/account/controller/scan_login_controller.h).
class Router;

/// Called once at start-up, after the sign-in feature.
void installSecurityFeature();
