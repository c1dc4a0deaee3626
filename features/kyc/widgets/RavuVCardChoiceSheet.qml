import QtQuick
import App

// The card holder's business types or regions of issue in the app's bottom dialog, in the
// server's order: one 56-high row each, the current one in the card cyan with a check; a tap
// closes the dialog with the row's position.
ListView {
    id: root

    property string routeName
    property var options: []
    property string current

    objectName: "vcardChoiceList"
    width: parent ? parent.width : ScreenUtil.w(375)
    height: parent ? parent.height : implicitHeight
    implicitHeight: contentHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: root.options
    delegate: Item {
        required property string modelData
        required property int index
        readonly property bool chosen: modelData === root.current
        objectName: "vcardChoice" + index
        width: ListView.view.width
        height: ScreenUtil.w(56)
        StyledText {
            objectName: "vcardChoiceLabel" + parent.index
            x: ScreenUtil.w(16)
            width: parent.width - ScreenUtil.w(48)
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: parent.modelData
            color: parent.chosen ? "#00ADCB" : AppTheme.colors.textPrimary
        }
        ThemedImage {
            objectName: "vcardChoiceCheck" + parent.index
            visible: parent.chosen
            anchors.right: parent.right
            anchors.rightMargin: ScreenUtil.w(16)
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(12)
            height: ScreenUtil.w(12)
            source: "assets/image/svg/icon_sheet_select.svg"
        }
        TapHandler { onTapped: Router.closeBottomSheet(parent.index) }
    }
}
