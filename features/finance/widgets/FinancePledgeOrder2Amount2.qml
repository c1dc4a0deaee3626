import QtQuick
import App
import App.features.ai

// The amount step of the stake forms: auto reinvest, coin chooser, amount with "All", the earn
// balance of the coin with the transfer shortcut, then the spot balance (second form) or the RAVU
// part of the stake with its balance (first form), and the tip when RAVU is bought on the way.
Column {
    id: root
    property QtObject ctrl: null
    property bool ravuBlock: false
    readonly property var balances: root.ctrl ? root.ctrl.balanceView : ({})
    readonly property var summary: root.ctrl ? root.ctrl.summaryView : ({})
    objectName: "financeAmountStep"
    // The first form's labels carry their own defaults; the second form's are plain catalogue texts.
    function formText(key) { return root.ctrl ? root.ctrl.formText(key) : Lt.text(key) }
    width: parent ? parent.width : 0
    spacing: 12

    PercisionLimitingDecimalInputFormatter {
        id: amountFormatter
        decimalPlaces: root.ctrl ? root.ctrl.amountDecimals : 2
    }

    Item {
        width: root.width
        height: title.implicitHeight
        Text { textFormat: Text.PlainText; id: title; text: root.formText("finance_order_pledge_amount"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
        Row {
            objectName: "financeAutoReorder"
            anchors.right: parent.right
            spacing: 4
            // The app's small check pictures, not a font glyph.
            ThemedImage {
                objectName: "financeAutoReorderBox"
                width: 14
                height: 14
                anchors.verticalCenter: parent.verticalCenter
                source: root.ctrl && root.ctrl.autoReorder ? "assets/ravu_images/ic-spot-checked.svg" : "assets/ravu_images/ic-spot-uncheck.svg"
                TapHandler { onTapped: root.ctrl.autoReorder = !root.ctrl.autoReorder }
            }
            DashedUnderlineText {
                objectName: "financeAutoReorderText"
                anchors.verticalCenter: parent.verticalCenter
                text: root.formText("finance_order_auto_reorder")
                handlesTap: true
                onTapped: root.ctrl.showAutoReorderTip()
            }
        }
    }

    // The amount on the left (its USDT value under it for a coin other than USDT), then "All", a
    // divider and the coin.
    Rectangle {
        objectName: "financeAmountBox"
        width: root.width
        height: Math.max(60, inputColumn.implicitHeight + 16)
        radius: 8
        color: AppTheme.colors.inputBg
        Column {
            id: inputColumn
            x: 12
            width: amountTail.x - 8 - x
            anchors.verticalCenter: parent.verticalCenter
            AppTextField {
                id: amountField
                objectName: "financeAmountFieldBox"
                inputItem.objectName: "financeAmountField"
                inputItem.validator: amountFormatter
                width: parent.width
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                hintText: root.summary.minHint || ""
                hintColor: AppTheme.colors.textSecondary
                hintFont: Qt.font({ family: amountField.font.family, pointSize: ScreenUtil.spFont(14) })
                text: root.ctrl ? root.ctrl.validation.text : ""
                onChanged: (t) => root.ctrl.validation.text = t
            }
            Text {
                objectName: "financeAmountValueLine"
                visible: text !== ""
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.StyledText
                text: SafeMarkup.styled(root.summary.valueLine ? root.summary.valueLine + "<font color='" + AppTheme.colors.textSecondary + "'>" + root.summary.valuePrice + "</font>" : "")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(10)
            }
        }
        Row {
            id: amountTail
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Text {
                textFormat: Text.PlainText
                id: all
                objectName: "financeAmountAll"
                anchors.verticalCenter: parent.verticalCenter
                text: root.formText("finance_order_all")
                color: "#00ADCB"
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                TapHandler { onTapped: root.ctrl.fillAll() }
            }
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 1; height: 14; color: AppTheme.colors.dividerColor }
            Row {
                id: coinChooser
                objectName: "financeCoinChooser"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text { objectName: "financeSymbol"; textFormat: Text.PlainText; text: root.ctrl ? root.ctrl.symbol : ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
                ThemedImage { anchors.verticalCenter: parent.verticalCenter; width: 12; height: 12; source: "assets/images/icon_arrow_down_w12.svg"; tint: AppTheme.colors.textSecondary }
                TapHandler { onTapped: root.ctrl.openCoinSheet() }
            }
        }
    }

    Item {
        width: root.width
        height: earnLabel.implicitHeight
        Text { textFormat: Text.PlainText; id: earnLabel; text: root.formText("finance_order_balance_available"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
        Row {
            anchors.right: parent.right
            spacing: 4
            Text { objectName: "financeEarnBalance"; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: root.balances.coin || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(11); font.weight: Font.Medium }
            ThemedImage {
                objectName: "financeTransferCoin"
                width: 14
                height: 14
                source: "assets/images/finance/ic_finance_transfer.svg"
                tint: AppTheme.colors.brand
                TapHandler { onTapped: root.ctrl.transfer(true) }
            }
        }
    }

    Item {
        visible: !root.ravuBlock
        width: root.width
        height: spotLabel.implicitHeight
        Text { textFormat: Text.PlainText; id: spotLabel; text: Lt.text("str_finance_spot_balance_available"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
        Text { objectName: "financeSpotBalance"; anchors.right: parent.right; textFormat: Text.PlainText; text: root.balances.spot || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(11); font.weight: Font.Medium }
    }

    Rectangle {
        visible: root.ravuBlock
        width: root.width
        height: 60
        radius: 8
        color: AppTheme.colors.inputBgDisabled
        Column {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            Text { objectName: "financeQvAmount"; textFormat: Text.PlainText; text: root.summary.qvAmount || "0.00"; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14) }
            Text {
                objectName: "financeQvValue"
                visible: text !== ""
                textFormat: Text.StyledText
                text: SafeMarkup.styled(root.summary.qvValue ? root.summary.qvValue + "<font color='" + AppTheme.colors.textSecondary + "'>" + root.summary.qvPrice + "</font>" : "")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(10)
            }
        }
        Text { textFormat: Text.PlainText; anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; text: "RAVU"; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
    }
    Item {
        visible: root.ravuBlock
        width: root.width
        height: ravuLabel.implicitHeight
        Text { textFormat: Text.PlainText; id: ravuLabel; text: root.formText("finance_order_balance_available"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
        Row {
            anchors.right: parent.right
            spacing: 4
            Text { objectName: "financeRavuBalance"; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: root.balances.ravu || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(11); font.weight: Font.Medium }
            ThemedImage {
                objectName: "financeTransferRavu"
                width: 14
                height: 14
                source: "assets/images/finance/ic_finance_transfer.svg"
                tint: AppTheme.colors.brand
                TapHandler { onTapped: root.ctrl.transfer(false) }
            }
        }
    }

    Text {
        objectName: "financeAutoBuyTip"
        visible: root.summary.needBuy === true
        width: root.width
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        text: SafeMarkup.styled((root.summary.buyTip || "").replace("\u0001", "<font color='" + AppTheme.colors.textPrimary + "'>").replace("\u0002", "</font>").replace(/(\s+|\u3000)$/, "<font color='" + AppTheme.colors.iconClose + "'>›</font>$1"))
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(11)
        TapHandler { onTapped: root.ctrl.openAutoBalance() }
    }
}
