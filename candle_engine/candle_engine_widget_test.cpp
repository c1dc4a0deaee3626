/*
 * Drives the candle chart, its painter, its gesture classes and the depth chart from made-up
 * prices, then checks stored geometry, emitted signals or painted pixels. The prices come from a
 * fixed formula, so each run sees the same candles. Painter tests build a set of inputs, paint
 * once into a 375 × 400 image and read the results back. Widget tests call the handlers directly
 * or send mouse events through a real window. Where holding, flinging or counting down matters, a
 * virtual clock declared ahead of the chart moves the time. Later steps in a test usually build on
 * the state earlier ones left.
 */
#include "candle_engine/candle_engine_gesture.h"
#include "candle_engine/candle_engine_widget.h"
#include "candle_engine/depth_chart.h"
#include "candle_engine/renderer/chart_painter.h"
#include "candle_engine/utils/data_util.h"
#include "tests/support/virtual_time.h"

#include <QDateTime>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <ctime>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Candles with prices only, as a host converts them from a delivery.
KLineListPtr plainCandles(int n, double start = 100, qint64 t0 = 1767225600000, qint64 step = 60000)
{
    // The closes repeat every five candles: the steps are -1.6, 0, +1.6, -0.8 and +0.8, which add
    // up to zero. From 100 they run 98.4, 98.4, 100, 99.2, 100, apart from rounding. A list of
    // 100, 120, 200 or 300 candles therefore ends near the start price, while one of 101 ends near
    // 98.4. The second candle of each round opens and closes at the same price.
    auto list = std::make_shared<KLineList>();
    double price = start;
    for (int i = 0; i < n; ++i) {
        const double open = price;
        const double close = price + ((i * 7) % 5 - 2) * 0.8;
        // The high and low lie 0.5 beyond the body, so even a candle that opens and closes at one
        // price has a range of 1, and the list never gives the painter a zero price range.
        list->push_back(KLineEntity::fromCustom(open, std::max(open, close) + 0.5, std::min(open, close) - 0.5, close,
                                                100 + (i * 13) % 50, 1000.0 + i, t0 + step * i));
        // Each candle opens where the one before it closed, so the series has no gaps.
        price = close;
    }
    return list;
}

// Same candles with the indicator values filled in place under the default settings. Painters that
// show indicator lines need this list or one run through a calculator, since the plain one carries
// prices alone.
KLineListPtr candles(int n, double start = 100, qint64 t0 = 1767225600000, qint64 step = 60000)
{
    auto list = plainCandles(n, start, t0, step);
    DataUtil::calculate(*list, MainChartStyle(), SecondaryChartStyle());
    return list;
}

// True if at least one pixel has exactly this ARGB value. A blended edge pixel doesn't match, so
// the mark looked for must cover one pixel completely with an opaque colour.
bool hasColor(const QImage& image, quint32 argbColor)
{
    const QRgb want = argbColor;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == want)
                return true;
    return false;
}

/// The chart painted over white at the phone size every painter test uses.
QImage paintOnWhite(ChartPainter& painter, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(375, 400, format);
    image.fill(Qt::white);
    {
        // The inner scope ends the QPainter before the image is returned, as a QPainter must not
        // outlive its work on a paint device that is handed on.
        QPainter p(&image);
        painter.paint(p, QSizeF(375, 400));
    }
    return image;
}

// The painter gets no size here. The size first arrives with paint(), so anything that depends on
// the width or height, such as the visible index range, can be read only after a paint.
ChartPainter painterFor(KLineListPtr data, double scrollX = 0, double scaleX = 1)
{
    ChartPainterInputs in;
    in.datas = std::move(data);
    in.scrollX = scrollX;
    in.scaleX = scaleX;
    return ChartPainter(std::move(in));
}

/// A chart that counts its paints, shown in a window of its size.
template <class Chart>
struct PaintCounting : Chart
{
    int paints = 0;
    void paint(QPainter* painter) override
    {
        ++paints;
        Chart::paint(painter);
    }
    // Waiting is left to the caller: after show() the window still has to be exposed by the
    // platform before frames arrive.
    void showIn(QQuickWindow& window, QSizeF size)
    {
        // Window and chart get the same size, so window coordinates in a mouse event are also
        // chart coordinates.
        window.resize(size.toSize());
        this->setSize(size);
        this->setParentItem(window.contentItem());
        window.show();
    }
    /// Hides the chart and lets a frame pass, makes the change and lets another pass: the paints the
    /// change cost while hidden (-1 when a frame never came).
    int paintsWhileHidden(QQuickWindow& window, const std::function<void()>& change)
    {
        this->setVisible(false);
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        // The first frame lets the work caused by hiding pass, so that it isn't counted as a cost
        // of the change. The window is asked for it explicitly, because a hidden item need not
        // cause a frame.
        window.update();
        if (!QTest::qWaitFor([&] { return frames.count() > 0; }))
            return -1;
        const int before = paints;
        // Forgetting the earlier frames makes the second wait end on a frame swapped after this
        // point. Without it the wait would return at once and the count could be read before the
        // window had drawn.
        frames.clear();
        change();
        window.update();
        if (!QTest::qWaitFor([&] { return frames.count() > 0; }))
            return -1;
        // The result is the difference of two readings, so paints before the change don't matter.
        // Callers compare with 0, which makes the -1 of a missing frame fail as well.
        return paints - before;
    }
};

} // namespace

// Checks the two extremes of the index and position mapping: one candle, where first and last x
// coincide, and 300 candles, of which only the newest few are in view at scroll 0.
TEST(ChartPainterTest, GeometryOfOneCandleAndSelections)
{
    ChartPainter one = painterFor(candles(1));
    paintOnWhite(one);
    EXPECT_EQ(one.mStartIndex, 0);
    EXPECT_EQ(one.mStopIndex, 0);
    EXPECT_EQ(one.getFirstX(), one.getEndX());
    // With a single candle both edges of the chart, x = 0 and x = 375, must select index 0; there
    // is no distance between candles to measure with.
    EXPECT_EQ(one.calculateSelectedX(0), 0);
    EXPECT_EQ(one.calculateSelectedX(375), 0);
    EXPECT_DOUBLE_EQ(one.mMainRect.bottom(), 400 - 20) << "no lower panes: the main pane reaches the date strip";

    ChartPainter many = painterFor(candles(300), 0);
    paintOnWhite(many);
    EXPECT_EQ(many.mStopIndex, 299) << "scroll 0 shows the newest candle";
    EXPECT_NEAR(many.getX(299) + many.mPointWidth + many.mTranslateX, 375 - 300, 1e-9) << "300 free after its half-slot margin";
    // Positions outside the data end at the nearest index instead of running past the list: far
    // left gives 0, far right gives 299.
    EXPECT_EQ(many.indexOfTranslateX(-100), 0);
    EXPECT_EQ(many.indexOfTranslateX(1e9), 299);
    EXPECT_EQ(many.indexOfTranslateX((many.getX(3) + many.getX(4)) / 2), 4) << "a tie goes to the later candle";
    // The centre of the newest candle is itself the end of the range and counts as outside, while
    // the centre of its neighbour, one slot to the left, is inside.
    EXPECT_FALSE(many.xPointIsInCandleChart(many.getX(299) + many.mTranslateX)) << "strict at the ends";
    EXPECT_TRUE(many.xPointIsInCandleChart(many.getX(298) + many.mTranslateX));
    EXPECT_EQ(many.calculateSelectedX(-1000), many.mStartIndex) << "clamped to the visible range";
}

// The boxes beside the now price round one side's corners: the ask box its top, the bid box its
// bottom (together one pill split at the price), an order's label its left, its amount its right.
TEST(ChartPainterTest, BoxesRoundOnlyTheCornersOfTheirSide)
{
    const QRectF r(10, 10, 40, 12);
    // The probe points must lie between the square corner and the arc. With a radius of 2 the
    // arc's centre is 1.7 away in both directions, so the distance is about 2.4: outside a rounded
    // corner, inside a square one. An inset above roughly 0.58 would fall inside both and prove
    // nothing.
    const double in = 0.3;
    const QPointF topLeft(r.left() + in, r.top() + in), topRight(r.right() - in, r.top() + in);
    const QPointF bottomLeft(r.left() + in, r.bottom() - in), bottomRight(r.right() - in, r.bottom() - in);
    // The four flags tell whether the corner point is still part of the shape, so false means
    // rounded and true means square.
    struct Case { Qt::Edge side; bool tl, tr, bl, br; };
    const Case cases[] = {
        {Qt::TopEdge, false, false, true, true},
        {Qt::BottomEdge, true, true, false, false},
        {Qt::LeftEdge, false, true, false, true},
        {Qt::RightEdge, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.side));
        const QPainterPath p = sideRounded(r, 2, c.side);
        EXPECT_EQ(p.contains(topLeft), c.tl);
        EXPECT_EQ(p.contains(topRight), c.tr);
        EXPECT_EQ(p.contains(bottomLeft), c.bl);
        EXPECT_EQ(p.contains(bottomRight), c.br);
        EXPECT_TRUE(p.contains(r.center()));
        // Rounding takes area from the corners but must leave the outline's extent as it was, or
        // boxes meant to touch would show a gap.
        EXPECT_EQ(p.boundingRect(), r);
    }
}

// One paint with everything switched on: two overlays, two lower panes, the countdown and both
// price lines. The newest close is about 100, so the bid of 99 and the ask of 101 lie on either
// side of it.
TEST(ChartPainterTest, PaintsCandlesOverlaysAndPanes)
{
    ChartPainterInputs in;
    in.datas = candles(200);
    in.mainStates = {MainState::MA, MainState::BOLL};
    in.secondaryStates = {SecondaryState::VOL, SecondaryState::MACD};
    in.countDownText = "00:45";
    in.bidPrice = 99;
    in.askPrice = 101;
    in.chartTranslations.buy = "Buy";
    in.chartTranslations.sell = "Sell";
    ChartPainter painter(std::move(in));
    const QImage image = paintOnWhite(painter);
    // The two colours are the defaults, as the inputs leave the chart colours alone. Changing the
    // default rise or fall colour means changing these values too.
    EXPECT_TRUE(hasColor(image, 0xFF17C186)) << "rising candles";
    EXPECT_TRUE(hasColor(image, 0xFFFD5760)) << "falling candles";
    EXPECT_EQ(painter.mSecondaryRectMap.size(), 2);
    // The panes stack in the order they were asked for: the first starts exactly where the main
    // pane ends, and the last one ends at 380, leaving 20 for the date strip.
    EXPECT_DOUBLE_EQ(painter.mSecondaryRectMap.value(SecondaryState::VOL).top(), painter.mMainRect.bottom());
    EXPECT_DOUBLE_EQ(painter.mSecondaryRectMap.value(SecondaryState::MACD).bottom(), 400 - 20);
    EXPECT_GE(painter.mMainMaxValue, painter.mMainHighMaxValue);
}

// A lower pane's line has no segment from or to a value not computed yet: 0, or -10 for WR.
TEST(ChartPainterTest, LowerPaneLinesSkipValuesNotComputedYet)
{
    ChartPainterInputs in;
    in.datas = candles(30);
    // At scroll 0 the newest candle's centre is near x = 68. Scrolling by 130 moves it to about
    // 198, and the oldest one, 29 slots or 191.4 further left, ends up near x = 7, still in view.
    in.scrollX = 130; // scrolled so that all 30 slots (6.6 each) are in view, the oldest at the left
    in.secondaryStates = {SecondaryState::KDJ, SecondaryState::RSI, SecondaryState::WR};
    ChartPainter painter(std::move(in));
    paintOnWhite(painter);
    // The counts below assume that all 29 segments between the 30 candles are in view, so the test
    // stops here if the range is any smaller.
    ASSERT_EQ(painter.mStartIndex, 0);
    ASSERT_EQ(painter.mStopIndex, 29);
    // Segments end at candles 1 … 29; one is drawn where both of its candles hold a value.
    const std::map<QString, int> expected{
        {"KDJ.K", 29 - 8},  // 0 before candle 8 (period 9)
        {"RSI1", 29 - 13},  // 0 for candles 0 … 12
        {"RSI3", 29 - 13},
        {"WR1", 29 - 9},    // -10 before candle 9 (period 10)
        {"WR2", 29 - 5},    // -10 before candle 5 (period 6)
    };
    // Example for KDJ.K: the first value belongs to candle 8, so the first segment ends at candle
    // 9 and the last at candle 29, which makes 21, or 29 - 8. WR1 starts at candle 9 and has 20.
    const std::map<QString, int>& drawnSeries = painter.drawnSeries();
    for (const auto& [series, count] : expected) {
        SCOPED_TRACE(series.toStdString());
        // Looked up before at() is called, because at() throws on a missing key; this way a series
        // that was not drawn is reported by name.
        ASSERT_TRUE(drawnSeries.count(series));
        EXPECT_EQ(drawnSeries.at(series), count);
    }
}

// Each indicator line is drawn alone in an opaque colour over a chart whose every other mark is
// transparent, so any ink near a line's own value is that line.
TEST(ChartPainterTest, IndicatorLinesAndBarsAreDrawnAlongTheirValues)
{
    // Fed as the K-line pages feed it: a first delivery, then a push converted anew into a fresh list
    // of the same candles with the newest one moved, both through the live calculator.
    const IndicatorParams params = IndicatorParams::from(MainChartStyle(), SecondaryChartStyle());
    // One calculator handles both lists, so the second call meets whatever the first one left in
    // it. That is the live path, where a mistake in carried-over state would show up as lines away
    // from their values.
    IndicatorCalculator calculator;
    KLineListPtr first = plainCandles(200);
    calculator.updateLast(*first, params);
    KLineListPtr pushed = plainCandles(200);
    // The newest close moves from about 100 to 100.3, still below its high of 100.5, so the candle
    // stays well formed. The new list has no indicator values of its own; the calculator must
    // supply those of the older candles too.
    pushed->back().close += 0.3;
    calculator.updateLast(*pushed, params);
    // Where the lines belong: a whole pass over the same candles.
    KLineList expected = *plainCandles(200);
    // The close is copied rather than computed again, so both lists hold the identical double and
    // any difference comes from the calculators.
    expected.back().close = pushed->back().close;
    DataUtil::calculate(expected, MainChartStyle(), SecondaryChartStyle());

    constexpr quint32 none = 0x00000000, ink = 0xFFD02090;
    struct Line
    {
        const char* name;
        bool main;
        // A pointer to the member, so one loop can read a different indicator value from the same
        // candles for each line.
        std::optional<double> KLineEntity::*value;
    };
    const Line lines[] = {{"BOLL upper", true, &KLineEntity::bollUpper}, {"BOLL middle", true, &KLineEntity::bollMiddle},
                          {"BOLL lower", true, &KLineEntity::bollLower}, {"MACD DIF", false, &KLineEntity::macdDif},
                          {"MACD DEA", false, &KLineEntity::macdDea},    {"MACD bars", false, &KLineEntity::macdBar}};
    // The chart is painted anew for each line, with the ink colour given to that line alone and
    // full transparency to the others.
    for (const Line& line : lines) {
        const std::string name = line.name;
        ChartPainterInputs in;
        in.datas = pushed;
        in.mainStates = {MainState::BOLL};
        in.secondaryStates = {SecondaryState::MACD};
        // Both are switched off because their lines and boxes would leave marks that could pass
        // for the indicator.
        in.showLastPrice = false;
        in.showCountDown = false;
        ChartColors& c = in.chartColors;
        c.gridColor = c.axisTextColor = c.highMarkColor = c.lowMarkColor = none;
        const bool bars = name == "MACD bars";
        // The MACD bars take the rise and fall colours, which the candles use as well. In the bars
        // round the candles are therefore inked too, but they lie in the main pane, while the bars
        // are looked for in the MACD pane.
        c.riseColor = c.fallColor = bars ? ink : none;
        auto& boll = in.chartStyle.mainStyle.bollSetting;
        boll.upColor = name == "BOLL upper" ? ink : none;
        boll.mbColor = name == "BOLL middle" ? ink : none;
        boll.dnColor = name == "BOLL lower" ? ink : none;
        auto& macd = in.chartStyle.secondaryStyle.macdSetting;
        macd.difColor = name == "MACD DIF" ? ink : none;
        macd.deaColor = name == "MACD DEA" ? ink : none;
        ChartPainter painter(std::move(in));
        const QImage image = paintOnWhite(painter, QImage::Format_ARGB32);
        const QRectF macdPane = painter.mSecondaryRectMap.value(SecondaryState::MACD);
        const auto range = painter.mSecondaryMaxMinMap.value(SecondaryState::MACD);
        // The MACD renderer's own mapping: its values start 18 below the pane's top.
        auto y = [&](double v) {
            if (line.main)
                return painter.getMainY(v);
            // The pair holds the largest value first and the smallest second. The largest maps to
            // the top and the smallest to the bottom: with a range of 2 to -2 and a height of 40,
            // the value 1 lies (2 - 1) * 40 / 4 = 10 below the top.
            const double top = macdPane.top() + 18, h = macdPane.bottom() - top;
            return (range.first - v) * h / (range.first - range.second) + top;
        };
        // Looks at five pixels, from two above the point to two below it, and takes any pixel that
        // isn't pure white. An exact colour comparison would miss thin antialiased lines, whose
        // pixels are blends of ink and white.
        auto inked = [&](double x, double atY) {
            for (int dy = -2; dy <= 2; ++dy) {
                const QPoint p(int(std::floor(x)), int(std::floor(atY)) + dy);
                if (image.rect().contains(p) && image.pixel(p) != qRgb(255, 255, 255))
                    return true;
            }
            return false;
        };
        int checked = 0, missed = 0;
        // Starts one after the first visible candle, since a segment needs the candle before it as
        // its other end.
        for (int i = painter.mStartIndex + 1; i <= painter.mStopIndex; ++i) {
            const KLineEntity &a = expected[size_t(i - 1)], &b = expected[size_t(i)];
            // With 200 candles and scroll 0 the visible ones are the newest, far beyond the first
            // candles that have no value yet, so a missing value here is an error and not a
            // warm-up gap.
            ASSERT_TRUE((a.*line.value).has_value() && (b.*line.value).has_value()) << name << " of candle " << i;
            double x, atY;
            if (bars) {
                // Halfway up a bar of at least three pixels.
                const double top = y(*(b.*line.value)), zero = y(0);
                if (std::abs(top - zero) < 3)
                    continue;
                x = painter.getX(i) + painter.mTranslateX;
                atY = (top + zero) / 2;
            } else {
                // Halfway along the segment from the previous candle's value.
                x = (painter.getX(i - 1) + painter.getX(i)) / 2 + painter.mTranslateX;
                atY = (y(*(a.*line.value)) + y(*(b.*line.value))) / 2;
            }
            // Points in the strip at the top of a pane, or outside it altogether, are passed over
            // rather than counted as missed.
            const QRectF pane = line.main ? painter.mMainRect.adjusted(0, 16, 0, 0) : macdPane.adjusted(0, 18, 0, 0);
            if (!pane.contains(QPointF(x, atY)))
                continue;
            ++checked;
            // The bool adds 1 for a blank point, so one failure reports how many of the points
            // were blank instead of stopping at the first.
            missed += !inked(x, atY);
        }
        // Keeps the next check honest: if nearly all points were skipped, zero missed would mean
        // nothing. About eleven candles are in view at this scroll.
        EXPECT_GE(checked, 5) << name;
        EXPECT_EQ(missed, 0) << name << ": " << missed << " of " << checked << " points along it are blank";
    }
}

// Orders and positions are recognised by colour: the mark under test gets a colour that the rest
// of the picture does not use, so finding one such pixel proves that it was drawn.
TEST(ChartPainterTest, OrdersInsideTheRangeAndPositionsByTheirPnl)
{
    auto data = candles(120);
    const double close = data->back().close;
    // Takes the inputs by value, so the caller can paint, alter a setting and paint again from the
    // same variable, as the position checks below do.
    auto paint = [&](ChartPainterInputs in) {
        in.datas = data;
        in.chartStyle.mainStyle.showCurrentOrders = true;
        in.chartStyle.mainStyle.showPositions = true;
        in.showLastPrice = false;
        in.showCountDown = false;
        in.isLine = true; // no candle bodies in the mark colours
        ChartPainter painter(std::move(in));
        return paintOnWhite(painter);
    };
    ChartPainterInputs outside;
    // The latest close is about 100, so ten times that lies far above the visible prices. The
    // second order differs in its price alone, which leaves the range as the reason for the
    // different result.
    outside.currentOrders = std::vector<CurrentOrderEntity>{{close * 10, "1", OrderDirection::buy, "Limit Order"}};
    outside.chartColors.riseColor = 0xFF0000FE; // a colour nothing else uses
    EXPECT_FALSE(hasColor(paint(outside), 0xFF0000FE)) << "an order above the range is not drawn";
    ChartPainterInputs inside = outside;
    inside.currentOrders = std::vector<CurrentOrderEntity>{{close, "1", OrderDirection::buy, "Limit Order"}};
    EXPECT_TRUE(hasColor(paint(inside), 0xFF0000FE));

    ChartPainterInputs flat;
    flat.chartColors.flatColor = 0xFF00FE00;
    // The position is a sell, yet it takes the flat colour: the profit decides, not the direction.
    flat.positions = std::vector<PositionEntity>{{close, "PnL", "0", "1", 0, OrderDirection::sell}};
    EXPECT_TRUE(hasColor(paint(flat), 0xFF00FE00)) << "zero PnL: flat box";
    flat.chartStyle.mainStyle.eventContractMode = true;
    flat.chartColors.eventContractColor = 0xFF0000FD;
    EXPECT_TRUE(hasColor(paint(flat), 0xFF0000FD)) << "event-contract style: its own colour";
}

// Puts an order and a position at exactly the latest price, the worst case for overlap, and
// compares the picture with one painted without them.
TEST(ChartPainterTest, AMarkAtTheLatestPriceLeavesTheNowPriceBoxReadable)
{
    auto data = candles(120);
    const double close = data->back().close;
    auto paint = [&](bool withMarks) {
        ChartPainterInputs in;
        in.datas = data;
        in.isLine = true;
        in.showLastPrice = true;
        in.chartColors.nowPriceBoxColor = 0xFF0000FC; // colours nothing else uses
        // Rise and fall share one colour here, so the order and the position are counted together
        // whichever of the two colours they use. Line mode keeps candle bodies out of that count.
        in.chartColors.riseColor = 0xFF0000FE;
        in.chartColors.fallColor = 0xFF0000FE;
        in.chartStyle.mainStyle.showCurrentOrders = true;
        in.chartStyle.mainStyle.showPositions = true;
        if (withMarks) {
            in.currentOrders = std::vector<CurrentOrderEntity>{{close, "1", OrderDirection::buy, "Limit Order"}};
            in.positions = std::vector<PositionEntity>{{close, "PnL", "0", "1", 1, OrderDirection::buy}};
        }
        ChartPainter painter(std::move(in));
        return paintOnWhite(painter);
    };
    // Counts the pixels of one colour from column fromX to the right edge, over the full height.
    auto count = [](const QImage& image, QRgb colour, int fromX) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = fromX; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    };
    const QImage alone = paint(false), marked = paint(true);
    // Without this the comparison below would also hold if the box were drawn in neither picture,
    // as 0 equals 0.
    ASSERT_GT(count(alone, 0xFF0000FC, 0), 0);
    EXPECT_EQ(count(marked, 0xFF0000FC, 0), count(alone, 0xFF0000FC, 0)) << "no mark covers the now-price box";
    // Begins at the image width, beyond the last column, so the first matching pixel replaces it
    // and the minimum ends as the box's leftmost column.
    int boxLeft = alone.width();
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (alone.pixel(x, y) == 0xFF0000FC)
                boxLeft = std::min(boxLeft, x);
    EXPECT_EQ(count(marked, 0xFF0000FE, boxLeft), 0) << "the marks' boxes sit left of it";
    // The marks must still be there; leaving them out would satisfy the two checks above as well.
    EXPECT_GT(count(marked, 0xFF0000FE, 0), 0);
}

// Two charts of very different length live side by side, and the shorter one is painted last. A
// limit shared between charts would then stop the long one at the short one's end.
TEST(KChartWidgetTest, EachChartKeepsItsOwnScrollLimit)
{
    KChartWidget small, large;
    small.setDatas(candles(60));
    large.setDatas(candles(600));
    // The limit follows from the candle count and the painted width, so both charts need a paint
    // before their limits can be compared or used.
    small.renderToImage(QSize(375, 400));
    large.renderToImage(QSize(375, 400));
    EXPECT_GT(large.maxScrollX(), small.maxScrollX());
    small.renderToImage(QSize(375, 400)); // painted last: must not change the other chart's limit
    large.onHorizontalDragDown();
    // A drag far longer than the chart, so the offset has to be cut to the limit exactly.
    large.onHorizontalDragUpdate(1e6);
    EXPECT_DOUBLE_EQ(large.scrollX(), large.maxScrollX());
    small.onHorizontalDragUpdate(1e6);
    EXPECT_DOUBLE_EQ(small.scrollX(), small.maxScrollX());
}

// A reset puts zoom and scroll back to their defaults. It has to happen for another symbol or
// interval and must not happen for a live push, which would throw away the user's zoom.
TEST(KChartWidgetTest, ResetsOnANewSymbolOrIntervalOnly)
{
    KChartWidget chart;
    chart.setSymbol("btc_usdt");
    EXPECT_DOUBLE_EQ(chart.scrollX(), 225) << "no reset without candles";
    // The symbol was set while there were no candles, so the reset waits for this first delivery.
    // It replaces the initial 225 by an offset computed from the newest close.
    chart.setDatas(candles(100));
    EXPECT_LT(chart.scrollX(), 300 - 30);
    EXPECT_GT(chart.scrollX(), 200);
    const double reset = chart.scrollX();
    chart.onScaleStart();
    chart.onScaleUpdate(2);
    chart.onScaleEnd();
    chart.setDatas(candles(101)); // a live update of the same symbol keeps the zoom
    EXPECT_DOUBLE_EQ(chart.scaleX(), 2);
    // By now the newest close is about 98.4 instead of 100, so its label has one digit less before
    // the point and a different width. That is why the new default offset differs from the first
    // one.
    chart.setKlineIntervalMs(300000);
    EXPECT_DOUBLE_EQ(chart.scaleX(), 1);
    EXPECT_DOUBLE_EQ(chart.scrollX(), chart.defaultScrollX());
    EXPECT_NE(chart.defaultScrollX(), reset) << "the reset measures the newest close";
    // The earlier pinch ended at 2 and the reset leaves that base in place, so with no new start
    // the factor 1.5 gives 2 * 1.5 = 3 rather than 1.5.
    chart.onScaleUpdate(1.5);
    EXPECT_DOUBLE_EQ(chart.scaleX(), 3) << "the next pinch continues from the last pinch's zoom";
}

TEST(KChartWidgetTest, EachInputTellsOnlyItsOwnChange)
{
    KChartWidget chart;
    // The starting state is set before the spies exist, so its own signals are not recorded. One
    // lower pane of the default 64 makes the lower panes 64 high.
    chart.setSymbol("btc_usdt");
    chart.setKlineIntervalMs(60000);
    chart.setSecondaryStates({SecondaryState::VOL});
    chart.setMainChartHeight(300);
    chart.setTotalHeight(364);
    chart.setDatas(candles(100));
    // One spy per notifying property of the chart's own, each on that property's signal.
    std::map<std::string, std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject* meta = chart.metaObject();
    // Starting at propertyOffset() leaves out the properties inherited from the Qt Quick item. A
    // notifying property added to the chart later is watched without a change here.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        if (const QMetaProperty p = meta->property(i); p.hasNotifySignal())
            spies[p.name()] = std::make_unique<QSignalSpy>(&chart, p.notifySignal());
    ASSERT_GE(spies.size(), 11u);

    struct Step
    {
        const char* what;
        std::function<void()> act;
        // The complete set of properties that may notify: an extra signal fails the step just as a
        // missing one does.
        std::set<std::string> told;
    };
    // The steps run in order on one chart, so moving one changes what the next starts from. The
    // second pane, for example, raises the lower height from 64 to 128, and the shallower panes
    // then bring it to 2 * 40 = 80, which is why that step tells two properties.
    const std::vector<Step> steps{
        {"a live candle in place", [&] { chart.setDatas(candles(100, 101)); }, {}},
        {"the host sets again what it holds",
         [&] {
             chart.setSymbol("btc_usdt");
             chart.setKlineIntervalMs(60000);
             // Another indicator, but still one pane: the lower height stays at 64, so there is
             // nothing to tell.
             chart.setSecondaryStates({SecondaryState::MACD});
             chart.setSecondaryHeight(64);
             chart.setMainChartHeight(300);
             chart.setTotalHeight(364);
             chart.setIsLine(false);
             chart.setLineOnZoomOut(false);
             chart.setShowInfoWindowAmount(true);
             chart.setCandleType(CandleType::Default);
             chart.setChartStyle(ChartStyle());
         },
         {}},
        {"a new candle", [&] { chart.setDatas(candles(101)); }, {"candleCount"}},
        {"another symbol", [&] { chart.setSymbol("eth_usdt"); }, {"symbol"}},
        {"another interval", [&] { chart.setKlineIntervalMs(300000); }, {"klineIntervalMs"}},
        {"a second lower pane", [&] { chart.setSecondaryStates({SecondaryState::VOL, SecondaryState::KDJ}); },
         {"lowerPanesHeight"}},
        {"shallower panes", [&] { chart.setSecondaryHeight(40); }, {"secondaryHeight", "lowerPanesHeight"}},
        {"a taller chart", [&] { chart.setMainChartHeight(320); }, {"mainChartHeight"}},
        {"a taller host", [&] { chart.setTotalHeight(400); }, {"totalHeight"}},
        {"a line", [&] { chart.setIsLine(true); }, {"isLine"}},
        {"hollow candles", [&] { chart.setCandleTypeInt(1); }, {"candleType"}},
    };
    for (const Step& step : steps) {
        // Drops what the previous step recorded, so the set gathered below belongs to this step
        // alone.
        for (auto& [name, spy] : spies)
            spy->clear();
        step.act();
        std::set<std::string> told;
        for (const auto& [name, spy] : spies)
            if (!spy->isEmpty())
                told.insert(name);
        EXPECT_EQ(told, step.told) << step.what;
    }
}

// A repaint for a live candle, a tick or the cross line reuses the date labels still shown; only what
// moves the candles under them (scroll, a new candle, size) or their texts (the format) formats again.
TEST(KChartWidgetTest, DateLabelsAreFormattedOnlyWhenWhatTheyShowChanges)
{
    KChartWidget chart;
    chart.setSymbol("btc_usdt");
    chart.setDatas(candles(100));
    QSize size(375, 400);
    ChartStyle hoursOnly;
    hoursOnly.dateFormats = {"HH", ":", "nn"};
    // The machine moves to a zone of another offset (a traveller's clock); put back at the end.
    struct Zone
    {
        // The value and whether it was set are kept apart, because an unset TZ and an empty one
        // mean different things. The destructor puts it back however the test is left, so later
        // tests keep the machine's zone.
        const QByteArray was = qgetenv("TZ");
        const bool had = qEnvironmentVariableIsSet("TZ");
        ~Zone()
        {
            had ? qputenv("TZ", was) : qunsetenv("TZ");
            tzset();
        }
        static void move()
        {
            // Picks a zone whose offset surely differs from the present one: UTC if the machine is
            // at +9 hours, otherwise +9. In a POSIX TZ string the sign is reversed, so JST-9 is
            // nine hours ahead of UTC. tzset() then makes the C library read the variable again.
            qputenv("TZ", QDateTime::currentDateTime().offsetFromUtc() == 9 * 3600 ? "UTC0" : "JST-9");
            tzset();
        }
    } zone;
    struct Step
    {
        const char* what;
        std::function<void()> change;
        int formatted;
    };
    // Three labels fit in each of these pictures, so a step costs either 3 or nothing. Moving all
    // prices from 100 to 101 costs nothing, since the candle times and places stay the same. The
    // steps build on each other and must keep their order.
    const Step steps[] = {
        {"the first paint", [] {}, 3},
        {"a repaint with nothing changed", [] {}, 0},
        {"the newest candle moves", [&] { chart.setDatas(candles(100, 101)); }, 0},
        {"the bid and ask lines move", [&] { chart.setBidAsk(150, 151); }, 0},
        {"a scroll", [&] {
             chart.onHorizontalDragDown();
             chart.onHorizontalDragUpdate(60);
         }, 3},
        {"a new candle", [&] { chart.setDatas(candles(101)); }, 3},
        {"another date format", [&] { chart.setChartStyle(hoursOnly); }, 3},
        {"another size", [&] { size = QSize(300, 400); }, 3},
        {"another time zone", [] { Zone::move(); }, 3},
        {"the same again", [] {}, 0},
    };
    for (const Step& step : steps) {
        step.change();
        // Read after the change and before the paint, so the difference counts the labels this one
        // repaint had to format.
        const int before = chart.dateLabelsFormatted();
        chart.renderToImage(size);
        EXPECT_EQ(chart.dateLabelsFormatted() - before, step.formatted) << step.what;
    }
}

// Behind the depth chart the candle chart is hidden: its live candles and best prices paint nothing (a
// hidden item that changes still makes the window draw) until it shows again with the newest.
TEST(KChartWidgetTest, AHiddenChartPaintsOnlyOnceShownAgain)
{
    // Declared before the chart, so the chart is destroyed first, while the window it is shown in
    // still exists.
    QQuickWindow window;
    PaintCounting<KChartWidget> chart;
    chart.showIn(window, QSizeF(375, 400));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    chart.setDatas(candles(100));
    // The first paint has to be over before hiding, or it could arrive late and be taken for a
    // paint of the hidden chart.
    ASSERT_TRUE(QTest::qWaitFor([&] { return chart.paints > 0; }));

    EXPECT_EQ(chart.paintsWhileHidden(window, [&] {
        chart.setDatas(candles(101));
        chart.setBidAsk(150, 151);
    }), 0);
    const int hidden = chart.paints;

    chart.setVisible(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return chart.paints > hidden; })) << "shown, it paints the newest candles";
}

// Walks one chart through tap, long press and pinch in turn, checking which of them may act while
// another is under way.
TEST(KChartWidgetTest, TapsLongPressAndPinchInteract)
{
    KChartWidget chart;
    chart.setDatas(candles(100));
    chart.renderToImage(QSize(375, 400));
    QString picked;
    chart.setOnClickSingleKline([&](const QString& p) { picked = p; });

    chart.onTapUp(QPointF(100, 100));
    EXPECT_TRUE(chart.showCross());
    EXPECT_FALSE(picked.isEmpty());
    chart.onTapUp(QPointF(100, 120));
    EXPECT_TRUE(chart.showCross()) << "same x: the cross stays";
    chart.onTapUp(QPointF(150, 120));
    EXPECT_FALSE(chart.showCross()) << "another x flips it";
    // With a height of 400 and no lower panes the main pane ends at 380, so y = 395 falls in the
    // date strip.
    chart.onTapUp(QPointF(150, 395));
    EXPECT_FALSE(chart.isOnTap() && chart.showCross()) << "outside the main pane: ignored";

    chart.onLongPressStart(QPointF(200, 100));
    EXPECT_TRUE(chart.showCross());
    chart.onScaleUpdate(3);
    EXPECT_DOUBLE_EQ(chart.scaleX(), 1) << "no zoom during a long press";
    chart.onLongPressEnd();
    EXPECT_TRUE(chart.showCross()) << "the cross stays after the press";
    // The info window is filled while painting, so the chart is painted again after the press
    // before its rows are read.
    chart.renderToImage(QSize(375, 400));
    ASSERT_TRUE(chart.infoWindow().has_value());
    EXPECT_EQ(chart.infoRows().size(), 8) << "with the amount row";

    const double before = chart.scrollX();
    chart.onScaleStart();
    chart.onHorizontalDragUpdate(50);
    EXPECT_DOUBLE_EQ(chart.scrollX(), before) << "no scroll during a pinch";
    // The factor 0.01 on a zoom of 1 would give 0.01; the zoom stops at its lower bound of 0.1.
    // The base is still 1 because the pinch during the long press was ignored.
    chart.onScaleUpdate(0.01);
    EXPECT_DOUBLE_EQ(chart.scaleX(), 0.1);
    chart.onScaleEnd();
}

TEST(KChartWidgetTest, InfoWindowShowsADashForACandleOpeningAtZero)
{
    KChartWidget chart;
    auto list = candles(20);
    // All candles are changed, so it doesn't matter which one the press at x = 200 selects.
    for (auto& k : *list)
        k.open = 0;
    chart.setDatas(list);
    chart.renderToImage(QSize(375, 400));
    chart.onLongPressStart(QPointF(200, 100));
    chart.renderToImage(QSize(375, 400));
    ASSERT_TRUE(chart.infoWindow().has_value());
    // With an open of 0 the change is the whole close, so row 5 has a plus sign, but a percentage
    // of that open would divide by zero and row 6 shows a dash instead.
    EXPECT_EQ(chart.infoRows().at(6).second, "-");
    EXPECT_TRUE(chart.infoRows().at(5).second.startsWith("+"));
}

TEST(KChartWidgetTest, FlingStopsAtTheOldestEndAndSaysSoOnce)
{
    // Comes before the chart, so the fling's timer and start time run on the virtual clock and the
    // test needs no real waiting.
    ScopedVirtualClock time;
    KChartWidget chart;
    chart.setDatas(candles(300));
    chart.renderToImage(QSize(375, 400));
    std::vector<bool> edges;
    chart.setOnReachEdge([&](bool newest) { edges.push_back(newest); });
    chart.onHorizontalDragDown();
    // The speed is far beyond what 300 candles can scroll, so the fling is certain to hit the end.
    // The advance of 1000 ms is longer than the 600 ms a fling lasts.
    chart.onHorizontalDragEnd(100000);
    time.advance(1000);
    EXPECT_DOUBLE_EQ(chart.scrollX(), chart.maxScrollX());
    // Exactly one entry: further timer ticks at the end must not report the edge again. False
    // stands for the oldest end, true for the newest.
    EXPECT_EQ(edges, std::vector<bool>{false});
    EXPECT_FALSE(chart.isFlinging());

    chart.onHorizontalDragEnd(-100000);
    time.advance(1000);
    EXPECT_DOUBLE_EQ(chart.scrollX(), 0);
    EXPECT_EQ(edges, (std::vector<bool>{false, true}));
}

// The clock starts 15 seconds into a minute, so the newest one-minute candle has opened on the
// full minute and 45 seconds remain.
TEST(KChartWidgetTest, CountdownToTheCandleClose)
{
    ScopedVirtualClock time(QDateTime(QDate(2026, 2, 27), QTime(0, 0, 15), Qt::UTC));
    KChartWidget chart;
    const qint64 now = time.clock().nowMs();
    chart.setDatas(candles(1, 100, now - 15000));
    chart.setKlineIntervalMs(60000);
    time.advance(1000);
    EXPECT_EQ(chart.countDownText(), "") << "one candle: no countdown";

    // The first candle opens 75 seconds before now and the second 15 seconds before it. The newest
    // one closes at -15 + 60 = 45 seconds after now. The clock is already one second further and
    // the next advance adds another, hence 00:43.
    chart.setDatas(candles(2, 100, now - 60000 - 15000));
    EXPECT_EQ(*chart.remainingMs(now), 45000);
    time.advance(1000);
    EXPECT_EQ(chart.countDownText(), "00:43") << "two seconds after the 45 s mark";

    // A monthly candle closes at the next calendar month: February has 28 days.
    const qint64 feb1 = QDateTime(QDate(2026, 2, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    const qint64 jan1 = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    auto monthly = candles(2);
    (*monthly)[0].time = jan1;
    (*monthly)[1].time = feb1;
    chart.setDatas(monthly);
    // This interval is exactly 30 days. Added to February 1 it would give March 3, but the chart
    // is expected to count down to March 1, the start of the next month.
    chart.setKlineIntervalMs(2592000000LL);
    const qint64 mar1 = QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    EXPECT_EQ(*chart.remainingMs(time.clock().nowMs()), mar1 - time.clock().nowMs());
}

// A book with bids but no asks leaves the chart without its bid colour; with both sides there is
// paint even for a single bid, which has no second level to draw towards.
TEST(DepthChartTest, BlankWithoutBothSidesAndAReadoutThatStaysUntilATap)
{
    DepthChart chart;
    chart.setData({{100, 5}, {101, 2}}, {});
    const QImage blank = chart.renderToImage(QSize(300, 200));
    EXPECT_FALSE(hasColor(blank, 0xFF17C186));

    chart.setData({{100, 5}}, {{102, 1}, {103, 3}, {104, 6}});
    const QImage drawn = chart.renderToImage(QSize(300, 200));
    DepthChartColors colors = DepthChartColors::light();
    QColor bidFill = argb(colors.buyColor);
    bidFill.setAlphaF(0.2);
    // one bid: a flat area over the whole left half
    EXPECT_NE(drawn.pixel(10, 150), 0u);
    EXPECT_NE(drawn.pixel(140, 150), 0u);

    // Both sides run by rising price, so the best bid is last and the best ask first, and the two
    // meet in the middle of the chart.
    std::vector<DepthEntity> bids{{98, 9}, {99, 5}, {100, 2}}, asks{{101, 1}, {102, 4}, {103, 7}};
    DepthChartPainter p(bids, asks, colors, {}, {}, std::nullopt, false);
    // The result tells whether it is a bid, then the index. At a width of 300 the three bids sit
    // at x = 0, 75 and 150, so 150 is bid 2 and 37.5, halfway between the first two, goes to bid
    // 1. One pixel past the middle the asks begin with index 0.
    EXPECT_EQ(p.selectedLevel(150, 300), std::make_pair(true, 2)) << "the middle searches the bids";
    EXPECT_EQ(p.selectedLevel(151, 300), std::make_pair(false, 0));
    EXPECT_EQ(p.selectedLevel(37.5, 300), std::make_pair(true, 1)) << "halfway: the later level";

    chart.onLongPressStart(QPointF(40, 50));
    EXPECT_TRUE(chart.isLongPress());
    chart.onTap();
    EXPECT_FALSE(chart.isLongPress());
}

// Only a press held still shows the readout, and only a tap clears it: a swipe across the chart, or a
// page scroll that takes the press over, is neither.
TEST(DepthChartTest, ASwipeOrAScrollIsNeitherALongPressNorATap)
{
    // Lets a hold of 600 ms pass at once; the press counts as long after 500.
    ScopedVirtualClock time;
    QQuickWindow window;
    PaintCounting<DepthChart> chart;
    chart.showIn(window, QSizeF(300, 200));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    chart.setData({{98, 9}, {99, 5}, {100, 2}}, {{101, 1}, {102, 4}, {103, 7}});

    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(60, 80));
    time.advance(600);
    ASSERT_TRUE(chart.isLongPress()) << "held still for 500 ms";
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(60, 80));
    EXPECT_TRUE(chart.isLongPress()) << "the readout stays after the finger lifts";

    // The readout from the first press is still showing, so this checks that a swipe does not
    // clear it.
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(60, 80));
    QTest::mouseMove(&window, QPoint(160, 80));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(160, 80));
    EXPECT_TRUE(chart.isLongPress()) << "a quick swipe is no tap";

    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(200, 80));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(200, 80));
    ASSERT_FALSE(chart.isLongPress()) << "a tap clears the readout";

    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(60, 40));
    // The finger moves 80 down before the 500 ms are over, which must end the wait for a long
    // press for good, even though it then rests.
    QTest::mouseMove(&window, QPoint(60, 120));
    time.advance(600);
    EXPECT_FALSE(chart.isLongPress()) << "a press that moved first never turns into a long press";
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(60, 120));

    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(60, 40));
    chart.ungrabMouse(); // what a scrolling page does when it takes the press over
    time.advance(600);
    EXPECT_FALSE(chart.isLongPress()) << "a press the page took over is no long press";
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(60, 40));

    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(60, 40));
    time.advance(600);
    // keepMouseGrab() is what Qt Quick items such as a Flickable respect before taking over a
    // press. It has to be given back on release, or the page could not scroll from the chart
    // afterwards.
    EXPECT_TRUE(chart.keepMouseGrab()) << "a long press keeps its finger from a scrolling page";
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_FALSE(chart.keepMouseGrab());
}

// Hidden behind the candles, the depth chart paints nothing for a new book (each would be a whole
// picture and a frame); shown again, it paints the latest one.
TEST(DepthChartTest, AHiddenChartPaintsOnlyOnceShownAgain)
{
    QQuickWindow window;
    PaintCounting<DepthChart> chart;
    chart.showIn(window, QSizeF(300, 200));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    chart.setData({{100, 5}}, {{102, 1}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return chart.paints > 0; }));

    // Both a new book and new colours are tried, since either one alone could ask for a repaint.
    EXPECT_EQ(chart.paintsWhileHidden(window, [&] {
        chart.setData({{100, 6}}, {{102, 2}});
        chart.setDepthColors(DepthChartColors::light());
    }), 0);
    const int hidden = chart.paints;

    chart.setVisible(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return chart.paints > hidden; })) << "shown, it paints the latest book";
}

TEST(KChartGestureTest, PointerInputBecomesTapLongPressOrDrag)
{
    ScopedVirtualClock time;
    KChartWidget chart;
    chart.setDatas(candles(300));
    chart.renderToImage(QSize(375, 400));
    // A gesture object of the test's own, fed with points directly. No window or Qt event is
    // involved, so the positions and times are exactly those written here.
    KChartGesture gesture(chart);

    gesture.pointerDown(QPointF(100, 100));
    gesture.pointerUp(QPointF(100, 100));
    EXPECT_TRUE(chart.showCross()) << "a quick release is a tap";
    EXPECT_TRUE(chart.isOnTap());

    gesture.pointerDown(QPointF(120, 150));
    time.advance(KChartGesture::kLongPressMs);
    EXPECT_TRUE(chart.isLongPress()) << "held for 500 ms";
    // During a long press a move shifts the cross instead of scrolling the chart.
    gesture.pointerMove(QPointF(140, 160));
    EXPECT_DOUBLE_EQ(chart.selectX(), 140);
    gesture.pointerUp(QPointF(140, 160));
    EXPECT_FALSE(chart.isLongPress());
    EXPECT_TRUE(chart.showCross());

    const double before = chart.scrollX();
    gesture.pointerDown(QPointF(200, 100));
    gesture.pointerMove(QPointF(220, 101)); // recognised here: movement counts from this point
    // Of the 50 travelled since the press, the first 20 go into recognising the drag. The scroll
    // gets the rest, 250 - 220 = 30, so the chart doesn't jump when the drag is recognised.
    gesture.pointerMove(QPointF(250, 101));
    EXPECT_DOUBLE_EQ(chart.scrollX(), before + 30);
    EXPECT_FALSE(chart.showCross());
    time.advance(KChartGesture::kLongPressMs);
    EXPECT_FALSE(chart.isLongPress()) << "a drag never turns into a long press";
    gesture.pointerUp(QPointF(250, 101));

    gesture.pointerDown(QPointF(200, 300));
    gesture.pointerMove(QPointF(215, 300));
    // Virtual time must pass between the moves for the drag to have a speed: 30 in 16 ms, fast
    // enough for a fling on release.
    time.advance(16);
    gesture.pointerMove(QPointF(245, 300));
    gesture.pointerUp(QPointF(245, 300));
    ASSERT_TRUE(chart.isFlinging());
    gesture.pointerDown(QPointF(100, 300));
    EXPECT_FALSE(chart.isFlinging()) << "a touch stops the fling at once, before it is a drag or a tap";
    gesture.pointerUp(QPointF(100, 300));

    // The zoom follows the ratio of the distances: 200 / 100 = 2, on a chart still at zoom 1.
    gesture.pinchStart(100);
    gesture.pinchUpdate(200);
    gesture.pinchEnd();
    EXPECT_DOUBLE_EQ(chart.scaleX(), 2);
}

// Inside a page that scrolls up and down: the page may take a press the chart has not made its own,
// and that press then turns into nothing; a long press or a drag the chart has recognised keeps the
// finger, so moving it up or down moves the cross instead of the page.
TEST(KChartWidgetTest, APressThePageScrollsAwayIsNoLongPressAndALongPressKeepsItsFinger)
{
    ScopedVirtualClock time;
    QQmlEngine engine;
    QQmlComponent page(&engine);
    // The content is 1200 high in a view of 400, so the page really could scroll; otherwise an
    // unmoved contentY would prove nothing.
    page.setData("import QtQuick\nFlickable { width: 375; height: 400; contentHeight: 1200 }", QUrl());
    std::unique_ptr<QObject> root(page.create());
    auto* flick = qobject_cast<QQuickItem*>(root.get());
    ASSERT_TRUE(flick) << qPrintable(page.errorString());
    QQuickWindow window;
    window.resize(375, 400);
    flick->setParentItem(window.contentItem());
    KChartWidget chart;
    chart.setDatas(candles(300));
    chart.setSize(QSizeF(375, 400));
    // The chart goes into the Flickable's content item, not the Flickable itself, so it scrolls
    // with the page and the page can compete for its presses.
    chart.setParentItem(flick->property("contentItem").value<QQuickItem*>());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(100, 100));
    chart.ungrabMouse(); // what the page does when it takes the press over
    time.advance(600);
    EXPECT_FALSE(chart.isLongPress()) << "a press the page took over is no long press";
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(100, 100));

    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(100, 100));
    time.advance(600);
    ASSERT_TRUE(chart.isLongPress());
    // Moves down in small steps for 100 in all, as a finger would, which gives the page repeated
    // chances to take the press over.
    for (int y = 110; y <= 200; y += 10)
        QTest::mouseMove(&window, QPoint(100, y));
    EXPECT_DOUBLE_EQ(chart.selectY(), 200) << "the cross follows the finger down";
    EXPECT_EQ(flick->property("contentY").toDouble(), 0) << "the page stays";
    EXPECT_TRUE(chart.isLongPress());
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(100, 200));
    EXPECT_FALSE(chart.isLongPress());

    const double before = chart.scrollX();
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(200, 100));
    // The first 15 recognise the drag. The six moves after it add 6 * 5 = 30 sideways and 6 * 8 =
    // 48 down, so the drift is more vertical than horizontal, yet the chart scrolls by 30 and the
    // page stays.
    QTest::mouseMove(&window, QPoint(215, 100));
    for (int i = 1; i <= 6; ++i)
        QTest::mouseMove(&window, QPoint(215 + 5 * i, 100 + 8 * i)); // a drag that drifts down
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(245, 148));
    EXPECT_DOUBLE_EQ(chart.scrollX(), before + 30) << "a recognised drag keeps scrolling the chart";
    EXPECT_EQ(flick->property("contentY").toDouble(), 0);
}

// The pinch recogniser claims the gesture while it holds two pointers, and lets go when one lifts.
TEST(MyScaleGestureRecognizer, ClaimsWhileTwoPointersAreHeld)
{
    MyScaleGestureRecognizer scale;
    scale.trackPointer(1, QPointF(0, 0));
    EXPECT_FALSE(scale.claims()) << "one finger drags";
    EXPECT_EQ(scale.span(), 0);
    // The offsets 30 and 40 give a distance of 50, and after the move 60 and 80 give 100.
    scale.trackPointer(2, QPointF(30, 40));
    EXPECT_TRUE(scale.claims());
    EXPECT_DOUBLE_EQ(scale.span(), 50);
    scale.trackPointer(2, QPointF(60, 80));
    EXPECT_DOUBLE_EQ(scale.span(), 100) << "a moved pointer is followed";
    scale.trackPointer(3, QPointF(500, 500));
    EXPECT_DOUBLE_EQ(scale.span(), 100) << "the span is between the first two";
    // Lifting the first and third pointers leaves the second at (60, 80). The new pointer at (60,
    // 0) pairs with it, so the span becomes 80: the remaining pointer keeps its last position.
    scale.stopTrackingPointer(1);
    scale.stopTrackingPointer(3);
    EXPECT_FALSE(scale.claims()) << "a lifted pointer is forgotten";
    scale.trackPointer(4, QPointF(60, 0));
    EXPECT_DOUBLE_EQ(scale.span(), 80);
    scale.reset();
    EXPECT_FALSE(scale.claims());
}
