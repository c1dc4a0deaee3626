#pragma once
// The current network type for log records: "wifi", "mobile", "vpn" or "none".
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class NetworkMonitor
{
public:
    /// Reads the current type once, then follows every change (equal reports in a row ignored).
    static QCoro::Task<> init();
    /// Absent until init has run.
    static std::optional<QString> networkType() { return _type; }
    static void resetForTest();

private:
    static std::optional<QString> _type;
};
