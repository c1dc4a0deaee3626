import QtQuick
import App
import App.features.trade

// The add-code sheet: codes left, the rebate rate, the friend's share (input and slider in step),
// the resulting split, a remark, the default box and Save.
Item {
    id: root
    property int count: 0
    property int selfMaxRate: 0

    objectName: "addInviteCodeBottomDialog"
    width: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: column.height + 24
    height: implicitHeight

    // Scale cell alignment: the first two hug the start, the middle is centred, the last two hug the end.
    function _textRate(index) {
        return index < 2 ? Text.AlignLeft : index === 2 ? Text.AlignHCenter : Text.AlignRight
    }

    AddInviteCodeSheetState {
        id: sheet
        count: root.count
        selfMaxRate: root.selfMaxRate
        onSliderMoveTo: (fraction) => slider.updateValue(fraction)
    }

    Column {
        id: column
        x: 12
        width: parent.width - 24
        spacing: 12

        StyledText {
            objectName: "remainingCount"
            text: sheet.remainingText
            pixelSize: 12
            color: AppTheme.colors.textSecondary
        }
        Rectangle {
            width: parent.width
            height: 72
            radius: 8
            color: AppTheme.colors.bgCommonSecondary
            TextWithTipsWidget {
                objectName: "rebateRate"
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("max_rebate_rate")
                tipsTitle: Lt.text("max_rebate_rate")
                tips: Lt.format("max_share_with_friend", [sheet.selfMaxRate + "%"])
                tipsText: sheet.selfMaxRate + "%"
                isBold: true
                maxWidth: 170
            }
            ThemedImage {
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                source: "assets/images/invite/icon_coin.svg"
            }
        }
        StyledText { text: Lt.text("set_share_rate"); weight: "medium"; pixelSize: 14; color: AppTheme.colors.textPrimary }
        Rectangle {
            width: parent.width
            height: 44
            radius: 6
            color: AppTheme.colors.inputBg
            TextInput {
                id: share
                objectName: "friendShareInput"
                x: 12
                width: parent.width - 60
                anchors.verticalCenter: parent.verticalCenter
                text: sheet.shareText
                inputMethodHints: Qt.ImhDigitsOnly
                maximumLength: 3
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.pxFont(14)
                onTextEdited: {
                    const kept = sheet.typed(text)
                    if (kept !== text)
                        text = kept
                }
            }
            StyledText {
                pixelSize: 14
                anchors.right: clearShare.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                text: "%"
                color: AppTheme.colors.textPrimary
            }
            CustomInkWell {
                id: clearShare
                objectName: "friendShareClear"
                visible: sheet.shareText.length > 0
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                onTap: sheet.clearShare()
                ThemedImage { anchors.fill: parent; source: "assets/images/icon_clear_search.svg" }
            }
        }
        DiamondNodeSlisder {
            id: slider
            objectName: "friendShareSlider"
            width: ScreenUtil.screenWidth - 24
            onChange: (percent) => {
                share.focus = false
                Qt.inputMethod.hide()
                sheet.slid(percent)
            }
        }
        Row {
            width: parent.width
            Repeater {
                model: ["0%", "25%", "50%", "75%", "100%"]
                StyledText {
                    required property string modelData
                    required property int index
                    width: parent.width / 5
                    horizontalAlignment: root._textRate(index)
                    text: modelData
                    pixelSize: 12
                    color: AppTheme.colors.textTertiary
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 72
            radius: 8
            color: AppTheme.colors.bgCommonSecondary
            Row {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 24
                TextWithTipsWidget {
                    objectName: "myRebateRatio"
                    text: Lt.text("my_rebate_rate")
                    tipsTitle: Lt.text("my_rebate_rate")
                    tips: Lt.text("my_rate_tip")
                    secondTips: Lt.text("my_rate_second_tip")
                    tipsText: sheet.myRateText
                    maxWidth: 140
                    textColor: "#FF00ADCB" // the accent of the split card
                }
                TextWithTipsWidget {
                    objectName: "friendCashbackRatio"
                    text: Lt.text("friend_rebate_rate")
                    tipsTitle: Lt.text("friend_rebate_rate")
                    tips: Lt.text("friend_rate_tip")
                    secondTips: Lt.text("friend_rate_second_tip")
                    tipsText: sheet.friendRateText
                    maxWidth: 140
                    textColor: "#FF00ADCB" // the accent of the split card
                }
            }
        }
        StyledText { text: Lt.text("withdraw_address_note"); weight: "medium"; pixelSize: 14; color: AppTheme.colors.textPrimary }
        Rectangle {
            width: parent.width
            height: 44
            radius: 6
            color: AppTheme.colors.inputBg
            TextInput {
                id: remark
                objectName: "remarkInput"
                x: 12
                width: parent.width - 90
                anchors.verticalCenter: parent.verticalCenter
                text: sheet.remark
                maximumLength: 20
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.pxFont(14)
                onTextEdited: sheet.setRemark(text)
                StyledText {
                    pixelSize: 14
                    visible: remark.text.length === 0
                    text: Lt.text("withdraw_input_note_hint")
                    color: AppTheme.colors.textHintColor
                }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                StyledText {
                    objectName: "remarkCounter"
                    anchors.verticalCenter: parent.verticalCenter
                    text: sheet.remarkLength + "/20"
                    pixelSize: 12
                    color: AppTheme.colors.textTertiary
                }
                CustomInkWell {
                    visible: sheet.remarkLength > 0
                    width: 20
                    height: 20
                    onTap: sheet.setRemark("")
                    ThemedImage { anchors.fill: parent; source: "assets/images/icon_clear_search.svg" }
                }
            }
        }
        AppCheckboxView {
            objectName: "defaultCheckbox"
            checked: sheet.isDefault
            label: Lt.text("set_as_default_invite_code")
            onChanged: sheet.toggleDefault()
        }
        XTextButton {
            backgroundColor: AppTheme.colors.btnPrimary
            objectName: "addCodeSave"
            width: parent.width
            height: 44
            onPressed: sheet.save()
            StyledText { pixelSize: 14; text: Lt.text("save"); weight: "medium"; color: AppTheme.colors.textOnBtn }
        }
    }
}
