import QtQuick
import App

// A coin's mark: its configured logo in a circle, else (and when the logo fails) a circle with the
// code's first letter ("?" for a blank code). With showCode, the code follows in upper case.
Row {
    id: root
    property string code
    property string logo: ""
    property int size: 36
    property bool showCode: false
    readonly property string trimmed: root.code.trim()

    spacing: 6
    Item {
        width: root.size
        height: root.size
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            objectName: "coinLetterAvatar"
            anchors.fill: parent
            radius: width / 2
            color: AppTheme.colors.bg3
            visible: logoImage.status !== Image.Ready
            StyledText {
                anchors.centerIn: parent
                text: root.trimmed.length > 0 ? root.trimmed.charAt(0).toUpperCase() : "?"
                weight: "semiBold"
                pixelSize: ScreenUtil.sp(root.size >= 36 ? 14 : 10)
                color: AppTheme.colors.textPrimary
            }
        }
        RoundedImage {
            id: logoImage
            anchors.fill: parent
            radius: root.size / 2
            fillMode: Image.PreserveAspectCrop
            source: WidgetUtils.isValidNetworkImageUrl(root.logo) ? root.logo : ""
            visible: status === Image.Ready
        }
    }
    StyledText {
        visible: root.showCode
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, root.width - root.size - root.spacing)
        elide: Text.ElideRight
        text: root.code.toUpperCase()
        pixelSize: ScreenUtil.sp(14)
        color: AppTheme.colors.textPrimary
    }
}
