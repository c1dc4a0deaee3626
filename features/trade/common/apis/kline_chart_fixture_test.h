#pragma once
// The trade sockets with fresh preferences, fresh chart settings and the spot market configuration
// loaded: what a test of a chart that follows a spot pair starts from.
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/apis/kline_settings_local_repository.h"
#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "platform/preferences/preferences.h"

class KlineChartSocketTest : public TradeSocketTest
{
protected:
    void SetUp() override
    {
        TradeSocketTest::SetUp();
        Preferences::resetForTest();
        Preferences::instance()->clear();
        KlineSettingsLocalRepository::resetForTest();
        SpotMarketConfigRepository::resetForTest();
        await(SpotMarketConfigRepository::instance().getSpotMarketConfigFromApi());
    }
    void TearDown() override
    {
        SpotMarketConfigRepository::resetForTest();
        KlineSettingsLocalRepository::resetForTest();
        TradeSocketTest::TearDown();
    }
};
