import QtQuick
import App

// The card-number dialog's title: the success mark over "Success".
Column {
    objectName: "ravuSecretsTitle"
    spacing: ScreenUtil.w(8)
    ThemedImage { anchors.horizontalCenter: parent.horizontalCenter; width: ScreenUtil.w(45); height: ScreenUtil.w(45); source: "assets/images/ravu_card/ic_ravu_apply_success.svg" }
    StyledText { anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("ravu_display_bank_num_success"); weight: "semiBold"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
}
