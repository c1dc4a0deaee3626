// A search result's change in both themes: the rise or fall colour, and when flat its market's
// grey (the futures grey on a contract, the tertiary grey on a pair); its arrow points up only for a
// rise and takes the figure's colour.
#include "common/theme/app_colors.h"
#include "common/theme/app_theme_data.h"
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
        import App.features.home
        Column {
            width: 375
            SearchProductItem { width: 375; future: true; symbol: "f_up"; baseText: "BTC"; quoteText: "USDT"; priceText: "1"; changeText: "+1.00%"; changeSign: 1 }
            SearchProductItem { width: 375; future: true; symbol: "f_down"; baseText: "BTC"; quoteText: "USDT"; priceText: "1"; changeText: "-1.00%"; changeSign: -1 }
            SearchProductItem { width: 375; future: true; symbol: "f_flat"; baseText: "BTC"; quoteText: "USDT"; priceText: "1"; changeText: "0.00%"; changeSign: 0 }
            SearchProductItem { width: 375; symbol: "s_flat"; baseText: "ETH"; quoteText: "USDT"; priceText: "1"; changeText: "0.00%"; changeSign: 0 }
        })", QSize(375, 300)));
    page().settle();
    const AppColors& colors = *AppThemeData::instance().currentColors();
    struct Case { const char* symbol; QColor expected; bool up; };
    const Case cases[] = {
        {"f_up", colors.positive(), true},
        {"f_down", colors.negative(), false},
        {"f_flat", colors.emptyGrey(), false},
        {"s_flat", colors.textTertiary(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(page().item(QStringLiteral("searchProductChange_") + QLatin1String(c.symbol))->property("color").value<QColor>(),
                  c.expected)
            << c.symbol;
        QQuickItem* arrow = page().item(QStringLiteral("searchProductChangeArrow_") + QLatin1String(c.symbol));
        ASSERT_TRUE(arrow) << c.symbol;
        EXPECT_TRUE(arrow->isVisible()) << c.symbol;
        EXPECT_EQ(arrow->property("up").toBool(), c.up) << c.symbol;
        EXPECT_EQ(arrow->property("color").value<QColor>(), c.expected) << c.symbol;
    }
    page().screenshot(shotName("search_product_item_change"));
}

INSTANTIATE_PAGE_THEMES(SearchProductItemTest);
