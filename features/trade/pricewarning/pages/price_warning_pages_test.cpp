// The alert list in both themes against the sandbox: rows with their alerts, manage mode with
// Select All (hidden alerts untouched, nothing sent before the confirmation) and the empty list.
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/pricewarning/apis/price_warning_repository.h"
#include "features/trade/pricewarning/controller/price_warning_list_logic.h"
#include "sandbox/src/price_warning/sandbox_price_warning.h"
#include "sandbox/src/sandbox_server.h"

#include <gtest/gtest.h>

namespace {

class PriceWarningPages : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        SpotMarketDataSource::resetForTest();
        FutureMarketDataSource::resetForTest();
        signIn();
        openHarness();
    }
};

TEST_P(PriceWarningPages, ListManageAndEmpty)
{
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/pricewarning/pages/PriceWarningListPage.qml")));
    PriceWarningListLogic* logic = nullptr;
    ASSERT_TRUE(page().waitFor([&] { return (logic = Get::tryFind<PriceWarningListLogic>()) && logic->hasAlerts(); }));
    logic->onSpotData(*SpotMarketDataSource::instance().current());
    ASSERT_TRUE(page().waitFor([&] { return logic->marketList().size() >= 2; }));
    page().settle();
    EXPECT_EQ(page().text("priceWarningRow_0Pair").contains("BTC"), true);
    page().screenshot(shot("price_warning_list"));

    page().tap("priceWarningManage");
    ASSERT_TRUE(logic->isManaging());
    page().tap("priceWarningSelectAll");
    EXPECT_TRUE(logic->allChecked());
    page().settle();
    page().screenshot(shot("price_warning_list_manage"));
    page().tap("priceWarningDeleteChecked");
    EXPECT_TRUE(sandbox().requests(PriceWarningRepository::deletePath).isEmpty()) << "Delete asks first";

    logic->confirmDeleteChecked();
    ASSERT_TRUE(page().waitFor([&] { return !sandbox().requests(PriceWarningRepository::deletePath).isEmpty(); }));
    const QString ids = sandbox().requests(PriceWarningRepository::deletePath).first().query.queryItemValue("ids");
    EXPECT_FALSE(ids.split(',').contains(QString::number(8805))) << "the alert on the delisted symbol was not shown";
    // Clear the rest, hidden ones included, for the empty view.
    ASSERT_TRUE(page().waitFor([&] { return logic->marketList().isEmpty(); }));
    QList<qint64> rest;
    for (const auto& a : logic->warningList())
        rest << a.id;
    await(logic->deleteItems(rest, true));
    page().settle();
    EXPECT_FALSE(logic->isManaging());
    page().screenshot(shot("price_warning_list_empty"));
}

INSTANTIATE_TEST_SUITE_P(Themes, PriceWarningPages, ::testing::Values(PageTheme::Light, PageTheme::Dark),
                         [](const ::testing::TestParamInfo<PageTheme>& info) { return pageThemeName(info.param).toStdString(); });
} // namespace
