#pragma once
// The network fixture for the configuration and quote caches: each test ends with every request
// answered, so a refresh still running lands before the caches are rebuilt under it.
#include "common/network/network_fixture_test.h"
#include "features/trade/common/apis/config_repositories.h"

class ConfigCacheFixture : public NetworkTest
{
protected:
    void TearDown() override
    {
        EXPECT_TRUE(waitFor([&] { return everyRequestAnswered(); })) << "a request left unanswered";
        ScopedVirtualClock::pumpEvents();
        SpotMarketConfigRepository::resetForTest();
        FuturesMarketConfigRepository::resetForTest();
        resetOwnCaches();
        NetworkTest::TearDown();
    }
    /// The caches a test file uses beside the market configurations.
    virtual void resetOwnCaches() {}
};
