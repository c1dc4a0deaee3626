import QtQuick
import App

// "/createRedPackage": recipients, total amount with the coin, greeting; Continue checks them
// against the coin's limits and leads through the confirmation and two-factor sheets.
BasePage {
    id: page
    property string routeName
    objectName: "createRedPackagePage"
    controllerType: "CreateRedPackageController"
    readonly property QtObject ctl: page.safeController

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("red_package_create")
            backCallback: function() { Router.back() }
        }
    }

    component Label: Text {
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(14)
        font.weight: Font.Medium
    }
    component Box: Rectangle {
        width: parent.width
        height: 48
        radius: 8
        color: AppTheme.colors.bgCommonSecondary
    }
    component Hint: Text {
        color: AppTheme.colors.textTertiary
        font.pointSize: ScreenUtil.spFont(14)
    }

    MouseArea { anchors.fill: parent; onClicked: page.forceActiveFocus() }

    Flickable {
        id: scroll
        anchors.fill: parent
        anchors.bottomMargin: bottomBar.height
        contentHeight: form.implicitHeight + 80
        clip: true
        Column {
            id: form
            x: 16
            y: 16
            width: scroll.width - 32
            spacing: 12

            Column {
                spacing: 6
                Text {
                    text: Lt.text("red_package_random")
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(16)
                    font.weight: Font.Bold
                }
                Rectangle { width: 24; height: 3; radius: 1.5; color: AppTheme.colors.brand }
            }
            Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
            Row {
                spacing: 6
                ThemedImage { width: 12; height: 12; anchors.verticalCenter: parent.verticalCenter; source: "assets/image/svg/icon_red_details_tip.svg" }
                Text { text: Lt.text("red_package_random_amount_desc"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
            }

            Label { text: Lt.text("red_package_recipient_count") }
            Box {
                TextInput {
                    id: countField
                    objectName: "createCountField"
                    x: 12
                    width: parent.width - 24
                    anchors.verticalCenter: parent.verticalCenter
                    clip: true
                    // Nothing is filtered as it is typed: Continue says what is wrong.
                    inputMethodHints: Qt.ImhDigitsOnly
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(14)
                    text: page.ctl ? page.ctl.countText : ""
                    onTextEdited: if (page.ctl) page.ctl.countText = text
                    onAccepted: page.forceActiveFocus()
                    Hint { visible: !countField.text; text: Lt.text("red_package_input_count") }
                }
            }

            Label { text: Lt.text("red_package_total_amount") }
            Box {
                TextInput {
                    id: amountField
                    objectName: "createAmountField"
                    x: 12
                    width: parent.width - coin.width - 36
                    anchors.verticalCenter: parent.verticalCenter
                    clip: true
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(14)
                    text: page.ctl ? page.ctl.amountText : ""
                    onTextEdited: if (page.ctl) page.ctl.amountText = text
                    onAccepted: page.forceActiveFocus()
                    Hint { visible: !amountField.text; text: Lt.text("red_package_input_amount") }
                }
                Row {
                    id: coin
                    objectName: "createCoinSelector"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    NetWorkImage {
                        visible: page.ctl && page.ctl.currencyLogo !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        radius: 10
                        url: page.ctl ? page.ctl.currencyLogo : ""
                    }
                    Text {
                        objectName: "createCoinText"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: page.ctl ? page.ctl.selectedCurrency.toUpperCase() : ""
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(14)
                        font.weight: Font.Medium
                    }
                    ThemedImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        tint: AppTheme.colors.textSecondary
                        source: "assets/image/svg/icon_red_package_next.svg"
                    }
                }
                MouseArea {
                    anchors.fill: coin
                    anchors.margins: -8
                    onClicked: page.ctl.openCurrencyPicker()
                }
            }

            Label { text: Lt.text("red_package_blessing") }
            // Up to four lines high; a longer greeting scrolls inside the box.
            Rectangle {
                objectName: "createBlessingBox"
                width: parent.width
                height: Math.max(48, Math.min(blessingField.contentHeight, 4 * blessingField.contentHeight / Math.max(1, blessingField.lineCount)) + 24)
                radius: 8
                color: AppTheme.colors.bgCommonSecondary
                Flickable {
                    id: blessingScroll
                    x: 12
                    y: 12
                    width: parent.width - 24
                    height: parent.height - 24
                    contentWidth: width
                    contentHeight: blessingField.contentHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: contentHeight > height
                    function follow(r) {
                        if (r.y < contentY)
                            contentY = r.y
                        else if (r.y + r.height > contentY + height)
                            contentY = r.y + r.height - height
                    }
                    TextEdit {
                        id: blessingField
                        objectName: "createBlessingField"
                        width: blessingScroll.width
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(14)
                        text: page.ctl ? page.ctl.blessingText : ""
                        onTextChanged: if (page.ctl && activeFocus) page.ctl.blessingText = text
                        onCursorRectangleChanged: blessingScroll.follow(cursorRectangle)
                        Hint { visible: !blessingField.text; text: Lt.text("red_package_optional") }
                    }
                }
            }

            Row {
                width: parent.width
                spacing: 6
                ThemedImage { width: 12; height: 12; y: 3; source: "assets/image/svg/icon_red_details_tip.svg" }
                Text {
                    width: parent.width - 18
                    wrapMode: Text.Wrap
                    text: Lt.text("red_package_validity_desc")
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
        }
    }

    Rectangle {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 80 + ScreenUtil.bottomSafeInset
        color: AppTheme.colors.bgCommonPrimary
        Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
        Column {
            x: 16
            y: 12
            width: parent.width - continueButton.width - 48
            spacing: 2
            Text { text: Lt.text("red_package_total_amount_label"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
            Text {
                objectName: "createSummaryAmount"
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: page.ctl ? page.ctl.summaryAmount + " " + page.ctl.selectedCurrency.toUpperCase() : ""
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.Bold
            }
            Text {
                objectName: "createEstimate"
                visible: page.ctl ? page.ctl.showEstimate : false
                textFormat: Text.PlainText
                text: page.ctl ? "≈ " + page.ctl.usdtEstimate + " USDT" : ""
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(12)
            }
        }
        XTextButton {
            id: continueButton
            objectName: "createContinueButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            y: 16
            width: 128
            height: 44
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: { page.forceActiveFocus(); page.ctl.continueTapped() }
            Text { text: Lt.text("red_package_continue"); color: AppTheme.colors.textOnButton; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
        }
    }
}
