import QtQuick
import QtQuick.Window
import App

// The member remark: the field and Save; closing without saving keeps the old remark.
Rectangle {
    id: root

    property var ctrl: null
    readonly property real screenWidth: Window.width > 0 ? Window.width : ScreenUtil.screenWidth

    objectName: "setNinkNameDialog"
    width: root.screenWidth - ScreenUtil.w(48)
    height: column.implicitHeight + ScreenUtil.w(40)
    radius: ScreenUtil.w(12)
    color: AppTheme.colors.pageSecondary

    Column {
        id: column
        x: ScreenUtil.w(20)
        y: ScreenUtil.w(20)
        width: parent.width - ScreenUtil.w(40)
        spacing: ScreenUtil.w(16)
        AiLabelText { anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("edit_remark"); bold: true; size: 16 }
        Rectangle {
            width: parent.width
            height: ScreenUtil.w(44)
            radius: ScreenUtil.w(8)
            color: AppTheme.colors.bgCommonPrimary
            border.width: 1
            border.color: AppTheme.colors.borderDefault
            TextInput {
                id: field
                objectName: "setNinkNameInput"
                x: ScreenUtil.w(12)
                width: parent.width - ScreenUtil.w(24)
                anchors.verticalCenter: parent.verticalCenter
                maximumLength: 20
                text: root.ctrl ? root.ctrl.text : ""
                onTextEdited: if (root.ctrl) root.ctrl.text = text
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(14)
                clip: true
            }
        }
        AiDialogButton {
            objectName: "setNinkNameSave"
            width: parent.width
            enabled: !(root.ctrl && root.ctrl.busy)
            text: Lt.text("save")
            onPressed: if (root.ctrl) root.ctrl.save()
        }
    }
}
