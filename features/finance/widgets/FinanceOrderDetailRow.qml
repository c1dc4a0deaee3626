import QtQuick
import App

// One row of the order detail: text, text with icon, two lines, switch, divider or a centred label.
Item {
    id: root
    property var row: ({})
    readonly property string type: root.row.type || "text"
    signal act(string action)
    signal tip(string title, string text)
    objectName: "financeDetailRow_" + (root.row.title || root.type)
    implicitHeight: root.type === "divider" ? 12.5 : Math.max(label.implicitHeight, right.implicitHeight) + 12

    Rectangle { visible: root.type === "divider"; anchors.centerIn: parent; width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }

    Text {
        id: label
        visible: root.type !== "divider"
        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: root.type === "textCenter" ? parent.horizontalCenter : undefined
        textFormat: Text.PlainText
        text: root.row.title || ""
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(12)
        font.underline: root.row.tips !== undefined || root.row.titleAction !== undefined
        TapHandler {
            enabled: root.row.tips !== undefined || root.row.titleAction !== undefined
            onTapped: root.row.tips !== undefined ? root.tip(root.row.title, root.row.tips) : root.act(root.row.titleAction)
        }
    }

    Item {
        id: right
        visible: root.type !== "divider" && root.type !== "textCenter"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(parent.width - label.implicitWidth - 8, implicitWidth)
        implicitWidth: root.type === "switcher" ? 32 : (root.type === "textBreak" ? lines.implicitWidth : line.implicitWidth)
        implicitHeight: root.type === "switcher" ? 25 : (root.type === "textBreak" ? lines.implicitHeight : line.implicitHeight)
        height: implicitHeight

        Row {
            id: line
            visible: root.type === "text" || root.type === "textIcon"
            anchors.right: parent.right
            spacing: 4
            Text { objectName: "financeDetailValue_" + (root.row.title || ""); textFormat: Text.PlainText; text: root.row.value || ""; color: root.row.highlight ? "#00ADCB" : AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
            Text { visible: root.row.subValue !== undefined && root.type === "text"; textFormat: Text.PlainText; text: root.row.subValue || ""; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
            ThemedImage { visible: root.type === "textIcon"; anchors.verticalCenter: parent.verticalCenter; width: 12; height: 12; source: "assets/images/common/ic_copy.svg"; tint: AppTheme.colors.textSecondary }
        }
        Column {
            id: lines
            visible: root.type === "textBreak"
            anchors.right: parent.right
            Text { anchors.right: parent.right; textFormat: Text.PlainText; text: root.row.value || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
            Text { anchors.right: parent.right; textFormat: Text.PlainText; text: root.row.subValue || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
        }
        Rectangle {
            objectName: "financeDetailSwitch"
            visible: root.type === "switcher"
            opacity: root.enabled ? 1 : 0.4
            width: 32
            height: 25
            radius: 12.5
            color: root.row.value === "true" ? AppTheme.colors.brand : AppTheme.colors.bgCommonSecondary
            Rectangle { width: 21; height: 21; radius: 10.5; y: 2; x: root.row.value === "true" ? 9 : 2; color: "white" }
        }
        TapHandler { enabled: root.row.action !== undefined; onTapped: root.act(root.row.action) }
    }
}
