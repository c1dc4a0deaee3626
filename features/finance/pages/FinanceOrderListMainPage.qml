import QtQuick
import App
import App.features.finance

// "/finance/orderMain": the user's earn orders in two groups, one filter for every list.
BasePage {
    id: root
    readonly property var ctrl: root.safeController
    objectName: "financeOrderListMainPage"
    controllerType: "FinanceOrderListMainLogic"

    appBar: Component { CommonAppBar { title: Lt.text("finance_order_list") } }

    Rectangle {
        id: bar
        width: parent.width
        height: 40
        color: AppTheme.colors.bgCommonPrimary
        Row {
            x: 16
            height: parent.height
            spacing: 24
            Repeater {
                model: root.ctrl ? root.ctrl.groupTitles : []
                Item {
                    required property string modelData
                    required property int index
                    readonly property bool selected: root.ctrl && root.ctrl.groupIndex === index
                    objectName: "financeOrderGroupTab_" + index
                    width: label.implicitWidth
                    height: bar.height
                    Text {
                        id: label
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: parent.modelData
                        color: parent.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(12)
                        font.weight: Font.Medium
                    }
                    Rectangle { visible: parent.selected; anchors.bottom: parent.bottom; width: parent.width; height: 2; radius: 1; color: AppTheme.colors.textPrimary }
                    TapHandler { onTapped: root.ctrl.groupIndex = parent.index }
                }
            }
        }
        ThemedImage {
            objectName: "financeOrderFilter"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            source: "assets/images/finance/ic_finance_order_filter.svg"
            tint: AppTheme.colors.textPrimary
            TapHandler { onTapped: root.ctrl.showFilter() }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
    }

    // The two groups side by side: a swipe or a tab moves between them, and both stay alive, each
    // keeping its tabs, lists and scroll positions.
    ListView {
        id: groups
        objectName: "financeOrderGroups"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 250
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: Math.max(1, width * 2)
        model: root.ctrl ? root.ctrl.groupTags : []
        currentIndex: root.ctrl ? root.ctrl.groupIndex : 0
        onCurrentIndexChanged: if (root.ctrl && root.ctrl.groupIndex !== currentIndex) root.ctrl.groupIndex = currentIndex
        delegate: FinanceOrderListStatePage {
            required property int index
            required property string modelData
            width: groups.width
            height: groups.height
            current: groups.currentIndex === index
            finished: index === 1
            tag: modelData
        }
    }
}
