import QtQuick
import App

// What the L1/L2 rebate rates mean.
Item {
    id: root
    property bool enableDrag: true
    property bool isScrollControlled: false
    property color backgroundColor: "transparent"

    objectName: "rebateRateTipSheet"
    width: ScreenUtil.screenWidth
    height: column.height + ScreenUtil.h(24) + ScreenUtil.bottomSafeInset

    Rectangle { anchors.fill: parent; radius: ScreenUtil.r(16); color: AppTheme.colors.bgPopup; MouseArea { anchors.fill: parent } }
    Column {
        id: column
        x: ScreenUtil.w(16)
        y: ScreenUtil.h(8)
        width: parent.width - ScreenUtil.w(32)
        spacing: ScreenUtil.w(12)
        Rectangle { width: ScreenUtil.w(40); height: ScreenUtil.h(4); radius: ScreenUtil.r(2); color: "#FF808080"; anchors.horizontalCenter: parent.horizontalCenter }
        StyledText { text: Lt.text("contract_rebate_rate_l1_l2_tip_title"); weight: "semiBold"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
        StyledText { width: parent.width; wrapMode: Text.Wrap; text: Lt.text("contract_rebate_rate_l1_l2_tip_line1"); pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textSecondary }
        StyledText { width: parent.width; wrapMode: Text.Wrap; text: Lt.text("contract_rebate_rate_l1_l2_tip_line2"); pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textSecondary }
    }
}
