import QtQuick
import App
import App.features.asset

// "/asset/fundRecord/withdrawDetail": one withdrawal of the list with its progress and rows; one
// under review can be cancelled after a confirmation.
BasePage {
    id: page
    objectName: "withdrawDetailPage"
    property var routeArguments

    WithdrawDetailController { id: detail; objectName: "withdrawDetailController"; record: page.routeArguments || ({}) }
    // Each return to full view asks the address book again.
    VisibilityDetector {
        objectName: "withdrawDetailVisibility"
        key: "withdraw_detail_page"
        anchors.fill: parent
        onVisibilityChanged: function(key, fraction) { detail.onPageVisibility(fraction) }
    }

    appBar: Component {
        CommonAppBar {
            title: Lt.text("withdraw_detail")
            backCallback: function() { Router.back() }
        }
    }

    Flickable {
        id: scroller
        x: 16
        y: 16
        width: parent.width - 32
        height: parent.height - 36 - ScreenUtil.bottomSafeInset - (cancel.visible ? cancel.height + 12 : 0)
        contentHeight: content.height
        clip: true
        Column {
            id: content
            width: scroller.width
            Text { text: Lt.text("quantity"); color: AppTheme.colors.textTertiary; font.pointSize: ScreenUtil.spFont(12) }
            Row {
                spacing: 4
                AutoSizeText {
                    objectName: "withdrawDetailAmount"
                    // Shrinks to keep the amount and its currency on one line.
                    width: Math.min(implicitWidth, content.width - currencyText.implicitWidth - 4)
                    text: detail.amountText
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.pxFont(24)
                    minimumPointSize: ScreenUtil.pxFont(12)
                    font.weight: Font.Bold
                }
                Text {
                    id: currencyText
                    textFormat: Text.PlainText
                    text: (page.routeArguments && page.routeArguments.currency ? page.routeArguments.currency : "").toUpperCase()
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.pxFont(24)
                    font.weight: Font.Bold
                }
            }
            RavuWithdrawProgress { objectName: "withdrawDetailProgress"; status: detail.statusKey }
            FundRecordDetailRows {
                width: content.width
                rows: detail.infoRows
                ctl: detail
                copySource: "assets/images/common/icon_copy_roung_" + (AppTheme.isDarkMode ? "dark" : "light") + ".svg"
                copySize: 24
                copyTint: "transparent" // its own colours
                fixedFontSizes: true
            }
            Item { width: 1; height: 85; visible: detail.statusKey === "success" }
            Text {
                objectName: "withdrawNotReceived"
                visible: detail.statusKey === "success"
                width: content.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.StyledText
                text: SafeMarkup.styled(Lt.text("withdraw_not_received_question") + " <font color='#00ADCB'>" + Lt.text("contact_support") + "</font>")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(12)
                TapHandler { onTapped: detail.openSupport() }
            }
        }
    }

    XOutlinedButton {
        id: cancel
        objectName: "withdrawDetailCancel"
        visible: detail.statusKey === "inReview"
        enabled: detail.canCancel
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 + ScreenUtil.bottomSafeInset
        x: 16
        width: parent.width - 32
        height: 48
        color: AppTheme.colors.themeNormal
        onPressed: detail.tapCancel()
        Text {
            text: Lt.text("cancel_withdraw")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(15)
        }
    }
}
