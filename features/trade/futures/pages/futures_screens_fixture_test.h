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
    /// The state object held in `property` by the item named `name`, or by the page's root without a name.
    template<class State>
    State* stateOf(const char* property, const char* name = nullptr)
    {
        QObject* item = name ? page().find<QObject>(QString::fromLatin1(name)) : page().root();
        return item ? qobject_cast<State*>(item->property(property).value<QObject*>()) : nullptr;
    }
    QList<SandboxRecord> asked(const char* path) { return sandbox().requests(QString::fromLatin1(path)); }
};
