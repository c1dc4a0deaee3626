/*
 * Answers address queries from strings copied out of the current line, and reads the fetcher's
 * current line while a string is empty. After init has settled the line list and started the
 * speed-test service, it subscribes to that service's line changes. Each change runs through
 * switchNewLine into switchLine, which stores the line, refills the strings and then notifies
 * through the switcher.
 */
#include "common/network/smart_domain/speed_test_domain_manager.h"

#include "common/base/error_zone.h"
#include "common/config/flavors.h"
#include "common/constant/h5_path.h"
#include "common/log/log_service.h"
#include "common/log/logger.h"
#include "common/network/smart_domain/network_line_speed_test_service.h"
#include "common/utils/instance_slot.h"
#include "l10n/localization_host.h"
#include "platform/core/build_settings.h"

SpeedTestDomainManager& SpeedTestDomainManager::instance()
{
    return lastingSlotInstance<SpeedTestDomainManager>([] { return new SpeedTestDomainManager(); });
}

void SpeedTestDomainManager::resetForTest()
{
    NetworkLineSpeedTestService::resetForTest();
    delete std::exchange(lastingInstanceSlot<SpeedTestDomainManager>(), nullptr);
}

SpeedTestNetworkLineFetcher& SpeedTestDomainManager::fetcher()
{
    if (!_fetcher)
        _fetcher = std::make_unique<SpeedTestNetworkLineFetcher>();
    return *_fetcher;
}

NetworkLineSwitcher& SpeedTestDomainManager::switcher()
{
    if (!_switcher)
        _switcher = std::make_unique<NetworkLineSwitcher>();
    return *_switcher;
}

QCoro::Task<> SpeedTestDomainManager::init()
{
    if (_initStarted)
        co_return;
    // Set before the first co_await, so a second call made while the first still waits returns at
    // once, without waiting for the result.
    _initStarted = true;
    _fetcher = std::make_unique<SpeedTestNetworkLineFetcher>();
    _switcher = std::make_unique<NetworkLineSwitcher>();
    co_await _fetcher->fetcherNetworkLineList();
    // currentLine is read after the await, so a switchLine call made during the fetch is what gets
    // cached.
    fillCaches(_fetcher->currentLine);
    auto& service = NetworkLineSpeedTestService::instance();
    co_await service.init();
    _lineChanged = service.lineChangedStream.listen([this](const NetworkLine& line) { AppErrorZone::run(switchNewLine(line)); });
    logger.d(QStringLiteral("SpeedTestDomainManager initialized"));
}

void SpeedTestDomainManager::fillCaches(const NetworkLine& line)
{
    // The strings are overwritten together, so none keeps an address of the previous line. A
    // missing h5BaseUrl becomes empty, which h5BaseUrl() treats as not filled.
    _mainHost = line.appHost();
    _baseUrl = line.appBaseUrl();
    _spotWsUrl = line.spotWssUrl();
    _futureWsUrl = line.futureWsUrl();
    _eventContractWsUrl = line.eventContractWssUrl();
    _h5BaseUrl = line.h5BaseUrl.value_or(QString());
}

QString SpeedTestDomainManager::baseUrl()
{
    return _baseUrl.isEmpty() ? fetcher().currentLine.appBaseUrl() : _baseUrl;
}

QString SpeedTestDomainManager::mainHost()
{
    return _mainHost.isEmpty() ? fetcher().currentLine.appHost() : _mainHost;
}

QString SpeedTestDomainManager::spotWsUrl()
{
    return _spotWsUrl.isEmpty() ? fetcher().currentLine.spotWssUrl() : _spotWsUrl;
}

QString SpeedTestDomainManager::futureWsUrl()
{
    return _futureWsUrl.isEmpty() ? fetcher().currentLine.futureWsUrl() : _futureWsUrl;
}

QString SpeedTestDomainManager::eventContractWsUrl()
{
    return _eventContractWsUrl.isEmpty() ? fetcher().currentLine.eventContractWssUrl() : _eventContractWsUrl;
}

QString SpeedTestDomainManager::h5BaseUrl()
{
    return _h5BaseUrl.isEmpty() ? fetcher().currentLine.h5BaseUrl.value_or(QString()) : _h5BaseUrl;
}

QString SpeedTestDomainManager::currentLanguageTag()
{
    const LocalizationHost* host = LocalizationHost::instance();
    const QString name = host ? host->localeName() : QString();
    // A missing host and an empty locale name both end in "en". Every underscore is replaced, so
    // "zh_Hant_TW" gives "zh-Hant-TW".
    return name.isEmpty() ? QStringLiteral("en") : QString(name).replace(QLatin1Char('_'), QLatin1Char('-'));
}

QString SpeedTestDomainManager::getH5Url(const QString& path)
{
    // No slash is put before path, so it must bring its own: "/help" with tag "en" adds "/en/help"
    // to the base, while "help" would add "/enhelp".
    return H5Path::pathLan(h5BaseUrl() + QLatin1Char('/') + currentLanguageTag() + path);
}

QString SpeedTestDomainManager::getMorventaH5Url(const QString& path)
{
    const QString site = F::isQaNetworkEnv() ? BuildSettings::testWebSite() : BuildSettings::mainWebSite();
    return H5Path::pathLan(site + QLatin1Char('/') + currentLanguageTag() + path);
}

void SpeedTestDomainManager::switchLine(const NetworkLine& line)
{
    if (line == fetcher().currentLine)
        return;
    fetcher().updateCurrentLine(line);
    fillCaches(line);
    // Notices go out after the fetcher and the caches hold the new line, so a listener that calls
    // a getter here reads the new addresses. The event contract address travels only inside the
    // line itself.
    switcher().notifySpotWsUrlChanged(_spotWsUrl);
    switcher().notifyFutureWsUrlChanged(_futureWsUrl);
    switcher().notifyNetworkLineChanged(line);
    MvtLog::logBusiness(QStringLiteral("SpeedTestDomainManager switchLine: ") + line.name.value_or(QString()) +
                        QStringLiteral(", url: ") + line.appBaseUrl());
}

// line is taken by value so that the coroutine frame owns a copy and does not depend on the
// stream's argument staying alive.
QCoro::Task<> SpeedTestDomainManager::switchNewLine(NetworkLine line)
{
    switchLine(line);
    co_return;
}

void SpeedTestDomainManager::changeSwitchMode(LineSwitchMode mode)
{
    switcher().changeSwitchMode(mode);
    auto& service = NetworkLineSpeedTestService::instance();
    if (mode == LineSwitchMode::automatic)
        service.switchToAutomaticMode();
    else
        service.switchToManualMode();
}

QCoro::Task<> SpeedTestDomainManager::triggerSpeedTest()
{
    co_await NetworkLineSpeedTestService::instance().triggerSpeedTest();
}

void SpeedTestDomainManager::updateCurrencyConvertPollingSeconds(int seconds)
{
    // Zero and negative values are ignored and the last good value stays: 30 followed by 0 leaves
    // 30.
    if (seconds > 0)
        _currencyConvertPollingSeconds = seconds;
}

Stream<NetworkLine> SpeedTestDomainManager::lineChangedStream()
{
    // This is the speed-test service's own stream; switchLine reports through the switcher, which
    // networkLineStream() exposes.
    return NetworkLineSpeedTestService::instance().lineChangedStream.stream();
}

Stream<QHash<NetworkLine, int>> SpeedTestDomainManager::latencyUpdatedStream()
{
    return NetworkLineSpeedTestService::instance().latencyUpdatedStream.stream();
}
