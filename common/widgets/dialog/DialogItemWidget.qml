import QtQuick
import App

// One row of a selection sheet: the item's title, marked and ticked when its key is the selected one.
CustomInkWell {
    id: root

    property var item: ({ title: "", key: "" })
    property var selectedItem: null
    readonly property bool isSelected: root.selectedItem !== null && root.selectedItem !== undefined
                                       && root.selectedItem.key === root.item.key
    signal itemTapped(var item)

    objectName: "dialogItem_" + root.item.key
    width: parent ? parent.width : implicitWidth
    height: label.implicitHeight + 2 * 16
    onTap: root.itemTapped(root.item)

    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - (tick.visible ? tick.width + 8 : 0)
        textFormat: Text.PlainText
        text: root.item.title
        elide: Text.ElideRight
        color: root.isSelected ? AppTheme.colors.navigationTabSelectedColor : AppTheme.colors.textPrimary
        font.family: AppTheme.fontFamily
        font.pointSize: ScreenUtil.pxFont(16)
    }
    SafeSvgAsset {
        id: tick
        objectName: "dialogItemTick"
        visible: root.isSelected
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        path: "assets/image/svg/icon_sheet_select.svg"
        colorFilter: AppTheme.colors.white78
    }
}
