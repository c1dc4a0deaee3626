import QtQuick
import App

// The repeat dialog's title row: the tip icon and "Repeat Alerts".
Item {
    width: parent ? parent.width : 280
    height: titleRow.implicitHeight
    Row {
        id: titleRow
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: ScreenUtil.w(6)
        SafeSvgAsset { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(18); height: ScreenUtil.w(18); path: "assets/images/common/ic_tips_warn.svg" }
        StyledText { objectName: "priceWarningRepeatTitle"; anchors.verticalCenter: parent.verticalCenter; text: Lt.text("trade_pw_tag_repeat"); weight: "medium"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
    }
}
