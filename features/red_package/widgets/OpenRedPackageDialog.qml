import QtQuick
import App

// The full-screen claim sheet in one of its three states: the packet with Open, the amount
// received, or why it cannot be claimed. Names, greetings and reasons are others' texts.
Rectangle {
    id: root
    property string status: "notOpened"
    property string senderName
    property string blessing
    property string reason
    property bool hasResult: false
    property string successSender
    property string successBlessing
    property string amountLine
    property string fiatLine
    property string detailCode
    property string detailId
    readonly property string folder: "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/")

    objectName: "openRedPackageDialog"
    width: ScreenUtil.screenWidth
    height: ScreenUtil.screenHeight
    color: Qt.rgba(0, 0, 0, 0.7)

    function viewDetails() {
        Router.closeDialog()
        if (root.detailCode !== "")
            Router.push("/redPackageDetail", { "code": root.detailCode })
        else if (root.detailId !== "")
            Router.push("/redPackageDetail", { "id": root.detailId })
    }

    MouseArea { anchors.fill: parent }

    Column {
        anchors.centerIn: parent
        width: ScreenUtil.w(300)
        spacing: ScreenUtil.w(24)
        visible: root.status !== "success" || root.hasResult

        Item {
            id: card
            width: ScreenUtil.w(300)
            height: ScreenUtil.h(400)
            // The light rays, at 1.5 times the card, turning behind the opened card once each 3 s.
            ThemedImage {
                id: spinner
                objectName: "openRedPackageSpinner"
                visible: root.status === "success"
                anchors.centerIn: parent
                width: ScreenUtil.w(450)
                height: ScreenUtil.w(450)
                source: root.folder + "icon_red_open_load.png"
                RotationAnimator on rotation {
                    from: 0
                    to: 360
                    duration: 3000
                    loops: Animation.Infinite
                    running: root.status === "success" && root.visible
                }
            }
            ThemedImage {
                objectName: "openRedPackageCard"
                anchors.fill: parent
                fit: "fill"
                source: root.folder + (root.status === "success" ? "icon_red_package_open_de_bg.png" : "icon_red_package_open_bg.png")
            }
            Column {
                y: ScreenUtil.h(48)
                x: ScreenUtil.w(20)
                width: parent.width - ScreenUtil.w(40)
                spacing: ScreenUtil.w(10)
                Text {
                    objectName: "openSender"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: root.status === "success" ? root.successSender : root.senderName
                    color: AppTheme.colors.staticWhite
                    font.pointSize: ScreenUtil.spFont(20)
                    font.weight: Font.Bold
                }
                Text {
                    objectName: "openSentToYou"
                    visible: root.status === "notOpened"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Lt.text("red_package_sent_to_you")
                    color: AppTheme.colors.staticWhite
                    font.pointSize: ScreenUtil.spFont(14)
                }
                Text {
                    objectName: "openBlessing"
                    visible: root.status === "expired" || (root.status === "success" && root.successBlessing !== "")
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: root.status === "success" ? root.successBlessing : root.blessing
                    color: AppTheme.colors.staticWhite
                    font.pointSize: ScreenUtil.spFont(14)
                }
                Text {
                    objectName: "openAmount"
                    visible: root.status === "success"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: root.amountLine
                    color: AppTheme.colors.staticWhite
                    font.pointSize: ScreenUtil.spFont(30)
                    font.weight: Font.Bold
                }
                Text {
                    objectName: "openFiat"
                    visible: root.status === "success" && root.fiatLine !== ""
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: root.fiatLine
                    color: AppTheme.colors.staticWhite
                    opacity: 0.8
                    font.pointSize: ScreenUtil.spFont(13)
                }
                Text {
                    visible: root.status === "success"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: Lt.text("red_package_crypto_deposited")
                    color: AppTheme.colors.staticWhite
                    opacity: 0.8
                    font.pointSize: ScreenUtil.spFont(12)
                }
                Text {
                    objectName: "openReason"
                    visible: root.status === "expired"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: root.reason
                    color: AppTheme.colors.staticWhite
                    font.pointSize: ScreenUtil.spFont(15)
                    font.weight: Font.Medium
                }
            }
            Item {
                objectName: "openButton"
                visible: root.status === "notOpened"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: ScreenUtil.h(60)
                width: ScreenUtil.w(96)
                height: ScreenUtil.w(96)
                ThemedImage {
                    objectName: "openButtonPicture"
                    anchors.fill: parent
                    source: "assets/image/svg/icon_red_package_open_bt.svg"
                }
                Text {
                    anchors.centerIn: parent
                    text: Lt.text("red_package_open")
                    color: "#FF070808"
                    font.pointSize: ScreenUtil.spFont(22)
                    font.weight: Font.Bold
                }
                MouseArea { anchors.fill: parent; onReleased: Router.closeDialog("open") }
            }
            Row {
                id: viewDetailsRow
                objectName: "openViewDetails"
                visible: root.status !== "notOpened"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: ScreenUtil.h(36)
                spacing: ScreenUtil.w(4)
                Text { text: Lt.text("red_package_view_details"); color: AppTheme.colors.staticWhite; font.pointSize: ScreenUtil.spFont(14) }
                Text { text: "›"; color: AppTheme.colors.staticWhite; font.pointSize: ScreenUtil.spFont(14) }
            }
            MouseArea {
                visible: root.status !== "notOpened"
                anchors.fill: viewDetailsRow
                anchors.margins: -ScreenUtil.w(8)
                onClicked: root.viewDetails()
            }
        }
        ThemedImage {
            objectName: "openClose"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenUtil.w(36)
            height: ScreenUtil.w(36)
            source: root.folder + "icon_red_package_open_close.png"
            MouseArea { anchors.fill: parent; onClicked: Router.closeDialog() }
        }
    }
}
