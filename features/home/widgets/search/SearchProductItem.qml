import QtQuick
import App

// One spot or futures result: the pair (a futures row with its contract badge), the close and the
// change with its arrow, and the favourite star. A tap opens the pair's trade page.
Item {
    id: root

    property bool future: false
    property string symbol
    property string baseText
    property string quoteText
    property bool hasSpans: false
    property string baseRich
    property string quoteRich
    property string pairRich
    property bool isPerpetual: true
    property string priceText
    property string changeText
    property int changeSign: 0
    property bool isStar: false

    signal tapped()
    signal starTapped()

    objectName: "searchProductItem_" + root.symbol
    height: 64

    MouseArea {
        objectName: "searchProductItemTap_" + root.symbol
        anchors.fill: parent
        onClicked: root.tapped()
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Row {
            spacing: 0
            StyledText {
                objectName: "searchProductPair_" + root.symbol
                textFormat: root.hasSpans ? Text.RichText : Text.PlainText
                text: root.future ? (root.hasSpans ? SafeMarkup.styled(root.baseRich + "/" + root.quoteRich) : root.baseText + "/" + root.quoteText)
                                  : (root.hasSpans ? SafeMarkup.styled(root.baseRich) : root.baseText)
                weight: "medium"
                pixelSize: ScreenUtil.sp(15)
                color: AppTheme.colors.textPrimary
            }
            StyledText {
                visible: !root.future
                textFormat: root.hasSpans ? Text.RichText : Text.PlainText
                text: root.hasSpans ? SafeMarkup.styled("/" + root.quoteRich) : "/" + root.quoteText
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textTertiary
                anchors.bottom: parent.bottom
            }
        }
        Rectangle {
            visible: root.future
            width: badge.implicitWidth + 8
            height: badge.implicitHeight + 2
            radius: 2
            color: AppTheme.colors.bg3
            StyledText {
                id: badge
                anchors.centerIn: parent
                text: root.isPerpetual ? Lt.text("futures_perpetual") : Lt.text("futures_delivery")
                pixelSize: ScreenUtil.sp(10)
                color: AppTheme.colors.textSecondary
            }
        }
    }
    Column {
        anchors.right: star.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        StyledText {
            anchors.right: parent.right
            text: root.priceText
            weight: "medium"
            pixelSize: ScreenUtil.sp(14)
            width: ScreenUtil.w(120)
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: ScreenUtil.pxFont(12)
            horizontalAlignment: Text.AlignRight
            color: AppTheme.colors.textPrimary
        }
        Row {
            anchors.right: parent.right
            // Flat: the futures grey on a contract, the tertiary grey on a pair.
            readonly property color changeColor: ChangeColors.of(root.changeSign, root.future ? AppTheme.colors.emptyGrey : undefined)
            StyledText {
                objectName: "searchProductChange_" + root.symbol
                anchors.verticalCenter: parent.verticalCenter
                text: root.changeText
                pixelSize: ScreenUtil.sp(12)
                color: parent.changeColor
            }
            ChangeArrow {
                objectName: "searchProductChangeArrow_" + root.symbol
                anchors.verticalCenter: parent.verticalCenter
                up: root.changeSign > 0
                color: parent.changeColor
            }
        }
    }
    ThemedImage {
        id: star
        objectName: "searchProductStar_" + root.symbol
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        source: root.isStar ? "assets/ravu_images/home/favorite_on.svg" : "assets/ravu_images/home/favorite_off.svg"
        MouseArea {
            anchors.fill: parent
            anchors.margins: -8
            onClicked: root.starTapped()
        }
    }
}
