import QtQuick
import App

// The position poster: the contract, the side (and leverage), the return on margin in large type,
// the profit and the average price when chosen, and a footer with the invite code and a QR code of
// the invite link. The same item is shown on the sheet and rendered for the saved picture.
PosterBoundary {
    id: root
    objectName: "futuresPositionShareWidget"

    property var model: ({})
    property string inviteCode
    property string inviteLink
    property bool signedIn: false
    property bool showLeverage: true
    property bool showPrice: true
    property bool showProfitAmount: true

    readonly property real posterWidth: ScreenUtil.screenWidth - 64
    readonly property real posterHeight: root.posterWidth * 1068 / 933
    readonly property color lightText: AppTheme.colors.staticWhite
    readonly property bool isLong: root.model.positionSide === "LONG"
    readonly property bool losing: (root.model.profitValue || 0) < 0

    width: root.posterWidth
    height: root.posterHeight + footer.height

    // Base: the dark ground with its top corners rounded.
    Rectangle {
        objectName: "sharePosterGround"
        width: root.posterWidth
        height: root.posterHeight + 8
        radius: 8
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1B2230" }
            GradientStop { position: 1.0; color: "#0B0E14" }
        }
        // The picture starts below the rounded corners; its top row is the ground's colour.
        Image {
            objectName: "sharePosterPicture"
            y: 8
            width: parent.width
            height: root.posterHeight
            fillMode: Image.Stretch
            source: "qrc:/assets/images/trade/bg_future_share.png"
        }
    }

    Column {
        x: 24
        y: 24
        width: root.posterWidth - 48
        Item { width: 1; height: root.showPrice ? 60 : 144 }
        Text {
            objectName: "shareContractTitle"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: root.model.contractTitle || ""
            font.pointSize: ScreenUtil.spFont(22)
            font.weight: Font.Bold
            color: root.lightText
        }
        Item { width: 1; height: 6 }
        Row {
            spacing: 0
            Text {
                objectName: "shareSideText"
                textFormat: Text.PlainText
                text: root.model.sideText || ""
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                color: root.isLong ? AppTheme.colors.positive : AppTheme.colors.negative
            }
            Text {
                textFormat: Text.PlainText
                visible: root.showLeverage
                text: "  |  "
                font.pointSize: ScreenUtil.spFont(14)
                color: Qt.rgba(root.lightText.r, root.lightText.g, root.lightText.b, 0.2)
            }
            Text {
                objectName: "shareLeverageText"
                visible: root.showLeverage
                textFormat: Text.PlainText
                text: root.model.leverageText || ""
                font.pointSize: ScreenUtil.spFont(14)
                color: root.lightText
            }
        }
        Item { width: 1; height: 30 }
        Text {
            objectName: "shareRateText"
            textFormat: Text.PlainText
            text: root.model.profitRateText || ""
            font.pointSize: ScreenUtil.spFont(36)
            font.weight: Font.Bold
            color: root.losing ? AppTheme.colors.negative : AppTheme.colors.positive
        }
        Item { width: 1; height: 8; visible: root.showProfitAmount }
        Text {
            objectName: "shareProfitText"
            visible: root.showProfitAmount
            textFormat: Text.PlainText
            text: "(" + (root.model.profitText || "") + (root.model.settleCoin || "") + ")"
            font.pointSize: ScreenUtil.spFont(14)
            color: root.lightText
        }
        Item { width: 1; height: 46; visible: root.showPrice }
        Row {
            objectName: "shareEntryRow"
            visible: root.showPrice
            spacing: 10
            Text {
                textFormat: Text.PlainText
                text: Lt.text("futures_entry_price")
                font.pointSize: ScreenUtil.spFont(13)
                color: root.lightText
            }
            Text {
                objectName: "shareEntryPrice"
                textFormat: Text.PlainText
                text: root.model.entryPriceText || ""
                font.pointSize: ScreenUtil.spFont(13)
                font.weight: Font.Medium
                color: root.lightText
            }
        }
    }

    // The app logo at the top right.
    Image {
        objectName: "shareLogo"
        x: root.posterWidth - 24 - 64
        y: 26
        width: 64
        height: 64
        fillMode: Image.PreserveAspectFit
        smooth: true
        source: "qrc:/assets/images/common/" + (AppTheme.isDarkMode ? "ic_launch_logo_dark.png" : "ic_launch_logo.png")
    }

    // Footer: the QR code of the invite link, the invite code and the scan hint.
    Rectangle {
        id: footer
        objectName: "shareFooter"
        y: root.posterHeight
        width: root.posterWidth
        height: 64 + 24
        radius: 8
        color: AppTheme.colors.bgCommonPrimary
        Rectangle { width: parent.width; height: 8; color: parent.color }
        QrImageWithLogo {
            id: qr
            objectName: "shareQr"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            size: 64
            qrData: root.inviteLink
        }
        // Narrow gaps beside the code so the one-line scan hint fits a phone-wide poster.
        Column {
            anchors.left: qr.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text {
                objectName: "shareInviteCode"
                visible: root.signedIn
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: Lt.format("invite_code_share", [root.inviteCode])
                font.pointSize: ScreenUtil.spFont(13)
                font.weight: Font.Medium
                color: AppTheme.colors.textPrimary
            }
            Text {
                textFormat: Text.PlainText
                objectName: "shareScanHint"
                width: parent.width
                elide: Text.ElideRight
                maximumLineCount: 1
                text: Lt.text("share_content")
                font.pointSize: ScreenUtil.spFont(11)
                color: AppTheme.colors.textSecondary
            }
        }
    }
}
