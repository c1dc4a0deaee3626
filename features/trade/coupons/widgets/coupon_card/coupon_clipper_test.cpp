/*
 * Checks the ticket outline twice: once as the list of steps, with the exact points of both
 * notches, and once as the finished path, by asking which points lie inside it. Both tests cover
 * left-to-right and right-to-left cards.
 */
#include "features/trade/coupons/widgets/coupon_card/coupon_clipper.h"

#include <gtest/gtest.h>

namespace {

TEST(CouponClipperTest, NotchesSitOnTheStubEdgeInBothDirections)
{
    struct Case
    {
        bool rtl;
        double w;
        double notchStart;
        double centre; // of both notches: the stub's dashed edge
    };
    // Mirrored, the start is w - 100 - 20, so 343 gives 223 and 200 gives 80; the centre lies 10
    // further on.
    const Case cases[] = {{false, 343, 100, 110}, {true, 343, 223, 233}, {false, 200, 100, 110}, {true, 200, 80, 90}};
    for (const auto& c : cases) {
        CouponClipper clip;
        clip.rightToLeft = c.rtl;
        const auto steps = clip.steps(c.w, 120);
        // Must hold before steps 3, 4, 9 and 10 are read by index.
        ASSERT_EQ(steps.size(), 13);
        EXPECT_EQ(clip.notchStart(c.w), c.notchStart) << c.rtl << " " << c.w;
        const auto& bottom = steps[4];
        const auto& top = steps[10];
        ASSERT_EQ(bottom.kind, CouponClipper::Step::curve);
        ASSERT_EQ(top.kind, CouponClipper::Step::curve);
        EXPECT_DOUBLE_EQ(bottom.via.x(), c.centre);
        EXPECT_DOUBLE_EQ(top.via.x(), c.centre);
        EXPECT_DOUBLE_EQ(bottom.via.y(), 120 - 40.0 / 3) << "the bottom notch curves up into the card";
        EXPECT_DOUBLE_EQ(top.via.y(), 40.0 / 3) << "the top notch curves down into the card";
        EXPECT_EQ(steps[3].to, QPointF(c.notchStart, 120));
        EXPECT_EQ(bottom.to, QPointF(c.notchStart + 20, 120));
        EXPECT_EQ(steps[9].to, QPointF(c.notchStart + 20, 0)) << "the top edge runs right to left";
        EXPECT_EQ(top.to, QPointF(c.notchStart, 0));
    }
}

TEST(CouponClipperTest, ThePathCutsTheNotchesAndKeepsTheCorners)
{
    for (bool rtl : {false, true}) {
        CouponClipper clip;
        clip.rightToLeft = rtl;
        const QPainterPath path = clip.getClip(343, 120);
        // Halfway along, the curve reaches half its control point's depth, 13.33 / 2 = 6.67, so at
        // the centre y = 3 is cut away and y = 8 is filled.
        const double centre = rtl ? 233 : 110;
        EXPECT_FALSE(path.contains(QPointF(centre, 3))) << "inside the top notch, rtl " << rtl;
        EXPECT_FALSE(path.contains(QPointF(centre, 117))) << "inside the bottom notch";
        EXPECT_TRUE(path.contains(QPointF(centre, 8))) << "below the notch's deepest point (6.67)";
        EXPECT_TRUE(path.contains(QPointF(rtl ? 110 : 233, 2))) << "no notch on the other side";
        // (1, 1) is about 12.7 from the corner circle's centre (10, 10), more than the radius of
        // 10.
        EXPECT_FALSE(path.contains(QPointF(1, 1))) << "rounded corner";
        EXPECT_FALSE(path.contains(QPointF(342, 119)));
        EXPECT_TRUE(path.contains(QPointF(171, 60)));
        // Notches and corners only cut inwards, so the outline still spans the full card.
        EXPECT_NEAR(path.boundingRect().width(), 343, 1e-9);
        EXPECT_NEAR(path.boundingRect().height(), 120, 1e-9);
    }
}

} // namespace
