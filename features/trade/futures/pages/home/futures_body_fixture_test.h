#pragma once
// The futures trade body started against the sandbox: every load landed and the private socket
// followed, so forms and sheets opened afterwards work on the state a user would see.
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "features/trade/futures/pages/home/futures_page_list_state.h"
#include "features/trade/futures/widgets/futures_order_form_state.h"
#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_orders.h"

#include <gtest/gtest.h>

template<class Base>
class FuturesBodyFixture : public Base
{
protected:
    void TearDown() override
    {
        FuturesTradeFormStackWidgetState::setHooks({});
        setSandboxFuturesPrice(QStringLiteral("btc_usdt"), std::nullopt);
        resetOpenFutureForTest();
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
        Base::TearDown();
    }
    static FuturesSateNotifier& n() { return futuresStateProvider(KlineMarketType::uType); }
    static SandboxFuturesEngine& engine() { return sandboxFuturesEngine(); }

    void startBody(HomeFuturesPageListState& body)
    {
        const QString btc = QStringLiteral("btc_usdt");
        body.start();
        ASSERT_TRUE(Base::waitFor([&] { return n().state().symbolM.symbol == btc && body.userRepository().isFollowing(); }, 8000));
        ASSERT_TRUE(Base::waitFor([&] { return this->frames(SandboxSocketKind::FuturesPrivate).size() > 0; }));
        // The loads ask for mark prices (the sandbox reads them from its simulator): let them land first.
        ASSERT_TRUE(Base::waitFor([&] {
            return n().state().markPriceM.s == btc && n().state().allMarkPriceMap.contains(btc)
                   && !n().state().allLeverList.isEmpty() && !n().state().symbolLeverList.isEmpty()
                   && !this->sandbox().requests(QStringLiteral("/v1/future-u/market/public/symbol/list")).isEmpty()
                   && n().state().allSymbolList.size() > 1;
        }, 8000));
        n().updateAllSymbolList(Base::await(FuturesRepository(KlineMarketType::uType).allSymbolList()));
    }
};
