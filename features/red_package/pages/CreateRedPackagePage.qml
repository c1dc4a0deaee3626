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
        height: ScreenUtil.h(48)
        radius: ScreenUtil.r(8)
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
        contentHeight: form.implicitHeight + ScreenUtil.h(80)
        clip: true
        Column {
            id: form
            x: ScreenUtil.w(16)
            y: ScreenUtil.h(16)
            width: scroll.width - ScreenUtil.w(32)
            spacing: ScreenUtil.w(12)

            Column {
                spacing: ScreenUtil.w(6)
                Text {
                    text: Lt.text("red_package_random")
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(16)
                    font.weight: Font.Bold
                }
                Rectangle { width: ScreenUtil.w(24); height: ScreenUtil.h(3); radius: ScreenUtil.r(1.5); color: AppTheme.colors.brand }
            }
            Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
            Row {
                spacing: ScreenUtil.w(6)
                ThemedImage { width: ScreenUtil.w(12); height: ScreenUtil.w(12); anchors.verticalCenter: parent.verticalCenter; source: "assets/image/svg/icon_red_details_tip.svg" }
                Text { text: Lt.text("red_package_random_amount_desc"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
            }

            Label { text: Lt.text("red_package_recipient_count") }
            Box {
                TextInput {
                    id: countField
                    objectName: "createCountField"
                    x: ScreenUtil.w(12)
                    width: parent.width - ScreenUtil.w(24)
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
                    x: ScreenUtil.w(12)
                    width: parent.width - coin.width - ScreenUtil.w(36)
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
                    anchors.rightMargin: ScreenUtil.w(12)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(6)
                    NetWorkImage {
                        id: createCoinLogo
                        visible: page.ctl && page.ctl.currencyLogo !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(20)
                        height: ScreenUtil.w(20)
                        radius: ScreenUtil.r(10)
                        url: page.ctl ? page.ctl.currencyLogo : ""
                        // The default coin picture while the logo loads and when it fails.
                        placeholder: ThemedImage { objectName: "coinLogoPlaceholder"; width: parent ? parent.width : 0; height: width; source: ImageLoader.emptyCoin(createCoinLogo).source }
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
                        width: ScreenUtil.w(14)
                        height: ScreenUtil.w(14)
                        tint: AppTheme.colors.textSecondary
                        source: "assets/image/svg/icon_red_package_next.svg"
                    }
                }
                MouseArea {
                    anchors.fill: coin
                    anchors.margins: -ScreenUtil.w(8)
                    onClicked: page.ctl.openCurrencyPicker()
                }
            }

            Label { text: Lt.text("red_package_blessing") }
            // Up to four lines high; a longer greeting scrolls inside the box.
            Rectangle {
                objectName: "createBlessingBox"
                width: parent.width
                height: Math.max(ScreenUtil.h(48), Math.min(blessingField.contentHeight, 4 * blessingField.contentHeight / Math.max(1, blessingField.lineCount)) + ScreenUtil.h(24))
                radius: ScreenUtil.r(8)
                color: AppTheme.colors.bgCommonSecondary
                Flickable {
                    id: blessingScroll
                    x: ScreenUtil.w(12)
                    y: ScreenUtil.h(12)
                    width: parent.width - ScreenUtil.w(24)
                    height: parent.height - ScreenUtil.h(24)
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
                spacing: ScreenUtil.w(6)
                ThemedImage { width: ScreenUtil.w(12); height: ScreenUtil.w(12); y: ScreenUtil.h(3); source: "assets/image/svg/icon_red_details_tip.svg" }
                Text {
                    width: parent.width - ScreenUtil.w(18)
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
        height: ScreenUtil.h(80) + ScreenUtil.bottomSafeInset
        color: AppTheme.colors.bgCommonPrimary
        Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
        Column {
            x: ScreenUtil.w(16)
            y: ScreenUtil.h(12)
            width: parent.width - continueButton.width - ScreenUtil.w(48)
            spacing: ScreenUtil.w(2)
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
            anchors.rightMargin: ScreenUtil.w(16)
            y: ScreenUtil.h(16)
            width: ScreenUtil.w(128)
            height: ScreenUtil.h(44)
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: { page.forceActiveFocus(); page.ctl.continueTapped() }
            Text { text: Lt.text("red_package_continue"); color: AppTheme.colors.textOnButton; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
        }
    }
}
