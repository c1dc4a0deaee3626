#pragma once
// What the security centre adds to the running app: the QR scanner hands web sign-in texts to
// qrcode_login::handleScannedText (features/account/controller/scan_login_controller.h).
class Router;

/// The security pages' routes from the route table, for a router that holds only some routes (tests).
void addSecurityRoutes(Router& router);

/// Called once at start-up, after the sign-in feature.
void installSecurityFeature();
