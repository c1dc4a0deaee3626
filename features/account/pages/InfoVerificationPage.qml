import QtQuick
import App
import App.features.account

// "/security/infoVerification": step 1 of the authenticator-reset questionnaire. Only the reason
// is required; the answers live in the controller registered under "resetSecurityInfoVerification".
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "infoVerificationPage"
    controllerType: "ResetSecurityInfoVerificationController"
    controllerTag: "resetSecurityInfoVerification"

    appBar: Component { InfoVerificationAppBar { titleKey: "info_verification_title" } }

    // A label above a filled box that opens a picker; the value or the placeholder inside.
    component DropdownField: Column {
        id: field
        property string label
        property bool chosen: false
        property string valueText
        property Component leading: null
        property Component selectionContent: null
        signal tapped()
        width: parent.width
        spacing: 8
        StyledText { text: field.label; pixelSize: 14; color: AppTheme.colors.textPrimary; width: parent.width; wrapMode: Text.Wrap }
        Rectangle {
            objectName: field.objectName + "Box"
            width: parent.width
            height: Math.max(48, valueRow.implicitHeight + 24)
            radius: 8
            color: AppTheme.colors.cardBg1
            Row {
                id: valueRow
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 24 - 20
                spacing: 8
                Loader {
                    active: field.chosen && field.leading !== null
                    visible: active
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: field.leading
                }
                Loader {
                    active: field.chosen && field.selectionContent !== null
                    visible: active
                    width: parent.width
                    sourceComponent: field.selectionContent
                }
                StyledText {
                    objectName: field.objectName + "Value"
                    visible: !(field.chosen && field.selectionContent !== null)
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 28
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    wrapMode: Text.Wrap
                    text: field.chosen ? field.valueText : Lt.text("please_select")
                    pixelSize: 14
                    color: field.chosen ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                }
            }
            SafeSvgAsset {
                objectName: field.objectName + "Arrow"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                path: "assets/images/common/ic_common_dropdown.svg"
                colorFilter: AppTheme.colors.textSecondary
            }
            MouseArea { anchors.fill: parent; onClicked: field.tapped() }
        }
    }

    // Rows of three equal cells; a separator stands before the second and third cell, hidden
    // before an empty one so the columns line up.
    component ThreeColumns: Column {
        id: grid
        property var entries: []
        property bool coins: false
        width: parent.width
        spacing: 8
        Repeater {
            model: Math.ceil(grid.entries.length / 3)
            Row {
                id: chunkRow
                required property int index
                width: grid.width
                Repeater {
                    model: 3
                    Row {
                        id: cell
                        required property int index
                        readonly property int at: chunkRow.index * 3 + cell.index
                        readonly property bool filled: cell.at < grid.entries.length
                        width: grid.width / 3
                        spacing: 4
                        StyledText {
                            pixelSize: 14
                            id: separator
                            objectName: "infoColumnSeparator"
                            visible: cell.index > 0
                            opacity: cell.filled ? 1 : 0
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\uFF5C"
                            color: AppTheme.colors.textSecondary
                        }
                        Loader {
                            active: cell.filled
                            width: parent.width - (cell.index > 0 ? separator.implicitWidth + parent.spacing : 0)
                            sourceComponent: grid.coins ? coinChip : pairText
                            property string code: cell.filled ? grid.entries[cell.at] : ""
                        }
                    }
                }
            }
        }
    }

    Component {
        id: pairText
        StyledText {
            width: parent ? parent.width : 80
            elide: Text.ElideRight
            text: parent ? parent.code : ""
            pixelSize: 14
            color: AppTheme.colors.textPrimary
        }
    }
    Component {
        id: coinChip
        CoinMark { width: parent ? parent.width : 80; code: parent ? parent.code : ""; logo: page.ctl && parent ? page.ctl.coinLogo(parent.code) : ""; size: 20; showCode: true }
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: nextButton.height + 32
        contentHeight: form.implicitHeight + 32
        clip: true
        Column {
            id: form
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 20
            StyledText {
                width: parent.width
                wrapMode: Text.Wrap
                text: Lt.text("info_verification_section_title")
                weight: "semiBold"
                pixelSize: 16
                color: AppTheme.colors.textPrimary
            }
            DropdownField {
                objectName: "lastLoginLocation"
                label: Lt.text("info_verification_last_login_location")
                chosen: page.ctl ? page.ctl.lastLoginLocation.name !== undefined : false
                valueText: chosen ? page.ctl.lastLoginLocation.name : ""
                leading: Component {
                    NetImageWidget {
                        width: 20
                        height: 20
                        radius: 10
                        url: page.ctl && page.ctl.lastLoginLocation.flag ? page.ctl.lastLoginLocation.flag : ""
                    }
                }
                onTapped: page.ctl.pickCountry()
            }
            DropdownField {
                objectName: "lastLoginDevice"
                label: Lt.text("info_verification_last_login_device")
                chosen: page.ctl ? page.ctl.lastLoginDevice >= 0 : false
                valueText: !chosen ? "" : Lt.text(page.ctl.lastLoginDevice === 0 ? "info_verification_device_mobile" : "info_verification_device_computer")
                leading: Component { DeviceIcon { width: 20; height: 20; computer: page.ctl && page.ctl.lastLoginDevice === 1 } }
                onTapped: page.ctl.pickDevice()
            }
            DropdownField {
                objectName: "favoritePairs"
                label: Lt.text("info_verification_favorites_max10")
                chosen: page.ctl ? page.ctl.favoritePairSymbols.length > 0 : false
                selectionContent: Component { ThreeColumns { entries: page.ctl ? page.ctl.favoritePairLabels : [] } }
                onTapped: page.ctl.pickPairs()
            }
            DropdownField {
                objectName: "ownedCoins"
                label: Lt.text("info_verification_assets_own_max10")
                chosen: page.ctl ? page.ctl.ownedCoinCodes.length > 0 : false
                selectionContent: Component { ThreeColumns { entries: page.ctl ? page.ctl.ownedCoinCodes : []; coins: true } }
                onTapped: page.ctl.pickCoins()
            }
            Column {
                width: parent.width
                spacing: 8
                Row {
                    StyledText { pixelSize: 14; text: "*"; color: AppTheme.colors.errorDefault }
                    StyledText { text: Lt.text("info_verification_reason"); pixelSize: 14; color: AppTheme.colors.textPrimary }
                }
                Rectangle {
                    width: parent.width
                    height: 110
                    radius: 8
                    color: AppTheme.colors.cardBg1
                    TextEdit {
                        id: reason
                        objectName: "applyReason"
                        x: 12
                        y: 12
                        width: parent.width - 24
                        height: parent.height - 24
                        wrapMode: TextEdit.Wrap
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.pxFont(14)
                        color: AppTheme.colors.textPrimary
                        textFormat: TextEdit.PlainText
                        text: page.ctl ? page.ctl.applyReason : ""
                        onTextChanged: {
                            if (reason.text.length > 200) {
                                reason.remove(200, reason.text.length)
                                return
                            }
                            if (page.ctl && page.ctl.applyReason !== reason.text)
                                page.ctl.applyReason = reason.text
                        }
                    }
                    StyledText {
                        x: 12
                        y: 12
                        visible: reason.text.length === 0
                        text: Lt.text("info_verification_reason_hint")
                        pixelSize: 14
                        color: AppTheme.colors.textSecondary
                    }
                }
            }
            StyledText {
                width: parent.width
                wrapMode: Text.Wrap
                text: Lt.text("info_verification_trade_types_question")
                pixelSize: 14
                color: AppTheme.colors.textPrimary
            }
            Row {
                width: parent.width
                InfoCheckBox {
                    objectName: "trade_spot_" + checked
                    width: parent.width / 3
                    text: Lt.text("info_verification_trade_spot")
                    checked: page.ctl ? page.ctl.tradeSpot : false
                    onToggled: (v) => page.ctl.tradeSpot = v
                }
                InfoCheckBox {
                    objectName: "trade_vevoz_" + checked
                    width: parent.width / 3
                    text: "VEVoz"
                    checked: page.ctl ? page.ctl.tradeVEVoz : false
                    onToggled: (v) => page.ctl.tradeVEVoz = v
                }
                InfoCheckBox {
                    objectName: "trade_contract_" + checked
                    width: parent.width / 3
                    text: Lt.text("info_verification_trade_contract")
                    checked: page.ctl ? page.ctl.tradeContract : false
                    onToggled: (v) => page.ctl.tradeContract = v
                }
            }
        }
    }

    AuthButton {
        id: nextButton
        objectName: "infoStep1Next"
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: Lt.text("next")
        active: page.ctl ? page.ctl.isStep1Valid : false
        onPressed: page.ctl.nextStep()
    }
}
