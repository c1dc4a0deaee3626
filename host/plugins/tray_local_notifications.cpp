#include "host/plugins/tray_local_notifications.h"

#include <QApplication>
#include <QIcon>
#include <QSystemTrayIcon>

TrayLocalNotifications::TrayLocalNotifications() = default;

TrayLocalNotifications::~TrayLocalNotifications()
{
    delete _tray.data();
}

bool TrayLocalNotifications::trayAvailable()
{
    // Without a widgets application the tray falls back to a widget of its own, which aborts.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) && QSystemTrayIcon::isSystemTrayAvailable()
           && QSystemTrayIcon::supportsMessages();
}

QCoro::Task<bool> TrayLocalNotifications::initialize(TapHandler onTap)
{
    _onTap = onTap;
    QCoro::Task<bool> recording = RecordingLocalNotifications::initialize(std::move(onTap));
    const bool ok = co_await recording;
    if (ok && !_tray && trayAvailable()) {
        auto* tray = new QSystemTrayIcon(QIcon(QStringLiteral(":/App/common/theme/assets/image/light/logo_square.png")));
        tray->setToolTip(QCoreApplication::applicationName());
        QObject::connect(tray, &QSystemTrayIcon::messageClicked, tray, [this] { messageClicked(); });
        tray->show();
        _tray = tray;
    }
    co_return ok;
}

void TrayLocalNotifications::show(const LocalNotification& notification)
{
    RecordingLocalNotifications::show(notification);
    _lastPayload = notification.payload;
    if (auto* tray = qobject_cast<QSystemTrayIcon*>(_tray.data()))
        tray->showMessage(notification.title, notification.body, QSystemTrayIcon::Information, 5000);
}

void TrayLocalNotifications::messageClicked()
{
    if (_onTap && _lastPayload)
        _onTap(_lastPayload);
}
