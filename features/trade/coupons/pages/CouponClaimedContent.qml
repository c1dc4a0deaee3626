import QtQuick
import App

// The congratulation dialog's body: what the coupon does, and its picture.
Column {
    id: root
    objectName: "couponClaimedContent"
    property string content
    width: parent ? parent.width : 280
    spacing: ScreenUtil.w(12)
    StyledText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.content
        pixelSize: ScreenUtil.sp(14)
        color: AppTheme.colors.textSecondary
        wrapMode: Text.Wrap
    }
    ThemedImage {
        objectName: "couponClaimedPicture"
        anchors.horizontalCenter: parent.horizontalCenter
        width: ScreenUtil.w(104)
        // At the picture's own aspect ratio (264 by 150).
        height: width * 150 / 264
        source: "assets/images/trade/img_coupon_alert.png"
    }
}
