/*
 * Checks several independent helpers: text split into highlighted spans, tab indicator rectangles,
 * calls delayed or limited by tag, and a text controller with formatters. The span and geometry
 * tests compare plain inputs with results. The debouncer tests run on virtual time and share one
 * instance, so what one leaves pending could reach the next.
 */
#include "common/utils/percision_limiting_decimal_input_formatter.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "common/widgets/ex_text_editing_controller.h"
#include "common/widgets/highlight_text/highlight_spans.h"
#include "common/widgets/tab_indicator_geometry.h"
#include "common/widgets/tag_debouncer.h"
#include "tests/support/virtual_time.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(HighlightSpansTest, LiteralCaseSensitiveNonOverlapping)
{
    using S = QList<HighlightSpan>;
    // Matches at the very start and end must not produce empty spans around them.
    EXPECT_EQ(highlightSpans("Learn more. Learn more.", "Learn more."),
              (S{{"Learn more.", true}, {" ", false}, {"Learn more.", true}}));
    EXPECT_EQ(highlightSpans("a>>b", ">>"), (S{{"a", false}, {">>", true}, {"b", false}}));
    // The search resumes after a match, at index 2, so the last "a" is left over as plain text.
    EXPECT_EQ(highlightSpans("aaa", "aa"), (S{{"aa", true}, {"a", false}}));
    EXPECT_EQ(highlightSpans("Token", "token"), (S{{"Token", false}}));
    EXPECT_EQ(highlightSpans("plain", ""), (S{{"plain", false}}));
}

TEST(SuccessTextSpansTest, HighlightsAmountsInUsdt)
{
    using S = QList<TextSpan>;
    // The space before USDT is optional but the case is not: "3 usdt" stays inside the plain tail.
    EXPECT_EQ(buildSuccessTextSpans("Get 20 USDT and 5USDT, not 3 usdt"),
              (S{{"Get ", false}, {"20 USDT", true}, {" and ", false}, {"5USDT", true}, {", not 3 usdt", false}}));
    EXPECT_TRUE(buildSuccessTextSpans("").isEmpty());
    EXPECT_EQ(buildSuccessTextSpans("Welcome"), (S{{"Welcome", false}}));
}

TEST(TabIndicatorGeometryTest, WhereEachIndicatorDraws)
{
    const QRectF tab(10, 0, 60, 40);
    // Centred on the tab: x = 10 + (60 - 24) / 2 = 28, and y = 40 - 2 = 38.
    EXPECT_EQ(TabIndicatorGeometry::underlineRect(tab, {}, 24, 2), QRectF(28, 38, 24, 2));
    EXPECT_EQ(TabIndicatorGeometry::underlineRect(tab, {}, 100, 2), QRectF(10, 38, 60, 2)) << "never wider than the tab";
    // A width of 0 fills the tab less its insets: x = 10 + 5 and width = 60 - 10.
    EXPECT_EQ(TabIndicatorGeometry::underlineRect(tab, QMarginsF(5, 0, 5, 0), 0, 2), QRectF(15, 38, 50, 2));
    // Here a width of 0 gives 22 instead of the full tab, centred at 10 + (60 - 22) / 2 = 29.
    EXPECT_EQ(TabIndicatorGeometry::sizeIndicatorRect(tab, {}, 0, 2), QRectF(29, 38, 22, 2));
    // This one sits a pixel higher than the others, with its bottom at 39.
    EXPECT_EQ(TabIndicatorGeometry::roundedUnderlineRect(tab, 2), QRectF(10, 37, 60, 2));
    EXPECT_EQ(TabIndicatorGeometry::fixedWidthRect(tab, 24, 2), QRectF(28, 38, 24, 2));
    EXPECT_TRUE(TabIndicatorGeometry::fixedWidthRect(QRectF(), 24, 2).isEmpty());
}

class TagDebouncerTest : public VirtualTimeTest {};

TEST_F(TagDebouncerTest, ANewerCallReplacesThePendingOneAndCancelDropsIt)
{
    QStringList fired;
    auto& d = TagDebouncer::instance();
    d.debounce("t", 300, [&] { fired << "a"; });
    advance(200);
    d.debounce("t", 300, [&] { fired << "b"; });
    // This reaches 499 ms. The first call would have been due at 300, so an empty list shows it
    // was replaced, and the second is due at 500.
    advance(299);
    EXPECT_TRUE(fired.isEmpty());
    advance(1);
    EXPECT_EQ(fired, QStringList{"b"});
    d.debounce("t", 300, [&] { fired << "c"; });
    d.cancel("t");
    // Well past the 300 ms delay, so a cancelled call that still ran would show up.
    advance(1000);
    EXPECT_EQ(fired, QStringList{"b"});
}

TEST_F(TagDebouncerTest, AThrottleRunsAtOnceAndIgnoresItsTagUntilTheWindowEnds)
{
    QStringList fired;
    auto& d = TagDebouncer::instance();
    EXPECT_TRUE(d.throttle("close", 500, [&] { fired << "a"; }));
    EXPECT_FALSE(d.throttle("close", 500, [&] { fired << "b"; }));
    EXPECT_TRUE(d.throttle("other", 500, [&] { fired << "c"; })) << "tags are apart";
    advance(499);
    // The refused call at 499 ms must not lengthen the window, since the next one is accepted at
    // 500.
    EXPECT_FALSE(d.throttle("close", 500, [&] { fired << "d"; }));
    advance(1);
    EXPECT_TRUE(d.throttle("close", 500, [&] { fired << "e"; }));
    EXPECT_EQ(fired, (QStringList{"a", "c", "e"})) << "no trailing call at a window's end";

    // At this point a debounced call is pending and the window opened by "e" is still running, so
    // cancelAll has both kinds to drop.
    d.debounce("slider", 300, [&] { fired << "f"; });
    d.cancelAll();
    EXPECT_FALSE(d.isThrottled("close"));
    EXPECT_TRUE(d.throttle("close", 500, [&] { fired << "g"; }));
    advance(1000);
    EXPECT_EQ(fired.last(), "g") << "cancelAll drops pending calls and open windows";
    // The callbacks hold the local list by reference, so nothing may stay behind in the shared
    // instance when the test returns.
    d.cancelAll();
}

TEST(ExTextEditingControllerTest, CodeWrittenTextGoesThroughTheFormatters)
{
    ExTextEditingController c;
    QSignalSpy changes(&c, &ExTextEditingController::valueChanged);
    c.setTextWithFormat("1.23456");
    EXPECT_EQ(c.text(), "1.23456");
    EXPECT_EQ(c.selectionStart(), -1) << "no formatters: no selection";

    c.updateFormatters({std::make_shared<PercisionLimitingDecimalInputFormatter>(2)});
    EXPECT_EQ(c.text(), "1.23") << "the text already there is cut at once";
    // Raising the limit does not bring back digits already cut. The text stays "1.23", so this
    // call adds no change to the count.
    c.updateFormatters({std::make_shared<PercisionLimitingDecimalInputFormatter>(4)});
    c.setTextWithFormat("0.123456789");
    EXPECT_EQ(c.text(), "0.1234");
    // The caret is collapsed at the end of the six characters.
    EXPECT_EQ(c.selectionStart(), 6);
    EXPECT_EQ(c.selectionEnd(), 6);
    c.setTextWithFormat(".5.5");
    // A leading zero is added and the second point is dropped, while the digit after it is kept.
    EXPECT_EQ(c.text(), "0.55");
    // The four are "1.23456", "1.23", "0.1234" and "0.55".
    EXPECT_EQ(changes.size(), 4) << "re-formatting that changes nothing tells nobody";
}
