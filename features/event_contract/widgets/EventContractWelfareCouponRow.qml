import QtQuick
import App

// The welfare coupon of the next order: the chosen coupon, else how many are available; a tap opens
// the coupon list as a picker (or the sign-in page for a visitor).
Item {
    id: root

    property QtObject ctl

    objectName: "ecWelfareCouponRow"
    height: ScreenUtil.h(36)

    ThemedImage {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        width: ScreenUtil.w(16)
        height: ScreenUtil.w(16)
        source: "qrc:/assets/image/svg/event_coupon.svg"
        tint: AppTheme.colors.textSecondary
    }
    Text {
        anchors.left: icon.right
        anchors.leftMargin: ScreenUtil.w(6)
        anchors.verticalCenter: parent.verticalCenter
        text: Lt.text("event_contract_welfare_coupon_label")
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(13)
    }
    Text {
        objectName: "ecWelfareCouponValue"
        anchors.right: caret.left
        anchors.rightMargin: ScreenUtil.w(4)
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.ctl ? root.ctl.welfareCouponTrailingText : ""
        color: root.ctl && root.ctl.welfareCouponHighlighted ? AppTheme.colors.brand : AppTheme.colors.textTertiary
        font.pointSize: ScreenUtil.spFont(13)
    }
    ThemedImage {
        id: caret
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: ScreenUtil.w(12)
        height: ScreenUtil.w(12)
        source: "qrc:/assets/images/icon_arrow_right.svg"
        tint: AppTheme.colors.textTertiary
    }
    TapHandler { onTapped: if (root.ctl) root.ctl.openCouponPicker() }
}
