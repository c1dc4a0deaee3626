#include "platform/vendors/screenshot/screenshot_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>

ScreenshotKeys& ScreenshotKeys::instance()
{
    static ScreenshotKeys keys;
    return keys;
}

ScreenshotKeys::ScreenshotKeys()
{
    if (QCoreApplication* app = QGuiApplication::instance())
        app->installEventFilter(this);
}

bool ScreenshotKeys::eventFilter(QObject* watched, QEvent* event)
{
    // A key press passes the filter once per object on its way; it counts at its window.
    if (event->type() == QEvent::KeyPress && watched && watched->isWindowType()) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() == Qt::Key_Print && !key->isAutoRepeat())
            Q_EMIT screenshotKeyPressed();
    }
    return false;
}
