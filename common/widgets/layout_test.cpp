// The layout rules: the wrap with a line limit, the gapped row, the page view's height and the
// list that holds back rebuilds while scrolling, and the lifecycle hooks.
#include "common/widgets/expandable_page_view/expandable_page_view_state.h"
#include "common/widgets/scrolling_no_rebuild_view_state.h"
#include "common/widgets/shrink_wrap.h"
#include "common/widgets/space.h"
#include "common/widgets/stateless_lifecycle_widget.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The default 40 by 20 size is the basis of the line, height and offset numbers in the layout
// test.
std::vector<QSizeF> chips(int n, double w = 40, double h = 20)
{
    return std::vector<QSizeF>(size_t(n), QSizeF(w, h));
}

// Sets the maximum width alone; the other limits keep their defaults.
ShrinkWrapConstraints upTo(double width)
{
    ShrinkWrapConstraints c;
    c.maxWidth = width;
    return c;
}

// Covers the pure layout functions with plain sizes, so no window or QML engine is needed.
TEST(ShrinkWrapLayout, BreaksLinesAndHidesWhatIsPastTheLimit)
{
    struct Case
    {
        int maxLines;
        int shownLines;
        double height;
        int hidden;
    };
    // Five 40-wide children in 100 with spacing 10: lines of 2, 2 and 1; three lines needed.
    for (const Case c : {Case{0, 3, 20 * 3 + 5 * 2, 0}, Case{-1, 3, 70, 0}, Case{2, 2, 20 * 2 + 5, 1}, Case{1, 1, 20, 3}}) {
        SCOPED_TRACE(c.maxLines);
        const auto layout = ShrinkRenderWrap::performLayout(chips(5), upTo(100), c.maxLines, 10, 5, false);
        // The count is of lines needed, 3 whatever the limit, while runs holds just the lines
        // shown.
        EXPECT_EQ(layout.lineCount, 3);
        EXPECT_EQ(int(layout.runs.size()), c.shownLines);
        EXPECT_DOUBLE_EQ(layout.size.height(), c.height);
        // Two children and one gap take 40 + 10 + 40 = 90, and a third would need 140. The wrap is
        // as wide as its widest line, not the 100 it was offered.
        EXPECT_DOUBLE_EQ(layout.size.width(), 90);
        EXPECT_EQ(std::count_if(layout.children.begin(), layout.children.end(), [](auto& d) { return d.hidden; }), c.hidden);
        // The dry layout and the intrinsic height must agree with the real layout under each
        // limit, as they answer the same question without placing children.
        EXPECT_EQ(ShrinkRenderWrap::_computeDryLayout(chips(5), upTo(100), c.maxLines, 10, 5), layout.size);
        EXPECT_DOUBLE_EQ(ShrinkRenderWrap::computeIntrinsicHeight(chips(5), 100, c.maxLines, 10, 5), c.height);
    }
    const auto full = ShrinkRenderWrap::performLayout(chips(5), upTo(100), 0, 10, 5, false);
    // The second child starts after 40 + 10 = 50; the third opens the next line at 20 + 5 = 25.
    EXPECT_EQ(full.children[1].offset, QPointF(50, 0));
    EXPECT_EQ(full.children[2].offset, QPointF(0, 25));
    EXPECT_EQ(full.children[4].lineIndex, 2);

    // Right to left, the line is measured from the wrap's own width: 90 - 40 puts the first child
    // at 50 and the second at 0.
    const auto rtl = ShrinkRenderWrap::performLayout(chips(5), upTo(100), 0, 10, 5, true);
    EXPECT_EQ(rtl.children[0].offset, QPointF(50, 0)) << "the first child of a line sits at the right edge";
    EXPECT_EQ(rtl.children[1].offset, QPointF(0, 0));

    const auto empty = ShrinkRenderWrap::performLayout({}, upTo(100), 2, 10, 5, false);
    EXPECT_EQ(empty.lineCount, 0);
    EXPECT_EQ(empty.size, QSizeF(0, 0));

    // The line takes the height of its tallest child, and the shorter one stays at the top.
    const auto mixed = ShrinkRenderWrap::performLayout({QSizeF(20, 20), QSizeF(20, 30)}, upTo(100), 0, 10, 5, false);
    EXPECT_DOUBLE_EQ(mixed.size.height(), 30);
    EXPECT_EQ(mixed.children[0].offset.y(), 0);

    // The minimum width is that of the widest child, while the maximum is the sum 20 + 60 with no
    // spacing added.
    EXPECT_DOUBLE_EQ(ShrinkRenderWrap::computeMinIntrinsicWidth({QSizeF(20, 1), QSizeF(60, 1)}), 60);
    EXPECT_DOUBLE_EQ(ShrinkRenderWrap::computeMaxIntrinsicWidth({QSizeF(20, 1), QSizeF(60, 1)}), 80);
}

// Full lines: the Repeater that makes the chips is not a zero-wide chip that would open a third line.
TEST(ShrinkWrapItem, TheRepeaterAmongItsChildrenTakesNoPlace)
{
    // The engine is declared first because locals are destroyed in reverse order, so it outlives
    // the objects created through it.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import App
        ShrinkWrap {
            width: 100; spacing: 10; runSpacing: 5
            Repeater { model: 4; Item { implicitWidth: 45; implicitHeight: 20 } }
        })", QUrl(QStringLiteral("qrc:/shrink_wrap_repeater_test.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* wrap = qobject_cast<ShrinkWrap*>(root.get());
    // Connected before the window shows, so the first report is not missed.
    QSignalSpy reports(wrap, &ShrinkWrap::lineCount);
    QQuickWindow window;
    window.resize(200, 200);
    wrap->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.isEmpty(); }));
    // Each line is exactly full at 45 + 10 + 45 = 100, so even a zero-wide extra child would need
    // another gap and break to a new line.
    EXPECT_EQ(reports.last().at(0).toInt(), 2);
    // Two lines and one run gap: 20 + 5 + 20.
    EXPECT_DOUBLE_EQ(wrap->implicitHeight(), 45);
}

TEST(ShrinkWrapItem, ReportsTheLineCountAfterTheFrame)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import App
        ShrinkWrap {
            width: 100; maxLines: 2; spacing: 10; runSpacing: 5
            Repeater { model: 5; Item { implicitWidth: 40; implicitHeight: 20 } }
        })", QUrl(QStringLiteral("qrc:/shrink_wrap_test.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* wrap = qobject_cast<ShrinkWrap*>(root.get());
    QSignalSpy reports(wrap, &ShrinkWrap::lineCount);
    QQuickWindow window; // layout runs in a window's polish step
    window.resize(200, 200);
    wrap->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.isEmpty(); }));
    // The signal carries the lines needed, 3, although maxLines shows two; the height below is
    // that of the two shown, 20 + 5 + 20.
    EXPECT_EQ(reports.last().at(0).toInt(), 3);
    EXPECT_DOUBLE_EQ(wrap->implicitHeight(), 45);
    // Lines hold two chips each, so the fifth is the only one on the third line and the one that
    // the limit hides.
    QQuickItem* fifth = wrap->childItems().at(4);
    EXPECT_FALSE(fifth->isVisible());
    EXPECT_DOUBLE_EQ(fifth->width(), 0);

    wrap->setMaxLines(0);
    // Without a limit the third line returns, 3 * 20 + 2 * 5 = 70, and the fifth chip with it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wrap->implicitHeight() == 70; }));
    EXPECT_TRUE(fifth->isVisible());
    // Taken after the relayout has settled, so a later difference can only come from the repeated
    // call.
    const int layouts = wrap->layoutCount();
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    wrap->setMaxLines(0);
    // Asks for a frame explicitly, since an unchanged setting may request none and the wait below
    // would then time out.
    window.update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frames.isEmpty(); })); // a frame polishes what is pending
    EXPECT_EQ(wrap->layoutCount(), layouts) << "an unchanged setting lays nothing out";
}

TEST(SpaceLayout, GapsOnlyBetweenChildren)
{
    EXPECT_EQ(Space::place({30}, 8, "start", 100), (std::vector<double>{0}));
    // The result alternates children and gaps: child at 0, gap at 30, child at 38, gap at 58,
    // child at 66.
    EXPECT_EQ(Space::place({30, 20, 10}, 8, "start", 100), (std::vector<double>{0, 30, 38, 58, 66}));
    // Content of 30 + 8 + 20 = 58 leaves 42 free, which "end" puts in front. "spaceBetween" splits
    // the same 42 into 21 on each side of the gap box: 30 + 21 = 51, then 51 + 8 + 21 = 80.
    EXPECT_EQ(Space::place({30, 20}, 8, "end", 100), (std::vector<double>{42, 72, 80}));
    // Space between spreads the free room over the gaps' boxes too.
    EXPECT_EQ(Space::place({30, 20}, 8, "spaceBetween", 100), (std::vector<double>{0, 51, 80}));
}

TEST(ExpandablePageView, StartsOnAValidPage)
{
    ExpandablePageViewState a;
    a.setInitialPage(5);
    // The first page count starts the state, so the initial page has to be set before it. Page 5
    // of 3 is clamped to 2, and the previous page is the one before.
    a.setPageCount(3);
    EXPECT_EQ(a.currentPage(), 2);
    EXPECT_EQ(a.previousPage(), 1);

    ExpandablePageViewState b;
    b.setPageCount(3);
    EXPECT_EQ(b.currentPage(), 0);
    // Page 0 has no page before it, so the previous page is held at 0.
    EXPECT_EQ(b.previousPage(), 0);
    EXPECT_DOUBLE_EQ(b.targetHeight(), 0);
}

TEST(ExpandablePageView, HeightFollowsThePageOnShow)
{
    ExpandablePageViewState view;
    view.setPageCount(3);
    view.reportSize(0, 100);
    EXPECT_DOUBLE_EQ(view.targetHeight(), 100);
    EXPECT_EQ(view.animationDuration(), 0);

    // To a page never shown: the previous height until it reports, then at once.
    view._updatePage(0.4);
    EXPECT_EQ(view.currentPage(), 0) << "fractions that still round to the page change nothing";
    // std::round takes a half away from zero, so 0.5 already counts as page 1.
    view._updatePage(0.5);
    EXPECT_EQ(view.currentPage(), 1);
    // Page 1 still has size 0 and borrows the 100 of page 0; equal heights leave nothing to
    // animate.
    EXPECT_DOUBLE_EQ(view.targetHeight(), 100);
    EXPECT_EQ(view.animationDuration(), 0);
    // The page switch was used up by the build before, so this height comes with duration 0.
    view.reportSize(1, 250);
    EXPECT_DOUBLE_EQ(view.targetHeight(), 250);
    EXPECT_EQ(view.animationDuration(), 0);

    // Back to a measured page: animated.
    view._updatePage(0);
    // Page 0 kept its 100, which differs from the 250 of page 1, so this switch animates.
    EXPECT_DOUBLE_EQ(view.targetHeight(), 100);
    EXPECT_EQ(view.animationDuration(), 100);

    // A growing page follows at once.
    view.reportSize(0, 140);
    EXPECT_DOUBLE_EQ(view.targetHeight(), 140);
    EXPECT_EQ(view.animationDuration(), 0);
}

TEST(ExpandablePageView, ShrinkingThePageListKeepsTheCurrentHeight)
{
    ExpandablePageViewState view;
    view.setPageCount(6);
    // Leaves page 5 current, page 4 previous and heights 101 to 105; page 0 is never measured.
    for (int p = 1; p <= 5; ++p) {
        view._updatePage(p);
        view.reportSize(p, 100 + p);
    }
    QSignalSpy changed(&view, &ExpandablePageViewState::pageChanged);
    // Page 5 falls outside the new list and moves to 2, taking its height of 105 along. The
    // previous page keeps its distance of one, and the other heights start again from 0.
    view.setPageCount(3);
    EXPECT_EQ(view.currentPage(), 2);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
    EXPECT_DOUBLE_EQ(view.sizeOf(2), 105);
    EXPECT_DOUBLE_EQ(view.sizeOf(0), 0);
    EXPECT_DOUBLE_EQ(view.sizeOf(1), 0);
    EXPECT_EQ(view.previousPage(), 1);
}

TEST(ScrollingNoRebuild, OneRebuildAtScrollEndWithTheLatestItems)
{
    ScrollingNoRebuildViewState view;
    view.setItems(QVariantList{1});
    EXPECT_EQ(view.buildCount(), 1);

    view.scrollStarted();
    // None of these three lists may be shown while the scroll lasts; only the last one counts at
    // its end.
    view.setItems(QVariantList{2});
    view.setItems(QVariantList{3});
    view.setItems(QVariantList{4});
    EXPECT_EQ(view.shownItems(), QVariant(QVariantList{1}));
    view.scrollEnded();
    // One build for the first list and one for the whole scroll, not one for each setItems.
    EXPECT_EQ(view.buildCount(), 2);
    EXPECT_EQ(view.shownItems(), QVariant(QVariantList{4}));

    view.scrollStarted();
    view.scrollEnded();
    EXPECT_EQ(view.buildCount(), 2) << "a scroll without changes rebuilds nothing";
}

// Counts through the caller's integers, so the totals can still be read after the widget is
// deleted.
class CountingWidget : public StatelessLifecycleWidget
{
public:
    CountingWidget(int* inits, int* closes) : _inits(inits), _closes(closes) {}

protected:
    void onInit() override { ++*_inits; }
    void onClose() override { ++*_closes; }

private:
    int* _inits;
    int* _closes;
};

// Checks the hooks twice: as QML signals on a widget that a Loader owns, then as C++ overrides on
// a widget driven by hand.
TEST(StatelessLifecycle, OneInitAndOneCloseWhenTheEngineReleasesIt)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import App
        Item {
            property alias loader: loader
            property int inits: 0
            property int closes: 0
            Item { id: elsewhere; objectName: "elsewhere" }
            Loader {
                id: loader
                sourceComponent: StatelessLifecycleWidget {
                    onInit: inits += 1
                    onClose: closes += 1
                }
            }
        })", QUrl(QStringLiteral("qrc:/lifecycle_test.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    QObject* loader = root->property("loader").value<QObject*>();
    // The counters sit on the root item rather than on this widget, so they outlast it.
    auto* widget = loader->property("item").value<StatelessLifecycleWidget*>();
    ASSERT_TRUE(widget);
    EXPECT_EQ(root->property("inits").toInt(), 1);

    // Moving it elsewhere is not leaving.
    widget->setParentItem(root->findChild<QQuickItem*>(QStringLiteral("elsewhere")));
    // Lets anything the move has queued run first; a close that came late would otherwise go
    // unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(root->property("closes").toInt(), 0);

    QSignalSpy closed(widget, &StatelessLifecycleWidget::close);
    loader->setProperty("active", false);
    // Turns null when the widget is destroyed. Waiting for that as well as for the signal means
    // the count is checked when no further close can come.
    QPointer<StatelessLifecycleWidget> alive(widget);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closed.isEmpty() && !alive; }));
    EXPECT_EQ(closed.size(), 1) << "closed once, up to its end";

    int inits = 0, closes = 0;
    auto* counting = new CountingWidget(&inits, &closes);
    // Does by hand what the QML engine does when it creates an object, calling these two in this
    // order.
    static_cast<QQmlParserStatus*>(counting)->classBegin();
    static_cast<QQmlParserStatus*>(counting)->componentComplete();
    EXPECT_EQ(inits, 1);
    counting->deleteLater();
    // deleteLater only posts an event. Sending the deferred deletes here destroys the widget
    // before closes is read, with no event loop running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(closes, 1);
}

} // namespace
