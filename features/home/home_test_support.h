/*
 * Gives the home tests a fixture to derive from and short builders for their input records.
 * HomeSandboxTest adds two things to SandboxAppTest: a resumed app lifecycle before the test body
 * and a reset of the market side after it. A derived fixture that overrides SetUp or TearDown has
 * to call the ones here, with its own setup after and its own cleanup before. The using lines let
 * an including test write await and these names unqualified.
 */
#pragma once
// The home tests' shared pieces: the sandbox-backed fixture with a signed-out session and the
// market entries, top symbols and balance points the rule tests build their cases from.
#include "common/base/error_zone.h"
#include "common/models/authorize_token.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/network/websocket/market_web_sockets.h"
#include "common/service/currency_service.h"
#include "common/service/market_data/market_data_source.h"
#include "common/service/user_service.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "features/common/widgets/promotion_dialog.h"
#include "features/home/cache/home_cache.h"
#include "features/home/controller/home_ad_banner_controller.h"
#include "features/home/controller/home_controller.h"
#include "features/home/controller/home_market_controller.h"
#include "features/home/models/flash_news_models.h"
#include "features/home/repository/function_repository.h"
#include "features/home/utils/home_ad_banner_manager.h"
#include "features/home/utils/home_deep_links.h"
#include "features/home/utils/home_promotion_popup_helper.h"
#include "features/home/widgets/asset_trend_chart_state.h"
#include "features/message/controller/vip_customer_service_entry_controller.h"
#include "features/message/service/message_unread_service.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "features/share/controller/screenshot_controller.h"
#include "features/trade/market/controller/market_notifier.h"
#include "features/trade/market/controller/star_symbol_controller.h"
#include "features/trade/market/market_test_support.h"
#include "features/trade/market/models/market_list_row.h"
#include "features/trade/market/pages/market_page_state.h"
#include "l10n/locale_controller.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "platform/preferences/preferences.h"
#include "platform/router/router.h"
#include "platform/vendors/badge/app_badge.h"
#include "platform/vendors/chat/chat_sdk.h"
#include "platform/vendors/connectivity/connectivity.h"
#include "tests/support/await_task.h"
#include "tests/support/demo_session.h"
#include "tests/support/sandbox_app_fixture.h"
#include "tests/support/virtual_time.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using test_tasks::await;

namespace home_test {

// Built through SpotMarketEntry::fromJson, so a case gets its entry the way a JSON record would.
// State and weight are fixed; a case about either needs its own record.
inline SpotMarketEntryPtr spotEntry(const QString& symbol, const QString& base, const QString& quote)
{
    return SpotMarketEntry::fromJson(QJsonObject{{"symbol", symbol}, {"baseCurrency", base}, {"quoteCurrency", quote},
                                                 {"state", "ONLINE"}, {"displayWeight", 1}});
}

inline TopSymbolModel top(const QString& symbol)
{
    TopSymbolModel t;
    t.symbol = symbol;
    return t;
}

// Pass std::nullopt for a point without an id. Points built without a date share one day, so a
// case that depends on different days must give them.
inline BalanceFundBalanceTotalHistoryItem point(std::optional<qint64> id, double amount, const QString& date = "2026-03-01")
{
    BalanceFundBalanceTotalHistoryItem p;
    p.id = id;
    p.usdtAmount = amount;
    p.statsDate = date;
    return p;
}


class HomeSandboxTest : public SandboxAppTest
{
protected:
    void SetUp() override
    {
        SandboxAppTest::SetUp();
        // AppLifecycle is one shared instance and may still hold a state simulated earlier, so the
        // start state is set explicitly.
        AppLifecycle::instance().simulate(AppLifecycleState::resumed);
    }
    void beforeServicesGo() override { market_test::awaitRefreshes(); }
    void TearDown() override
    {
        SandboxAppTest::TearDown();
        market_test::resetMarketSide();
        // Undoes whatever lifecycle state the test simulated, so it does not carry over to a later
        // test in the same process, which may use another fixture.
        AppLifecycle::instance().simulate(AppLifecycleState::resumed);
    }
};

} // namespace home_test

using namespace home_test;
