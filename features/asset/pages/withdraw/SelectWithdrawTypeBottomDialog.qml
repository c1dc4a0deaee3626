import QtQuick
import App
import App.features.asset

// The withdrawal type rows, in the sheet of the asset screens and on the type page.
Column {
    id: root
    objectName: "selectWithdrawTypeRows"
    property var token: ({})
    property bool replaceUntil: false
    property bool sheet: true
    property QtObject ctl: WithdrawServices.make(sheet ? "selectTypeSheet" : "selectTypePage", root,
                                                 sheet ? {token: root.token, replaceUntil: root.replaceUntil} : root.token)
    width: parent ? parent.width : 375
    spacing: 12
    bottomPadding: 16

    Item {
        visible: root.sheet
        width: root.width
        height: visible ? 32 : 0
        Text {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("select_withdraw_type")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(16)
            font.weight: Font.Medium
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16
            ThemedImage {
                width: 20
                height: 20
                source: "assets/ravu_images/asset/info.svg"
                tint: AppTheme.colors.textPrimary
                TapHandler { onTapped: root.ctl.openHelp() }
            }
            ThemedImage {
                width: 20
                height: 20
                source: "assets/ravu_images/asset/record.svg"
                tint: AppTheme.colors.textPrimary
                TapHandler { onTapped: root.ctl.openRecords() }
            }
        }
    }
    Repeater {
        model: [["withdraw_type_chain", "withdraw_type_chain_desc", "assets/ravu_images/asset/withdraw.svg"],
                ["withdraw_type_internal", "withdraw_type_internal_desc", "assets/ravu_images/asset/transfer.svg"]]
        // In the sheet: icon, texts and chevron, a thin line under the on-chain row, the "0 Fees" tag on the
        // internal one. On the page: a rounded, bordered box of the title and its grey description.
        Rectangle {
            required property var modelData
            required property int index
            objectName: "withdrawTypeRow" + index
            x: 16
            width: root.width - 32
            height: 72
            radius: root.sheet ? 0 : 12
            color: "transparent"
            border.width: root.sheet ? 0 : 1
            border.color: AppTheme.colors.dividerPrimary
            ThemedImage {
                objectName: "withdrawTypeIcon" + index
                visible: root.sheet
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                source: modelData[2]
                tint: AppTheme.colors.textPrimary
            }
            Column {
                x: root.sheet ? 36 : 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - (root.sheet ? 28 : 16)
                spacing: 4
                Row {
                    spacing: 8
                    Text {
                        textFormat: Text.PlainText
                        text: Lt.text(modelData[0])
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(15)
                        font.weight: Font.Medium
                    }
                    Rectangle {
                        objectName: "withdrawTypeZeroFee" + index
                        visible: root.sheet && index === 1
                        anchors.verticalCenter: parent.verticalCenter
                        width: zero.width + 8
                        height: zero.height + 2
                        radius: 3
                        // The brand green in both themes: the tag is no rise colour, so the
                        // user's rise/fall choice does not turn it red.
                        color: Qt.rgba(AppTheme.colors.textIconBrandGreen.r, AppTheme.colors.textIconBrandGreen.g, AppTheme.colors.textIconBrandGreen.b, 0.1)
                        Text {
                            id: zero
                            objectName: "withdrawTypeZeroFeeText" + index
                            anchors.centerIn: parent
                            text: Lt.text("withdraw_zero_handling_fee")
                            color: AppTheme.colors.textIconBrandGreen
                            font.pointSize: ScreenUtil.spFont(10)
                        }
                    }
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: Lt.text(modelData[1])
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
            ThemedImage {
                objectName: "withdrawTypeChevron" + index
                visible: root.sheet
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                source: "assets/ravu_images/asset/chevron_right.svg"
                tint: AppTheme.colors.textSecondary
            }
            Rectangle {
                objectName: "withdrawTypeDivider" + index
                visible: root.sheet && index === 0
                anchors.bottom: parent.bottom
                anchors.bottomMargin: -root.spacing / 2
                width: parent.width
                height: 1
                color: AppTheme.colors.dividerPrimary
            }
            TapHandler { onTapped: root.ctl.choose(index) }
        }
    }
}
