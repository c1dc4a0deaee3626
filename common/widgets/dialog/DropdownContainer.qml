import QtQuick
import App

// A compact selector that opens a sheet of items. It does not change its own label: the owner
// passes the new label and selection after itemChosen.
CustomInkWell {
    id: root

    property string label
    property string sheetTitle
    property var items: []
    property var selectedItem: null
    signal itemChosen(var item)

    objectName: "dropdownContainer"
    implicitWidth: box.width
    implicitHeight: box.height
    onTap: BottomSheets.showBottomDialog(Qt.resolvedUrl("DropdownItemDialog.qml"),
                                         { items: root.items, selectedItem: root.selectedItem },
                                         root.sheetTitle, { isScrollControlled: true },
                                         function(result) { if (result) root.itemChosen(result) })

    Rectangle {
        id: box
        width: row.implicitWidth + 2 * ScreenUtil.w(8)
        height: Math.max(ScreenUtil.w(24), row.implicitHeight + 2 * ScreenUtil.w(2))
        radius: ScreenUtil.w(4)
        color: AppTheme.colors.inputBg
        Row {
            id: row
            anchors.centerIn: parent
            spacing: ScreenUtil.w(6)
            TokenText {
                objectName: "dropdownLabel"
                anchors.verticalCenter: parent.verticalCenter
                token: "medium12textPrimary"
                text: root.label
            }
            SafeSvgAsset {
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(12)
                height: ScreenUtil.w(12)
                path: "assets/images/icon_arrow_down_w12.svg"
                colorFilter: AppTheme.colors.textPrimary
            }
        }
    }
}
