#pragma once
// What the security centre adds to the running app: the routes of its pages. The QR scanner hands
// scanned texts to qrcode_login::handleScannedText (features/account/controller/scan_login_controller.h).
class Router;

/// The security pages' routes, added where the table has none of that name.
void addSecurityRoutes(Router& router);

/// Called once at start-up, after the sign-in feature.
void installSecurityFeature();
