/*
 * Decides whether a page belongs to the app by comparing its scheme, host and port with a list
 * rebuilt on each check from the current network line, the fetched lines and the build settings.
 * Listed addresses and the page's URL go through the same formatter, so equal origins give equal
 * text.
 */
#include "common/jsbridge/web_origin_policy.h"

#include "common/network/smart_domain/network_line.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "platform/core/build_settings.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace {

QString originOf(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    const int port = url.port(scheme == QLatin1String("https") ? 443 : 80);
    return scheme + QStringLiteral("://") + url.host().toLower() + QLatin1Char(':') + QString::number(port);
}

bool isLoopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

void add(QSet<QString>& origins, const QString& address)
{
    // A line without an H5 address arrives as empty text and drops out here.
    const QUrl url(address.trimmed());
    if (!url.isValid() || url.host().isEmpty())
        return;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopback(url.host())))
        origins.insert(originOf(url));
}

void addLines(QSet<QString>& origins, const QJsonArray& lines)
{
    for (const QJsonValue& line : lines)
        add(origins, line.toObject().value(QStringLiteral("h5BaseUrl")).toString());
}

} // namespace

QStringList WebOriginPolicy::trustedOrigins()
{
    QSet<QString> origins;
    SpeedTestDomainManager& manager = SpeedTestDomainManager::instance();
    add(origins, manager.h5BaseUrl());
    for (const NetworkLine& line : manager.fetcher().lineList)
        add(origins, line.h5BaseUrl.value_or(QString()));
    addLines(origins, BuildSettings::builtinLines());
    addLines(origins, BuildSettings::qaLines());
    add(origins, BuildSettings::qaH5BaseUrl());
    for (const QString& site : {BuildSettings::mainWebSite(), BuildSettings::testWebSite(), BuildSettings::helpCenterBaseUrl(),
                                BuildSettings::helpSiteBaseUrl(), BuildSettings::helpCenterHomeZh(),
                                BuildSettings::helpCenterHomeEn()})
        add(origins, site);
    QStringList list(origins.cbegin(), origins.cend());
    // A set has no fixed order; sorting makes the result repeatable.
    list.sort();
    return list;
}

bool WebOriginPolicy::isTrusted(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // Plain HTTP passes this check because a loopback address may be listed.
    if (url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return false;
    // The whole origin must match, so neither a subdomain nor another port counts.
    return trustedOrigins().contains(originOf(url));
}
