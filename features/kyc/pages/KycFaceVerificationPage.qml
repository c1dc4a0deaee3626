import QtQuick
import App

// "/kyc/kycFaceVerificationPage": prepares the user, runs the captcha and the face kit, then
// submits basic verification.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "kycFaceVerificationPage"
    controllerType: "KycFaceVerificationController"

    appBar: Component { CommonAppBar { title: "" } }

    Component.onCompleted: if (page.ctl) page.ctl.start(page.routeParameters || {})

    Column {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 16
        StyledText {
            objectName: "kycFaceTitle"
            width: parent.width
            wrapMode: Text.Wrap
            text: Lt.text("kyc_face_verification_title")
            weight: "semiBold"
            pixelSize: ScreenUtil.sp(22)
            color: AppTheme.colors.textPrimary
        }
        StyledText {
            width: parent.width
            wrapMode: Text.Wrap
            text: Lt.text("kyc_face_verification_subtitle")
            color: AppTheme.colors.textSecondary
        }
        ExImage { name: "icon_new_kyc_middle"; width: 200; height: 200; anchors.horizontalCenter: parent.horizontalCenter }
        Repeater {
            model: [{ "icon": "icon_new_kyc_sun", "key": "kyc_face_verification_tip_brightness" },
                    { "icon": "icon_new_kyc_yy", "key": "kyc_face_verification_tip_lighting" },
                    { "icon": "icon_new_kyc_personal", "key": "kyc_face_verification_tip_face" }]
            Row {
                objectName: "kycFaceTip_" + index
                width: parent.width
                spacing: 12
                ExImage { name: modelData.icon; width: 20; height: 20 }
                StyledText {
                    width: parent.width - 32
                    wrapMode: Text.Wrap
                    text: Lt.text(modelData.key)
                    color: AppTheme.colors.textPrimary
                }
            }
        }
    }
    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 + ScreenUtil.bottomSafeInset
        x: 16
        width: parent.width - 32
        spacing: 12
        StyledText {
            width: parent.width
            wrapMode: Text.Wrap
            text: Lt.text("kyc_face_verification_warning")
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textSecondary
        }
        Rectangle { width: parent.width; height: 1; color: AppTheme.colors.borderDefault }
        KycPillButton {
            objectName: "kycFaceStart"
            width: parent.width
            label: Lt.text("kyc_face_verification_start_button")
            onPressed: page.ctl._startVerification()
        }
    }
    // The modal progress while the captcha or the kit starts.
    Rectangle {
        objectName: "kycFaceBusy"
        anchors.fill: parent
        visible: page.ctl ? page.ctl.busy : false
        color: AppTheme.colors.paletteBlackA40
        LoadingIndicatorWidget { anchors.centerIn: parent }
        MouseArea { anchors.fill: parent }
    }
}
