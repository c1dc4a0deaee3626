#pragma once
// What the sign-in feature adds to the running app: its back-end services, the captcha dialog,
// and, for local runs, the demo sign-in.
#include <QString>

class Router;

/// The account pages' routes from the route table, for a router that holds only some routes (tests).
void addAccountRoutes(Router& router);

/// The account-switch sheet, over the current route.
void openSwitchAccountSheet();

/// Services and the captcha dialog; then, when RAVU_DEMO_SIGN_IN is set and nobody is signed
/// in, a session of the sandbox's demo account (local runs against the sandbox only).
void installAccountFeature();
