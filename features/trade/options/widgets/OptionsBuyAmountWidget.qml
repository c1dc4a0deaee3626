import QtQuick
import App

// The amount block: a field of at most two decimals with "All", the coin; the error; the
// available balance with the increase button.
Column {
    id: root
    objectName: "optionsBuyAmount"
    property alias text: amountInput.text
    property string coinLogo
    property string coinLabel: "USDT"
    property string availableText
    property string errorText
    signal allTapped()
    signal increaseTapped()
    signal edited(string text)

    x: ScreenUtil.w(16)
    width: ScreenUtil.screenWidth - ScreenUtil.w(32)
    spacing: ScreenUtil.w(8)

    PercisionLimitingDecimalInputFormatter {
        id: amountFormatter
        decimalPlaces: 2
    }

    Rectangle {
        width: parent.width
        height: ScreenUtil.w(40)
        radius: ScreenUtil.w(4)
        color: AppTheme.colors.inputBg
        // The shared form field, drawn inside this row's own box.
        InputField {
            id: amountInput
            objectName: "optionsAmount"
            field.inputItem.objectName: "optionsAmountField"
            x: 0
            width: parent.width - tail.width - ScreenUtil.w(12)
            anchors.verticalCenter: parent.verticalCenter
            fillColor: "transparent"
            contentPadding: ({ left: ScreenUtil.w(12), top: 0, right: ScreenUtil.w(12), bottom: 0 })
            hintText: Lt.text("enter_count")
            hintStyle: ({ color: AppTheme.colors.textTertiary, font: Qt.font({ family: AppTheme.fontFamily, pointSize: ScreenUtil.spFont(14) }) })
            textColor: AppTheme.colors.textPrimary
            keyboardType: "decimal"
            inputFormatters: [amountFormatter]
            autovalidateMode: "disabled"
            focusedBorder: "transparent"
            onChanged: text => root.edited(text)
        }
        Row {
            id: tail
            anchors.right: parent.right
            anchors.rightMargin: ScreenUtil.w(12)
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(8)
            CustomInkWell {
                objectName: "optionsAmountAll"
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: allText.implicitWidth
                implicitHeight: allText.implicitHeight
                onTap: root.allTapped()
                StyledText { id: allText; text: Lt.text("all"); pixelSize: ScreenUtil.sp(14); color: "#00D98D" }
            }
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 0.5; height: ScreenUtil.w(14); color: AppTheme.colors.dividerPrimary }
            NetWorkImage {
                id: amountCoinLogo
                objectName: "optionsAmountCoinLogo"
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(18)
                height: ScreenUtil.w(18)
                url: root.coinLogo
                radius: ScreenUtil.w(9)
                placeholder: ThemedImage { width: amountCoinLogo.width; height: amountCoinLogo.height; source: ImageLoader.emptyCoin(amountCoinLogo).source }
            }
            StyledText { anchors.verticalCenter: parent.verticalCenter; text: root.coinLabel; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
        }
    }
    StyledText {
        objectName: "optionsAmountError"
        visible: root.errorText.length > 0
        width: parent.width
        text: root.errorText
        pixelSize: ScreenUtil.sp(12)
        color: AppTheme.colors.accentError
        wrapMode: Text.Wrap
    }
    Item {
        width: parent.width
        height: availRow.implicitHeight
        StyledText { id: availLabel; text: Lt.text("available"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
        Row {
            id: availRow
            anchors.right: parent.right
            spacing: ScreenUtil.w(4)
            StyledText {
                objectName: "optionsAvailable"
                text: root.availableText + " " + root.coinLabel
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textPrimary
            }
            CustomInkWell {
                objectName: "optionsIncreaseBalance"
                implicitWidth: ScreenUtil.w(16)
                implicitHeight: ScreenUtil.w(16)
                onTap: root.increaseTapped()
                SafeSvgAsset {
                    anchors.fill: parent
                    path: "assets/images/trade/trade-add-one.svg"
                    colorFilter: AppTheme.colors.textPrimary
                }
            }
        }
    }
}
