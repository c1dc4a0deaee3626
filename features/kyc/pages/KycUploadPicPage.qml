import QtQuick
import App

// "/kyc/basicUploadPicPage": one slot per side of the chosen document, uploaded as picked.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    readonly property bool advanced: (page.routeParameters || {})["fromAdvanced"] === "true"
    property int pickingSlot: 0

    objectName: "kycUploadPicPage"
    controllerType: "KycController"
    createController: false
    deleteOnClose: false

    appBar: Component { CommonAppBar { title: "" } }

    Component.onCompleted: {
        if (!page.ctl) return
        page.ctl.setEntry((page.routeParameters || {})["fromVisa"] || "", (page.routeParameters || {})["fromOTC"] || "")
        page.ctl.isEnableSubmit(false)
    }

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
                objectName: "kycUploadTitle"
                text: page.ctl ? page.ctl.uploadPageTitle : ""
                weight: "semiBold"
                pixelSize: ScreenUtil.sp(20)
                color: AppTheme.colors.textPrimary
            }
            Repeater {
                // Every slot of the kind except the hand-held one (its own page).
                model: page.ctl ? page.ctl.picTypes.filter(function(t) { return t !== 2 }) : []
                Column {
                    width: column.width
                    spacing: 12
                    bottomPadding: 16 // with the column's spacing: sections 32 apart
                    readonly property int slotType: modelData
                    StyledText {
                        objectName: "kycSlotCaption" + slotType
                        text: {
                            // Read again when the language or the document kind changes.
                            Lt.revision
                            page.ctl.selectIdIndex
                            return page.ctl.slotSubTitle(slotType)
                        }
                        color: AppTheme.colors.textPrimary
                    }
                    KycPhotoSlot {
                        objectName: slotType === 0 ? "kycFrontSlot" : "kycBackSlot"
                        width: parent.width
                        localPath: slotType === 0 ? page.ctl.localFrontPath : page.ctl.localBackPath
                        progress: slotType === 0 ? page.ctl.frontProgress : page.ctl.backProgress
                        onUpload: page.openPicker(slotType)
                        onRemove: page.ctl.deletePic(slotType)
                    }
                    KycRequirementList {
                        width: parent.width
                        keys: slotType === 0 ? ["kyc_shoot_full_edges", "kyc_info_clear_no_reflection", "kyc_no_cover_emblem"]
                                             : ["kyc_shoot_full_edges", "kyc_info_clear_no_reflection_back", "kyc_security_area_clear"]
                    }
                }
            }
        }
    }
    KycPillButton {
        objectName: "kycUploadConfirm"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 + ScreenUtil.bottomSafeInset
        x: 16
        width: parent.width - 32
        enabled: page.ctl ? page.ctl.enableSubmit : false
        label: Lt.text("confirm")
        onPressed: page.ctl.confirmDocumentPhotos((page.routeParameters || {})["fromAdvanced"] || "false")
    }
    // The shared camera-or-album choice in the app's bottom dialog; it closes before the pick starts.
    function openPicker(slot) {
        page.pickingSlot = slot
        BottomSheets.showBottomDialog("qrc:/App/common/widgets/SelectPickerMedia.qml", { "showCancel": false, "alignment": Qt.AlignLeft },
                                      Lt.text("kyc_select_picture"), {}, function (choice) {
            if (!page.ctl)
                return
            if (choice === "camera")
                page.ctl.pickPhoto(slot, true)
            else if (choice === "album")
                page.ctl.pickPhoto(slot, false)
        })
    }
}
