#pragma once
// The order entry's screen tests: the trade screens' fixture over a blank route table, the demo's
// futures state loaded by ready(), and every hook, price and provider put back when a test ends.
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/tag_debouncer.h"
#include "common/service/event_bus.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/notifier/futures_home_loader.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "features/trade/futures/widgets/dialogs/switch_lever_sheet_controller.h"
#include "features/trade/futures/widgets/dialogs/switch_margin_mode_sheet_controller.h"
#include "features/trade/futures/widgets/futures_entry_inputs.h"
#include "features/trade/futures/widgets/futures_order_form_state.h"
#include "features/trade/futures/widgets/futures_unit_sheet.h"
#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_orders.h"

#include <memory>

class FuturesOrderEntryTest : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        Router::instance().setRoutes({GetPage("/", QUrl(QStringLiteral("qrc:/App/app/router/ComingSoonPage.qml")), RouteTransition::None),
                                      GetPage("/login", QUrl(QStringLiteral("qrc:/App/app/router/ComingSoonPage.qml")), RouteTransition::None)});
        Router::instance().toNamed(QStringLiteral("/"));
        openHarness();
    }
    void TearDown() override
    {
        FuturesTradeFormStackWidgetState::setHooks({});
        SwitchLeverSheetController::setCloseHook({});
        SwitchMarginModeSheetController::setCloseHook({});
        TagDebouncer::instance().cancelAll();
        FutruesContractInputHintModel::instance().resetForTest();
        setSandboxFuturesPrice(QStringLiteral("btc_usdt"), std::nullopt);
        TradeScreensTest::TearDown();
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
        resetOpenFutureForTest();
        eventBus().resetForTest();
    }
    // Signed in with funds, the contract loaded and the account known to be open.
    FuturesSateNotifier& ready()
    {
        signIn();
        sandboxFuturesEngine().setWallet(SandboxFuturesEngine::Account::Ordinary, QStringLiteral("usdt"), Decimal(10000));
        sandbox().tick();
        _loader = std::make_unique<FuturesHomeLoader>(KlineMarketType::uType);
        EXPECT_TRUE(await(_loader->changeSymbol(QStringLiteral("btc_usdt"))));
        await(_loader->loadAccountData());
        auto& n = futuresStateProvider(KlineMarketType::uType);
        EXPECT_TRUE(waitFor([&] { return !n.state().balanceM.coin.isEmpty() && !n.state().tickerM.c.isEmpty(); }));
        KlineMarketTypeOpenFuture::setIsOpenFuture(KlineMarketType::uType, true);
        // Stored, so a later load of the user's unit keeps it.
        await(chooseFuturesUnit(KlineMarketType::uType, UnitType::amount));
        return n;
    }
    Decimal last() { return Decimal::fromString(futuresStateProvider(KlineMarketType::uType).state().tickerM.c); }
    /// Whether the snack bar has shown that text (after its debounce).
    bool warned(const QString& text)
    {
        advance(SnackBarState::debounceMs);
        for (const auto& m : SnackBarState::instance().history()) {
            if (m.text == text)
                return true;
        }
        return false;
    }

    std::unique_ptr<FuturesHomeLoader> _loader;
};
