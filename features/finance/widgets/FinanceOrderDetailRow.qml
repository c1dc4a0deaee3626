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
    implicitHeight: root.type === "divider" ? 12.5 : Math.max(root.label.implicitHeight, right.implicitHeight) + 12

    Rectangle { visible: root.type === "divider"; anchors.centerIn: parent; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }

    // A plain label, a label whose tap explains it (the shared tip label), or a label with its own
    // action, marked by a dotted underline.
    readonly property bool hasTips: root.row.tips !== undefined
    readonly property bool hasTitleAction: !root.hasTips && root.row.titleAction !== undefined
    readonly property Item label: root.hasTips ? tipLabel : plainLabel
    Text {
        id: plainLabel
        objectName: "financeDetailLabel_" + (root.row.title || "")
        visible: root.type !== "divider" && !root.hasTips
        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: root.type === "textCenter" ? parent.horizontalCenter : undefined
        textFormat: Text.PlainText
        text: root.row.title || ""
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(12)
        DashedUnderlinePainter {
            objectName: "financeDetailLabelUnderline"
            visible: root.hasTitleAction
            y: plainLabel.height + 1
            width: plainLabel.width
            dashWidth: 3
            dashSpace: 2
            thickness: 0.5
            color: AppTheme.colors.textTertiary
        }
        TapHandler {
            enabled: root.hasTitleAction
            onTapped: root.act(root.row.titleAction)
        }
    }
    TextWithTipsWidget {
        id: tipLabel
        objectName: "financeDetailTipLabel_" + (root.row.title || "")
        visible: root.type !== "divider" && root.hasTips
        anchors.verticalCenter: parent.verticalCenter
        text: root.row.title || ""
        tipsType: 1
        tapAction: () => root.tip(root.row.title, root.row.tips)
    }

    Item {
        id: right
        visible: root.type !== "divider" && root.type !== "textCenter"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(parent.width - root.label.implicitWidth - 8, implicitWidth)
        implicitWidth: root.type === "switcher" ? 32 : (root.type === "textBreak" ? lines.implicitWidth : line.implicitWidth)
        implicitHeight: root.type === "switcher" ? 25 : (root.type === "textBreak" ? lines.implicitHeight : line.implicitHeight)
        height: implicitHeight

        Row {
            id: line
            visible: root.type === "text" || root.type === "textIcon"
            anchors.right: parent.right
            // The second value follows the first directly; the icon keeps a gap of 4.
            Text { objectName: "financeDetailValue_" + (root.row.title || ""); textFormat: Text.PlainText; text: root.row.value || ""; color: root.row.highlight ? "#00ADCB" : AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
            Text { visible: root.row.subValue !== undefined && root.type === "text"; textFormat: Text.PlainText; text: root.row.subValue || ""; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
            Item { visible: root.type === "textIcon"; width: 4; height: 1 }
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
