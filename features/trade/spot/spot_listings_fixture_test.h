#pragma once
// The trade sockets over the sandbox's spot listings (one pair announced, opening later), with fresh
// preferences and the spot and currency configurations read from the sandbox.
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "platform/preferences/preferences.h"
#include "sandbox/src/spot_listings/sandbox_spot_listings.h"

class SpotListingsTest : public TradeSocketTest
{
protected:
    void SetUp() override
    {
        TradeSocketTest::SetUp();
        Preferences::resetForTest();
        Preferences::instance()->clear();
        // The sandbox tells the time the app's clock tells, so the opening is exactly kOpensInMs away.
        sandbox().setNow([this] { return clock().now().toMSecsSinceEpoch(); });
        registerSandboxSpotListings(sandbox());
        SpotMarketConfigRepository::resetForTest();
        CurrencyConfigRepository::resetForTest();
        await(SpotMarketConfigRepository::instance().getSpotMarketConfigFromApi());
        await(CurrencyConfigRepository::instance().getCurrencyConfigFromApi());
    }
    void TearDown() override
    {
        SpotMarketConfigRepository::resetForTest();
        CurrencyConfigRepository::resetForTest();
        sandbox().setNow({});
        TradeSocketTest::TearDown();
    }
};
