import QtQuick
import App

// The member lists' empty state: the no-order picture, 8 above "No Data Available".
Column {
    spacing: ScreenUtil.h(8)
    ThemedImage {
        objectName: "membersEmptyPicture"
        anchors.horizontalCenter: parent.horizontalCenter
        width: ScreenUtil.w(128)
        height: ScreenUtil.h(96)
        source: AppTheme.isDarkMode ? "assets/ravu_images/trade/common-no-order_black.png" : "assets/ravu_images/trade/common-no-order.png"
    }
    StyledText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: Lt.text("no_data")
        pixelSize: ScreenUtil.sp(14)
        color: AppTheme.colors.textSecondary
    }
}
