import QtQuick
import App

// The type sheet of the release record: one row per option, the chosen one checked; a tap
// chooses and closes.
Column {
    id: root
    property QtObject owner: null
    objectName: "leftSingleCheckWidget"
    width: (Window.width > 0 ? Window.width : 375) - ScreenUtil.w(32)
    spacing: 0
    // The dialogs' title row; the close picture it may name is not among the app's images.
    MyDialogTitle { objectName: "leftSingleCheckTitle"; width: root.width; title: Lt.text("type") }
    Repeater {
        model: root.owner ? root.owner.typeOptions : []
        RowTwoElementWidget {
            required property var modelData
            required property int index
            objectName: "rowTwoElement" + index
            checkName: "rowTwoElementCheck" + index
            width: root.width
            text: modelData.label
            checked: modelData.selected
            onTap: { root.owner.selectType(index); Router.closeBottomSheet() }
        }
    }
}
