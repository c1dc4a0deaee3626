import QtQuick
import App

// The title of the security centre's risk dialogs: the error icon and "Risk Warning" in one centred row.
Item {
    id: root
    objectName: "riskWarningTitle"
    implicitHeight: row.height

    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4
        SafeSvgAsset {
            objectName: "riskWarningIcon"
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            path: "assets/images/common/ic_tips_error.svg"
        }
        StyledText {
            objectName: "riskWarningText"
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("risk_warning")
            weight: "semiBold"
            pixelSize: ScreenUtil.sp(16)
            color: AppTheme.colors.textPrimary
        }
    }
}
