#pragma once
// The options screens in the app's navigator, signed in as the demo account, with virtual time moved
// in steps.
#include "common/network/api_client.h"
#include "common/service/user_service.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/login/authorize_controller.h"
#include "features/trade/common/trade_navigator_fixture_test.h"
#include "features/trade/options/controller/options_order_page_state.h"
#include "platform/get/get.h"
#include "tests/support/demo_session.h"

#include <functional>

class OptionsNavigatorTest : public TradeNavigatorTest
{
protected:
    /// Signs the sandbox's demo account in through the sign-in services, registering what is missing.
    void signInDemo()
    {
        demo_session::registerSignInServices();
        ASSERT_TRUE(demo_session::signIn());
    }
    /// From the trade screen, the orders page on its history tab once it lists an order; null when a
    /// step does not come.
    OptionsOrderPageState* openOrderHistory()
    {
        if (!page().waitForStackIdle())
            return nullptr;
        page().tap("optionsTradeOrders");
        OptionsOrderPageState* orders = nullptr;
        if (!page().waitFor([&] { return (orders = Get::tryFind<OptionsOrderPageState>()) != nullptr; }) ||
            !page().waitForStackIdle())
            return nullptr;
        page().tapShown("optionsOrderTab_1");
        return page().waitFor([&] { return orders->historyList()->itemCount() > 0; }) ? orders : nullptr;
    }
    /// The settled orders the history tab holds, top first.
    static QList<OptionsOrder> historyOf(OptionsOrderPageState* orders)
    {
        const auto& items = orders->historyList()->pagingController().value().itemList;
        return items ? *items : QList<OptionsOrder>();
    }
    /// Moves virtual time in steps so timers and network replies interleave.
    bool runUntil(const std::function<bool()>& done, int seconds)
    {
        for (int i = 0; i < seconds * 4 && !done(); ++i) {
            advance(250);
            clock().runFrame();
            page().waitFor(done, 30);
        }
        return done();
    }
};
