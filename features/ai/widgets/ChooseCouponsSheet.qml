import QtQuick
import App

// The product's coupons: a trial coupon or a funding coupon, or none (0).
AiSheetFrame {
    id: root

    property var rows: []
    property var selectedId: 0

    objectName: "aiChooseCouponsSheet"
    title: Lt.text("choose_coupons_name_vevoz")

    Repeater {
        model: root.rows
        Rectangle {
            required property var modelData
            objectName: "aiCouponRow_" + modelData.couponId
            width: parent.width
            height: column.implicitHeight + ScreenUtil.w(20)
            radius: ScreenUtil.w(8)
            color: modelData.selected ? AppTheme.colors.paletteTealA10 : AppTheme.colors.bgCommonPrimary
            border.width: 1
            border.color: modelData.selected ? AppTheme.colors.paletteTeal : AppTheme.colors.borderDefault
            Column {
                id: column
                x: ScreenUtil.w(12)
                y: ScreenUtil.w(10)
                width: parent.width - ScreenUtil.w(24)
                spacing: ScreenUtil.w(4)
                Row {
                    spacing: ScreenUtil.w(8)
                    AiLabelText { text: modelData.title; look: "accent"; bold: true; size: 16 }
                    AiChip { anchors.verticalCenter: parent.verticalCenter; text: modelData.kind; filled: true }
                }
                AiLabelText { visible: text.length > 0; width: parent.width; text: modelData.detail; look: "secondary"; size: 11 }
            }
            TapHandler { onTapped: Router.closeBottomSheet(modelData.couponId) }
        }
    }
    AiDialogButton {
        objectName: "aiCouponNone"
        width: parent.width
        accent: false
        text: Lt.text("cancel")
        onPressed: Router.closeBottomSheet(0)
    }
}
