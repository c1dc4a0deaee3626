// The K-line depth rows drawn from a row model: the bid bar grows from the middle, the ask bar sits
// centred in its half, and a changed depth slides a bar to its new width instead of jumping (out of
// the view it jumps, and its row is not drawn).
#include "common/widgets/item_list_model.h"
#include "common/theme/theme_page_hook_test.h"
#include "tests/support/page_harness.h"

#include <QQuickItem>
#include <QTest>
#include <cmath>

namespace {

class DepthPageTest : public ThemedPageTest
{
};

QVariantMap level(const char* price, const char* amount, double ratio)
{
    return {{"price", price}, {"amount", amount}, {"ratio", ratio}};
}

QVariantList rows(double bidRatio, double askRatio)
{
    return {QVariantMap{{"buy", level("65000.1", "1.2K", bidRatio)}, {"sell", level("65000.2", "900", askRatio)}}};
}

} // namespace

TEST_P(DepthPageTest, BarsSitWhereTheirHalvesSayAndSlideToANewDepth)
{
    ItemListModel model;
    model.setItems(rows(0.5, 0.5));
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/kline/widgets/DepthPage.qml"),
                            {{"depthItems", QVariant::fromValue<QObject*>(&model)}, {"quoteCoin", "usdt"}, {"width", 375}}));
    page().settle();
    QQuickItem* bid = page().item("klineDepthBidBar_0");
    QQuickItem* ask = page().item("klineDepthAskBar_0");
    ASSERT_TRUE(bid && ask);
    ASSERT_TRUE(page().waitFor([&] { return ask->width() > 0; }, 3000));
    const double half = (375.0 - 32) / 2;
    const auto rightEdgeOf = [](QQuickItem* i) { return i->mapToItem(i->parentItem(), QPointF(i->width(), 0)).x(); };
    EXPECT_NEAR(rightEdgeOf(bid), 375.0 / 2, 1.0) << "the bid bar touches the middle (anchors snap to whole pixels)";
    EXPECT_NEAR(ask->x() + ask->width() / 2, 375.0 / 2 + half / 2, 1.0) << "the ask bar is centred in its half";
    EXPECT_EQ(page().text("klineDepthBid_0"), "65000.1");
    EXPECT_EQ(page().text("klineDepthAsk_0"), "65000.2");
    page().screenshot(shotName("kline_depth_rows"));

    // A deeper ask: the bar moves through the widths between, and ends at the new share.
    // Bars are whole pixels wide.
    ASSERT_TRUE(page().waitFor([&] { return std::abs(ask->width() - half * 0.5) < 1; }, 3000));
    model.setItems(rows(0.5, 1.0));
    QList<double> seen;
    ASSERT_TRUE(page().waitFor([&] {
        seen << ask->width();
        return std::abs(ask->width() - half) < 1;
    }, 3000));
    EXPECT_TRUE(std::any_of(seen.cbegin(), seen.cend(), [&](double w) { return w > half * 0.5 + 1 && w < half - 1; }))
        << "no width between the two: the bar jumped";
    EXPECT_NEAR(ask->x() + ask->width() / 2, 375.0 / 2 + half / 2, 1.0);
}

// The page scrolled so that the first row is out of view: the row leaves the scene and a new depth
// gives its bar the new width at once (no frames for a bar nobody sees); back in view, it slides again.
TEST_P(DepthPageTest, ARowOutOfViewIsNotDrawnAndItsBarJumps)
{
    ItemListModel model;
    model.setItems(rows(0.5, 0.5));
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/kline/widgets/DepthPage.qml"),
                            {{"depthItems", QVariant::fromValue<QObject*>(&model)}, {"quoteCoin", "usdt"}, {"width", 375},
                             {"viewTop", 200.0}, {"viewBottom", 900.0}}));
    page().settle();
    QQuickItem* ask = page().item("klineDepthAskBar_0");
    ASSERT_TRUE(ask);
    const double half = (375.0 - 32) / 2;
    EXPECT_FALSE(ask->isVisible()) << "a row above the view is out of the scene";
    EXPECT_NEAR(ask->width(), half * 0.5, 1);
    model.setItems(rows(0.5, 1.0));
    EXPECT_NEAR(ask->width(), half, 1) << "out of view, the bar takes its new width at once";

    page().root()->setProperty("viewTop", 0.0);
    EXPECT_TRUE(ask->isVisible());
    model.setItems(rows(0.5, 0.5));
    EXPECT_GT(ask->width(), half * 0.5 + 1) << "in view, the bar slides";
    ASSERT_TRUE(page().waitFor([&] { return std::abs(ask->width() - half * 0.5) < 1; }, 3000));
}

INSTANTIATE_PAGE_THEMES(DepthPageTest);
