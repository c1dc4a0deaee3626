#pragma once
// For tests that start the whole app on an engine of their own: the app-wide singletons a start-up
// touches, put back between tests, and items looked up in the app's window.
#include <QString>

class QQmlApplicationEngine;
class QQuickItem;

namespace started_app {

/// The start-up's own state and error zone, the router, the network side, the sign-in, the theme and
/// screen metrics, the flavour, the service locator and the texts, each back to its first state.
void resetSingletons();

/// The first visible item named name at or below from, depth first.
QQuickItem* findShown(QQuickItem* from, const QString& name);
/// The visible item named name in the engine's last root window, or nullptr.
QQuickItem* shownIn(const QQmlApplicationEngine& engine, const QString& name);

} // namespace started_app
