import QtQuick
import App
import App.features.account

// "/security/infoVerificationStep2": deposit records and the real-name answers, then the
// confirmation. Shares the step-1 controller; it stays registered while this page closes.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "infoVerificationStep2Page"
    controllerType: "ResetSecurityInfoVerificationController"
    controllerTag: "resetSecurityInfoVerification"
    deleteOnClose: false

    appBar: Component { InfoVerificationAppBar { titleKey: "info_verification_title" } }

    component Label: StyledText {
        width: parent.width
        wrapMode: Text.Wrap
        pixelSize: 14
        color: AppTheme.colors.textPrimary
    }

    component Box: InputField {
        width: parent.width
        textColor: AppTheme.colors.textPrimary
    }

    component RadioRow: Item {
        id: radioRow
        property string text
        property bool checked: false
        signal chosen()
        width: parent.width
        height: 36
        Rectangle {
            id: dot
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            radius: 9
            color: "transparent"
            border.width: 1.5
            border.color: AppTheme.colors.textPrimary
            Rectangle { anchors.centerIn: parent; width: 10; height: 10; radius: 5; visible: radioRow.checked; color: AppTheme.colors.textPrimary }
        }
        StyledText {
            anchors.left: dot.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: radioRow.text
            pixelSize: 14
            color: AppTheme.colors.textPrimary
        }
        MouseArea { anchors.fill: parent; onClicked: radioRow.chosen() }
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: confirmButton.height + 32
        contentHeight: form.implicitHeight + 32
        clip: true
        Column {
            id: form
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12
            Row {
                StyledText { pixelSize: 14; text: "*"; color: AppTheme.colors.errorDefault }
                StyledText { text: Lt.text("info_verification_step2_upload_deposit_record"); weight: "semiBold"; pixelSize: 16; color: AppTheme.colors.textPrimary }
            }
            RadioRow {
                objectName: "depositedRow"
                text: Lt.text("info_verification_step2_deposited")
                checked: page.ctl ? page.ctl.deposited : true
                onChosen: page.ctl.setDeposited(true)
            }
            RadioRow {
                objectName: "notDepositedRow"
                text: Lt.text("info_verification_step2_not_deposited")
                checked: page.ctl ? !page.ctl.deposited : false
                onChosen: page.ctl.setDeposited(false)
            }
            Column {
                objectName: "hashBlock"
                width: parent.width
                spacing: 12
                visible: page.ctl ? page.ctl.deposited : true
                Label { textFormat: Text.PlainText; text: Lt.text("info_verification_step2_hash_tips"); color: AppTheme.colors.textSecondary; pixelSize: 12 }
                Box {
                    objectName: "hash1"
                    hintText: Lt.text("info_verification_step2_hash_1")
                    text: page.ctl ? page.ctl.hashValue1 : ""
                    onChanged: (t) => page.ctl.hashValue1 = t
                }
                Box {
                    objectName: "hash2"
                    hintText: Lt.text("info_verification_step2_hash_2")
                    text: page.ctl ? page.ctl.hashValue2 : ""
                    onChanged: (t) => page.ctl.hashValue2 = t
                }
                Box {
                    objectName: "hash3"
                    hintText: Lt.text("info_verification_step2_hash_3")
                    text: page.ctl ? page.ctl.hashValue3 : ""
                    onChanged: (t) => page.ctl.hashValue3 = t
                }
            }
            Item { width: 1; height: 8 }
            StyledText {
                width: parent.width
                wrapMode: Text.Wrap
                text: Lt.text("info_verification_step2_fill_kyc_title")
                weight: "semiBold"
                pixelSize: 16
                color: AppTheme.colors.textPrimary
            }
            Label { text: Lt.text("info_verification_step2_name_label") }
            Box {
                objectName: "kycName"
                hintText: Lt.text("info_verification_step2_name_hint")
                text: page.ctl ? page.ctl.kycName : ""
                onChanged: (t) => page.ctl.kycName = t
            }
            Label { text: Lt.text("info_verification_step2_id_label") }
            Box {
                objectName: "kycIdNumber"
                hintText: Lt.text("info_verification_step2_id_hint")
                maxLength: 40
                text: page.ctl ? page.ctl.kycIdNumber : ""
                onChanged: (t) => page.ctl.kycIdNumber = t
            }
        }
    }

    AuthButton {
        id: confirmButton
        objectName: "infoStep2Confirm"
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: Lt.text("sure")
        active: page.ctl ? page.ctl.isStep2Valid : false
        onPressed: page.ctl.confirmStep2()
    }
}
