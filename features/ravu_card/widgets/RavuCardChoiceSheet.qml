import QtQuick
import App

// A choice list of the card's identity forms in the app's bottom dialog (document types, business
// types, regions of issue), in the given order: one 56-high row each, the current one in the card
// cyan with a check; a tap closes the dialog with the row's position.
ListView {
    id: root

    property string routeName
    property var options: []
    property int chosen: -1
    /// The rows' objectName prefix: rowName + position.
    property string rowName: "ravuCardChoice"

    objectName: root.rowName + "List"
    width: parent ? parent.width : ScreenUtil.w(375)
    height: parent ? parent.height : implicitHeight
    implicitHeight: contentHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: root.options
    delegate: Item {
        required property string modelData
        required property int index
        readonly property bool chosen: root.chosen === index
        objectName: root.rowName + index
        width: ListView.view.width
        height: ScreenUtil.w(56)
        StyledText {
            objectName: root.rowName + "Label" + parent.index
            x: ScreenUtil.w(16)
            width: parent.width - ScreenUtil.w(48)
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: parent.modelData
            color: parent.chosen ? "#00ADCB" : AppTheme.colors.textPrimary
        }
        ThemedImage {
            objectName: root.rowName + "Check" + parent.index
            visible: parent.chosen
            anchors.right: parent.right
            anchors.rightMargin: ScreenUtil.w(16)
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(12)
            height: ScreenUtil.w(12)
            source: "assets/image/svg/icon_sheet_select.svg"
            tint: "#00ADCB"
        }
        TapHandler { onTapped: Router.closeBottomSheet(parent.index) }
    }
}
