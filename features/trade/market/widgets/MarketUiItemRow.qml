import QtQuick
import QtQuick.Layouts
import App

// The three cells every market row and column header shares, so titles stand above their figures:
// a flexible left cell (13), a flexible middle cell (10) and a fixed right cell 84 wide.
//   MarketUiItemRow { leftCell: Text {...}; middleCell: Text {...}; rightCell: Rectangle {...} }
Item {
    id: root

    property Component leftCell
    property Component middleCell
    property Component rightCell
    property real rowHeight: ScreenUtil.h(56)

    implicitHeight: root.rowHeight
    implicitWidth: parent ? parent.width : ScreenUtil.w(375)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: ScreenUtil.w(16)
        anchors.rightMargin: ScreenUtil.w(16)
        spacing: 0

        Loader {
            objectName: "rowLeftCell"
            Layout.fillWidth: true
            Layout.preferredWidth: 13
            Layout.alignment: Qt.AlignVCenter | Qt.AlignLeft
            sourceComponent: root.leftCell
        }
        Item { implicitWidth: ScreenUtil.w(8) }
        Loader {
            objectName: "rowMiddleCell"
            Layout.fillWidth: true
            Layout.preferredWidth: 10
            Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
            sourceComponent: root.middleCell
        }
        Item { implicitWidth: ScreenUtil.w(10) }
        Loader {
            objectName: "rowRightCell"
            Layout.preferredWidth: ScreenUtil.w(84)
            Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
            sourceComponent: root.rightCell
        }
    }
}
