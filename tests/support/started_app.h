#pragma once
// For tests that start the whole app on an engine of their own: the app-wide singletons a start-up
// touches, put back between tests, and items looked up in the app's window.
#include <QString>
#include <functional>

class QQmlApplicationEngine;
class QQuickItem;
class ScopedVirtualClock;

namespace started_app {

/// The start-up's own state and error zone, the router, the network side, the sign-in, the theme and
/// screen metrics, the flavour, the service locator and the texts, each back to its first state.
void resetSingletons();

/// Waits (a failure after 5 s each) for the line speed test and the market lists' refreshes a start
/// begins: their answers write into services a tear-down is about to drop.
void awaitStartWork();
/// Frames and app time move together, 50 ms a frame as in a running app, until p holds or limitMs of
/// app time have passed; whether p holds then.
bool runFramesUntil(ScopedVirtualClock& time, const std::function<bool()>& p, int limitMs);

/// The first visible item named name at or below from, depth first.
QQuickItem* findShown(QQuickItem* from, const QString& name);
/// The visible item named name in the engine's last root window, or nullptr.
QQuickItem* shownIn(const QQmlApplicationEngine& engine, const QString& name);

} // namespace started_app
