import QtQuick
import App

// The futures screens' tab bar: scrollable, aligned at the start, a short bar under the selected
// tab and an optional thin line under all of them.
Item {
    id: root
    objectName: "futuresTabBar"
    property var titles: []
    property int currentIndex: 0
    property real labelPadding: 12
    /// Room before the first tab.
    property real leftInset: labelPadding / 2
    property bool showDivider: true
    signal tapped(int index)
    implicitHeight: 44

    TabStripFollower {
        flickable: flick
        tab: tabs.count > root.currentIndex ? tabs.itemAt(root.currentIndex) : null
        margin: 0
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: row.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: row
            height: parent.height
            leftPadding: root.leftInset
            Repeater {
                id: tabs
                model: root.titles
                delegate: Item {
                    id: tab
                    required property int index
                    required property string modelData
                    readonly property bool selected: root.currentIndex === index
                    objectName: "futuresTab_" + index
                    width: label.implicitWidth + root.labelPadding
                    height: row.height
                    Text {
                        id: label
                        objectName: "futuresTabLabel_" + tab.index
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: tab.modelData
                        font.pointSize: ScreenUtil.spFont(14)
                        font.weight: Font.Medium
                        color: tab.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                    }
                    // The line form of the fixed-width underline: square ends.
                    TabSizeIndicator {
                        objectName: "futuresTabIndicator_" + tab.index
                        visible: tab.selected
                        anchors.fill: parent
                        indicatorWidth: 16
                        borderSide: ({color: AppTheme.colors.textPrimary, width: 3})
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: { root.currentIndex = tab.index; root.tapped(tab.index) }
                    }
                }
            }
        }
    }
    Rectangle {
        visible: root.showDivider
        anchors.bottom: parent.bottom
        width: parent.width
        height: 0.5
        color: AppTheme.colors.dividerColor
    }
}
