// The option row's single and multiple choice, the tab bar's pages and its outside switch, the
// buy/sell selector and the underlined and self-keeping checkboxes.
#include "common/widgets/widgets_fixture_test.h"
#include "features/trade/common/widgets/app_tab_controller.h"
#include "features/trade/common/widgets/multi_selector_tab_widget.h"
#include "tests/support/page_harness.h"

#include <QSignalSpy>
#include <QTest>

TEST(MultiSelector, MultipleChoiceKeepsFourAndReportsSortedPositions)
{
    const QStringList options{"A", "B", "C", "D", "E", "F"};
    struct Case { QStringList selected; const char* tap; QStringList after; QList<int> reported; };
    const Case cases[] = {
        {{"A", "B", "C", "D"}, "E", {"A", "B", "C", "E"}, {0, 1, 2, 4}},
        {{"A", "B", "C", "D"}, "B", {"A", "C", "D"}, {0, 2, 3}},
        {{"F", "A"}, "C", {"F", "A", "C"}, {0, 2, 5}},
        {{"A", "gone"}, "B", {"A", "gone", "B"}, {0, 1}}, // texts that are not options are not reported
        {{}, "D", {"D"}, {3}},
    };
    for (const Case& c : cases) {
        QStringList selected = c.selected;
        EXPECT_EQ(multi_selector::toggle(options, selected, c.tap, true), c.reported) << c.tap;
        EXPECT_EQ(selected, c.after) << c.tap;
    }
    EXPECT_EQ(multi_selector::shown({"A", "B", "C", "D", "E"}, true), (QStringList{"A", "B", "C", "D"}));
}

TEST(MultiSelector, SingleChoiceReportsTheTappedOptionAlone)
{
    const QStringList options{"1m", "5m", "15m"};
    QStringList selected{"1m"};
    EXPECT_EQ(multi_selector::toggle(options, selected, "15m", false), QList<int>{2});
    EXPECT_EQ(multi_selector::toggle(options, selected, "1m", false), QList<int>{0});
    EXPECT_EQ(selected, QStringList{"1m"}) << "single mode leaves the owner's list alone";
    EXPECT_TRUE(multi_selector::toggle(options, selected, "1d", false).isEmpty());
    EXPECT_EQ(multi_selector::shown({"5m", "1m"}, false), QStringList{"5m"});
}

TEST(AppTabController, ExtraTabsCallTheOwnerAndTheOutsideSwitchSelects)
{
    AppTabControllerState state;
    TabControl control;
    state.setTabCount(3); // Spot, Futures, Demo
    state.setPageCount(2);
    state.setTabControl(&control);
    QSignalSpy extra(&state, &AppTabControllerState::extraTab);
    state.select(1);
    state.select(2);
    ASSERT_EQ(extra.size(), 1);
    EXPECT_EQ(extra.first().first().toInt(), 2);
    EXPECT_EQ(state.currentIndex(), 1) << "the selection stays on the last tab with a page";
    control.animateTo(0);
    EXPECT_EQ(state.currentIndex(), 0);
    QSignalSpy requested(&control, &TabControl::animateRequested);
    control.animateTo(0);
    EXPECT_EQ(requested.size(), 1) << "listeners hear an unchanged index too";

    state.select(1);
    EXPECT_EQ(control.index(), 1) << "the control knows a tab the user chose";
    state.setTabCount(1);
    EXPECT_EQ(state.currentIndex(), 0) << "a tab that went away is not left selected";
    EXPECT_EQ(control.index(), 0);
}

namespace {

const char* kTradeTabControls = R"(import QtQuick
import App
import App.features.trade
Rectangle {
    property var log: []
    property bool buy: true
    property bool agreed: false
    width: 375; height: 420
    color: AppTheme.colors.pagePrimary
    TabControl { id: control }
    Column {
        x: 16; y: 16; spacing: 14; width: 343
        BuySellButton { objectName: "side"; width: 343; positiveLabel: "Buy"; negativeLabel: "Sell"; positiveSelected: buy
                        onChanged: (v) => { log.push("buy " + v); buy = v } }
        MultiSelectorTabWidget { objectName: "intervals"; width: 343; options: ["1m", "5m", "15m", "1h", "4h", "1D"]
                                 selectedOptions: ["15m"]; onChanged: (ix) => log.push("intervals " + ix.join(",")) }
        MultiSelectorTabWidget { objectName: "indicators"; compact: true; multiple: true; options: ["MA", "EMA", "BOLL", "SAR", "AVL"]
                                 selectedOptions: ["MA", "EMA", "BOLL", "SAR"]; onChanged: (ix) => log.push("indicators " + ix.join(",")) }
        AppCheckboxUnderlineView { objectName: "reduceOnly"; checked: agreed; label: "Reduce-only"
                                   onChanged: (v) => { log.push("reduce " + v); agreed = v } onLabelTap: log.push("explain") }
        AppCheckboxTxUnderlineView { objectName: "postOnly"; checked: true; label: "Post only"; onChanged: (v) => log.push("post " + v) }
        CustomCheckbox { objectName: "remember"; initialValue: true; label: "Remember my choice"; onChanged: (v) => log.push("remember " + v) }
        AppTabController { objectName: "tabs"; width: 343; height: 120; titles: ["Spot", "Futures", "Demo"]; tabControl: control
                           pages: [ Component { TokenText { text: "Spot page" } }, Component { TokenText { text: "Futures page" } } ]
                           onExtraTab: (i) => log.push("extra " + i) }
    }
    function switchToFutures() { control.animateTo(1) }
}
)";

using SelectionTabsPageTest = ThemedQmlFilesTest;

} // namespace

TEST_P(SelectionTabsPageTest, EachControlReportsWhatTheUserChose)
{
    ASSERT_TRUE(page().load(files.write("Controls.qml", kTradeTabControls)));
    page().tap("buySellButtonPositive");
    page().tap("intervalsOption3");
    page().tap("indicatorsOption4");
    page().tap("reduceOnlyIcon");
    page().tap("reduceOnlyLabel");
    page().tap("postOnlyIcon");
    page().tap("remember");
    page().tap("appTab2");
    page().tap("appTab1");
    QMetaObject::invokeMethod(page().root(), "switchToFutures");
    EXPECT_EQ(page().item("tabs")->property("currentIndex").toInt(), 1);
    EXPECT_EQ(page().root()->property("log").toStringList(),
              (QStringList{"buy false", "intervals 3", "indicators 0,1,2,4", "reduce true", "explain", "post false",
                           "remember false", "extra 2"}));
    EXPECT_FALSE(page().item("remember")->property("value").toBool()) << "the self-keeping box flips itself";
    page().settle();
    {
        // The strip: 16 at each side, and every tab followed by 16, the last one too.
        QQuickItem* bar = page().item("appTabControllerBar");
        auto* content = bar->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(content);
        const auto left = [&](const char* n) { return page().item(n)->mapToItem(content, QPointF()).x(); };
        const double side = left("appTab0");
        EXPECT_NEAR(left("appTab1") - page().item("appTab0")->width(), 2 * side, 1);
        EXPECT_NEAR(bar->property("contentWidth").toDouble(), left("appTab2") + page().item("appTab2")->width() + 2 * side, 1);
    }
    page().screenshot(shotName("trade_selection_tabs"));
}

INSTANTIATE_PAGE_THEMES(SelectionTabsPageTest);
