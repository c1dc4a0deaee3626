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
        Image {
            objectName: "infoDialogPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 100
            sourceSize: Qt.size(240, 200)
            fillMode: Image.PreserveAspectFit
            source: card.submitted ? "qrc:/assets/images/account/ic_security_info_submitted.png"
                                   : AppTheme.isDarkMode ? "qrc:/assets/images/account/ic_security_info_dark.png"
                                                         : "qrc:/assets/images/account/ic_security_info_light.png"
        }
        StyledText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: card.title
            weight: "semiBold"
            pixelSize: 18
            color: AppTheme.colors.textPrimary
        }
        StyledText {
            visible: card.subtitle.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: card.subtitle
            pixelSize: 14
            color: AppTheme.colors.textSecondary
        }
        Column {
            id: extra
            width: parent.width
            spacing: 12
        }
    }
}
