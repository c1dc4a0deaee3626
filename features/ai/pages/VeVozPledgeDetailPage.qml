import QtQuick
import QtQuick.Layouts
import App
import App.features.ai

// The pledge detail page: Available Pledge, Current Pledge, Historical Pledges and Capital Flow,
// opened at the tab its route names. The controller goes with the page.
BasePage {
    id: root
    objectName: "veVozPledgeDetailPage"
    property var routeArguments: ({})
    controllerType: "VeVozPledgeDetailController"
    appBar: Component { CommonAppBar { title: Lt.text("ai_stake_text_012") } }
    readonly property var ctrl: root.safeController
    readonly property int tab: ctrl ? ctrl.currentTab : 0

    // Binding is once only: whichever comes first, the page or its controller, binds the tab.
    Component.onCompleted: if (root.ctrl) root.ctrl.bindTabController(root.ctrl.initialTabIndexOf(root.routeArguments))
    onCtrlChanged: if (root.ctrl) root.ctrl.bindTabController(root.ctrl.initialTabIndexOf(root.routeArguments))

    Flickable {
        id: barFlick
        width: parent.width
        height: ScreenUtil.w(40)
        contentWidth: bar.width + 32
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        TabStripFollower {
            flickable: barFlick
            tab: tabItems.count > root.tab ? tabItems.itemAt(root.tab) : null
        }
        Row {
            id: bar
            objectName: "pledgeTabs"
            x: 16
            height: barFlick.height
            spacing: 20
            Repeater {
                id: tabItems
                model: [Lt.text("ai_stake_text_029"), Lt.text("ai_stake_text_046"), Lt.text("ai_stake_text_028"),
                        Lt.text("ai_msg_capital_flow")]
                delegate: Item {
                    required property var modelData
                    required property int index
                    objectName: "pledgeTab_" + index
                    width: label.implicitWidth
                    height: bar.height
                    Text {
                        id: label
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: modelData
                        color: index === root.tab ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(14)
                        font.weight: index === root.tab ? Font.DemiBold : Font.Normal
                    }
                    Rectangle {
                        visible: index === root.tab
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 2
                        color: AppTheme.colors.textPrimary
                    }
                    TapHandler {
                        onTapped: {
                            root.forceActiveFocus()
                            root.ctrl.currentTab = index
                        }
                    }
                }
            }
        }
    }
    Rectangle { id: divider; anchors.top: barFlick.bottom; width: parent.width; height: 1; color: AppTheme.colors.dividerColor }

    StackLayout {
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        currentIndex: root.tab
        VeVozPledgeablePage { ctrl: root.ctrl; showFilterBar: true; embedded: false }
        VeVozPledgingPage { ctrl: root.ctrl }
        VeVozPledgeHistoryPage { ctrl: root.ctrl }
        VeVozPledgeFlowPage { ctrl: root.ctrl }
    }
}
