// The shared widgets the asset screens brought: the ring chart's slices and what a touch hits
// (slices, the hole, the gaps, outside, the thicker selected slice), and the lifecycle wrapper's
// rule (creation announced at once, the first visible not repeated, every change to invisible
// reported, a return announced again; half-visible changes nothing, leaving the front is invisible),
// and the fraction of an item on screen through clips, the window's edge and moved, scaled or
// transformed parents.
#include "common/widgets/ring_chart.h"
#include "common/widgets/visibility_detector.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <cmath>
#include <memory>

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

// A 40 × 40 item inside a parent inside a clipping 100 × 100 box at (50, 50) of a 200 × 200 window.
TEST(VisibilityDetector, TheFractionOnScreenFollowsClipsTheWindowAndEveryKindOfParentTransform)
{
    struct Case { const char* box; const char* parent; double fraction; };
    const Case cases[] = {
        {"x: 50; y: 50", "x: 10; y: 10", 1},
        {"x: 50; y: 50", "x: 80; y: 10", 0.5}, // the clip cuts it at the box's right edge
        {"x: 50; y: 50", "x: -30; y: 0", 0.25},
        {"x: 50; y: 50", "x: 10; y: 200", 0}, // scrolled out of the box
        {"x: 180; y: 50", "", 0.5}, // the window's right edge
        {"x: 180; y: 50", "x: 30", 0}, // past the window
        {"x: 50; y: 50", "x: 10; y: 10; scale: 2", 70.0 * 70 / (80 * 80)}, // grows about its centre (20, 20)
        {"x: 50; y: 50", "x: 10; y: 10; transform: Translate { x: 70 }", 0.5},
        {"x: 50; y: 50", "x: 10; y: 10; opacity: 0", 0},
        {"x: 50; y: 50", "x: 10; y: 10; visible: false", 0},
        {"x: 50; y: 50; opacity: 0", "x: 10; y: 10", 0},
    };
    QQmlEngine engine;
    for (const Case& c : cases) {
        QQuickWindow window;
        window.resize(200, 200);
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nItem { width: 200; height: 200\n"
                                         "  Item { width: 100; height: 100; clip: true; %1\n"
                                         "    Item { width: 40; height: 40; %2\n"
                                         "      Item { objectName: \"seen\"; width: 40; height: 40 } } } }")
                              .arg(QString::fromLatin1(c.box), QString::fromLatin1(c.parent)).toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        auto* item = qobject_cast<QQuickItem*>(root.get());
        item->setParentItem(window.contentItem());
        auto* seen = root->findChild<QQuickItem*>(QStringLiteral("seen"));
        ASSERT_TRUE(seen);
        EXPECT_NEAR(VisibilityDetector::fractionOnScreen(seen), c.fraction, 1e-9) << c.box << " / " << c.parent;
    }
}
