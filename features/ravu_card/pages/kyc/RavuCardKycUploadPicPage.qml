import QtQuick
import App

// "/ravuCard/kyc/uploadPic": the pictures of the document chosen on the identity page, each
// uploaded as soon as it is taken or picked; Next opens the delivery address page.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    readonly property bool passport: !!page.ctl && page.ctl.authTypeIndex === 1
    readonly property real slotWidth: page.width - ScreenUtil.w(32)

    objectName: "ravuCardKycUploadPicPage"
    controllerType: "RavuCardKycController"
    createController: false
    deleteOnClose: false

    appBar: Component { CommonAppBar { title: Lt.text("upload_picture") } }

    // The shared source chooser in the app's bottom dialog; the chosen source goes through the
    // permission gate and the picker to the upload of that slot.
    function choosePicture(slot) {
        BottomSheets.showBottomDialog("qrc:/App/common/widgets/SelectPickerMedia.qml", { "showCancel": true, "alignment": Qt.AlignHCenter },
                                      Lt.text("kyc_select_picture"), { "fixedHeightFraction": 0.3 },
                                      function(r) {
                                          if (!page.ctl)
                                              return
                                          if (r === "camera")
                                              page.ctl.pickImage(0, slot)
                                          else if (r === "album")
                                              page.ctl.pickImage(1, slot)
                                      })
    }

    component PicSlot: Column {
        id: box
        property string label
        property string picture
        property string placeholder
        property int slot
        width: page.slotWidth
        spacing: ScreenUtil.w(8)
        Rectangle {
            objectName: box.objectName + "Box"
            width: parent.width
            height: parent.width * 180 / 343
            radius: ScreenUtil.r(8)
            color: AppTheme.colors.inputBg
            clip: true
            UrlOrBase64ImageWidget {
                objectName: box.objectName + "Picture"
                anchors.fill: parent
                visible: box.picture !== ""
                source: page.ctl ? page.ctl.pictureSource(box.picture) : ""
            }
            Image {
                anchors.fill: parent
                visible: box.picture === ""
                source: "qrc:/" + box.placeholder + (AppTheme.isDarkMode ? "_dark.png" : ".png")
                fillMode: Image.Stretch
            }
            MouseArea { anchors.fill: parent; onClicked: page.choosePicture(box.slot) }
        }
        StyledText { anchors.horizontalCenter: parent.horizontalCenter; text: box.label; color: AppTheme.colors.textSecondary }
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: buttons.height + ScreenUtil.w(8)
        contentHeight: body.height + ScreenUtil.w(12) + ScreenUtil.w(60)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: body
            x: ScreenUtil.w(16)
            y: ScreenUtil.w(12)
            width: page.slotWidth
            spacing: ScreenUtil.w(16)
            TipsMessage { width: parent.width; level: "warn"; message: Lt.text("kyc_upload_picture_tip") }
            Column {
                width: parent.width
                spacing: ScreenUtil.w(24)
                PicSlot {
                    objectName: "ravuKycFrontPic"
                    slot: 0
                    label: page.passport ? Lt.text("kyc_passport_info") : Lt.text("ravu_kyc_idcard_front")
                    picture: page.ctl ? page.ctl.frontPicture : ""
                    placeholder: page.passport ? "assets/images/ravu_card/ic_ravu_pic_passport_front" : "assets/images/kyc/kyc_id_pic"
                }
                PicSlot {
                    objectName: "ravuKycBackPic"
                    visible: !page.passport
                    slot: 1
                    label: Lt.text("ravu_kyc_idcard_back")
                    picture: page.ctl ? page.ctl.backPicture : ""
                    placeholder: "assets/images/ravu_card/ic_ravu_pic_id_back"
                }
            }
        }
    }

    RavuCardKycButtonBar {
        id: buttons
        nextObjectName: "ravuKycUploadNext"
        nextLabel: Lt.text("next")
        nextEnabled: page.ctl ? page.ctl.canUploadNext : false
        onNext: page.ctl.toAddressPage()
    }
}
