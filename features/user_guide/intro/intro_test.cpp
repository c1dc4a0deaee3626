/*
 * Checks the tour engine in two ways: the placement functions as pure geometry, and the walk
 * through registered steps as a sequence of signals and states. The placement test feeds the
 * position from getOverlayPosition into arrowFor, so the arrow is checked against the card it
 * belongs to. The walk tests share a fixture holding a virtual clock and an engine, and advance
 * that clock by hand to reach the throttled and animated changes.
 */
#include "features/user_guide/intro/intro.h"

#include "tests/support/virtual_time.h"

#include <gtest/gtest.h>

namespace {

const QMarginsF kPad(6, 6, 6, 6);
const QSizeF kScreen(400, 800);

// An empty side means the card is not anchored there, so a case states which sides must stay unset
// as well as the values of the others.
OverlayPosition at(std::optional<double> left, std::optional<double> right, std::optional<double> top,
                   std::optional<double> bottom, double width)
{
    OverlayPosition p;
    p.left = left;
    p.right = right;
    p.top = top;
    p.bottom = bottom;
    p.width = width;
    return p;
}

TEST(IntroPlacement, CardAndArrowFollowTheFreeSpace)
{
    const auto none = std::nullopt;
    struct Case
    {
        QRectF target;
        OverlayPosition pos;
        IntroArrow::Kind arrow;
        QPointF arrowAt;
    };
    // In the first case the bottom offset of 214 puts the card's lower edge at 800 - 214 = 586,
    // which is 8 above the padded target top at 600 - 6 = 594. In the last case the target ends at
    // 340, or 346 with padding, and the card starts 8 lower at 354.
    const Case cases[] = {
        // more room above: card above, arrow pointing down at the target
        {{20, 600, 100, 40}, at(13, none, none, 214, 374), IntroArrow::Kind::down, {64, 585}},
        // more room below and to the left: card below, anchored right
        {{300, 100, 80, 40}, at(none, 13, 154, none, 374), IntroArrow::Kind::up, {334, 148}},
        // a tall thin target: the card goes beside it, without an arrow
        {{10, 100, 40, 600}, at(66, none, 96, none, 280), IntroArrow::Kind::none, {}},
        {{20, 300, 100, 40}, at(13, none, 354, none, 374), IntroArrow::Kind::up, {64, 348}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("target %1,%2").arg(c.target.x()).arg(c.target.y()).toStdString());
        const OverlayPosition pos = Intro::getOverlayPosition(c.target.topLeft(), kPad, kScreen, c.target.size());
        EXPECT_EQ(pos.left, c.pos.left);
        EXPECT_EQ(pos.right, c.pos.right);
        EXPECT_EQ(pos.top, c.pos.top);
        EXPECT_EQ(pos.bottom, c.pos.bottom);
        EXPECT_DOUBLE_EQ(pos.width, c.pos.width);
        const IntroArrow arrow = Intro::arrowFor(pos, c.target.topLeft(), c.target.size(), kPad);
        EXPECT_EQ(arrow.kind, c.arrow);
        // A case without an arrow gives no meaningful position, so only its kind is compared.
        if (c.arrow != IntroArrow::Kind::none) {
            EXPECT_EQ(arrow.pos, c.arrowAt);
        }
    }
}

class IntroWalk : public ::testing::Test
{
protected:
    // Builds a step of the group "spot" whose target is a fixed rect. The title carries the order,
    // so a test can tell from the parameters which step is showing.
    IntroStepBuilder step(int order, QRectF rect = {20, 300, 100, 40})
    {
        IntroStepBuilder b;
        b.group = QStringLiteral("spot");
        b.order = order;
        b.target = [rect] { return std::optional<QRectF>(rect); };
        b.padding = kPad;
        b.tooltip = {{"title", QStringLiteral("step %1").arg(order)}};
        return b;
    }
    ScopedVirtualClock time;
    Intro intro;
};

TEST_F(IntroWalk, VisitsStepsByOrderAndClosesAfterTheLast)
{
    intro.setScreenSize(kScreen);
    // Order 5 is registered first, so the expected 1, 2, 5 can come only from sorting by order and
    // not from the sequence of registration.
    intro.registerStep(step(5, {10, 10, 50, 20}));
    intro.registerStep(step(1));
    intro.registerStep(step(2));
    QList<int> seen;
    // Records the order at each signal, so the later comparison also fails if a step is announced
    // twice.
    QObject::connect(&intro, &Intro::renderChanged, [&] { seen << intro.params().value("order").toInt(); });
    int finished = 0;
    QObject::connect(&intro, &Intro::finished, [&] { ++finished; });

    EXPECT_FALSE(intro.hasPrevStep()) << "nothing comes before the first step";
    intro.start("spot");
    EXPECT_TRUE(intro.isOpen());
    EXPECT_TRUE(intro.params().value("hasNextStep").toBool());
    EXPECT_FALSE(intro.hasPrevStep());
    intro.next();
    intro.next();
    EXPECT_EQ(seen, (QList<int>{1, 2, 5}));
    EXPECT_FALSE(intro.params().value("hasNextStep").toBool()) << "the last card offers no next step";
    EXPECT_TRUE(intro.hasPrevStep());
    // The hole is the bare target rect: the padding of 6 that step() sets is not added to it.
    EXPECT_EQ(intro.holeRect(), QRectF(10, 10, 50, 20));
    EXPECT_EQ(intro.params().value("title").toString(), "step 5");
    // The card's parameters name the target's place and the screen.
    ASSERT_TRUE(intro.stepParams());
    EXPECT_EQ(intro.stepParams()->toString(),
              "StepWidgetParams(group: spot, order: 5, size: Size(50, 20), screenSize: Size(400, 800), offset: Offset(10, 10))");
    EXPECT_EQ(intro.status().toString(), "IntroStatus(isOpen: true)");
    EXPECT_EQ(step(5)._key(), (GlobalStringKey{"spot_5"})) << "a key built again names the same step";
    EXPECT_EQ(step(5)._key().toString(), "GlobalStringKey{spot_5}");

    intro.next(); // past the last: the tour fades out, then closes
    EXPECT_TRUE(intro.closing());
    EXPECT_TRUE(intro.isOpen());
    // Closing takes the full animation time on the virtual clock; until then the tour counts as
    // both open and closing.
    time.advance(Intro::kAnimationMs);
    EXPECT_FALSE(intro.isOpen());
    EXPECT_FALSE(intro.closing());
    EXPECT_EQ(finished, 1);
}

TEST_F(IntroWalk, ALaterStepOfTheSameOrderReplacesTheEarlierAndAnEmptyGroupShowsNothing)
{
    int registered = 0;
    IntroStepBuilder first = step(1);
    // Only the first builder carries the callback, so a count of 1 shows that replacing the step
    // does not call it again.
    first.onRegistered = [&] { ++registered; };
    intro.registerStep(first);
    IntroStepBuilder again = step(1, {0, 0, 10, 10});
    again.tooltip = {{"title", "again"}};
    intro.registerStep(again);
    EXPECT_EQ(registered, 1);
    ASSERT_EQ(intro._steps().size(), 0) << "the default group is current until a start";

    // No step belongs to this group, so nothing opens, and the start that follows must still work.
    intro.start("other");
    EXPECT_FALSE(intro.isOpen());
    intro.start("spot");
    ASSERT_EQ(intro._steps().size(), 1);
    EXPECT_EQ(intro.params().value("title").toString(), "again");
}

TEST_F(IntroWalk, AVanishedTargetKeepsTheScreenAndAResizeRemeasuresOnce)
{
    QRectF where(20, 300, 100, 40);
    int measured = 0;
    IntroStepBuilder s = step(1);
    // Reads the rect by reference, so the test can move the target without registering it again,
    // and counts each measurement.
    s.target = [&] { ++measured; return where.isEmpty() ? std::nullopt : std::optional<QRectF>(where); };
    intro.registerStep(s);
    IntroStepBuilder gone = step(2);
    gone.target = [] { return std::optional<QRectF>(); };
    intro.registerStep(gone);
    intro.setScreenSize(kScreen);
    intro.start("spot");
    ASSERT_EQ(measured, 1);

    // a burst of size changes re-measures once, after the throttle window
    where = QRectF(20, 500, 100, 40);
    intro.setScreenSize({400, 700});
    intro.setScreenSize({400, 600});
    // One millisecond short of the window nothing may have been measured; the last one brings the
    // single measurement for both size changes.
    time.advance(Intro::kThrottleMs - 1);
    EXPECT_EQ(measured, 1);
    time.advance(1);
    EXPECT_EQ(measured, 2);
    EXPECT_EQ(intro.holeRect(), where);

    intro.next(); // step 2 has nothing on screen: the old hole stays, the card can still finish
    EXPECT_EQ(intro.currentOrder(), 2);
    EXPECT_EQ(intro.holeRect(), where);
    // Finishing from a step without a target must still run the closing animation and end the
    // tour.
    intro._onFinish();
    time.advance(Intro::kAnimationMs);
    EXPECT_FALSE(intro.isOpen());
}

} // namespace
