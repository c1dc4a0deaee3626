import QtQuick
import App

// The physical card's face.
RavuCardFaceBase {
    objectName: "ravuPhysicalCardFace"
    background: "assets/images/ravu_card/bg_virtual_card.png"
    logo: "assets/images/ravu_card/ic_virtual_card_logo.svg"
    nameTint: "white"
    numberShadow: true
}
