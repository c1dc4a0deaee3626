#pragma once
// The first screens' routes ("/splash", "/onboarding", the tab shell "/") and the controllers the
// start registers for them before any page exists.
class Router;

/// Adds the routes to the table (those already there stay) and removes "/splash" from under the tab
/// shell once the shell is pushed over it.
void registerFirstScreenRoutes(Router& router);

/// The splash, onboarding and navigation controllers, registered once for the process.
void registerFirstScreenControllers();
