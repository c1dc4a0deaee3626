import QtQuick
import App

// The confirmation sheet before an order: the card's face, the activation fee, a virtual card's
// first top-up, the total, the deduction note and, after a refused payment, the balance tip.
BasePage {
    id: sheet

    property int cardType: 2
    readonly property var ctl: sheet.safeController
    readonly property var view: sheet.ctl ? (sheet.ctl.insufficientBalance, sheet.ctl.products, sheet.ctl.confirmSheet(sheet.cardType)) : ({})
    readonly property string green: "#00D98D"

    objectName: "ravuCardOpenConfirmWidget"
    controllerType: "ravuCardCenterController"
    createController: false
    deleteOnClose: false
    bodyOnly: true
    implicitHeight: body.height + 32
    width: parent ? parent.width : 375

    component Line: Item {
        id: line
        property string title
        property string value
        property color valueColor: AppTheme.colors.textPrimary
        property bool big: false
        property bool info: false
        property string unit
        signal infoTapped()
        width: parent.width
        height: Math.max(24, v.height) + 6
        StyledText { id: t; anchors.verticalCenter: parent.verticalCenter; text: parent.title; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
        ThemedImage {
            objectName: line.objectName + "Tips"
            visible: line.info
            anchors.left: t.right
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            source: "assets/ravu_images/account/tips.svg"
            tint: AppTheme.colors.textSecondary
            TapHandler { onTapped: line.infoTapped() }
        }
        Row {
            id: v
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            StyledText { anchors.baseline: unitText.baseline; text: line.value; weight: line.big ? "semiBold" : "medium"; pixelSize: ScreenUtil.sp(line.big ? 18 : 12); color: line.valueColor }
            // The unit of a big figure follows it in the smaller style.
            StyledText { id: unitText; visible: line.unit !== ""; anchors.bottom: parent.bottom; text: " " + line.unit; weight: "medium"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
        }
    }

    Column {
        id: body
        x: 16
        y: 8
        width: parent.width - 32
        spacing: 8

        Rectangle {
            objectName: "ravuConfirmBalanceTip"
            visible: !!sheet.view.insufficientBalance
            width: parent.width
            height: visible ? tipText.height + 16 : 0
            radius: 6
            color: Qt.rgba(0xEF / 255, 0x45 / 255, 0x4A / 255, 0.1)
            Row {
                x: 8; y: 8
                spacing: 6
                ThemedImage { width: 18; height: 18; source: "assets/images/common/ic_tips_error.svg" }
                Text {
                    id: tipText
                    width: body.width - 48
                    wrapMode: Text.Wrap
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(12)
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 1.4 * ScreenUtil.fontPixels(font)
                    color: AppTheme.colors.textPrimary
                    textFormat: Text.StyledText
                    text: SafeMarkup.styled(Lt.format("ravu_card_pay_fail_tips", ["<a href=\"t\"><font color=\"" + sheet.green + "\">" + Lt.text("ravu_card_pay_fail_highlight").replace(/>/g, "&gt;") + "</font></a>"]))
                    onLinkActivated: {}
                }
            }
        }
        Loader {
            width: parent.width
            sourceComponent: sheet.view.physical ? pFace : vFace
            Component { id: pFace; RAVUPhysicalCardWidget { width: body.width } }
            Component { id: vFace; RAVUVirtualCardWidget { width: body.width } }
        }
        Line { visible: !!sheet.view.physical && !!sheet.view.reachedPledge; title: Lt.text("ravu_card_exclusive_staking"); value: "0 " + (sheet.view.digitCurrency || ""); valueColor: sheet.green }
        Line { objectName: "ravuConfirmFee"; visible: !sheet.view.reachedPledge; title: Lt.text("ravu_card_open_fee"); value: (sheet.view.collateral || "") + " " + (sheet.view.digitCurrency || "") }
        Line {
            objectName: "ravuConfirmFirst"
            visible: !sheet.view.physical
            title: Lt.text("ravu_card_first_recharge")
            value: sheet.view.firstAmount || ""
            // The rates applied to the first deposit, behind the info icon after the title.
            info: true
            onInfoTapped: sheet.ctl.showFirstAmountTips(sheet.cardType)
        }
        Line { visible: !sheet.view.physical; title: ""; value: sheet.view.firstAmountUsdt || "" }
        Line { objectName: "ravuConfirmTotal"; title: Lt.text("ravu_card_total_fee"); value: sheet.view.total || ""; unit: sheet.view.digitCurrency || ""; big: true }
        TipsMessage { width: parent.width; level: "warn"; message: Lt.text("ravu_card_pay_tips") }
        Row {
            width: parent.width
            spacing: 12
            Rectangle {
                objectName: "ravuConfirmCancel"
                width: (parent.width - 12) / 2; height: 44; radius: 6
                color: AppTheme.colors.inputBg
                StyledText { anchors.centerIn: parent; text: Lt.text("cancel"); weight: "medium"; color: AppTheme.colors.textPrimary }
                MouseArea { anchors.fill: parent; onClicked: Router.closeBottomSheet() }
            }
            Rectangle {
                objectName: "ravuConfirmNext"
                width: (parent.width - 12) / 2; height: 44; radius: 6
                color: AppTheme.colors.navigationTabSelectedColor
                StyledText { anchors.centerIn: parent; text: Lt.text("next"); weight: "medium"; color: AppTheme.colors.bgCommonPrimary }
                MouseArea { anchors.fill: parent; onClicked: sheet.ctl.next(sheet.cardType) }
            }
        }
    }
}
