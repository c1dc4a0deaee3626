#pragma once
// Broadcasts line changes and keeps the user's switch mode.
#include "common/network/smart_domain/network_line.h"
#include "platform/get/subject.h"

class NetworkLineSwitcher
{
public:
    static inline const QString switchModeKey = QStringLiteral("local.network.line.switch.mode");
    static inline const QString notShowUnstableDialogKey = QStringLiteral("local.not.show.unstable.dialog");

    /// Reads the stored mode (automatic unless "manual" or another text is stored).
    NetworkLineSwitcher();

    void notifySpotWsUrlChanged(const QString& url) { spotWsUrlStream.add(url); }
    void notifyFutureWsUrlChanged(const QString& url) { futureWsUrlStream.add(url); }
    void notifyNetworkLineChanged(const NetworkLine& line) { lineStream.add(line); }

    /// Stores the mode; turning automatic also clears the "do not show the unstable dialog" mark.
    void changeSwitchMode(LineSwitchMode mode);
    LineSwitchMode mode() const { return _mode; }

    PublishSubject<QString> spotWsUrlStream;
    PublishSubject<QString> futureWsUrlStream;
    PublishSubject<NetworkLine> lineStream;

private:
    LineSwitchMode _mode = LineSwitchMode::automatic;
};
