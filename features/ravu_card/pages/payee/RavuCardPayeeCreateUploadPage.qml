import QtQuick
import App

// "/ravuCard/payee/create/upload": the two identity-card pictures and the hand-written name;
// Confirm creates or updates the payee.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    readonly property real boxWidth: page.width - ScreenUtil.w(32)

    objectName: "ravuCardPayeeCreateUploadPage"
    controllerType: "ravuCardPayeeCreateUploadLogic"

    Component.onCompleted: if (page.ctl) page.ctl.start(page.routeArguments)

    // The source chooser in the app's sheet; the chosen source then goes through the permission
    // gate and the picker to the upload.
    function choosePicture(kind) {
        BottomSheets.showBottomDialog("qrc:/App/common/widgets/SelectPickerMedia.qml", { "showCancel": true, "alignment": Qt.AlignHCenter },
                                      Lt.text("kyc_select_picture"), { "fixedHeight": ScreenUtil.screenHeight * 0.3 },
                                      function(r) {
                                          if (!page.ctl)
                                              return
                                          if (r === "camera")
                                              page.ctl.pickImage(0, kind)
                                          else if (r === "album")
                                              page.ctl.pickImage(1, kind)
                                      })
    }

    appBar: Component { AppToolbar { title: Lt.text("ravu_payee_upload_id_card_title") } }

    component PicBox: Column {
        id: box
        property string label
        property string url
        property string sample
        property int kind
        width: page.boxWidth
        spacing: 8
        Rectangle {
            width: parent.width
            height: parent.width * 180 / 343
            radius: 8
            color: AppTheme.colors.inputBg
            clip: true
            Image { id: shown; anchors.fill: parent; source: box.url; fillMode: Image.Stretch; cache: true; visible: status === Image.Ready }
            Image { anchors.fill: parent; visible: !shown.visible; source: "qrc:/" + box.sample + (AppTheme.isDarkMode ? "_dark.png" : ".png"); fillMode: Image.PreserveAspectFit }
            TapHandler { onTapped: page.choosePicture(box.kind) }
        }
        StyledText { pixelSize: 14; anchors.horizontalCenter: parent.horizontalCenter; text: box.label; color: AppTheme.colors.textSecondary }
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: confirmBar.height
        contentHeight: body.height + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: body
            x: (page.width - page.boxWidth) / 2
            y: 12
            width: page.boxWidth
            spacing: 16
            TipsMessage {
                objectName: "ravuPayeeUploadTip"
                width: parent.width
                level: "warn"
                message: Lt.text("kyc_upload_picture_tip")
            }
            PicBox { objectName: "ravuPayeeFront"; label: Lt.text("kyc_idcard_front"); url: page.ctl ? page.ctl.faceImageUrl : ""; sample: "assets/images/ravu_card/ic_ravu_pic_passport_front"; kind: 0 }
            PicBox { objectName: "ravuPayeeBack"; label: Lt.text("kyc_idcard_back"); url: page.ctl ? page.ctl.backImageUrl : ""; sample: "assets/images/ravu_card/ic_ravu_pic_id_back"; kind: 1 }
            Column {
                width: parent.width
                spacing: 8
                Rectangle {
                    objectName: "ravuPayeeSign"
                    width: parent.width
                    height: parent.width * 180 / 343
                    radius: 8
                    color: AppTheme.colors.inputBg
                    clip: true
                    Image { id: signShown; anchors.fill: parent; source: page.ctl ? page.ctl.signatureImageUrl : ""; fillMode: Image.Stretch; visible: status === Image.Ready }
                    ThemedImage { anchors.fill: parent; visible: !signShown.visible; source: AppTheme.isDarkMode ? "assets/images/ravu_card/ic_ravu_pic_sign_dark.svg" : "assets/images/ravu_card/ic_ravu_pic_sign.svg" }
                    TapHandler { onTapped: page.ctl.toSignPage() }
                    ThemedImage {
                        objectName: "ravuPayeeSignDelete"
                        visible: page.ctl ? page.ctl.signatureImageUrl.length > 0 : false
                        anchors.top: parent.top; anchors.right: parent.right; anchors.margins: 16
                        width: 24; height: 24
                        source: "assets/images/ravu_card/ic_ravu_sign_del.svg"
                        TapHandler { onTapped: page.ctl.clearSignPic() }
                    }
                }
                StyledText { pixelSize: 14; anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("kyc_idcard_sign"); color: AppTheme.colors.textSecondary; TapHandler { onTapped: page.ctl.toSignPage() } }
            }
        }
    }

    Item {
        id: confirmBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 72
        XTextButton {
            objectName: "ravuPayeeUploadConfirm"
            x: 16
            y: 12
            width: parent.width - 32
            enabled: page.ctl ? page.ctl.canSubmit : false
            backgroundColor: AppTheme.colors.btnPrimary
            disabledColor: AppTheme.colors.btnPrimaryDisabled
            onPressed: page.ctl.confirm()
            StyledText { text: Lt.text("confirm"); color: AppTheme.colors.textOnButton; pixelSize: 15; weight: "medium" }
        }
    }
}
