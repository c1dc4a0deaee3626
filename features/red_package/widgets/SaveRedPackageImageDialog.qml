import QtQuick
import App

// The poster: the sender's line, the claim QR code (or the failure text without a receive URL),
// the code; Save captures it into the gallery.
Rectangle {
    id: root
    property string senderName
    property string redPacketCode
    property string qrData
    property string posterKey: "redPackagePoster"

    objectName: "saveRedPackageImageDialog"
    width: ScreenUtil.screenWidth
    height: ScreenUtil.screenHeight
    // The dialog's barrier is black at 70 % (the overlay frame draws it); no second veil here.
    readonly property color barrierColor: "#B3000000"
    color: "transparent"
    MouseArea { anchors.fill: parent; onClicked: Router.closeDialog() }
    SaveRedPackageImageActions { id: actions }

    Column {
        anchors.centerIn: parent
        width: ScreenUtil.w(285)
        spacing: ScreenUtil.w(12)
        ThemedImage {
            objectName: "posterClose"
            anchors.right: parent.right
            width: ScreenUtil.w(32)
            height: ScreenUtil.w(32)
            source: "assets/image/svg/icon_save_close_redpackage.svg"
            MouseArea { anchors.fill: parent; onClicked: Router.closeDialog() }
        }
        PosterBoundary {
            objectName: "redPackagePoster"
            posterKey: root.posterKey
            width: parent.width
            height: ScreenUtil.w(427)
            MouseArea { anchors.fill: parent }
            // The poster's ground picture, captured with the card.
            ThemedImage {
                objectName: "posterGround"
                anchors.fill: parent
                fit: "fill"
                source: "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "icon_save_image_redpackage.png"
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: ScreenUtil.w(50)
                width: ScreenUtil.w(249)
                height: card.implicitHeight + ScreenUtil.h(24)
                radius: ScreenUtil.r(12)
                color: AppTheme.colors.staticWhite
                Column {
                    id: card
                    y: ScreenUtil.h(12)
                    x: ScreenUtil.w(12)
                    width: parent.width - ScreenUtil.w(24)
                    spacing: ScreenUtil.w(8)
                    Text {
                        objectName: "posterSenderLine"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: root.senderName + Lt.text("red_package_sent_to_you") // run together, as designed
                        color: AppTheme.colors.staticBlack
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        objectName: "posterQrBox"
                        width: ScreenUtil.w(150)
                        height: ScreenUtil.w(150)
                        color: AppTheme.colors.staticWhite
                        QrCodeItem {
                            objectName: "posterQr"
                            visible: root.qrData !== ""
                            anchors.centerIn: parent
                            width: ScreenUtil.w(134)
                            height: ScreenUtil.w(134)
                            errorLevel: "M"
                            squareModules: true
                            text: root.qrData
                        }
                        Text {
                            objectName: "posterQrFailed"
                            visible: root.qrData === ""
                            anchors.centerIn: parent
                            // A fixed text, the same in every language.
                            text: "二维码生成失败"
                            color: AppTheme.colors.paletteRed
                            font.pointSize: ScreenUtil.spFont(12)
                        }
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: Lt.text("red_package_scan_qr_code_to_receive")
                        color: AppTheme.colors.staticBlack
                        font.pointSize: ScreenUtil.spFont(10)
                    }
                    Text {
                        objectName: "posterCode"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: Lt.message("red_package_use_password_to_receive", [root.redPacketCode])
                        color: AppTheme.colors.staticBlack
                        font.pointSize: ScreenUtil.spFont(10)
                    }
                }
            }
        }
        XTextButton {
            objectName: "posterSave"
            width: parent.width
            height: ScreenUtil.h(48)
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: actions.save(root.posterKey)
            Text { text: Lt.text("chat_message_file_save_hint"); color: AppTheme.colors.textOnButton; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Medium }
        }
    }
}
