// The symbol picker's rows in both themes: a change is drawn in the rise or fall colour, and a flat
// one in its market's grey (the futures grey on a contract, the tertiary grey on a pair).
#include "common/theme/app_colors.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/widget_page_test.h"

#include <QQuickItem>

namespace {

class SelectMarketRowsTest : public WidgetPageTest
{
};

} // namespace

TEST_P(SelectMarketRowsTest, AChangeTakesTheSignColourAndAFlatOneItsMarketsGrey)
{
    ASSERT_TRUE(loadHost("SelectMarketRows", R"(
        import App.features.trade
        Column {
            width: 375
            SelectMarketFutureSymbolItemWidget { symbol: "f_up"; baseText: "BTC"; quoteText: "USDT"; priceText: "1"; changeText: "+1.00%"; changeSign: 1 }
            SelectMarketFutureSymbolItemWidget { symbol: "f_down"; baseText: "BTC"; quoteText: "USDT"; priceText: "1"; changeText: "-1.00%"; changeSign: -1 }
            SelectMarketFutureSymbolItemWidget { symbol: "f_flat"; baseText: "BTC"; quoteText: "USDT"; priceText: "1"; changeText: "0.00%"; changeSign: 0 }
            SelectMarketSpotSymbolItemWidget { symbol: "s_flat"; baseText: "ETH"; quoteText: "USDT"; priceText: "1"; changeText: "0.00%"; changeSign: 0 }
        })", QSize(375, 300)));
    page().settle();
    const AppColors& colors = *AppThemeData::instance().currentColors();
    struct Case { const char* row; QColor expected; };
    const Case cases[] = {
        {"selectMarketFutureSymbolItem_f_up", colors.positive()},
        {"selectMarketFutureSymbolItem_f_down", colors.negative()},
        {"selectMarketFutureSymbolItem_f_flat", colors.emptyGrey()},
        {"selectMarketSpotSymbolItem_s_flat", colors.textTertiary()},
    };
    for (const Case& c : cases) {
        auto* change = page().item(QString::fromLatin1(c.row))->findChild<QQuickItem*>(QStringLiteral("changeText"));
        ASSERT_TRUE(change) << c.row;
        EXPECT_EQ(change->property("color").value<QColor>(), c.expected) << c.row;
    }
    page().screenshot(shotName("select_market_rows_change"));
}

INSTANTIATE_PAGE_THEMES(SelectMarketRowsTest);
