// The shared widgets the asset screens brought: the ring chart's slices and what a touch hits
// (slices, the hole, the gaps, outside, the thicker selected slice), and the lifecycle wrapper's
// rule (creation announced at once, the first visible not repeated, every change to invisible
// reported, a return announced again; half-visible changes nothing, leaving the front is invisible).
#include "common/widgets/ring_chart.h"
#include "common/widgets/visibility_detector.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <cmath>

namespace {
QPointF at(const RingChart& r, double degrees, double radius)
{
    const double a = degrees * M_PI / 180.0;
    return {r.width() / 2 + radius * std::cos(a), r.height() / 2 + radius * std::sin(a)};
}
} // namespace

TEST(RingChart, HitTestFindsSlicesAndMissesTheHoleGapsAndOutside)
{
    RingChart ring;
    ring.setWidth(96);
    ring.setHeight(96);
    ring.setValues({0, 50, 50, 0});
    ring.setStartAngle(30);
    const QList<RingChart::Arc> arcs = ring.arcs();
    ASSERT_EQ(arcs.size(), 2) << "zero values get no slice";
    EXPECT_EQ(arcs[0].index, 1);
    EXPECT_EQ(arcs[1].index, 2);

    const auto hit = [&](double deg, double radius) {
        const QPointF p = at(ring, deg, radius);
        return ring.hitTest(p.x(), p.y());
    };
    EXPECT_EQ(hit(30 + 90, 37), 1);  // middle of the first half, clockwise from 30°
    EXPECT_EQ(hit(30 + 270, 37), 2);
    EXPECT_EQ(hit(120, 10), -1) << "the hole";
    EXPECT_EQ(hit(120, 46), -1) << "outside the ring";
    EXPECT_EQ(hit(30, 37), -1) << "the gap between slices";

    ring.setSelectedIndex(1);
    EXPECT_EQ(hit(120, 46), 1) << "the selected slice reaches 4 further";
    EXPECT_EQ(hit(300, 46), -1);

    ring.setValues({0, 0});
    EXPECT_TRUE(ring.arcs().isEmpty());
    EXPECT_EQ(hit(120, 37), -1) << "no figures: nothing to hit";
}

TEST(LifecycleWrapper, AnnouncesCreationReturnsAndEveryChangeToInvisible)
{
    LifecycleWrapper w;
    QSignalSpy visible(&w, &LifecycleWrapper::createdOrVisible);
    QSignalSpy invisible(&w, &LifecycleWrapper::invisible);
    QSignalSpy fullyShown(&w, &LifecycleWrapper::becameVisible);
    QQmlParserStatus& status = w;
    status.classBegin();
    status.componentComplete();
    EXPECT_EQ(visible.count(), 1) << "created";

    EXPECT_EQ(fullyShown.count(), 0) << "created is not yet seen";
    w.report(1, true);
    EXPECT_EQ(visible.count(), 1) << "the first visible after creation is not repeated";
    EXPECT_EQ(fullyShown.count(), 1) << "but it is the first time fully on screen";
    w.report(0.5, true);
    EXPECT_EQ(invisible.count(), 0) << "half on screen changes nothing";
    w.report(0, true);
    EXPECT_EQ(invisible.count(), 1);
    w.report(0, true);
    EXPECT_EQ(invisible.count(), 1) << "already invisible";
    w.report(1, true);
    EXPECT_EQ(visible.count(), 2) << "back in view";
    w.report(1, false);
    EXPECT_EQ(invisible.count(), 2) << "the app left the front";
    w.report(1, true);
    EXPECT_EQ(visible.count(), 3);
    EXPECT_EQ(fullyShown.count(), 3);
    EXPECT_EQ(w.state(), "visible");
}

TEST(VisibilityDetector, AnItemOutsideAWindowIsNotOnScreen)
{
    QQuickItem parent;
    VisibilityDetector d(&parent);
    d.setWidth(10);
    d.setHeight(10);
    EXPECT_EQ(VisibilityDetector::fractionOnScreen(&d), 0);
}
