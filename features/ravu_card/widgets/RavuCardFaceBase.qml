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
    implicitWidth: ScreenUtil.w(343)
    height: width * 216 / 343

    Image {
        objectName: "ravuCardFaceBackground"
        anchors.fill: parent
        source: "qrc:/" + face.background
        fillMode: Image.Stretch
        smooth: true
    }
    Row {
        x: ScreenUtil.w(16)
        y: ScreenUtil.w(16)
        spacing: ScreenUtil.w(5)
        ThemedImage { width: ScreenUtil.w(24); height: ScreenUtil.w(24); source: face.logo }
        ThemedImage {
            objectName: "ravuCardFaceName"
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(47)
            height: ScreenUtil.w(14)
            source: AppThemeData.asset("assets/images/ravu_card/ic_ravu_card_name.svg")
            tint: face.nameTint
        }
    }
    ThemedImage { x: ScreenUtil.w(13); y: ScreenUtil.w(62); width: ScreenUtil.w(45); height: ScreenUtil.w(39); source: "assets/images/ravu_card/ic_ravu_card_chip.svg" }
    ThemedImage {
        anchors.right: parent.right
        anchors.rightMargin: ScreenUtil.w(14)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ScreenUtil.w(19)
        width: ScreenUtil.w(63)
        height: ScreenUtil.w(20)
        source: "assets/images/ravu_card/ic_visa.svg"
    }
    ThemedImage {
        anchors.right: parent.right
        anchors.rightMargin: ScreenUtil.w(16)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ScreenUtil.w(11)
        width: ScreenUtil.w(34)
        height: ScreenUtil.w(6)
        source: "assets/images/ravu_card/ic_platinum.svg"
    }
    // The physical face's number carries two blurred shadows of #213732: 80 % one right and two
    // down, 40 % one left, both of blur 3.7.
    Repeater {
        model: face.numberShadow && number.shown ? [{ "a": 0.8, "dx": ScreenUtil.w(1), "dy": ScreenUtil.w(2) }, { "a": 0.4, "dx": -ScreenUtil.w(1), "dy": 0 }] : []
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
            blurRadius: ScreenUtil.w(3.7)
            offsetX: modelData.dx
            offsetY: modelData.dy
        }
    }
    StyledText {
        id: number
        readonly property bool shown: face.cardNumber !== null && face.cardNumber !== undefined && String(face.cardNumber) !== ""
        objectName: "ravuCardFaceNumber"
        visible: number.shown
        x: ScreenUtil.w(12)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ScreenUtil.w(20)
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
        width: ScreenUtil.w(48)
        height: ScreenUtil.w(48)
        source: face.cornerBadge !== "" ? "qrc:/" + face.cornerBadge : ""
    }
}
