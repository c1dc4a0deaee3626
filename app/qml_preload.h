#pragma once
// QML compiled on the engine's loader thread ahead of its first use: the synchronous builds at
// start-up would otherwise wait for that thread, file after file, with the UI thread idle.
#include <QList>
#include <QUrl>

class QQmlEngine;

namespace QmlPreload {

/// Starts loading each file (and everything it imports) without blocking; files that fail
/// are left for their real build to report.
void start(QQmlEngine& engine, const QList<QUrl>& files);

/// Lets go of what start() holds; what was built since stays in the engine's own cache.
void release();

} // namespace QmlPreload
