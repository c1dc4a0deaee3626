import QtQuick
import App

// The frame of every indicator page: nav bar with the title and "Reset", the content, and a pill-shaped
// "Confirm" button.
Rectangle {
    id: root

    property string title
    default property alias content: body.data
    property real contentHeight: 0
    signal resetTapped()
    signal confirmTapped()

    color: AppTheme.colors.bgCommonPrimary

    AppNavBar {
        id: bar
        width: parent.width
        title: root.title
        actions: [
            Component {
                CustomInkWell {
                    objectName: "indicatorPageReset"
                    implicitWidth: resetText.implicitWidth
                    implicitHeight: 30
                    onTap: root.resetTapped()
                    Text {
                        textFormat: Text.PlainText
                        id: resetText
                        anchors.verticalCenter: parent.verticalCenter
                        text: Lt.text("reset")
                        color: AppTheme.colors.textPrimary
                        font.family: AppTheme.fontFamily
                        font.pixelSize: 14
                    }
                }
            }
        ]
    }
    Flickable {
        objectName: "indicatorPageBody"
        anchors.top: bar.bottom
        anchors.bottom: confirm.top
        width: parent.width
        contentHeight: root.contentHeight
        clip: true
        Item {
            id: body
            width: parent.width
            height: root.contentHeight
        }
    }
    XTextButton {
        id: confirm
        objectName: "indicatorPageConfirm"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30 + ScreenUtil.bottomSafeInset
        x: 16
        width: parent.width - 32
        height: 40
        radius: 20
        backgroundColor: AppTheme.colors.btnPrimary
        onPressed: root.confirmTapped()
        Text {
            textFormat: Text.PlainText
            text: Lt.text("confirm")
            color: AppTheme.colors.textOnBtn
            font.family: AppTheme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Medium
        }
    }
}
