/*
 * Gives the app's version texts and user agent, reaches the clipboard, looks up the public IP
 * address, turns price bars into a daily yield series and checks image URLs. The version texts and
 * the user agent take their data from package(), which keeps the first answer until resetForTest
 * drops it. Unusable input gives an empty result, a skipped bar or false instead of an exception.
 */
#include "common/utils/common_util.h"

#include "common/log/logger.h"
#include "common/network/http/plain_http_client.h"
#include "common/utils/device_utils.h"
#include "common/widgets/common_snack_bar.h"
#include "platform/core/build_settings.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "platform/vendors/package_info/package_info.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <algorithm>

namespace {
// Returned by reference, so package() fills and resetForTest empties the same object. No value
// means not read yet.
std::optional<PackageInfoData>& cachedPackage()
{
    static std::optional<PackageInfoData> data;
    return data;
}

// The package does not change while the app runs; every request header reads it.
QCoro::Task<PackageInfoData> package()
{
    // If packageInfo throws, nothing is stored and the next call reads again.
    if (!cachedPackage())
        cachedPackage() = co_await PackageInfo::instance().packageInfo();
    co_return PackageInfoData(*cachedPackage());
}
} // namespace

void CommonUtil::resetForTest()
{
    cachedPackage().reset();
}

QCoro::Task<QString> CommonUtil::getAppVersionName()
{
    co_return (co_await package()).version;
}

QCoro::Task<QString> CommonUtil::getAppVersionCode()
{
    co_return (co_await package()).buildNumber;
}

// Version 1.2.3 with build 45 gives "v1.2.3(45)".
QCoro::Task<QString> CommonUtil::getAppVersion()
{
    const PackageInfoData p = co_await package();
    co_return QStringLiteral("v") + p.version + QLatin1Char('(') + p.buildNumber + QLatin1Char(')');
}

QCoro::Task<QString> CommonUtil::getUserAgent()
{
    const PackageInfoData p = co_await package();
    const QString device = co_await DeviceUtils::getDeviceName();
    co_return p.appName + QLatin1Char(' ') + p.version + QLatin1Char('(') + p.buildNumber + QStringLiteral(");") + device;
}

QCoro::Task<std::optional<QString>> CommonUtil::getClipboardData()
{
    co_return co_await Clipboard::instance().getText();
}

void CommonUtil::setClipboardData(const QString& text)
{
    Clipboard::instance().setText(text);
}

void CommonUtil::copyWithNotice(const QString& text, const QString& notice)
{
    Clipboard::instance().setText(text);
    CommonSnackBar::showSuccess(notice);
}

QCoro::Task<QString> CommonUtil::getExternalIp()
{
    // Path and query are overwritten, so the configured URL counts only for its scheme, host and
    // port.
    QUrl url(BuildSettings::publicIpServiceUrl());
    url.setPath(QStringLiteral("/"));
    url.setQuery(QStringLiteral("format=json"));
    try {
        PlainRequest request;
        request.url = url;
        // Not part of the design, but a lookup that can never finish helps nobody.
        request.connectTimeoutMs = 10'000;
        request.idleTimeoutMs = 10'000;
        const HttpResponse response = co_await PlainHttpClient::get(request);
        const QJsonDocument doc = QJsonDocument::fromJson(response.body);
        // A body that is not a JSON object gives an empty object and so no string here; it ends in
        // the log line below instead of an exception.
        const QJsonValue ip = doc.object().value(QStringLiteral("ip"));
        if (response.statusCode == 200 && ip.isString())
            co_return ip.toString();
        logger.d(QStringLiteral("getExternalIp: unexpected answer, status %1").arg(response.statusCode));
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("getExternalIp failed: ") + QString::fromUtf8(e.what()));
    }
    // Every failure ends here: an empty string means that the address is unknown.
    co_return QString();
}

// Gives one entry per UTC day, oldest first, with the change of that day's last usable close
// against the first usable close of all. Closes of 100, 110 and 99 on three days give 0, 0.10 and
// -0.01.
QList<QPair<QString, double>> CommonUtil::buildCumulativeYieldMapByClose(const std::optional<QList<FuturesKline>>& bars)
{
    QList<QPair<QString, double>> out;
    if (!bars)
        return out;
    QList<FuturesKline> sorted = *bars;
    // The sort is stable, so of two bars with the same time the one given later wins its day. Bars
    // without a time sort as 0 and are skipped below.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FuturesKline& a, const FuturesKline& b) { return a.t.value_or(0) < b.t.value_or(0); });
    std::optional<double> base;
    for (const FuturesKline& bar : sorted) {
        if (!bar.t || !bar.c)
            continue;
        bool ok = false;
        const double close = bar.c->trimmed().toDouble(&ok);
        // Zero is refused because it could become the base that later closes are divided by.
        if (!ok || close == 0)
            continue;
        // Set once and kept, even when the first day's entry is overwritten: 100 and then 104 on
        // that day leave one entry of 0.04, and later days still compare with 100.
        if (!base)
            base = close;
        const QString day = QDateTime::fromMSecsSinceEpoch(*bar.t, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd"));
        const double yield = close / *base - 1;
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& p) { return p.first == day; });
        if (it != out.end())
            it->second = yield;
        else
            out.append({day, yield});
    }
    return out;
}

bool isValidNetworkImageUrl(const std::optional<QString>& text)
{
    if (!text)
        return false;
    const QString trimmed = text->trimmed();
    if (trimmed.isEmpty() || trimmed == QStringLiteral("null"))
        return false;
    // Strict mode refuses malformed text, such as a path with a bare space, which the default
    // tolerant mode would repair.
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return !url.host().isEmpty() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"));
}
