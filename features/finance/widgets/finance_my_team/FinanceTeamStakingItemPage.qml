import QtQuick
import App
import App.features.finance

// One group of team orders: its status chips over one list per status, each built when first shown.
Item {
    id: root
    property bool finished: false
    property string tag
    // Read only once the tag is set: a first read without it would register an untagged one.
    readonly property var ctrl: binding.tag !== "" ? binding.safeController : null
    readonly property string group: root.finished ? "finished" : "inProgress"
    objectName: "financeTeamStakingGroup_" + root.group

    PageControllerBinding {
        id: binding
        typeName: "FinanceTeamStakingItemLogic_" + root.group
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
            tab: root.ctrl && chipRepeater.count > root.ctrl.selectedIndex ? chipRepeater.itemAt(root.ctrl.selectedIndex) : null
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
                    readonly property bool selected: root.ctrl && root.ctrl.selectedIndex === index
                    objectName: root.objectName + "_status_" + index
                    width: chipText.implicitWidth + 20
                    height: 30
                    radius: 4
                    color: selected ? Qt.rgba(AppTheme.colors.brand.r, AppTheme.colors.brand.g, AppTheme.colors.brand.b, 0.12) : AppTheme.colors.bgCommonSecondary
                    Text { id: chipText; anchors.centerIn: parent; textFormat: Text.PlainText; text: parent.modelData; color: parent.selected ? AppTheme.colors.brand : AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                    TapHandler { onTapped: root.ctrl.selectedIndex = parent.index }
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
                readonly property bool shown: root.visible && root.ctrl && root.ctrl.selectedIndex === index
                property bool everShown: false
                onShownChanged: if (shown) everShown = true
                Component.onCompleted: if (shown) everShown = true
                anchors.fill: parent
                visible: shown
                active: everShown
                sourceComponent: FinanceTeamStakingContentPage {
                    typeName: "FinanceTeamStakingContentLogic_" + root.group + "_" + list.modelData.substring(root.tag.length)
                    tag: list.modelData
                }
            }
        }
    }
}
