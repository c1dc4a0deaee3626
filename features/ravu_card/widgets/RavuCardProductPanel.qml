import QtQuick
import App

// The frame both product panels share (RavuCardOpenVirtualCard, RavuCardOpenPhysicalCard): the face,
// fee and limit rows, the pledge tip of the physical card and "Get a card now". Shows only what the
// controller's panel texts say.
Rectangle {
    id: panel

    property bool hasCard: !!panel.item.hasCard
    property var item: ({})
    property real pledgeValue: 0
    property bool reachedPledge: !!panel.item.reachedPledge
    property bool physical: panel.item.cardType === 1
    readonly property string green: "#00D98D"
    signal open()
    signal stake()

    objectName: panel.physical ? "ravuCardOpenPhysicalCard" : "ravuCardOpenVirtualCard"
    height: body.height + ScreenUtil.w(32)
    radius: ScreenUtil.r(8)
    color: "transparent"
    border.width: 1
    border.color: AppTheme.colors.dividerColor

    component Line: Item {
        id: line
        property string title
        property string value
        /// Drawn after the value in the smaller style (the unit of a big figure).
        property string unit
        property color valueColor: AppTheme.colors.textPrimary
        property bool big: false
        property bool struck: false
        width: parent.width
        height: Math.max(t.height, v.height) + ScreenUtil.w(8)
        StyledText { id: t; anchors.verticalCenter: parent.verticalCenter; text: line.title; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
        Row {
            id: v
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            StyledText {
                anchors.baseline: unitText.baseline
                text: line.value
                weight: line.big ? "semiBold" : "medium"
                pixelSize: ScreenUtil.sp(line.big ? 18 : 12)
                color: line.valueColor
                font.strikeout: line.struck
            }
            StyledText {
                id: unitText
                visible: line.unit !== ""
                anchors.bottom: parent.bottom
                text: " " + line.unit
                weight: "medium"
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textPrimary
            }
        }
    }

    Column {
        id: body
        x: ScreenUtil.w(16)
        y: ScreenUtil.w(16)
        width: parent.width - ScreenUtil.w(32)
        spacing: ScreenUtil.w(6)

        StyledText { objectName: "ravuPanelTitle"; text: panel.item.title || ""; weight: "semiBold"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
        Loader {
            width: parent.width
            sourceComponent: panel.physical ? physicalFace : virtualFace
            Component { id: physicalFace; RAVUPhysicalCardWidget { width: body.width; cornerBadge: panel.item.recommended ? "assets/images/ravu_card/ic_ravu_recommend.png" : "" } }
            Component { id: virtualFace; RAVUVirtualCardWidget { width: body.width; cornerBadge: panel.item.recommended ? "assets/images/ravu_card/ic_ravu_recommend.png" : "" } }
        }
        Line { title: Lt.text("ravu_card_consumption_rate"); value: panel.item.transactionFee || "" }
        Line { visible: panel.physical; title: Lt.text("ravu_card_atm_withdrawals"); value: panel.item.atmWithdrawal || "" }
        Line { title: Lt.text("ravu_card_consumption_limit"); value: panel.item.spendingLimit || "" }
        Line { title: Lt.text("ravu_card_cash_withdrawal_limit"); value: panel.item.withdrawalLimit || "" }
        Line { visible: !panel.physical; title: Lt.text("ravu_card_first_recharge"); value: panel.item.firstAmount || ""; unit: panel.item.unit || "-"; valueColor: panel.green; big: true }
        TipsMessage {
            objectName: "ravuPanelPledgeTip"
            visible: panel.physical
            width: parent.width
            level: "success"
            message: panel.item.pledgeTip || ""
            // The zero and "Punta ora >>" in green; the latter leads to staking.
            content: Component {
                Text {
                    objectName: "ravuPanelPledgeTipText"
                    function escaped(t) { return t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;") }
                    function marked(t) {
                        const green = "<span style=\"color:" + panel.green + "\">"
                        return escaped(t).split(" 0 ").join(green + "\u00a00\u00a0</span>")
                                         .split("Punta ora &gt;&gt;").join("<a href=\"stake\">" + green + "Punta ora &gt;&gt;</span></a>")
                    }
                    width: parent ? parent.width : implicitWidth
                    wrapMode: Text.Wrap
                    textFormat: Text.RichText
                    font.family: AppTheme.fontFamily
                    font.pixelSize: ScreenUtil.sp(12)
                    color: AppTheme.colors.textPrimary
                    linkColor: panel.green
                    text: SafeMarkup.styled(marked(panel.item.pledgeTip || ""))
                    onLinkActivated: panel.stake()
                }
            }
        }
        Line {
            objectName: "ravuPanelStakeBenefit"
            visible: panel.physical && panel.reachedPledge
            title: Lt.text("ravu_card_stake_earn_coins")
            value: "0"
            unit: panel.item.digitCurrency || ""
            big: true
        }
        Line {
            visible: panel.physical && panel.reachedPledge
            title: ""
            value: (panel.item.collateral || "") + " " + (panel.item.digitCurrency || "")
            valueColor: AppTheme.colors.textSecondary
            struck: true
        }
        RavuCardOpenCardFeeItem {
            objectName: "ravuPanelFee"
            visible: !(panel.physical && panel.reachedPledge)
            width: parent.width
            item: panel.item
        }
        Rectangle {
            objectName: panel.physical ? "ravuOpenPhysical" : "ravuOpenVirtual"
            width: parent.width
            height: ScreenUtil.w(44)
            radius: ScreenUtil.r(6)
            color: panel.hasCard ? AppTheme.colors.btnPrimaryDisabled : AppTheme.colors.navigationTabSelectedColor
            StyledText { anchors.centerIn: parent; text: Lt.text("ravu_card_open_button"); weight: "medium"; pixelSize: ScreenUtil.sp(14); color: panel.hasCard ? AppTheme.colors.btnNormalTextDisabled : AppTheme.colors.bgCommonPrimary }
            MouseArea { anchors.fill: parent; onClicked: panel.open() }
        }
    }
}
