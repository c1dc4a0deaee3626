// The options orders page in both themes against the sandbox: no open positions, then the
// settled history paged by the last order's id.
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/options/apis/options_repository.h"
#include "features/trade/options/controller/options_order_page_state.h"
#include "sandbox/src/sandbox_server.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionsOrderPagingTest, AFullPageWithoutItemsEndsTheList)
{
    OptionsOrderLists page;
    page.hasNext = true;
    EXPECT_FALSE(OptionsOrderPageState::nextKeyOf(page).has_value());
    page.items.append(OptionsOrder{});
    page.items.last().id = 42;
    EXPECT_EQ(OptionsOrderPageState::nextKeyOf(page), 42);
    page.hasNext = false;
    EXPECT_FALSE(OptionsOrderPageState::nextKeyOf(page).has_value());
}

class OptionsPages : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        signIn();
        openHarness();
    }
};

TEST_P(OptionsPages, PositionsThenHistory)
{
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/options/pages/OptionsOrderPage.qml")));
    OptionsOrderPageState* s = nullptr;
    ASSERT_TRUE(page().waitFor([&] { return (s = Get::tryFind<OptionsOrderPageState>()) && !sandbox().requests(OptionsRepository::pagePath).isEmpty(); }));
    page().settle();
    EXPECT_TRUE(s->positions().isEmpty());
    page().screenshot(shot("options_orders_positions_empty"));

    page().tap("optionsOrderTab_1");
    ASSERT_TRUE(page().waitFor([&] { return s->history().size() == 20; }));
    EXPECT_TRUE(s->nextKey(true).has_value());
    page().settle();
    page().screenshot(shot("options_orders_history"));
    await(s->loadMore(true));
    EXPECT_EQ(s->history().size(), 25);
    EXPECT_FALSE(s->nextKey(true).has_value());
}

INSTANTIATE_TEST_SUITE_P(Themes, OptionsPages, ::testing::Values(PageTheme::Light, PageTheme::Dark),
                         [](const ::testing::TestParamInfo<PageTheme>& info) { return pageThemeName(info.param).toStdString(); });
} // namespace
