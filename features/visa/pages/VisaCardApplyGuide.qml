import QtQuick
import App

// The empty state of a card-type tab: no card of that kind yet.
Column {
    id: guide
    property bool physical: false
    spacing: ScreenUtil.h(8)
    topPadding: ScreenUtil.h(8)
    bottomPadding: ScreenUtil.h(32)
    ThemedImage {
        objectName: "visaGuidePicture"
        anchors.horizontalCenter: parent.horizontalCenter
        width: ScreenUtil.w(64)
        height: ScreenUtil.w(64)
        source: "assets/images/card/empty_card.svg"
    }
    Text {
        objectName: "visaGuideText"
        x: ScreenUtil.w(16)
        width: parent.width - ScreenUtil.w(32)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: guide.physical ? Lt.text("visa_card_apply_guide_physical") : Lt.text("visa_card_apply_guide_virtual")
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.pxFont(13)
    }
}
