import QtQuick
import App

// The coupon order's amount: the coin chooser and the bonus's face value in USDT.
Column {
    id: root
    property QtObject ctrl: null
    objectName: "financeCouponAmount"
    width: parent ? parent.width : 0
    spacing: 12
    Text { text: Lt.text("finance_order_pledge_amount"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
    Rectangle {
        width: root.width
        height: 48
        radius: 8
        color: AppTheme.colors.inputBgColor
        Row {
            objectName: "financeCouponCoin"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text { text: root.ctrl ? root.ctrl.coin : ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
            Text { text: "▾"; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
        }
        Text {
            objectName: "financeCouponPrice"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: (root.ctrl ? root.ctrl.price : "") + " USDT"
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(15)
        }
    }
}
