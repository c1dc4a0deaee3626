import QtQuick
import App

// "/kyc/uploadHandPicPage": the photo holding the document; "Next step" runs OCR and moves on.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    readonly property bool advanced: (page.routeParameters || {})["fromAdvanced"] === "true"

    objectName: "kycUploadHandPicPage"
    controllerType: "KycController"
    createController: false
    deleteOnClose: false

    appBar: Component { CommonAppBar { title: "" } }

    Component.onCompleted: {
        if (!page.ctl) return
        page.ctl.applyPhotoParameters(page.routeParameters || {})
        Qt.callLater(function() { if (page.ctl) page.ctl.isEnableSubmit(true) })
    }

    KycStepHeader {
        id: header
        x: 16
        y: 12
        width: parent.width - 32
        total: page.advanced ? 4 : 3
        done: 2
        step: 2
        title: Lt.text("kyc_upload_hand_id_card_title")
    }

    Flickable {
        objectName: "kycHandScroll"
        anchors.top: header.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 88 + ScreenUtil.bottomSafeInset
        contentHeight: column.height + 24
        clip: true
        Column {
            id: column
            x: 16
            width: parent.width - 32
            StyledText {
                width: parent.width
                wrapMode: Text.Wrap
                text: Lt.text("kyc_upload_hand_id_card_desc")
                weight: "semiBold"
                pixelSize: ScreenUtil.sp(18)
                color: AppTheme.colors.textPrimary
            }
            Item { width: 1; height: 32 }
            ExImage { objectName: "kycHandPicture"; name: "icon_kyc_update_pp"; width: 180; height: 152; anchors.horizontalCenter: parent.horizontalCenter }
            // The slot overlaps the picture's lower edge by 17.
            Item {
                width: parent.width
                height: handSlot.height - 17
                KycPhotoSlot {
                    id: handSlot
                    objectName: "kycHandSlot"
                    y: -17
                    width: parent.width
                    placeholder: "id_card_front_new"
                    localPath: page.ctl ? page.ctl.localHandPath : ""
                    progress: page.ctl ? page.ctl.handProgress : 0
                    onUpload: page.openPicker()
                    onRemove: page.ctl.deletePic(2)
                }
            }
            Item { width: 1; height: 16 }
            KycRequirementList {
                width: parent.width
                keys: ["kyc_hand_id_card_with_self", "kyc_id_info_clear_no_cover", "kyc_facial_features_clear", "kyc_no_beauty_filter_screenshot"]
            }
        }
    }
    KycPillButton {
        objectName: "kycHandNext"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 + ScreenUtil.bottomSafeInset
        x: 16
        width: parent.width - 32
        enabled: page.ctl ? page.ctl.enableSubmit : false
        label: Lt.text("next")
        onPressed: page.ctl.nextFromHandPage((page.routeParameters || {})["fromAdvanced"] || "false")
    }
    // The shared camera-or-album choice in the app's bottom dialog; it closes before the pick starts.
    function openPicker() {
        BottomSheets.showBottomDialog("qrc:/App/common/widgets/SelectPickerMedia.qml", { "showCancel": false, "alignment": Qt.AlignLeft },
                                      Lt.text("kyc_select_picture"), {}, function (choice) {
            if (page.ctl && (choice === "camera" || choice === "album"))
                page.ctl.pickPhoto(2, choice === "camera")
        })
    }
}
