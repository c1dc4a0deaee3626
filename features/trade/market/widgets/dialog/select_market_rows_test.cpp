// The symbol picker's rows in both themes: a change is drawn in the rise or fall colour, and a flat
// one in its market's grey (the futures grey on a contract, the tertiary grey on a pair).
#include "common/theme/app_colors.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/widgets/widget_page_test.h"
#include "features/trade/market/models/market_symbol_list_model.h"
#include "features/trade/market/utils/market_search_match_util.h"

#include <QFont>
#include <QQuickItem>
#include <algorithm>

namespace {

// Adds nothing to WidgetPageTest; it exists so that the tests below form a suite of their own,
// which INSTANTIATE_PAGE_THEMES names at the end.
class SelectMarketRowsTest : public WidgetPageTest
{
};

} // namespace

TEST_P(SelectMarketRowsTest, AChangeTakesTheSignColourAndAFlatOneItsMarketsGrey)
{
    // Each row is found again by an item name that ends in its symbol, so the symbols must differ
    // within the host.
    ASSERT_TRUE(loadHost("SelectMarketRows", R"(
        import App.features.trade
        Column {
            width: 375
            SelectMarketFutureSymbolItemWidget { symbol: "f_up"; baseText: "BTC"; quoteText: "USDT"; priceText: "1"; changeText: "+1.00%"; changeSign: 1 }
            SelectMarketFutureSymbolItemWidget { symbol: "f_down"; baseText: "BTC"; quoteText: "USDT"; priceText: "1"; changeText: "-1.00%"; changeSign: -1 }
            SelectMarketFutureSymbolItemWidget { symbol: "f_flat"; baseText: "BTC"; quoteText: "USDT"; priceText: "1"; changeText: "0.00%"; changeSign: 0 }
            SelectMarketSpotSymbolItemWidget { symbol: "s_flat"; priceText: "1"; changeText: "0.00%"; changeSign: 0 }
            SelectMarketSpotSymbolItemWidget { symbol: "s_match"; priceText: "2"; changeText: "+2.00%"; changeSign: 1 }
        })", QSize(375, 300)));
    // The spot rows draw the runs the model hands them: the plain pair, and one a search for TCUS tinted.
    const auto runsOf = [](MarketListRow row) {
        // Goes through the model's own spotUiItem(), so the rows get spans in the form the model
        // produces instead of a list written by hand.
        return PairSpan::toVariantList(MarketSymbolListModel::spotUiItem(row).getPairHighlightSpans());
    };
    MarketListRow plain;
    plain.base = QStringLiteral("ETH");
    plain.quote = QStringLiteral("USDT");
    MarketListRow match = plain;
    match.base = QStringLiteral("BTC");
    // The search text runs across the boundary of the pair: in BTC + USDT, TCUS covers the last
    // two letters of the base and the first two of the quote, so both halves need a tinted run.
    const PairSpans spans = highlightMatchSpotPairSpans(match.base, match.quote, QStringLiteral("TCUS"));
    match.hasSpans = true;
    match.baseSpans = spans.base;
    match.quoteSpans = spans.quote;
    // The host declares no pairSpans, so they are set from here, before settle() and before the
    // texts are read.
    page().item(QStringLiteral("selectMarketSpotSymbolItem_s_flat"))->setProperty("pairSpans", runsOf(plain));
    page().item(QStringLiteral("selectMarketSpotSymbolItem_s_match"))->setProperty("pairSpans", runsOf(match));
    page().settle();
    const AppColors& colors = *AppThemeData::instance().currentColors();
    const auto pairText = [&](const char* row) {
        return page().item(QString::fromLatin1(row))->findChild<QQuickItem*>(QStringLiteral("pairText"))->property("text").toString();
    };
    // The grey span opens before the slash and closes after the quote. Its size is rounded to
    // whole points, so the expected text has to round the scaled font in the same way.
    const QString tail = QStringLiteral("<span style=\"font-size:%1pt; color:%2\">")
                             .arg(qRound(ScreenUtil::instance().spFont(12)))
                             .arg(colors.textTertiary().name());
    EXPECT_EQ(pairText("selectMarketSpotSymbolItem_s_flat"), QStringLiteral("ETH") + tail + QStringLiteral("/USDT</span>"));
    const QString tint = QStringLiteral("<span style=\"background-color:#1a01bd8d\">");
    // The tinted runs nest inside the grey span: the slash between them stays untinted, and DT
    // follows in plain grey.
    EXPECT_EQ(pairText("selectMarketSpotSymbolItem_s_match"),
              QStringLiteral("B") + tint + QStringLiteral("TC</span>") + tail + QStringLiteral("/") + tint +
                  QStringLiteral("US</span>DT</span>"));
    struct Case { const char* row; QColor expected; };
    const Case cases[] = {
        {"selectMarketFutureSymbolItem_f_up", colors.positive()},
        {"selectMarketFutureSymbolItem_f_down", colors.negative()},
        {"selectMarketFutureSymbolItem_f_flat", colors.emptyGrey()},
        {"selectMarketSpotSymbolItem_s_flat", colors.textTertiary()},
    };
    for (const Case& c : cases) {
        auto* change = page().item(QString::fromLatin1(c.row))->findChild<QQuickItem*>(QStringLiteral("changeText"));
        // A missing label stops the test here, before the null pointer is used; the row's name in
        // the message tells which case failed.
        ASSERT_TRUE(change) << c.row;
        EXPECT_EQ(change->property("color").value<QColor>(), c.expected) << c.row;
    }
    page().screenshot(shotName("select_market_rows_change"));
}

TEST_P(SelectMarketRowsTest, AContractsTagSitsUnderItsPairInMediumAndASpotRowIsAsHighAsItsStar)
{
    ASSERT_TRUE(loadHost("SelectMarketRowSizes", R"(
        import App.features.trade
        Column {
            width: 375
            SelectMarketFutureSymbolItemWidget { symbol: "f"; baseText: "BTC"; quoteText: "USDT"; priceText: "1"; changeText: "0.00%" }
            SelectMarketSpotSymbolItemWidget { symbol: "s"; priceText: "1"; changeText: "0.00%" }
        })", QSize(375, 200)));
    page().settle();
    const ScreenUtil& su = ScreenUtil::instance();
    QQuickItem* future = page().item(QStringLiteral("selectMarketFutureSymbolItem_f"));
    QQuickItem* pair = future->findChild<QQuickItem*>(QStringLiteral("pairText"));
    QQuickItem* tag = future->findChild<QQuickItem*>(QStringLiteral("contractTypeTag"));
    ASSERT_TRUE(pair && tag);
    // y() is measured from an item's own parent, so this equality means "directly below" as long
    // as the tag and the pair share one parent.
    EXPECT_DOUBLE_EQ(tag->y(), pair->y() + pair->height());
    // value(0) yields null on an empty list, so a tag without children fails the assertion below
    // instead of reading out of range. The label has to be the tag's first child.
    QQuickItem* label = tag->childItems().value(0);
    ASSERT_TRUE(label);
    const QFont font = label->property("font").value<QFont>();
    EXPECT_EQ(font.weight(), QFont::Medium);
    EXPECT_NEAR(font.pointSizeF(), su.spFont(10), 0.01);
    EXPECT_EQ(label->property("color").value<QColor>(), QColor(theme() == PageTheme::Dark ? "#7FE9FA" : "#00BDDE"));

    QQuickItem* spot = page().item(QStringLiteral("selectMarketSpotSymbolItem_s"));
    QQuickItem* figures = spot->findChild<QQuickItem*>(QStringLiteral("priceText"))->parentItem();
    // The star's 24 and the padding of 12 above and below use different scales, w() and h(). With
    // both at 1 the row is 24 + 2 × 12 = 48 high, unless the column of figures is taller.
    EXPECT_DOUBLE_EQ(spot->height(), std::max(su.w(24) + 2 * su.h(12), figures->height()));
}

// TEST_P bodies run only for instantiated parameters; this supplies the themes that theme()
// returns above.
INSTANTIATE_PAGE_THEMES(SelectMarketRowsTest);
