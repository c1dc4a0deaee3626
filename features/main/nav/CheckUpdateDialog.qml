import QtQuick
import App

// The update offer: the newest version and its notes, "Update" to the store; an optional update
// also has "Don't Show Again" and "Cancel".
Rectangle {
    id: root
    objectName: "checkUpdateDialog"

    property string latestVersion
    property string description
    property bool optional: true

    readonly property QtObject controller: binding.safeController

    width: ScreenUtil.w(311)
    height: column.implicitHeight + ScreenUtil.h(40)
    radius: ScreenUtil.r(12)
    color: AppTheme.colors.pageSecondary

    PageControllerBinding {
        id: binding
        typeName: "CheckUpdateController"
        createController: false
        deleteOnClose: false
    }

    Column {
        id: column
        x: ScreenUtil.w(20)
        y: ScreenUtil.h(20)
        width: parent.width - 2 * ScreenUtil.w(20)
        spacing: ScreenUtil.h(12)

        StyledText {
            objectName: "checkUpdateTitle"
            width: parent.width
            text: Lt.text("app_discover_new_version")
            weight: "bold"
            pixelSize: ScreenUtil.sp(18)
            color: AppTheme.colors.textPrimary
        }
        StyledText {
            objectName: "checkUpdateVersion"
            width: parent.width
            text: root.latestVersion
            weight: "medium"
            pixelSize: ScreenUtil.sp(14)
            color: AppTheme.colors.primary
        }
        StyledText {
            objectName: "checkUpdateContent"
            width: parent.width
            wrapMode: Text.Wrap
            text: Lt.text("update_content") + ":\n" + root.description
            pixelSize: ScreenUtil.sp(13)
            color: AppTheme.colors.textSecondary
        }

        Row {
            objectName: "checkUpdateNotShowAgain"
            visible: root.optional
            spacing: ScreenUtil.w(8)
            Rectangle {
                width: 16
                height: 16
                radius: 3
                border.width: 1
                border.color: AppTheme.colors.textSecondary
                color: root.controller && root.controller.notShowAgain ? AppTheme.colors.primary : "transparent"
            }
            StyledText {
                text: Lt.text("cancel_tips")
                pixelSize: ScreenUtil.sp(13)
                color: AppTheme.colors.textPrimary
            }
            TapHandler { onTapped: if (root.controller) root.controller.toggleNotShowAgain() }
        }

        Row {
            width: parent.width
            spacing: ScreenUtil.w(12)
            readonly property real buttonWidth: root.optional ? (width - spacing) / 2 : width

            Rectangle {
                objectName: "checkUpdateCancel"
                visible: root.optional
                width: parent.buttonWidth
                height: ScreenUtil.h(40)
                radius: height / 2
                color: AppTheme.colors.bgCommonPrimary
                StyledText {
                    anchors.centerIn: parent
                    text: Lt.text("cancel")
                    pixelSize: ScreenUtil.sp(14)
                    color: AppTheme.colors.textPrimary
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: Router.closeDialog()
                }
            }
            Rectangle {
                objectName: "checkUpdateUpdate"
                width: parent.buttonWidth
                height: ScreenUtil.h(40)
                radius: height / 2
                color: AppTheme.colors.primary
                StyledText {
                    anchors.centerIn: parent
                    text: Lt.text("update")
                    pixelSize: ScreenUtil.sp(14)
                    color: "white"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (root.optional)
                            Router.closeDialog()
                        if (root.controller)
                            root.controller.openStore()
                    }
                }
            }
        }
    }
}
