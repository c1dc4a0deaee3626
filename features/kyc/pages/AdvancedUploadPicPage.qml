import QtQuick
import App

// "/kyc/kycAdvanedUploadPicPage": the kind of address document, its photo and the submission.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "kycAdvancedUploadPage"
    controllerType: "KycController"
    createController: false
    deleteOnClose: false

    appBar: Component { CommonAppBar { title: Lt.text("upload_picture") } }

    Column {
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 8
        TipsMessage { width: parent.width; level: TipLevel.warn; message: Lt.text("kyc_upload_picture_tip") }
        Item { width: 1; height: 8 }
        StyledText { text: Lt.text("kyc_address"); color: AppTheme.colors.textPrimary }
        Rectangle {
            objectName: "kycAddressKind"
            width: parent.width
            height: 44
            radius: 4
            color: AppTheme.colors.bgGrey
            StyledText {
                objectName: "kycAddressKindText"
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                text: page.ctl ? Lt.text(page.ctl.addressIdList[page.ctl.addrIdIndex]) : ""
                color: AppTheme.colors.textPrimary
            }
            ThemedImage {
                objectName: "kycAddressKindArrow"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                source: "assets/images/common/ic_arrow_down.svg"
            }
            MouseArea { anchors.fill: parent; onClicked: page.openKinds() }
        }
        Item { width: 1; height: 0 } // with the column's spacing: the picture 16 lower
        Rectangle {
            objectName: "kycAddressPicture"
            width: parent.width
            height: 180
            radius: 8
            color: "transparent"
            clip: true
            // The placeholder stands in while there is no picture and when it cannot be loaded.
            // A loaded picture is fitted to the area's width (a taller one is cut at top and bottom).
            NetWorkImage {
                id: addressPicture
                objectName: "kycAddressPictureImage"
                readonly property bool loaded: status === Image.Ready && implicitWidth > 0
                width: parent.width
                height: loaded ? width * implicitHeight / implicitWidth : parent.height
                anchors.verticalCenter: parent.verticalCenter
                url: page.ctl ? page.ctl.addrIdPic : ""
                placeholder: Component {
                    ThemedImage {
                        objectName: "kycAddressPicturePlaceholder"
                        fit: "fill"
                        source: AppThemeData.asset("assets/images/kyc/kyc_add_adress_pic.svg")
                    }
                }
            }
            MouseArea { anchors.fill: parent; onClicked: page.openPicker() }
        }
        StyledText { anchors.horizontalCenter: parent.horizontalCenter; topPadding: 4; text: Lt.text("kyc_upload_address"); color: AppTheme.colors.textSecondary }
        Item { width: 1; height: 24 }
        StyledText { text: Lt.text("kyc_advance_require"); weight: "medium"; color: AppTheme.colors.textPrimary }
        StyledText { width: parent.width; wrapMode: Text.Wrap; text: Lt.text("kyc_advance_require_content"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
    }
    XTextButton {
        objectName: "kycAdvancedSubmit"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 + ScreenUtil.bottomSafeInset
        x: 16
        width: parent.width - 32
        enabled: page.ctl ? page.ctl.addrIdPic !== "" : false
        backgroundColor: AppTheme.colors.navigationTabSelectedColor
        disabledColor: AppTheme.colors.blackWhite50Opacity
        onPressed: page.ctl.submitAdvanced()
        StyledText { text: Lt.text("submit"); weight: "semiBold"; color: AppTheme.colors.textOnButton }
    }
    // The address-proof kind in the app's bottom dialog, half the screen high, not draggable.
    function openKinds() {
        BottomSheets.showBottomDialog("qrc:/App/features/kyc/widgets/KycAddressKindSheet.qml",
                                      { "kinds": page.ctl ? page.ctl.addressIdList : [], "chosen": page.ctl ? page.ctl.addrIdIndex : -1 },
                                      Lt.text("kyc_select_address"),
                                      { "fixedHeight": ScreenUtil.screenHeight / 2, "isScrollControlled": true, "enableDrag": false },
                                      function (index) {
            if (page.ctl && typeof index === "number" && index >= 0)
                page.ctl.addrIdIndex = index
        })
    }
    // The shared camera-or-album choice, with its Cancel row and centred rows, in a bottom dialog
    // 0.3 of the screen high; it closes before the pick starts.
    function openPicker() {
        BottomSheets.showBottomDialog("qrc:/App/common/widgets/SelectPickerMedia.qml", { "showCancel": true, "alignment": Qt.AlignHCenter },
                                      Lt.text("kyc_select_picture"), { "fixedHeight": ScreenUtil.screenHeight * 0.3 }, function (choice) {
            if (page.ctl && (choice === "camera" || choice === "album"))
                page.ctl.pickAddressPhoto(choice === "camera")
        })
    }
}
