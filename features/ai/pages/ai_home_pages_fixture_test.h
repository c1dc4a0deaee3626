#pragma once
// The AI home and subscription pages' fixture: the sandbox, the subscription page's step delay and the
// sign-in helpers the page tests share.
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_image.h"
#include "common/network/submit_failure.h"
#include "features/ai/utils/ai_figures.h"
#include "l10n/lt_text.h"
#include "features/ai/controller/ai_create_order_page_controller.h"
#include "features/ai/controller/ai_home_page_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/widgets/ai_subscription_dialogs.h"
#include "features/asset/repository/asset_repository.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include "common/base/error_zone.h"
#include "common/constant/router_name.h"
#include "common/models/authorize_token.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/ai/pages/ai_page_fixture_test.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "common/widgets/alert.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/await_task.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_fixture.h"
#include "tests/support/virtual_time.h"

#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>


using test_tasks::await;

namespace {


class AiHomePagesTest : public AiPageTest
{
protected:
    void SetUp() override
    {
        AiPageTest::SetUp();
        AiCreateOrderPageController::setStepDelayForTest(10);
    }
    void TearDown() override
    {
        AiCreateOrderPageController::setStepDelayForTest(800);
        AiPageTest::TearDown();
    }
    QVariantMap topProperties() { return Router::instance().stack().last().page.properties; }
    /// A USDT deposit of 500 five days back in the user's bills and its coins in spot: the order form then
    /// counts the user as having deposited.
    void addDeposit(qint64 id)
    {
        SandboxAsset::Bill deposit;
        deposit.id = id;
        deposit.currency = "usdt";
        deposit.type = "DEPOSIT";
        deposit.amount = Decimal::fromString("500");
        deposit.timestamp = sandbox.server().nowMs() - 5 * 86'400'000LL;
        SandboxAsset::of(sandbox.server()).addBill(userId(), deposit);
        SandboxSpotTrading::of(sandbox.server()).creditUser(userId(), deposit.currency, deposit.amount);
    }
    /// Scrolls the subscription page so the item is at the top.
    void scrollTo(const QString& objectName)
    {
        QQuickItem* flick = page().item("aiOrderFlick");
        const QPointF at = page().item(objectName)->mapToItem(flick->property("contentItem").value<QQuickItem*>(), QPointF());
        const double maxY = std::max(0.0, flick->property("contentHeight").toDouble() - flick->height());
        flick->setProperty("contentY", std::min(at.y(), maxY));
        page().settle();
    }
    /// Replaces the page by a sheet, so the page's controller goes with it before a new one comes.
    void dropPage() { EXPECT_TRUE(page().load(widgets + "AddBalanceDialog.qml", {}, {QSize(375, 812), false})); }
    AiCreateOrderPageController* openOrderPage(const QString& productId, const QVariant& couponId = {})
    {
        dropPage();
        Get::remove<AiCreateOrderPageController>();
        auto* c = new AiCreateOrderPageController();
        QVariantMap args{{"mProductId", productId}};
        if (couponId.isValid())
            args.insert("couponId", couponId);
        c->readArguments(args);
        Get::put(c);
        EXPECT_TRUE(page().load(pages + "AiCreateOrderPage.qml"));
        EXPECT_TRUE(page().waitFor([c] { return c->loadState() == 1 && !c->coinList().isEmpty() && !c->isLoadingSignals() && !c->tradeSignals().isEmpty(); }, 8000));
        page().settle();
        return c;
    }
    Decimal spotUsdt()
    {
        const std::optional<SpotAssets> s = await(AssetRepository::instance().getSpotAssets());
        for (const SpotAsset& a : s->assets.value_or(QList<SpotAsset>()))
            if (a.currency.value_or(QString()).toLower() == QLatin1String("usdt"))
                return Decimal::fromString(a.availableAmount.value_or(QString()));
        return Decimal();
    }
    int aiOrders()
    {
        const std::optional<AiOrderListEntity> o = await(AiRepository::getAiOrderList(1, 0));
        return o && o->items ? int(o->items->size()) : -1;
    }
    qint64 userId() { return Get::find<UserService>()->getUserId(); }
    /// Picks USDT in the coin list (the spot coins all come valued at 0, so the list starts with BTC).
    void payInUsdt(AiCreateOrderPageController* c, const QString& minimum = QStringLiteral("100"))
    {
        const QVariantList rows = c->coinRows();
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i).toMap().value("name").toString() == "USDT")
                c->chooseCoin(i);
        ASSERT_TRUE(page().waitFor([&] { return c->selectedCoinName() == "USDT" && c->minAmountInCoin() == minimum; }, 5000));
    }
    /// The demo account with an inviter bound, so its orders go straight out.
    void signInDemoWithInviter()
    {
        signIn();
        ASSERT_TRUE(await(AiRepository::getAiAccountInfo()));
        ASSERT_TRUE(await(AiRepository::changeUserParentFather("RAVU2026")));
    }
};


} // namespace
