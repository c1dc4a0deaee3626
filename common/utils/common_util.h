#pragma once
// The app's version texts, the clipboard, the public IP and the cumulative-yield series of charts.
#include "common/market/futures_kline.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class CommonUtil
{
public:
    static QCoro::Task<QString> getAppVersionName();
    static QCoro::Task<QString> getAppVersionCode();
    /// "v1.2.3(45)"
    static QCoro::Task<QString> getAppVersion();
    /// "<app name> <version>(<build>);<device name>"
    static QCoro::Task<QString> getUserAgent();

    static QCoro::Task<std::optional<QString>> getClipboardData();
    static void setClipboardData(const QString& text);
    /// Puts the text on the clipboard and confirms it with the success snack bar: every copy
    /// button of the app says it copied, each with its own screen's text.
    static void copyWithNotice(const QString& text, const QString& notice);

    /// The device's public IP from the echo service ("/?format=json" answering {"ip": ...});
    /// the empty text when the service fails or answers something else.
    static QCoro::Task<QString> getExternalIp();

    /// Day ("yyyy-MM-dd", UTC) to close / first close - 1, in order of first appearance; bars without
    /// a time, with an unparsable close or a close of 0 are skipped.
    static QList<QPair<QString, double>> buildCumulativeYieldMapByClose(const std::optional<QList<FuturesKline>>& bars);

    /// Test hook: forgets the package information read so far.
    static void resetForTest();
};

/// True only for an http(s) URL with a host; false for blank texts, "null" and relative paths.
bool isValidNetworkImageUrl(const std::optional<QString>& text);
