#pragma once
// The spot form against the sandbox: fresh preferences (no limit-order pop-up) and the market
// configuration loaded, so a form built in the test has its pairs' rules. Base is a network fixture.
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "platform/preferences/preferences.h"

template<class Base>
class SpotFormFixture : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        Preferences::resetForTest();
        Preferences::instance()->clear();
        SpotTradePrefs::setLimitOrderPopup(false);
        SpotMarketConfigRepository::resetForTest();
        this->await(SpotMarketConfigRepository::instance().getSpotMarketConfigFromApi());
    }
    void TearDown() override
    {
        SpotMarketConfigRepository::resetForTest();
        Base::TearDown();
    }
};
