import QtQuick
import App

// The application entry of a card kind, or, once a physical application exists, its status card.
Rectangle {
    id: entry
    property bool physical: false
    property string applyStatus: "UNALLOCATED"
    property string promo: ""
    readonly property bool submitted: physical && applyStatus !== "" && applyStatus !== "UNALLOCATED"
    signal tapped()
    height: body.height + ScreenUtil.h(32)
    radius: ScreenUtil.w(12)
    color: AppTheme.colors.cardBg1

    ThemedImage {
        anchors.right: parent.right
        anchors.rightMargin: ScreenUtil.w(8)
        anchors.verticalCenter: parent.verticalCenter
        width: ScreenUtil.w(60)
        height: ScreenUtil.w(60)
        objectName: "visaApplyPicture"
        source: "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + (entry.physical ? "icon_physical_card_bg.png" : "icon_fast_card_bg.png")
    }
    Column {
        id: body
        x: ScreenUtil.w(16)
        y: ScreenUtil.h(16)
        width: parent.width - ScreenUtil.w(16 + 60 + 8 + 12)
        spacing: ScreenUtil.h(6)
        Text {
            objectName: "visaApplyTitle"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: entry.submitted ? Lt.text("visa_physical_card_status_submitted")
                  : entry.physical ? Lt.text("visa_physical_card_apply_title") : Lt.text("visa_virtual_card_apply_title")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.pxFont(15)
            font.weight: Font.DemiBold
        }
        Text {
            visible: !entry.submitted
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: entry.physical ? Lt.text("visa_physical_card_apply_subtitle") : Lt.text("visa_virtual_card_apply_subtitle")
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.pxFont(12)
        }
        Text {
            objectName: "visaApplyPromo"
            visible: !entry.submitted
            width: parent.width
            maximumLineCount: 2
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: entry.promo
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.pxFont(12)
        }
        Text {
            objectName: "visaApplyLink"
            textFormat: Text.PlainText
            text: entry.submitted ? Lt.text("coupons_manage_view_details") : Lt.text("visa_apply")
            color: AppTheme.colors.btnPrimary
            font.pointSize: ScreenUtil.pxFont(13)
            font.weight: Font.Medium
        }
    }
    TapHandler { onTapped: entry.tapped() }
}
