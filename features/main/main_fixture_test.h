/*
 * Puts the process-wide state that screens share back to a known start for each test. SetUp ends
 * with /splash on the stack and its events run; a test then acts, lets work proceed through pump,
 * advance or frame, and reads the outcome from routes and eventNames. TearDown empties the same
 * singletons again, so nothing registered or routed carries over.
 */
#pragma once
// Shared set-up of the first screens' tests: virtual time, a temporary store, recorded analytics and
// haptics, and a headless router whose table has the routes these screens open.
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/utils/storage/temp_storage_test.h"
#include "tests/support/sandbox_fixture.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/analytics/analytics_sdk.h"
#include "platform/vendors/haptics/haptics.h"
#include "tests/support/virtual_time.h"

#include <gtest/gtest.h>
#include <memory>

class FirstScreensTest : public SandboxTest
{
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        useSandboxSettings();
        ApiClient::resetForTest();
        SpeedTestDomainManager::resetForTest();
        _time = std::make_unique<ScopedVirtualClock>();
        _storage = std::make_unique<TempStorage>();
        KeyValueStorage::instance().initialize();
        Get::reset();
        Router& router = Router::instance();
        router.reset();
        for (const char* name : {"/splash", "/", "/login", "/onboarding"})
            router.addRoute(GetPage(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/none.qml"))));
        router.push(QStringLiteral("/splash"));
        pump();
    }
    void TearDown() override
    {
        // Drained first, while the router, the store and the virtual clock still exist, because
        // code that resumes after a request may use them.
        drainRequests();
        Get::reset();
        Router::instance().reset();
        pump();
        _storage.reset();
        _time.reset();
        ApiClient::resetForTest();
        SpeedTestDomainManager::resetForTest();
        SandboxTest::TearDown();
    }

    void pump() { ScopedVirtualClock::pumpEvents(); }
    void advance(qint64 ms) { _time->advance(ms); }
    void frame() { _time->runFrame(); }
    QStringList routes() const { return Router::instance().stackNames(); }
    QStringList eventNames() const { return analytics.eventNames(); }

    // Declared before the scope that refers to it: members are destroyed in reverse order, so
    // useAnalytics ends before analytics does. The haptics pair follows the same rule.
    RecordingAnalyticsSdk analytics;
    ScopedVendor<AnalyticsSdk> useAnalytics{analytics};
    RecordingHaptics haptics;
    ScopedVendor<Haptics> useHaptics{haptics};
    std::unique_ptr<ScopedVirtualClock> _time;
    std::unique_ptr<TempStorage> _storage;
};
