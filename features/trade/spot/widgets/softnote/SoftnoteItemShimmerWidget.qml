import QtQuick
import App

// A card-shaped placeholder while the notes load: shimmering dashes in place of the texts.
Rectangle {
    id: root
    implicitWidth: 343
    implicitHeight: 56
    radius: 4
    color: AppTheme.colors.pageTertiary
    Column {
        x: 60
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Row {
            spacing: 120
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
