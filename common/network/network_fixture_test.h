#pragma once
// Test fixture for the network side: the in-process sandbox as the app's back end, virtual time for
// every app timer, the app's storage under a temporary root, fresh recording vendors, and the
// network singletons rebuilt for each test.
#include "common/config/flavors.h"
#include "common/log/log_service.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/utils/common_util.h"
#include "common/utils/device_utils.h"
#include "common/utils/network_monitor.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/login/authorize_controller.h"
#include "l10n/intl/intl.h"
#include "l10n/localization_host.h"
#include "l10n/over_the_air.h"
#include "platform/get/get.h"
#include "platform/vendors/analytics/analytics_sdk.h"
#include "platform/vendors/connectivity/connectivity.h"
#include "platform/vendors/device_info/device_info.h"
#include "platform/vendors/package_info/package_info.h"
#include "platform/vendors/performance/performance_monitor.h"
#include "platform/vendors/translations/local_translations.h"
#include "tests/support/await_task.h"
#include "tests/support/network_singletons.h"
#include "tests/support/sandbox_clock_fixture.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

/// The app's localisation with a locale loaded, as when a screen is up.
class ScopedLocale
{
public:
    explicit ScopedLocale(const QString& name = QStringLiteral("en"))
        : _ota(_dir.path(), QStringLiteral("1.0.0"))
    {
        Intl::reset();
        QCoro::waitFor(initOverTheAirTranslations(_ota, {QStringLiteral("ravu-test"), QStringLiteral("token"), 3000}));
        _host = std::make_unique<LocalizationHost>(nullptr);
        _host->setLocale(AppLocale::fromName(name));
    }
    ~ScopedLocale()
    {
        _host.reset();
        Intl::reset();
    }
    void setLocale(const QString& name) { _host->setLocale(AppLocale::fromName(name)); }
    /// The stored translations that answer before the compiled catalogues.
    LocalTranslations& translations() { return _ota; }

private:
    QTemporaryDir _dir;
    LocalTranslations _ota;
    std::unique_ptr<LocalizationHost> _host;
};

class NetworkTest : public SandboxClockTest
{
protected:
    void SetUp() override
    {
        SandboxClockTest::SetUp();
        storage().open();
        resetSingletons();
        AuthorizeController::setLogoutNavigation([this]() { ++signOuts; });
        _analytics = std::make_unique<ScopedVendor<AnalyticsSdk>>(analytics);
        _performance = std::make_unique<ScopedVendor<PerformanceMonitor>>(performance);
        _deviceInfo = std::make_unique<ScopedVendor<DeviceInfo>>(deviceInfo);
        _packageInfo = std::make_unique<ScopedVendor<PackageInfo>>(packageInfo);
        _connectivity = std::make_unique<ScopedVendor<Connectivity>>(connectivity);
    }

    void TearDown() override
    {
        resetSingletons();
        _connectivity.reset();
        _packageInfo.reset();
        _deviceInfo.reset();
        _performance.reset();
        _analytics.reset();
        SandboxClockTest::TearDown();
    }

    static void resetSingletons()
    {
        test_singletons::resetNetworkLayer();
        F::resetForTest();
        Get::reset();
    }

    /// Waits for the task; an exception it ends with is rethrown here (QCoro::waitFor would hang).
    template<class T>
    static T await(QCoro::Task<T>&& task)
    {
        return test_tasks::await(std::move(task));
    }

    /// Registers a signed-in user (id 7, access token "tok-access-123").
    UserService* signIn()
    {
        auto* user = Get::put(new UserService(), {}, true);
        user->setAuthToken(AuthorizeToken::fromJson(
            {{"accessToken", "tok-access-123"}, {"refreshToken", "tok-refresh-456"}, {"userVO", QJsonObject{{"userId", 7}}}}));
        return user;
    }

    /// Runs real events (sockets, the sandbox) until the predicate holds; virtual time stands still.
    static bool waitFor(const std::function<bool()>& predicate, int ms = 8000)
    {
        return QTest::qWaitFor(predicate, ms);
    }
    /// Whether the sandbox has answered (or dropped) every HTTP request it received so far.
    bool everyRequestAnswered()
    {
        QHash<QString, int> asked;
        for (const SandboxRecord& r : sandbox().requests())
            ++asked[r.path];
        for (auto it = asked.cbegin(); it != asked.cend(); ++it)
            if (sandbox().answered(it.key()) < it.value())
                return false;
        return true;
    }
    /// The error snack bars shown so far (after their 800 ms wait).
    QStringList shownErrors()
    {
        advance(SnackBarState::debounceMs);
        QStringList out;
        for (const auto& m : SnackBarState::instance().history()) {
            if (m.kind == SnackBarKind::error)
                out << m.text;
        }
        return out;
    }

    RecordingAnalyticsSdk analytics;
    RecordingPerformanceMonitor performance;
    RecordingDeviceInfo deviceInfo;
    RecordingPackageInfo packageInfo;
    RecordingConnectivity connectivity;
    int signOuts = 0;

private:
    std::unique_ptr<ScopedVendor<AnalyticsSdk>> _analytics;
    std::unique_ptr<ScopedVendor<PerformanceMonitor>> _performance;
    std::unique_ptr<ScopedVendor<DeviceInfo>> _deviceInfo;
    std::unique_ptr<ScopedVendor<PackageInfo>> _packageInfo;
    std::unique_ptr<ScopedVendor<Connectivity>> _connectivity;
};
