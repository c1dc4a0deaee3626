#pragma once
// Local notifications on the desktop: a message from the system tray's icon, where the desktop
// has a tray that shows messages (and the application is a widgets one, which the tray needs);
// otherwise, and always, recorded like the recorder does. A click on the message is the tap.
#include "platform/vendors/push/chat_push.h"

#include <QObject>
#include <QPointer>
#include <optional>


class TrayLocalNotifications : public RecordingLocalNotifications
{
public:
    TrayLocalNotifications();
    ~TrayLocalNotifications() override;

    QCoro::Task<bool> initialize(TapHandler onTap) override;
    void show(const LocalNotification& notification) override;

    /// Whether messages go to the tray (known after initialize()).
    bool usesTray() const { return _tray != nullptr; }
    /// Whether this process can show tray messages at all.
    static bool trayAvailable();
    /// The tray's message was clicked: the tap of the last notification shown.
    void messageClicked();

private:
    QPointer<QObject> _tray; ///< the QSystemTrayIcon (widgets stay out of this header)
    TapHandler _onTap;
    std::optional<QString> _lastPayload;
};
