import QtQuick
import App

// The virtual card's face.
RavuCardFaceBase {
    objectName: "ravuVirtualCardFace"
    background: "assets/images/ravu_card/bg_physical_card.png"
    logo: "assets/images/ravu_card/ic_physical_card_logo.svg"
    nameTint: AppTheme.isDarkMode ? "#00D9FF" : "#00ADCB"
}
