import QtQuick
import App

// The confirmation sheet: the amount, its fiat value, the spot account and the coin with
// "Change". Closes with "confirm" or "change".
Rectangle {
    id: root
    property string currency
    property string amount
    property string fiatLine
    property string logo
    objectName: "createRedPackageConfirmDialog"
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: column.implicitHeight + ScreenUtil.h(40) + ScreenUtil.bottomSafeInset
    radius: ScreenUtil.r(16)
    color: AppTheme.colors.bgCommonPrimary

    Column {
        id: column
        x: ScreenUtil.w(16)
        y: ScreenUtil.h(20)
        width: parent.width - ScreenUtil.w(32)
        spacing: ScreenUtil.w(16)
        Item {
            width: parent.width
            height: ScreenUtil.h(28)
            Text {
                anchors.centerIn: parent
                text: Lt.text("red_package_confirm_payment")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.Bold
            }
            Rectangle {
                objectName: "confirmClose"
                anchors.right: parent.right
                width: ScreenUtil.w(28)
                height: ScreenUtil.w(28)
                radius: ScreenUtil.r(14)
                color: AppTheme.colors.bgCommonSecondary
                Text { anchors.centerIn: parent; text: "✕"; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                MouseArea { anchors.fill: parent; onClicked: Router.closeBottomSheet() }
            }
        }
        Text {
            objectName: "confirmAmount"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: root.amount + " " + root.currency
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(28)
            font.weight: Font.Bold
        }
        Text {
            objectName: "confirmFiat"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: root.fiatLine
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(13)
        }
        Item {
            width: parent.width
            height: ScreenUtil.h(24)
            Text { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("red_package_account"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(14) }
            Text { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: Lt.text("red_package_spot_account"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14) }
        }
        Text { text: Lt.text("red_package_currency"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(14) }
        Rectangle {
            width: parent.width
            height: ScreenUtil.h(52)
            radius: ScreenUtil.r(8)
            color: "transparent"
            border.width: 1
            border.color: AppTheme.colors.dividerPrimary
            NetWorkImage {
                id: logoImage
                x: ScreenUtil.w(12)
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(24)
                height: ScreenUtil.w(24)
                radius: ScreenUtil.r(12)
                url: root.logo
                // The default coin picture while the logo loads and when it fails.
                placeholder: ThemedImage { objectName: "coinLogoPlaceholder"; width: parent ? parent.width : 0; height: width; source: ImageLoader.emptyCoin(logoImage).source }
            }
            Text {
                anchors.left: logoImage.right
                anchors.leftMargin: ScreenUtil.w(8)
                anchors.right: change.left
                anchors.rightMargin: ScreenUtil.w(8)
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.amount + " " + root.currency
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
            }
            Text {
                id: change
                objectName: "confirmChange"
                anchors.right: parent.right
                anchors.rightMargin: ScreenUtil.w(12)
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("red_package_change")
                color: AppTheme.colors.brand
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                MouseArea { anchors.fill: parent; anchors.margins: -ScreenUtil.w(8); onClicked: Router.closeBottomSheet("change") }
            }
        }
        XTextButton {
            objectName: "confirmButton"
            width: parent.width
            height: ScreenUtil.h(48)
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: Router.closeBottomSheet("confirm")
            Text { text: Lt.text("red_package_confirm"); color: AppTheme.colors.textOnButton; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Medium }
        }
    }
}
