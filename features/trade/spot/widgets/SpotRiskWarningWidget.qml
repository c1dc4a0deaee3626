import QtQuick
import App

// A dismissible risk notice below the order area ("… Learn more."); the page keeps it hidden.
Rectangle {
    id: root
    objectName: "spotRiskWarningWidget"
    property bool isClose: false
    signal close()
    implicitWidth: 375
    implicitHeight: isClose ? 0 : ScreenUtil.h(36)
    visible: !isClose
    color: AppTheme.colors.pageSecondary
    Text {
        anchors.left: parent.left
        anchors.leftMargin: ScreenUtil.w(16)
        anchors.right: closeIcon.left
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.StyledText
        text: SafeMarkup.styled(" <u>" + Lt.text("learn_more") + "</u>")
        font.pointSize: ScreenUtil.spFont(12)
        color: AppTheme.colors.textSecondary
    }
    ThemedImage {
        id: closeIcon
        objectName: "riskWarningClose"
        anchors.right: parent.right
        anchors.rightMargin: ScreenUtil.w(16)
        anchors.verticalCenter: parent.verticalCenter
        width: ScreenUtil.w(16); height: ScreenUtil.w(16)
        source: "assets/images/icon_close_dialog.svg"
        tint: AppTheme.colors.textTertiary
        MouseArea {
            anchors.fill: parent
            onClicked: { root.isClose = true; root.close() }
        }
    }
}
