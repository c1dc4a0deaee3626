import QtQuick
import QtQuick.Window
import App
import App.features.account

// The card of the questionnaire's two dialogs: a picture, a title and what the dialog adds.
Rectangle {
    id: card
    default property alias content: extra.data
    property string title
    property string subtitle
    property bool submitted: false
    readonly property real screenWidth: Window.width > 0 ? Window.width : ScreenUtil.screenWidth

    width: card.screenWidth - 64
    height: column.implicitHeight + 48
    radius: 16
    color: AppTheme.colors.bgPopup

    Column {
        id: column
        x: 20
        y: 24
        width: parent.width - 40
        spacing: 14
        Rectangle {
            objectName: "infoDialogPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            radius: 32
            color: card.submitted ? AppTheme.colors.themeNormal : (AppTheme.isDarkMode ? "#2A2F36" : "#EEF1F4")
            SafeSvgAsset {
                anchors.centerIn: parent
                visible: !card.submitted
                width: 40
                height: 40
                path: "assets/images/account/security_info.svg"
            }
            TickMark {
                anchors.centerIn: parent
                visible: card.submitted
                color: card.submitted ? AppTheme.colors.bgCommonPrimary : AppTheme.colors.textPrimary
                size: ScreenUtil.sp(28)
            }
        }
        StyledText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: card.title
            weight: "semiBold"
            pixelSize: ScreenUtil.sp(18)
            color: AppTheme.colors.textPrimary
        }
        StyledText {
            visible: card.subtitle.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: card.subtitle
            pixelSize: ScreenUtil.sp(14)
            color: AppTheme.colors.textSecondary
        }
        Column {
            id: extra
            width: parent.width
            spacing: 12
        }
    }
}
