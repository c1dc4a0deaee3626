import QtQuick
import App
import App.features.finance

// One group of earn orders: its status chips over one list per status, each list kept alive and
// loaded when first shown.
Item {
    id: root
    property bool finished: false
    property string tag
    // The group on screen: its lists load when first shown there.
    property bool current: true
    readonly property var ctrl: binding.safeController
    objectName: "financeOrderGroup_" + (root.finished ? "finished" : "inProgress")

    PageControllerBinding {
        id: binding
        typeName: "FinanceOrderSubListLogic_" + (root.finished ? "finished" : "inProgress")
        tag: root.tag
    }

    Flickable {
        id: chips
        x: 16
        y: 10
        width: parent.width - 32
        height: 30
        contentWidth: chipRow.width
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        TabStripFollower {
            flickable: chips
            tab: root.ctrl && chipRepeater.count > root.ctrl.currentIndex ? chipRepeater.itemAt(root.ctrl.currentIndex) : null
            margin: 8
        }
        Row {
            id: chipRow
            spacing: 8
            Repeater {
                id: chipRepeater
                model: root.ctrl ? root.ctrl.statusTitles : []
                Rectangle {
                    required property string modelData
                    required property int index
                    readonly property bool selected: root.ctrl && root.ctrl.currentIndex === index
                    objectName: root.objectName + "_status_" + index
                    width: chipText.implicitWidth + 20
                    height: 30
                    radius: 4
                    color: AppTheme.colors.bgGrey
                    Text {
                        id: chipText
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: parent.modelData
                        color: parent.selected ? "#00ADCB" : AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(12)
                        font.weight: Font.Medium
                    }
                    TapHandler { onTapped: root.ctrl.currentIndex = parent.index }
                }
            }
        }
    }

    Item {
        anchors.top: chips.bottom
        anchors.topMargin: 6
        anchors.bottom: parent.bottom
        width: parent.width
        Repeater {
            model: root.ctrl ? root.ctrl.listTags : []
            Loader {
                id: list
                required property int index
                required property string modelData
                readonly property bool shown: root.visible && root.current && root.ctrl && root.ctrl.currentIndex === index
                property bool everShown: false
                onShownChanged: if (shown) everShown = true
                Component.onCompleted: if (shown) everShown = true
                anchors.fill: parent
                visible: root.ctrl && root.ctrl.currentIndex === index
                active: everShown
                sourceComponent: FinanceOrderListContentPage {
                    typeName: "FinanceOrderListContentLogic_" + (root.finished ? "finished" : "inProgress") + "_" + list.modelData.substring(root.tag.length)
                    tag: list.modelData
                }
            }
        }
    }
}
