import QtQuick
import App

// A card-shaped placeholder while the notes load: shimmering dashes in place of the texts.
Rectangle {
    id: root
    implicitWidth: ScreenUtil.w(343)
    implicitHeight: ScreenUtil.h(56)
    radius: ScreenUtil.r(4)
    color: AppTheme.colors.pageTertiary
    Column {
        x: ScreenUtil.w(60)
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenUtil.h(4)
        Row {
            spacing: ScreenUtil.w(120)
            Text { text: "-----"; color: AppTheme.colors.textTertiary; font.pointSize: ScreenUtil.spFont(13) }
            Text { text: "---"; color: AppTheme.colors.textTertiary; font.pointSize: ScreenUtil.spFont(13) }
        }
        Text { text: "------"; color: AppTheme.colors.textTertiary; font.pointSize: ScreenUtil.spFont(11) }
    }
    SequentialAnimation on opacity {
        loops: Animation.Infinite
        running: root.visible
        NumberAnimation { from: 1; to: 0.4; duration: 750 }
        NumberAnimation { from: 0.4; to: 1; duration: 750 }
    }
}
