import QtQuick
import App

// "/kyc/basicInfoPage": ID number, full name and date of birth, prefilled from OCR; "Confirm"
// runs the flow's routing (basic submission, face verification or liveness).
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    readonly property bool advanced: (page.routeParameters || {})["fromAdvanced"] === "true"

    objectName: "kycBasicInfoPage"
    controllerType: "KycController"
    deleteOnClose: false

    appBar: Component { CommonAppBar { title: "" } }

    Component.onCompleted: {
        if (!page.ctl) return
        page.ctl.applyOcrParameters(page.routeParameters || {})
        idField.text = page.ctl.idNum
        nameField.text = page.ctl.name
    }

    Connections {
        target: page.ctl
        function onFormChanged() {
            if (idField.text !== page.ctl.idNum) idField.text = page.ctl.idNum
            if (nameField.text !== page.ctl.name) nameField.text = page.ctl.name
        }
    }

    Column {
        id: head
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 16
        KycStepHeader {
            width: parent.width
            total: page.advanced ? 4 : 3
            done: 3
            step: 3
            title: Lt.text("kyc_confirm_id_info")
        }
        StyledText {
            text: Lt.text("kyc_confirm_id_info_desc")
            weight: "semiBold"
            pixelSize: ScreenUtil.sp(20)
            color: AppTheme.colors.textPrimary
        }
    }
    // The fields scroll between the title and the button (a small window, an open keyboard).
    Flickable {
        id: middle
        objectName: "kycBasicInfoFields"
        anchors.top: head.bottom
        anchors.topMargin: 16
        anchors.bottom: confirmButton.top
        anchors.bottomMargin: 12
        x: 16
        width: parent.width - 32
        contentHeight: fields.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: fields
            width: parent.width
            spacing: 16
            StyledText { text: Lt.text("kyc_verify_number"); color: AppTheme.colors.textSecondary }
            InputField {
                id: idField
                objectName: "kycIdNumber"
                width: parent.width
                hintText: Lt.text("kyc_verify_number_hint")
                maxLength: 100
                keyboardType: "text"
                textInputAction: "done"
                onTextChanged: if (page.ctl && page.ctl.idNum !== idField.text) page.ctl.idNum = idField.text
            }
            StyledText { text: Lt.text("kyc_real_name"); color: AppTheme.colors.textSecondary }
            InputField {
                id: nameField
                objectName: "kycFullName"
                width: parent.width
                hintText: Lt.text("ravu_payee_name_placeholder")
                maxLength: 180
                keyboardType: "text"
                textInputAction: "done"
                onTextChanged: if (page.ctl && page.ctl.name !== nameField.text) page.ctl.name = nameField.text
            }
            StyledText { text: Lt.text("kyc_verify_birthday"); color: AppTheme.colors.textSecondary }
            Rectangle {
                objectName: "kycBirthBox"
                width: parent.width
                height: 48
                radius: 8
                color: AppTheme.colors.cardBg1
                StyledText {
                    objectName: "kycBirthText"
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.ctl && page.ctl.birth !== "" ? page.ctl.birth : Lt.text("str_im_gender_select")
                    color: page.ctl && page.ctl.birth !== "" ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                }
                ThemedImage {
                    objectName: "kycBirthCalendar"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    source: "assets/image/svg/ai_order_calendar.svg"
                    tint: AppTheme.colors.textSecondary
                }
                MouseArea { anchors.fill: parent; onClicked: page.ctl.pickBirth() }
            }
        }
    }
    KycPillButton {
        id: confirmButton
        objectName: "kycBasicConfirm"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 + ScreenUtil.bottomSafeInset
        x: 16
        width: parent.width - 32
        enabled: page.ctl ? page.ctl.idNum !== "" && page.ctl.name !== "" && page.ctl.birth !== "" : false
        label: Lt.text("confirm")
        onPressed: page.ctl.confirmBasicInfo()
    }
}
