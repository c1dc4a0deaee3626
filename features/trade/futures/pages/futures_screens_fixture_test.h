#pragma once
// A futures screen in the test's theme; the futures state and its providers start afresh for the next test.
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/notifier/futures_providers.h"

class FuturesScreensTest : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        openHarness();
    }
    void TearDown() override
    {
        TradeScreensTest::TearDown();
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
    }
};
