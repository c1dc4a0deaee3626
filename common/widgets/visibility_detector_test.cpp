// The detector measures when something can have moved it on screen (a scroll, a moved, hidden,
// faded or resized ancestor, a new parent, a transform, the window's size) and then reports the
// new fraction, but costs nothing while an unrelated animation runs.
#include "common/widgets/visibility_detector.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A 40 × 40 detector at (0, 50) of a holder in a clipping 200 × 100 flickable of a 200 × 200 window,
// a spinner beside them animating all along, and a free spot outside the flickable.
constexpr const char* kScene = R"(
import QtQuick
import App
Item {
    width: 200; height: 200
    Rectangle {
        objectName: "spinner"
        x: 150; y: 150; width: 10; height: 10; color: "red"
        RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
    }
    Flickable {
        objectName: "scroll"
        width: 200; height: 100; contentHeight: 400; clip: true
        Item {
            objectName: "holder"
            y: 50; width: 200; height: 100
            transform: Translate { objectName: "shift" }
            VisibilityDetector { objectName: "detector"; width: 40; height: 40 }
        }
    }
    Item { objectName: "elsewhere"; y: 180; width: 200; height: 20 }
}
)";

class VisibilityDetectorScene : public ::testing::Test
{
public:
    void SetUp() override
    {
        _engine.addImportPath(QStringLiteral("qrc:/"));
        build();
    }

    // A new scene in the same window, as it stands before any change.
    void build()
    {
        QQmlComponent component(&_engine);
        QByteArray scene(kScene);
        if (!withTransform)
            scene.replace("transform: Translate { objectName: \"shift\" }", "");
        component.setData(scene, QUrl());
        _root.reset(component.create());
        ASSERT_TRUE(_root) << component.errorString().toStdString();
        _window.resize(200, 200);
        qobject_cast<QQuickItem*>(_root.get())->setParentItem(_window.contentItem());
        _window.show();
        detector = _root->findChild<VisibilityDetector*>(QStringLiteral("detector"));
        ASSERT_TRUE(detector);
        ASSERT_TRUE(QTest::qWaitFor([&] { return detector->visibleFraction() == 1; }));
        // The start's own changes are measured after its first frames.
        ASSERT_TRUE(framesPass(2));
    }

    QObject* find(const char* name) const { return _root->findChild<QObject*>(QLatin1String(name)); }
    bool framesPass(int n)
    {
        QSignalSpy frames(&_window, &QQuickWindow::afterAnimating);
        return QTest::qWaitFor([&] { return frames.count() >= n; });
    }

    bool withTransform = false;
    QQmlEngine _engine;
    QQuickWindow _window;
    std::unique_ptr<QObject> _root;
    VisibilityDetector* detector = nullptr;
};

TEST_F(VisibilityDetectorScene, AnAnimationElsewhereCostsNoMeasurement)
{
    const int before = detector->measureCount();
    ASSERT_TRUE(framesPass(10)) << "the spinner keeps the window drawing";
    EXPECT_EQ(detector->measureCount(), before);
}

TEST_F(VisibilityDetectorScene, EachChangeThatCanMoveItOnScreenIsMeasuredAfterItsFrame)
{
    struct Case
    {
        const char* what;
        std::function<void(VisibilityDetectorScene&)> change;
        double fraction;
    };
    const auto set = [](const char* name, const char* property, QVariant value) {
        return [=](VisibilityDetectorScene& s) { s.find(name)->setProperty(property, value); };
    };
    const Case cases[] = {
        {"scrolled half out", set("scroll", "contentY", 70), 0.5},
        {"scrolled out", set("scroll", "contentY", 200), 0},
        {"holder moved to the window's edge", set("holder", "x", 180), 0.5},
        {"holder hidden", set("holder", "visible", false), 0},
        {"holder faded out", set("holder", "opacity", 0), 0},
        {"grown about its centre", set("detector", "scale", 2), 60.0 * 70 / (80 * 80)},
        {"holder turned about its centre", set("holder", "rotation", 180), 0},
        {"flickable clipped shorter", set("scroll", "height", 70), 0.5},
        {"window made shorter", [](VisibilityDetectorScene& s) { s._window.resize(200, 70); }, 0.5},
        {"moved to a new parent",
         [](VisibilityDetectorScene& s) { s.detector->setParentItem(qobject_cast<QQuickItem*>(s.find("elsewhere"))); }, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        if (HasFatalFailure())
            return;
        c.change(*this);
        EXPECT_TRUE(QTest::qWaitFor([&] { return detector->visibleFraction() == c.fraction; }))
            << detector->visibleFraction();
    }
}

TEST_F(VisibilityDetectorScene, AfterAReparentItFollowsItsNewAncestorsOnly)
{
    auto* elsewhere = qobject_cast<QQuickItem*>(find("elsewhere"));
    detector->setParentItem(elsewhere);
    ASSERT_TRUE(QTest::qWaitFor([&] { return detector->visibleFraction() == 0.5; }));
    ASSERT_TRUE(framesPass(2));
    const int before = detector->measureCount();
    find("scroll")->setProperty("contentY", 30);
    ASSERT_TRUE(framesPass(3));
    EXPECT_EQ(detector->measureCount(), before) << "the old flickable's scroll no longer concerns it";
    elsewhere->setY(160);
    EXPECT_TRUE(QTest::qWaitFor([&] { return detector->visibleFraction() == 1; })) << detector->visibleFraction();
}

class VisibilityDetectorUnderATransform : public VisibilityDetectorScene
{
protected:
    void SetUp() override
    {
        withTransform = true;
        VisibilityDetectorScene::SetUp();
    }
};

// A transform's own properties tell nobody of a move, so under one every frame is measured.
TEST_F(VisibilityDetectorUnderATransform, AMovedTransformIsSeen)
{
    find("shift")->setProperty("x", 180);
    EXPECT_TRUE(QTest::qWaitFor([&] { return detector->visibleFraction() == 0.5; })) << detector->visibleFraction();
}

} // namespace
