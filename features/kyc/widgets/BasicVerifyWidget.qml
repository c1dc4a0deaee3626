import QtQuick
import App

// The verification centre's body: the title, the description, and the basic and advanced cards,
// each with its steps and the action button that follows the level's review state. The entry
// flags are the route's; the controller passes them on to the flow.
Flickable {
    id: root

    property var ctl: null
    property bool fromVisa: false
    property bool fromOTC: false

    objectName: "basicVerifyWidget"
    contentHeight: column.height + 32
    clip: true

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 16

        StyledText {
            objectName: "kycVerifyTitle"
            width: parent.width
            wrapMode: Text.Wrap
            text: Lt.text("ravu_complete_identity_verification")
            weight: "semiBold"
            pixelSize: ScreenUtil.sp(22)
            color: AppTheme.colors.textPrimary
        }
        StyledText {
            width: parent.width
            wrapMode: Text.Wrap
            text: Lt.text("ravu_kyc_to_verify_desc")
            pixelSize: ScreenUtil.sp(13)
            color: AppTheme.colors.textSecondary
        }

        Repeater {
            model: [
                { "name": "basicCard", "title": "kyc_primary_certification", "count": 3, "advanced": false },
                { "name": "advancedCard", "title": "kyc_advanced_certification", "count": 4, "advanced": true }
            ]
            Rectangle {
                id: card
                objectName: modelData.name
                readonly property bool advanced: modelData.advanced
                readonly property string labelKey: root.ctl ? (advanced ? root.ctl.advancedLabelKey : root.ctl.basicLabelKey) : ""
                readonly property bool buttonEnabled: root.ctl ? (advanced ? root.ctl.advancedEnabled : root.ctl.basicEnabled) : false
                width: column.width
                height: cardColumn.height + 32
                radius: 12
                border.width: 1
                border.color: AppTheme.colors.borderDefault
                gradient: Gradient {
                    GradientStop { position: 0; color: card.advanced ? AppTheme.colors.brandBg : AppTheme.colors.bgCommonPrimary }
                    GradientStop { position: 1; color: AppTheme.colors.bgCommonPrimary }
                }

                Column {
                    id: cardColumn
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12
                    StyledText {
                        text: Lt.text(modelData.title)
                        weight: "semiBold"
                        pixelSize: ScreenUtil.sp(18)
                        color: AppTheme.colors.textPrimary
                    }
                    Row {
                        spacing: 6
                        ExImage { name: "icon_kyc_tip"; width: 14; height: 14; anchors.verticalCenter: parent.verticalCenter }
                        StyledText {
                            objectName: modelData.name + "Tip"
                            text: Lt.message("kyc_need_complete_steps", [modelData.count])
                            pixelSize: ScreenUtil.sp(12)
                            color: AppTheme.colors.textSecondary
                        }
                    }
                    Repeater {
                        model: card.advanced
                               ? ["ravu_card_basic_info", "kyc_upload_id_card_title", "kyc_upload_hand_id_card_title", "kyc_face_verification"]
                               : ["ravu_card_basic_info", "kyc_upload_id_card_title", "kyc_upload_hand_id_card_title"]
                        Row {
                            readonly property bool current: card.advanced && index === 3
                            spacing: 8
                            ExImage {
                                name: parent.current ? "icon_kyc_ing" : (card.advanced ? "icon_kyc_pass_hight" : "icon_kyc_pass")
                                width: 16
                                height: 16
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            StyledText {
                                text: Lt.text(modelData)
                                color: parent.current ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                            }
                        }
                    }
                    KycPillButton {
                        objectName: modelData.name + "Button"
                        width: parent.width
                        height: 44
                        enabled: card.buttonEnabled
                        backgroundColor: AppTheme.colors.textPrimary
                        disabledColor: AppTheme.colors.bgButtonGray
                        label: Lt.text(card.labelKey)
                        onPressed: if (card.advanced) root.ctl.tapAdvanced(); else root.ctl.tapBasic()
                    }
                }
            }
        }
    }
}
