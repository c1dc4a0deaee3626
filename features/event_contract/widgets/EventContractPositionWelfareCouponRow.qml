import QtQuick
import App

// The welfare coupon a position was placed with ("None" without one); shown on every card and cell.
Item {
    id: root

    property string couponText
    property string valueName

    objectName: "ecPositionWelfareCouponRow"
    width: parent ? parent.width : 0
    height: Math.max(icon.height, value.implicitHeight)

    ThemedImage {
        id: icon
        width: ScreenUtil.w(16)
        height: ScreenUtil.w(16)
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/assets/image/svg/event_coupon.svg"
        tint: AppTheme.colors.textSecondary
    }
    Text {
        anchors.left: icon.right
        anchors.leftMargin: ScreenUtil.w(4)
        anchors.verticalCenter: parent.verticalCenter
        text: Lt.text("event_contract_welfare_coupon_label")
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(12)
    }
    Text {
        id: value
        objectName: root.valueName
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.couponText
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(12)
        font.weight: Font.Medium
    }
}
