import QtQuick
import App

// The desktop stand-in of the face-verification screens: one card with Verify and Cancel. The
// dialog closes with "verify" or "cancel".
Rectangle {
    id: root
    objectName: "faceKitDialog"

    /// 0 the device's language, 1 simplified Chinese, 2 traditional Chinese, 3 English.
    property var languageType: 3
    property bool showPrivacyPolicy: true

    width: ScreenUtil.w(311)
    height: column.implicitHeight + ScreenUtil.h(48)
    radius: ScreenUtil.r(12)
    color: AppTheme.colors.pageSecondary

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - ScreenUtil.w(32)
        spacing: ScreenUtil.h(16)

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenUtil.w(96)
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: AppTheme.colors.primary
            StyledText {
                anchors.centerIn: parent
                text: "\u263A"
                pixelSize: ScreenUtil.sp(44)
                color: AppTheme.colors.primary
            }
        }

        StyledText {
            objectName: "faceKitTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Face verification"
            weight: "bold"
            pixelSize: ScreenUtil.sp(16)
            color: AppTheme.colors.textPrimary
        }

        StyledText {
            objectName: "faceKitPrivacy"
            visible: root.showPrivacyPolicy
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Your face is compared on this device only."
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textSecondary
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenUtil.w(12)

            Rectangle {
                objectName: "faceKitCancel"
                width: ScreenUtil.w(120)
                height: ScreenUtil.h(40)
                radius: height / 2
                color: AppTheme.colors.bgCommonPrimary
                StyledText {
                    anchors.centerIn: parent
                    text: "Cancel"
                    pixelSize: ScreenUtil.sp(14)
                    color: AppTheme.colors.textPrimary
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: Router.closeDialog("cancel")
                }
            }

            Rectangle {
                objectName: "faceKitVerify"
                width: ScreenUtil.w(120)
                height: ScreenUtil.h(40)
                radius: height / 2
                color: AppTheme.colors.primary
                StyledText {
                    anchors.centerIn: parent
                    text: "Verify"
                    pixelSize: ScreenUtil.sp(14)
                    color: AppTheme.colors.textOnButton
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: Router.closeDialog("verify")
                }
            }
        }
    }
}
