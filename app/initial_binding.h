#pragma once
// The first services, registered when the navigator starts, before its first route is shown; and
// the navigator's observers.
class Router;

class InitialBinding
{
public:
    /// Registers, in order, the first screens' controllers (splash, onboarding, the tab shell's) and
    /// the app-wide services they use, the URL router among them, then starts the attribution,
    /// app-events and device-fingerprint services, each registered when its own start completes.
    void dependencies();
};

/// The root's navigator observers, in order: the pages' route-aware callbacks, the route history
/// (analytics, pop-ups), then the performance monitor's.
void installRootNavigatorObservers(Router& router);
