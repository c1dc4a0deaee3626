import QtQuick
import QtQuick.Shapes
import App
import App.features.ai

// The coupon order's amount step: the bonus's value split by the summary into the chosen coin and
// RAVU, each with its value and price; reinvesting is always on, and the coin chooser opens the
// stake coin sheet.
Column {
    id: root
    property QtObject ctrl: null
    readonly property var view: root.ctrl ? root.ctrl.amountView : ({})
    objectName: "financeCouponAmount"
    width: parent ? parent.width : 0

    component AboutLine: Text {
        property string about
        property string price
        visible: about !== ""
        textFormat: Text.StyledText
        text: SafeMarkup.styled(about + (price ? "<font color='" + AppTheme.colors.textSecondary + "'>" + price + "</font>" : ""))
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(10)
    }
    component BalanceRow: Item {
        property string value
        width: root.width
        height: 28
        Text { id: label; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: (root.ctrl ? root.ctrl.formText("finance_coupon_balance_available") : ""); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
        Text { anchors.left: label.right; anchors.leftMargin: 4; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight; elide: Text.ElideLeft; textFormat: Text.PlainText; text: parent.value; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(11); font.weight: Font.Medium }
    }

    Item {
        width: root.width
        height: 23
        Text { anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: (root.ctrl ? root.ctrl.formText("finance_order_pledge_amount") : ""); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            // Always ticked: a 16 x 16 box holding the checkbox at 0.7 scale, the tick drawn as a stroke.
            Item {
                width: 16
                height: 16
                anchors.verticalCenter: parent.verticalCenter
                Rectangle {
                    objectName: "financeCouponReorderBox"
                    anchors.centerIn: parent
                    width: 16 * 0.7
                    height: 16 * 0.7
                    radius: 2
                    color: AppTheme.isDarkMode ? AppTheme.colors.brand : AppTheme.colors.textPrimary
                    Shape {
                        anchors.fill: parent
                        ShapePath {
                            strokeColor: AppTheme.colors.bgCommonPrimary
                            strokeWidth: 1.4
                            fillColor: "transparent"
                            capStyle: ShapePath.RoundCap
                            joinStyle: ShapePath.RoundJoin
                            PathPolyline { path: [Qt.point(2.6, 5.8), Qt.point(4.7, 7.9), Qt.point(8.6, 3.6)] }
                        }
                    }
                }
            }
            DashedUnderlineText {
                objectName: "financeCouponReorderText"
                anchors.verticalCenter: parent.verticalCenter
                text: (root.ctrl ? root.ctrl.formText("finance_order_auto_reorder") : "")
                handlesTap: true
                onTapped: root.ctrl.showAutoReorderTip()
            }
        }
    }
    Item { width: 1; height: 8 }
    Rectangle {
        width: root.width
        height: 54
        radius: 4
        color: AppTheme.colors.inputBg
        // The amounts take the free width from the left, as in the stake form's box.
        Column {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.right: divider.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            Text { objectName: "financeCouponCoinAmount"; textFormat: Text.PlainText; text: root.view.coinAmount || "0.00"; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
            AboutLine { objectName: "financeCouponCoinAbout"; about: root.view.coinAbout || ""; price: root.view.coinPrice || "" }
        }
        Rectangle { id: divider; objectName: "financeCouponDivider"; anchors.right: coinChooser.left; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; width: 1; height: 24; color: AppTheme.colors.dividerColor }
        Row {
            id: coinChooser
            objectName: "financeCouponCoin"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text { textFormat: Text.PlainText; text: root.ctrl ? root.ctrl.coin : ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
            ThemedImage { anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; source: "assets/images/icon_arrow_down_w12.svg"; tint: AppTheme.colors.textPrimary }
            TapHandler { onTapped: root.ctrl.openCoinSheet() }
        }
    }
    Item { width: 1; height: 4 }
    BalanceRow { objectName: "financeCouponCoinCanUse"; value: root.view.coinCanUse || "" }
    Item { width: 1; height: 16 }
    Rectangle {
        width: root.width
        height: 54
        radius: 4
        color: AppTheme.colors.inputBgDisabled
        Column {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            Text { objectName: "financeCouponQvAmount"; textFormat: Text.PlainText; text: root.view.qvAmount || "0.00"; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
            AboutLine { about: root.view.qvAbout || ""; price: root.view.qvPrice || "" }
        }
        Text { anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; text: "RAVU"; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
    }
    Item { width: 1; height: 4 }
    BalanceRow { objectName: "financeCouponQvCanUse"; value: root.view.qvCanUse || "" }
}
