import QtQuick
import App

// The shared layout of the add-member and group-name dialogs: a card 32 from the screen's sides
// with a bold title, one field of at most 20 characters and Cancel / Confirm side by side. The
// opener registered the dialog's controller with the group; it goes when the dialog closes.
BasePage {
    id: root

    property string title
    property int titleAlign: Text.AlignHCenter
    property string hint
    property string keyboardType: ""
    readonly property alias text: field.text

    bodyOnly: true
    createController: false
    deleteOnClose: true
    backgroundColor: "transparent"
    width: ScreenUtil.screenWidth
    height: ScreenUtil.screenHeight

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.6)
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        objectName: "groupFieldCard"
        x: ScreenUtil.w(32)
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 2 * ScreenUtil.w(32)
        height: column.implicitHeight
        radius: 12
        // The popup colour: the page colour would leave a dark card without an edge on a dark page.
        color: AppTheme.colors.bgPopup
        MouseArea { anchors.fill: parent }
        Column {
            id: column
            x: ScreenUtil.w(16)
            width: parent.width - 2 * ScreenUtil.w(16)
            Item {
                width: parent.width
                height: 60
                StyledText {
                    objectName: "groupFieldTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    horizontalAlignment: root.titleAlign
                    text: root.title
                    weight: "bold"
                    pixelSize: ScreenUtil.sp(16)
                    color: AppTheme.colors.textPrimary
                }
            }
            InputField {
                id: field
                objectName: "groupField"
                width: parent.width
                hintText: root.hint
                maxLength: 20
                keyboardType: root.keyboardType
                textInputAction: "next"
            }
            Item { width: 1; height: 20 }
            Row {
                width: parent.width
                spacing: 16
                AiDialogButton {
                    objectName: "groupFieldCancel"
                    width: (parent.width - parent.spacing) / 2
                    accent: false
                    text: Lt.text("cancel")
                    onPressed: Router.closeDialog()
                }
                AiDialogButton {
                    objectName: "groupFieldConfirm"
                    width: (parent.width - parent.spacing) / 2
                    text: Lt.text("confirm")
                    enabled: !(root.safeController && root.safeController.busy)
                    onPressed: if (root.safeController) root.safeController.confirm(field.text)
                }
            }
            Item { width: 1; height: 20 }
        }
    }
}
