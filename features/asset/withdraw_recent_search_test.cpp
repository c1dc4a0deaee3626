// The withdrawal and deposit coin lists' recent picks in both themes: the heading's clear control is the
// bin picture, loaded (a glyph the font lacks draws as a box), and it empties the picks.
#include "common/service/currency_service.h"
#include "features/account/account_fixture_test.h"
#include "common/theme/themed_image.h"
#include "features/asset/controller/select_deposit_currency_controller.h"
#include "features/asset/controller/withdraw/withdraw_page_controllers.h"
#include "platform/router/router.h"

#include <QQuickItem>

namespace {

using account_test::DemoNavigatorTest;

class WithdrawRecentSearchTest : public DemoNavigatorTest
{
protected:
    void putServices() override { Get::put(new CurrencyService(), {}, true); }
    // Checking exists() first keeps item() from being dereferenced for a name the page lacks. An
    // absent item and a hidden one both count as not shown, so waits on !shows(...) end either
    // way.
    bool shows(const QString& name) { return page->exists(name) && page->item(name)->isVisible(); }
};

} // namespace

TEST_P(WithdrawRecentSearchTest, RecentPicksShowTheirCoinsAndTheBinClearsThem)
{
    Router::instance().toNamed("/withdraw/selectType");
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawTypeRow0"); }, 5000));
    ASSERT_TRUE(page->waitForRest());
    page->tap("withdrawTypeRow0");
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawCurrencyRow0"); }, 5000));
    // The page hands out its controller through the ctl property as a plain QObject. qobject_cast
    // gives null if the property is missing or holds another type, so the assertion must come
    // before the first addHistory call.
    auto* list = qobject_cast<SelectWithdrawCurrencyController*>(
        page->item("selectWithdrawCurrencyPage")->property("ctl").value<QObject*>());
    ASSERT_NE(list, nullptr);
    // Two picks are needed because the wait below looks for withdrawCurrencyChip1 as well as the
    // section itself.
    list->addHistory(QStringLiteral("XRP"));
    list->addHistory(QStringLiteral("USDT"));
    ASSERT_TRUE(page->waitFor([&] { return shows("withdrawCurrencyHistory") && shows("withdrawCurrencyChip1"); }, 5000));
    QQuickItem* clear = page->item("withdrawCurrencyHistoryClear");
    // An item without a source property yields an invalid QVariant, whose string is empty, so the
    // suffix check fails and the message prints the item's text instead.
    EXPECT_TRUE(clear->property("source").toString().endsWith(QLatin1String(".svg")))
        << "the clear control is no picture: " << clear->property("text").toString().toStdString();
    EXPECT_EQ(clear->property("status").toInt(), int(ThemedImage::Ready)) << "the bin did not load";
    EXPECT_GT(clear->width(), 0);
    ASSERT_TRUE(page->waitForRest());
    // The theme name in the file name keeps one theme's run from overwriting the other's picture.
    page->screenshot("withdraw_select_currency_recent_" + pageThemeName(GetParam()) + ".png");

    page->tap("withdrawCurrencyHistoryClear");
    ASSERT_TRUE(page->waitFor([&] { return !shows("withdrawCurrencyHistory"); }, 5000));
    // The section vanishing only proves the view changed; this checks that the controller's own
    // list was emptied too.
    EXPECT_TRUE(list->searchHistory().isEmpty());
    EXPECT_FALSE(shows("withdrawCurrencyColumns")) << "the Name and Balance headers belong to the history section";
}

TEST_P(WithdrawRecentSearchTest, TheDepositListsBinClearsItsRecentPicks)
{
    Router::instance().toNamed("/deposit/selectCurrency");
    // The registration check belongs in the wait because the find() below needs the controller to
    // be registered already.
    ASSERT_TRUE(page->waitFor([&] { return shows("depositCurrencyItem0") && Get::isRegistered<SelectDepositCurrencyController>(); }, 5000));
    auto* list = Get::find<SelectDepositCurrencyController>();
    list->addHistory(QStringLiteral("USDT"));
    // Chips here are named by coin code, not by position as in the withdrawal list.
    ASSERT_TRUE(page->waitFor([&] { return shows("depositRecentSection") && shows("depositRecentChip_USDT"); }, 5000));
    QQuickItem* clear = page->item("depositRecentClear");
    EXPECT_EQ(clear->property("status").toInt(), int(ThemedImage::Ready)) << "the bin did not load";
    ASSERT_TRUE(page->waitForRest());
    page->screenshot("deposit_select_currency_recent_" + pageThemeName(GetParam()) + ".png");
    page->tap("depositRecentClear");
    ASSERT_TRUE(page->waitFor([&] { return !shows("depositRecentSection"); }, 5000));
    EXPECT_TRUE(list->searchHistory().isEmpty());
}

INSTANTIATE_PAGE_THEMES(WithdrawRecentSearchTest);
