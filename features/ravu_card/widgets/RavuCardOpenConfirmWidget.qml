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
    readonly property bool reachedPledge: !!sheet.view.reachedPledge
    readonly property bool insufficientBalance: !!sheet.view.insufficientBalance
    /// The product of this card type (its panel's figures), undefined without one.
    readonly property var item: sheet.ctl ? sheet.ctl.products.find(p => p.cardType === sheet.cardType) : undefined
    /// The product's unit, "-" without a product or unit.
    readonly property string currency: sheet.view.currency || "-"
    signal next()
    /// The balance tip's "Transfer now >>"; the centre gives it nothing to do.
    signal transfer()
    onNext: if (sheet.ctl) sheet.ctl.next(sheet.cardType)

    objectName: "ravuCardOpenConfirmWidget"
    controllerType: "ravuCardCenterController"
    createController: false
    deleteOnClose: false
    bodyOnly: true
    implicitHeight: body.height + ScreenUtil.w(32)
    width: parent ? parent.width : ScreenUtil.w(375)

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
        height: Math.max(ScreenUtil.w(24), v.height) + ScreenUtil.w(6)
        StyledText { id: t; anchors.verticalCenter: parent.verticalCenter; text: parent.title; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
        ThemedImage {
            objectName: line.objectName + "Tips"
            visible: line.info
            anchors.left: t.right
            anchors.leftMargin: ScreenUtil.w(4)
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(12)
            height: ScreenUtil.w(12)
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
        x: ScreenUtil.w(16)
        y: ScreenUtil.w(8)
        width: parent.width - ScreenUtil.w(32)
        spacing: ScreenUtil.w(8)

        Rectangle {
            objectName: "ravuConfirmBalanceTip"
            visible: !!sheet.view.insufficientBalance
            width: parent.width
            height: visible ? tipText.height + ScreenUtil.w(16) : 0
            radius: ScreenUtil.r(6)
            color: Qt.rgba(0xEF / 255, 0x45 / 255, 0x4A / 255, 0.1)
            Row {
                x: ScreenUtil.w(8); y: ScreenUtil.w(8)
                spacing: ScreenUtil.w(6)
                ThemedImage { width: ScreenUtil.w(18); height: ScreenUtil.w(18); source: "assets/images/common/ic_tips_error.svg" }
                Text {
                    id: tipText
                    width: body.width - ScreenUtil.w(48)
                    wrapMode: Text.Wrap
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(12)
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 1.4 * ScreenUtil.fontPixels(font)
                    color: AppTheme.colors.textPrimary
                    textFormat: Text.StyledText
                    text: SafeMarkup.styled(Lt.format("ravu_card_pay_fail_tips", ["<a href=\"t\"><font color=\"" + sheet.green + "\">" + Lt.text("ravu_card_pay_fail_highlight").replace(/>/g, "&gt;") + "</font></a>"]))
                    onLinkActivated: sheet.transfer()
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
            spacing: ScreenUtil.w(12)
            Rectangle {
                objectName: "ravuConfirmCancel"
                width: (parent.width - ScreenUtil.w(12)) / 2; height: ScreenUtil.w(44); radius: ScreenUtil.r(6)
                color: AppTheme.colors.inputBg
                StyledText { anchors.centerIn: parent; text: Lt.text("cancel"); weight: "medium"; color: AppTheme.colors.textPrimary }
                MouseArea { anchors.fill: parent; onClicked: Router.closeBottomSheet() }
            }
            Rectangle {
                objectName: "ravuConfirmNext"
                width: (parent.width - ScreenUtil.w(12)) / 2; height: ScreenUtil.w(44); radius: ScreenUtil.r(6)
                color: AppTheme.colors.navigationTabSelectedColor
                StyledText { anchors.centerIn: parent; text: Lt.text("next"); weight: "medium"; color: AppTheme.colors.bgCommonPrimary }
                MouseArea { anchors.fill: parent; onClicked: sheet.next() }
            }
        }
    }
}
