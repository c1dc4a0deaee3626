import QtQuick
import App

// The drop-down selector's sheet: one row per item. A tap closes the sheet with the item.
Column {
    id: root

    property var items: []
    property var selectedItem: null

    objectName: "dropdownItemDialog"
    leftPadding: ScreenUtil.w(16)
    rightPadding: ScreenUtil.w(16)

    Repeater {
        model: root.items
        delegate: DialogItemWidget {
            required property var modelData
            width: root.width - root.leftPadding - root.rightPadding
            item: modelData
            selectedItem: root.selectedItem
            onItemTapped: (tapped) => Router.closeBottomSheet(tapped)
        }
    }
}
