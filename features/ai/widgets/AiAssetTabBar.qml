import QtQuick
import App

// The AI tab's sub-page bar: VeVoz, Profit Pool, Team, All Assets, with a short bar under the
// chosen label.
Rectangle {
    id: root
    property int current: 0
    signal chosen(int index)

    objectName: "aiAssetTabBar"
    height: ScreenUtil.h(36)
    color: AppTheme.colors.bgCommonPrimary

    Row {
        x: ScreenUtil.w(16)
        height: parent.height
        spacing: ScreenUtil.w(20)
        Repeater {
            model: ["VeVoz", Lt.text("my_team_text_55"), Lt.text("finance_title_team"), Lt.text("ai_text_all_assets")]
            delegate: Item {
                required property var modelData
                required property int index
                objectName: "aiAssetTab_" + index
                width: label.implicitWidth
                height: root.height
                Text {
                    id: label
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: modelData
                    color: index === root.current ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: index === root.current ? Font.DemiBold : Font.Normal
                }
                TabSizeIndicator {
                    objectName: "aiAssetTabIndicator_" + index
                    visible: index === root.current
                    anchors.fill: parent
                    indicatorWidth: ScreenUtil.w(24)
                    borderSide: ({color: AppTheme.colors.textPrimary, width: ScreenUtil.h(2)})
                }
                TapHandler { onTapped: root.chosen(index) }
            }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppTheme.colors.borderDefault }
}
