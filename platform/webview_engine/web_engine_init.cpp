/*
 * Prepares the process for Qt WebEngine and installs the factory that makes WebEngine-backed
 * controllers.
 */
#include "platform/webview_engine/web_engine_init.h"

#include "platform/webview_engine/web_engine_view_controller.h"

#include <QCoreApplication>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

void initWebEngineForHost()
{
    if (QCoreApplication::instance())
        qWarning("initWebEngineForHost() must run before the application object is created");
    // Chromium will not start its sandbox as root; containers and CI run as root.
    if (::geteuid() == 0) {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        // Appends to flags already set and skips a repeat; trimmed() drops the leading space when
        // there were none.
        if (!flags.contains("--no-sandbox"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-sandbox").trimmed());
    }
    // Must come before the application object, hence the warning above.
    QtWebEngineQuick::initialize();
    WebViewController::setFactory([] { return std::make_unique<WebEngineViewController>(); });
}
