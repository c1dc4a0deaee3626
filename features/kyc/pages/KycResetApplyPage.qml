import QtQuick
import App

// "/kyc/reset/apply": the reason for a KYC reset and one supporting document.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "kycResetApplyPage"
    controllerType: "KycResetApplyController"

    appBar: Component { CommonAppBar { title: Lt.text("kyc_reset_apply") } }

    Component.onCompleted: if (page.ctl) page.ctl.start(page.routeParameters || {})

    Flickable {
        id: resetScroll
        objectName: "kycResetScroll"
        anchors.fill: parent
        anchors.bottomMargin: 72 + ScreenUtil.bottomSafeInset
        contentHeight: Math.max(height, column.height + 24)
        clip: true
        // A drag, or a tap beside the reason box, puts the keyboard away.
        onMovementStarted: Qt.inputMethod.hide()
        MouseArea {
            width: resetScroll.width
            height: resetScroll.contentHeight
            onClicked: { reasonEdit.focus = false; Qt.inputMethod.hide() }
        }
        Column {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12
            StyledText {
                objectName: "kycResetPreviousReason"
                visible: page.ctl ? page.ctl.previousFailReason !== "" : false
                width: parent.width
                wrapMode: Text.Wrap
                text: page.ctl ? page.ctl.previousFailReason : ""
                pixelSize: 14
                color: "#FC495C"
            }
            StyledText { text: Lt.text("kyc_reset_apply_reason_title"); weight: "medium"; pixelSize: 16; color: AppTheme.colors.textPrimary }
            Rectangle {
                width: parent.width
                height: 148
                radius: 8
                color: AppTheme.colors.cardBg1
                TextEdit {
                    id: reasonEdit
                    objectName: "kycResetReason"
                    anchors.fill: parent
                    anchors.margins: 16
                    wrapMode: TextEdit.Wrap
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.pxFont(16)
                    color: AppTheme.colors.textPrimary
                    onTextChanged: if (page.ctl && page.ctl.reasonController.text !== text) page.ctl.reasonController.text = text
                }
                StyledText {
                    x: 16
                    y: 16
                    visible: reasonEdit.text === ""
                    text: Lt.text("kyc_reset_apply_reason_hint")
                    pixelSize: 16
                    color: AppTheme.colors.textSecondary
                }
            }
            // 24 under the box: the column's 12 on both sides of this.
            Item { width: 1; height: 0 }
            StyledText { text: Lt.text("kyc_reset_apply_material_title"); weight: "medium"; pixelSize: 16; color: AppTheme.colors.textPrimary }
            Item {
                width: parent.width
                height: 196
                readonly property bool has: page.ctl ? page.ctl.uploadedMaterials.length > 0 : false
                Rectangle {
                    anchors.fill: parent
                    visible: parent.has
                    radius: 12
                    color: AppTheme.colors.cardBg1
                    clip: true
                    NetWorkImage { anchors.fill: parent; url: parent.visible ? page.ctl.uploadedMaterials[0] : "" }
                    Rectangle {
                        objectName: "kycResetMaterialDelete"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 16
                        width: 36
                        height: 36
                        color: "transparent"
                        ThemedImage { anchors.fill: parent; source: "assets/ravu_images/kyc/card_id_delete.png" }
                        MouseArea { anchors.fill: parent; onClicked: page.ctl.removeMaterialAt() }
                    }
                }
                Rectangle {
                    objectName: "kycResetUploadBox"
                    anchors.fill: parent
                    visible: !parent.has
                    radius: 12
                    color: "transparent"
                    border.width: 1
                    border.color: AppTheme.colors.borderDefault
                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 32
                        spacing: 8
                        ThemedImage { objectName: "kycResetUploadIcon"; anchors.horizontalCenter: parent.horizontalCenter; width: 36; height: 36; source: "assets/images/kyc/kyc_upload_pic.svg" }
                        StyledText {
                            objectName: "kycResetUploadLabel"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: Lt.text(page.ctl && page.ctl.isUploading ? "kyc_reset_apply_uploading" : "kyc_reset_apply_upload_cta")
                            weight: "semiBold"
                            pixelSize: 14
                            color: AppTheme.colors.textPrimary
                        }
                        // 20 under the label with the column's 8 on both sides.
                        Item { width: 1; height: 4 }
                        StyledText { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: Lt.text("kyc_reset_apply_upload_support"); pixelSize: 12; color: AppTheme.colors.textSecondary }
                        StyledText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: Lt.text("kyc_reset_apply_upload_limit"); pixelSize: 12; color: AppTheme.colors.textSecondary }
                    }
                    MouseArea { anchors.fill: parent; onClicked: page.ctl.pickAndUploadMaterial() }
                }
            }
        }
    }
    KycPillButton {
        objectName: "kycResetSubmit"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 + ScreenUtil.bottomSafeInset
        x: 16
        width: parent.width - 32
        height: 40
        enabled: page.ctl ? page.ctl.canSubmit : false
        label: Lt.text("kyc_reset_apply_submit")
        onPressed: { Qt.inputMethod.hide(); page.ctl.submit() }
    }
}
