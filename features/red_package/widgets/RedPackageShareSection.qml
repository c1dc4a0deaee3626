import QtQuick
import App

// "Share to" and its five entries: X, Telegram, WhatsApp, Save (the poster) and More.
Column {
    id: section
    property QtObject actions: null
    spacing: ScreenUtil.w(12)

    Text {
        text: Lt.text("red_package_share_to")
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(14)
        font.weight: Font.Medium
    }
    Row {
        width: parent.width
        Repeater {
            model: [
                { "id": "x", "icon": "share_x_btn_new", "label": "X" },
                { "id": "telegram", "icon": "share_telegram_btn_new", "label": "Telegram" },
                { "id": "whatsapp", "icon": "share_instagram_btn_new", "label": "WhatsApp" },
                { "id": "save", "icon": "share_download_btn_new", "label": Lt.text("red_package_save_to_album") },
                { "id": "more", "icon": "share_more_btn_new", "label": Lt.text("red_package_more") }
            ]
            delegate: Item {
                objectName: "share_" + modelData.id
                width: section.width / 5
                height: ScreenUtil.h(64)
                ThemedImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: ScreenUtil.w(36)
                    height: ScreenUtil.w(36)
                    source: "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + modelData.icon + ".png"
                }
                Text {
                    y: ScreenUtil.h(44)
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: modelData.label
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(11)
                }
                CustomInkWell {
                    objectName: "shareTap_" + modelData.id
                    anchors.fill: parent
                    onTap: {
                        if (!section.actions)
                            return
                        if (modelData.id === "save") section.actions.saveToAlbum()
                        else if (modelData.id === "more") section.actions.more()
                        else section.actions.share(modelData.id)
                    }
                }
            }
        }
    }
}
