// The trade kit's selection controls as an owner uses them: they ask for a new value and show
// whatever the owner passes back.
#include "common/widgets/widgets_fixture_test.h"
#include "tests/support/page_harness.h"

#include <QTest>

namespace {

const char* kControls = R"(import QtQuick
import App
import App.features.trade
Rectangle {
    property var log: []
    property bool confirm: false
    property bool on: false
    width: 375; height: 260
    color: AppTheme.colors.pagePrimary
    Column {
        x: 16; y: 16; spacing: 16
        AppCheckbox { objectName: "confirmBox"; checked: confirm; label: "Don't remind me again"; onChanged: (v) => { log.push("box " + v); confirm = v } }
        AppCheckboxView { objectName: "plainBox"; checked: true; iconSize: 20; onChanged: (v) => log.push("plain " + v) }
        AppSwitch { objectName: "switch"; value: on; onToggle: (v) => { log.push("switch " + v); on = v } }
        AppDropdownButton { objectName: "dropdown"; text: "Limit order"; onTap: log.push("dropdown") }
        Row {
            spacing: 16
            RavuAppCheckbox { objectName: "tickBox"; value: false; onToggled: (v) => log.push("tick " + v) }
            RavuAppCheckbox { objectName: "tickedBox"; value: true; style: 1; onToggled: (v) => log.push("ticked " + v) }
            RavuAppCheckbox { objectName: "noBox"; value: true; style: 3; onToggled: (v) => log.push("none " + v) }
            AppCheckboxTxUnderlineView { checked: true; label: "Post only" }
            AppCheckboxTxUnderlineView { checked: false; label: "Hidden" }
        }
    }
}
)";

using SelectionControlsTest = ThemedQmlFilesTest;

} // namespace

TEST_P(SelectionControlsTest, ControlsAskForTheNewValueAndShowTheOwners)
{
    ASSERT_TRUE(page().load(files.write("Controls.qml", kControls)));
    page().tap("confirmBox");
    page().tap("plainBox");
    page().tap("switch");
    page().tap("dropdown");
    page().tap("tickedBox");
    page().tap("noBox");
    EXPECT_EQ(page().root()->property("log").toStringList(),
              (QStringList{"box true", "plain false", "switch true", "dropdown", "ticked false"}))
        << "a box of another style neither shows nor reports";
    EXPECT_TRUE(page().root()->property("confirm").toBool());
    ASSERT_TRUE(page().waitFor([&] { return page().item("toggleSwitchThumb")->property("position").toReal() == 1; }))
        << "the switch's slide";
    page().settle();
    page().screenshot(shotName("trade_selection_controls"));
}

INSTANTIATE_PAGE_THEMES(SelectionControlsTest);
