// The K-line depth rows drawn from a row model: the bid bar grows from the middle, the ask bar sits
// centred in its half, and a changed depth slides a bar to its new width instead of jumping (out of
// the view it jumps, and its row is not drawn).
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "features/trade/common/widgets/depth_bars.h"
#include "features/trade/kline/pages/k_line_main_page_state.h"
#include "tests/support/page_harness.h"

#include <QFont>
#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

class DepthPageTest : public ThemedPageTest
{
};

struct Level
{
    const char* price;
    const char* amount;
    double ratio;
};

RoleListModel::Row depthRow(std::optional<Level> buy, std::optional<Level> sell)
{
    const auto text = [](const std::optional<Level>& l, bool price) { return QString::fromUtf8(l ? (price ? l->price : l->amount) : ""); };
    return {text(buy, true), text(buy, false), buy ? buy->ratio : 0.0, text(sell, true), text(sell, false), sell ? sell->ratio : 0.0};
}

QList<RoleListModel::Row> rows(double bidRatio, double askRatio)
{
    return {depthRow(Level{"65000.1", "1.2K", bidRatio}, Level{"65000.2", "900", askRatio})};
}

struct DepthModel : RoleListModel
{
    DepthModel() : RoleListModel(KLineMainPageState::kDepthRowRoles) {}
};

} // namespace

TEST_P(DepthPageTest, BarsSitWhereTheirHalvesSayAndSlideToANewDepth)
{
    DepthModel model;
    model.setRows(rows(0.5, 0.5));
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/kline/widgets/DepthPage.qml"),
                            {{"depthItems", QVariant::fromValue<QObject*>(&model)}, {"quoteCoin", "usdt"}, {"width", 375}}));
    page().settle();
    auto* bids = qobject_cast<DepthBars*>(page().item("klineDepthBidBars"));
    auto* asks = qobject_cast<DepthBars*>(page().item("klineDepthAskBars"));
    QQuickItem* row = page().item("klineDepthRow_0");
    ASSERT_TRUE(bids && asks && row);
    ASSERT_TRUE(page().waitFor([&] { return asks->barRect(0).width() > 0; }, 3000));
    const double half = (375.0 - 32) / 2;
    EXPECT_NEAR(bids->barRect(0).right(), 375.0 / 2, 1.0) << "the bid bar touches the middle";
    EXPECT_NEAR(asks->barRect(0).center().x(), 375.0 / 2 + half / 2, 1.0) << "the ask bar is centred in its half";
    const double rowTop = row->mapToItem(bids, QPointF(0, 0)).y();
    EXPECT_EQ(row->height(), 22);
    for (DepthBars* bars : {bids, asks}) {
        EXPECT_NEAR(bars->barRect(0).top(), rowTop, 0.01) << "a bar fills its row's height";
        EXPECT_NEAR(bars->barRect(0).bottom(), rowTop + row->height(), 0.01);
    }
    EXPECT_EQ(bids->property("color").value<QColor>(), AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light).positiveA10());
    // Bids regular, asks medium, all at 12; prices in the rise and fall colours, the bid amount in the
    // primary text colour and the ask amount in the common primary ink.
    const AppColors& c = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    // On a wider phone the texts keep their logical size.
    ScreenUtil::instance().configure(430, 932);
    page().settle();
    struct Cell { const char* name; QFont::Weight weight; QColor color; };
    for (const Cell& cell : {Cell{"klineDepthBidAmount_0", QFont::Normal, c.textPrimary()},
                             Cell{"klineDepthBid_0", QFont::Normal, c.positive()},
                             Cell{"klineDepthAsk_0", QFont::Medium, c.negative()},
                             Cell{"klineDepthAskAmount_0", QFont::Medium, c.textIconCommonPrimary()}}) {
        const QFont f = page().item(cell.name)->property("font").value<QFont>();
        EXPECT_DOUBLE_EQ(ScreenUtil::instance().fontPixels(f), 12) << cell.name;
        EXPECT_EQ(f.weight(), cell.weight) << cell.name;
        EXPECT_EQ(page().item(cell.name)->property("color").value<QColor>(), cell.color) << cell.name;
    }
    ScreenUtil::instance().resetForTest();
    page().settle();
    EXPECT_EQ(page().text("klineDepthBid_0"), "65000.1");
    EXPECT_EQ(page().text("klineDepthAsk_0"), "65000.2");
    page().screenshot(shotName("kline_depth_rows"));

    // A deeper ask: the bar moves through the widths between, and ends at the new share.
    // Bars are whole pixels wide.
    ASSERT_TRUE(page().waitFor([&] { return std::abs(asks->barRect(0).width() - half * 0.5) < 1; }, 3000));
    model.setRows(rows(0.5, 1.0));
    QList<double> seen;
    ASSERT_TRUE(page().waitFor([&] {
        seen << asks->barRect(0).width();
        return std::abs(asks->barRect(0).width() - half) < 1;
    }, 3000));
    EXPECT_TRUE(std::any_of(seen.cbegin(), seen.cend(), [&](double w) { return w > half * 0.5 + 1 && w < half - 1; }))
        << "no width between the two: the bar jumped";
    EXPECT_TRUE(std::all_of(seen.cbegin(), seen.cend(), [](double w) { return w == std::round(w); }));
    EXPECT_NEAR(asks->barRect(0).center().x(), 375.0 / 2 + half / 2, 1.0);
    EXPECT_NEAR(bids->barRect(0).width(), std::round(half * 0.5), 0.01) << "the other side stayed";

    // A level that goes slides its bar away; one that was not there appears at once.
    model.setRows({depthRow(Level{"65000.1", "1.2K", 0.5}, std::nullopt)});
    ASSERT_TRUE(page().waitFor([&] { return !asks->sliding(0); }, 3000));
    EXPECT_TRUE(asks->barRect(0).isEmpty());
    model.setRows(rows(0.5, 0.25));
    EXPECT_FALSE(asks->sliding(0));
    EXPECT_NEAR(asks->barRect(0).width(), std::round(half * 0.25), 0.01);
}

// The page scrolled so that the first row is out of view: the row leaves the scene, a new depth gives
// its bar the new width at once (no frames for a bar nobody sees) and leaves its texts as they were;
// back in view, it shows the newest and slides again.
TEST_P(DepthPageTest, ARowOutOfViewIsNotDrawnAndItsBarJumps)
{
    DepthModel model;
    model.setRows(rows(0.5, 0.5));
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/kline/widgets/DepthPage.qml"),
                            {{"depthItems", QVariant::fromValue<QObject*>(&model)}, {"quoteCoin", "usdt"}, {"width", 375},
                             {"viewTop", 200.0}, {"viewBottom", 900.0}, {"y", 40.0}}));
    page().settle();
    auto* asks = qobject_cast<DepthBars*>(page().item("klineDepthAskBars"));
    QQuickItem* askPrice = page().item("klineDepthAsk_0");
    ASSERT_TRUE(asks && askPrice);
    const double half = (375.0 - 32) / 2;
    EXPECT_FALSE(askPrice->isVisible()) << "a row above the view is out of the scene";
    EXPECT_TRUE(asks->barRect(0).isEmpty()) << "and its bar is not drawn";
    model.setRows(rows(0.5, 1.0));
    EXPECT_FALSE(asks->sliding(0)) << "out of view, the bar takes its new width at once";
    const QString held = page().text("klineDepthAsk_0");
    model.setRows({depthRow(Level{"64999.9", "1.2K", 0.5}, Level{"65000.3", "900", 1.0})});
    EXPECT_EQ(page().text("klineDepthAsk_0"), held) << "out of view, its texts hold still";

    page().root()->setProperty("viewTop", 0.0);
    EXPECT_TRUE(askPrice->isVisible());
    EXPECT_EQ(page().text("klineDepthAsk_0"), "65000.3") << "in view, the newest price";
    EXPECT_EQ(page().text("klineDepthBid_0"), "64999.9");
    EXPECT_NEAR(asks->barRect(0).width(), std::round(half), 0.01);
    // Its bar came into the scene after the first frame: drawn in its row (the page stands 40 down), the
    // row below it untinted.
    const QImage shot = page().grab();
    const QRectF bar = asks->mapRectToScene(asks->barRect(0));
    const auto at = [&](qreal y) { return shot.pixelColor((QPointF(bar.center().x() - 8, y) * shot.devicePixelRatio()).toPoint()); };
    EXPECT_NE(at(bar.center().y()), at(bar.bottom() + 12)) << "the bar is not drawn where its row is";
    model.setRows(rows(0.5, 0.5));
    EXPECT_TRUE(asks->sliding(0));
    EXPECT_GT(asks->barRect(0).width(), half * 0.5 + 1) << "in view, the bar slides";
    ASSERT_TRUE(page().waitFor([&] { return std::abs(asks->barRect(0).width() - half * 0.5) < 1; }, 3000));
}

INSTANTIATE_PAGE_THEMES(DepthPageTest);
