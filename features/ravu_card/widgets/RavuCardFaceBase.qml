import QtQuick
import App

// The card artwork shared by both faces: background, logo and name mark, chip, Visa and platinum
// marks, the (already masked) number and an optional corner badge. Height follows the width.
Item {
    id: face

    property var cardNumber: null
    property string cornerBadge: ""
    property string background
    property string logo
    property color nameTint: "white"
    property bool numberShadow: false

    objectName: "ravuCardFace"
    implicitWidth: 343
    height: width * 216 / 343

    Image {
        objectName: "ravuCardFaceBackground"
        anchors.fill: parent
        source: "qrc:/" + face.background
        fillMode: Image.Stretch
        smooth: true
    }
    Row {
        x: 16
        y: 16
        spacing: 5
        ThemedImage { width: 24; height: 24; source: face.logo }
        ThemedImage {
            objectName: "ravuCardFaceName"
            anchors.verticalCenter: parent.verticalCenter
            width: 47
            height: 14
            source: AppThemeData.asset("assets/images/ravu_card/ic_ravu_card_name.svg")
            tint: face.nameTint
        }
    }
    ThemedImage { x: 13; y: 62; width: 45; height: 39; source: "assets/images/ravu_card/ic_ravu_card_chip.svg" }
    ThemedImage {
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 19
        width: 63
        height: 20
        source: "assets/images/ravu_card/ic_visa.svg"
    }
    ThemedImage {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 11
        width: 34
        height: 6
        source: "assets/images/ravu_card/ic_platinum.svg"
    }
    // The physical face's number carries two blurred shadows of #213732: 80 % one right and two
    // down, 40 % one left, both of blur 3.7.
    Repeater {
        model: face.numberShadow && number.shown ? [{ "a": 0.8, "dx": 1, "dy": 2 }, { "a": 0.4, "dx": -1, "dy": 0 }] : []
        delegate: RavuCardTextShadow {
            required property var modelData
            objectName: "ravuCardFaceNumberShadow"
            x: number.x - extent
            y: number.y - extent
            width: number.width + 2 * extent
            height: number.height + 2 * extent
            text: number.text
            font: number.font
            color: Qt.rgba(0x21 / 255, 0x37 / 255, 0x32 / 255, modelData.a)
            blurRadius: 3.7
            offsetX: modelData.dx
            offsetY: modelData.dy
        }
    }
    StyledText {
        id: number
        readonly property bool shown: face.cardNumber !== null && face.cardNumber !== undefined && String(face.cardNumber) !== ""
        objectName: "ravuCardFaceNumber"
        visible: number.shown
        x: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: number.shown ? String(face.cardNumber) : ""
        weight: "semiBold"
        pixelSize: ScreenUtil.sp(14)
        color: "white"
    }
    Image {
        objectName: "ravuCardFaceBadge"
        visible: face.cornerBadge !== ""
        anchors.right: parent.right
        anchors.top: parent.top
        width: 48
        height: 48
        source: face.cornerBadge !== "" ? "qrc:/" + face.cornerBadge : ""
    }
}
