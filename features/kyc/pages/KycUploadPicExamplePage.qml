import QtQuick
import App

// "/kyc/basicUploadPicExamplePage": what a usable document photo looks like.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    readonly property bool advanced: (page.routeParameters || {})["fromAdvanced"] === "true"

    objectName: "kycUploadExamplePage"
    controllerType: "KycController"
    createController: false
    deleteOnClose: false

    appBar: Component { CommonAppBar { title: "" } }

    Component.onCompleted: if (page.ctl) page.ctl.setEntry((page.routeParameters || {})["fromVisa"] || "", (page.routeParameters || {})["fromOTC"] || "")

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: 88 + ScreenUtil.bottomSafeInset
        contentHeight: column.height + 24
        clip: true
        Column {
            id: column
            x: 16
            y: 12
            width: parent.width - 32
            spacing: 16
            KycStepHeader {
                width: parent.width
                total: page.advanced ? 4 : 3
                done: 2
                step: 2
                title: Lt.text("kyc_upload_id_card_title")
            }
            StyledText {
                objectName: "kycExampleHeading"
                width: parent.width
                wrapMode: Text.Wrap
                text: Lt.text(page.ctl && page.ctl.selectIdIndex === 0 ? "ravu_prepare_id" : "ravu_prepare_documents")
                weight: "semiBold"
                pixelSize: ScreenUtil.sp(20)
                color: AppTheme.colors.textPrimary
            }
            StyledText {
                width: parent.width
                wrapMode: Text.Wrap
                text: Lt.text("ravu_guarantee_id_info_full")
                color: AppTheme.colors.textSecondary
            }
            ExImage { name: "icon_kyc_new_card_bg1"; width: 150; height: 106; anchors.horizontalCenter: parent.horizontalCenter }
            ExImage { name: "icon_kyc_center_right"; width: 20; height: 20; anchors.horizontalCenter: parent.horizontalCenter }
            Rectangle {
                width: parent.width
                height: 80
                radius: 8
                color: "transparent"
                border.width: 1
                border.color: "#4DFC495C"
                Row {
                    anchors.centerIn: parent
                    spacing: 16
                    ExImage { name: "icon_kyc_new_card_bg2"; width: 80; height: 56 }
                    ExImage { name: "icon_kyc_new_card_bg3"; width: 80; height: 56 }
                    ExImage { name: "icon_kyc_new_card_bg4"; width: 80; height: 56 }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                Repeater {
                    model: ["image_incomplete", "image_blurry", "image_reflective"]
                    StyledText {
                        width: 80
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: Lt.text(modelData)
                        pixelSize: ScreenUtil.sp(12)
                        color: AppTheme.colors.textSecondary
                    }
                }
            }
        }
    }
    KycPillButton {
        objectName: "kycStartUpload"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 + ScreenUtil.bottomSafeInset
        x: 16
        width: parent.width - 32
        label: Lt.text("start_verify_upload")
        onPressed: page.ctl.startUpload((page.routeParameters || {})["fromAdvanced"] || "false")
    }
}
