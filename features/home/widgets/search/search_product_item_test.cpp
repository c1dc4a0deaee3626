// A search result's change in both themes: the rise or fall colour, and when flat its market's
// grey (the futures grey on a contract, the tertiary grey on a pair).
#include "common/theme/theme_page_hook_test.h"
#include "common/widgets/widget_page_test.h"

#include <QQuickItem>

namespace {

class SearchProductItemTest : public WidgetPageTest
{
};

} // namespace

TEST_P(SearchProductItemTest, AChangeTakesTheSignColourAndAFlatOneItsMarketsGrey)
{
    ASSERT_TRUE(loadHost("SearchProductItems", R"(
        Column {
            width: 375
            SearchProductItem { width: 375; future: true; symbol: "f_up"; baseText: "BTC"; quoteText: "USDT"; priceText: "1"; changeText: "+1.00%"; changeSign: 1 }
            SearchProductItem { width: 375; future: true; symbol: "f_down"; baseText: "BTC"; quoteText: "USDT"; priceText: "1"; changeText: "-1.00%"; changeSign: -1 }
            SearchProductItem { width: 375; future: true; symbol: "f_flat"; baseText: "BTC"; quoteText: "USDT"; priceText: "1"; changeText: "0.00%"; changeSign: 0 }
            SearchProductItem { width: 375; symbol: "s_flat"; baseText: "ETH"; quoteText: "USDT"; priceText: "1"; changeText: "0.00%"; changeSign: 0 }
        })", QSize(375, 300)));
    page().settle();
    const AppColors& colors = *AppThemeData::instance().currentColors();
    struct Case { const char* symbol; QColor expected; };
    const Case cases[] = {
        {"f_up", colors.positive()},
        {"f_down", colors.negative()},
        {"f_flat", colors.emptyGrey()},
        {"s_flat", colors.textTertiary()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(page().item(QStringLiteral("searchProductChange_") + QLatin1String(c.symbol))->property("color").value<QColor>(),
                  c.expected)
            << c.symbol;
    page().screenshot(shotName("search_product_item_change"));
}

INSTANTIATE_PAGE_THEMES(SearchProductItemTest);
