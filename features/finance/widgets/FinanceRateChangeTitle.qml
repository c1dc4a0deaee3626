import QtQuick
import App

// An earn dialog's title with the error mark before it: the rate change, the account check.
Row {
    id: root
    property string title

    objectName: "financeRateChangeTitle"
    spacing: 4

    SafeSvgAsset {
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        colorFilter: "#EF454A"
        path: "assets/images/common/ic_tips_error.svg"
    }
    StyledText {
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        weight: "medium"
        pixelSize: ScreenUtil.sp(16)
        color: AppTheme.colors.textPrimary
    }
}
