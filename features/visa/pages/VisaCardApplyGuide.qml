import QtQuick
import App

// The empty state of a card-type tab: no card of that kind yet.
Column {
    id: guide
    property bool physical: false
    spacing: 8
    topPadding: 8
    bottomPadding: 32
    ThemedImage {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 64
        height: 64
        source: "assets/images/card/empty_card.svg"
    }
    Text {
        objectName: "visaGuideText"
        x: 16
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: guide.physical ? Lt.text("visa_card_apply_guide_physical") : Lt.text("visa_card_apply_guide_virtual")
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.pxFont(13)
    }
}
