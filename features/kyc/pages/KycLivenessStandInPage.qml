import QtQuick
import App

// "/kyc/livenessStandIn": the desktop's stand-in for the vendor's liveness screen. The person at
// the desktop decides the run: finish it, fail it with a code, or cancel. Leaving by the back
// button is a cancel too; nothing succeeds unless "Completed" is tapped.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})

    objectName: "kycLivenessStandInPage"

    appBar: Component { CommonAppBar { title: Lt.text("kyc_face_verification") } }

    // The failure codes the vendor's screen reports most.
    readonly property var failures: [
        { "code": 20700, "key": "kyc_liveness_no_face" },
        { "code": 20703, "key": "kyc_liveness_timeout" },
        { "code": 20702, "key": "kyc_liveness_person_change" }
    ]

    Column {
        x: 16
        y: 24
        width: parent.width - 32
        spacing: 16

        StyledText {
            objectName: "kycStandInTitle"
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
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            height: 180
            radius: 90
            color: AppTheme.colors.cardBg1
            border.width: 2
            border.color: AppTheme.colors.brand
            ThemedImage {
                anchors.centerIn: parent
                width: 72
                height: 72
                source: "assets/image/svg/icon_home_user.svg"
                tint: AppTheme.colors.textSecondary
            }
        }
        Item { width: 1; height: 8 }
        KycPillButton {
            objectName: "kycStandInFinish"
            width: parent.width
            backgroundColor: AppTheme.colors.textPrimary
            label: Lt.text("finish")
            onPressed: Router.back({ "outcome": "finish" })
        }
        Repeater {
            model: page.failures
            Rectangle {
                required property var modelData
                required property int index
                objectName: "kycStandInFail" + index
                width: parent.width
                height: 44
                radius: 22
                color: "transparent"
                border.width: 1
                border.color: AppTheme.colors.borderDefault
                StyledText {
                    anchors.centerIn: parent
                    text: Lt.text(parent.modelData.key)
                    color: AppTheme.colors.textPrimary
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: Router.back({ "outcome": "fail", "code": parent.modelData.code })
                }
            }
        }
        StyledText {
            objectName: "kycStandInCancel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("cancel")
            color: AppTheme.colors.textSecondary
            TapHandler { onTapped: Router.back({ "outcome": "cancel" }) }
        }
    }
}
