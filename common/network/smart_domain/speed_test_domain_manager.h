#pragma once
// The holder of the current network line's addresses. Every request, socket and web page asks it
// for the URL to use now; line changes are broadcast to the sockets.
#include "common/network/smart_domain/network_line.h"
#include "common/network/smart_domain/network_line_switcher.h"
#include "common/network/smart_domain/speed_test_network_line_fetcher.h"
#include "platform/get/subject.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <memory>

class SpeedTestDomainManager
{
public:
    static SpeedTestDomainManager& instance();

    /// Creates the fetcher and switcher at once (so the getters answer from the stored line), then
    /// settles the line list, fills the caches and starts the speed test. Runs once.
    QCoro::Task<> init();

    QString baseUrl();
    QString mainHost();
    QString spotWsUrl();
    QString futureWsUrl();
    /// May be empty.
    QString eventContractWsUrl();
    QString h5BaseUrl();
    /// h5BaseUrl + "/" + language tag + path, with the language tag rewritten for the web site.
    QString getH5Url(const QString& path);
    /// The same on the product's main web site (its test twin in the QA network environment).
    QString getMorventaH5Url(const QString& path);

    /// Makes line current, refills the caches and tells the sockets; nothing when it has the same
    /// endpoints as the current line.
    void switchLine(const NetworkLine& line);
    QCoro::Task<> switchNewLine(NetworkLine line);
    void changeSwitchMode(LineSwitchMode mode);
    QCoro::Task<> triggerSpeedTest();

    void updateCurrencyConvertPollingSeconds(int seconds);
    int currencyConvertPollingSeconds() const { return _currencyConvertPollingSeconds; }

    Stream<NetworkLine> lineChangedStream();
    Stream<QHash<NetworkLine, int>> latencyUpdatedStream();
    Stream<QString> spotWsUrlStream() { return switcher().spotWsUrlStream.stream(); }
    Stream<QString> futureWsUrlStream() { return switcher().futureWsUrlStream.stream(); }
    Stream<NetworkLine> networkLineStream() { return switcher().lineStream.stream(); }

    /// Created by init (or on first use of a getter, for callers that come too early).
    SpeedTestNetworkLineFetcher& fetcher();
    NetworkLineSwitcher& switcher();

    /// The language tag of the app's current locale ("zh-CN"), "en" when none is set.
    static QString currentLanguageTag();

    /// Test hook: forgets the instance (and the speed-test service).
    static void resetForTest();

private:
    SpeedTestDomainManager() = default;
    void fillCaches(const NetworkLine& line);

    std::unique_ptr<SpeedTestNetworkLineFetcher> _fetcher;
    std::unique_ptr<NetworkLineSwitcher> _switcher;
    QString _mainHost, _baseUrl, _spotWsUrl, _futureWsUrl, _eventContractWsUrl, _h5BaseUrl;
    int _currencyConvertPollingSeconds = 15;
    bool _initStarted = false;
    Subscription _lineChanged;
};
