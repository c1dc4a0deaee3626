import QtQuick
import App

// A title at the start and its value at the end, both on the bottom line. A title with a tip is
// underlined with dashes and opens the tip when tapped. With detailStyles the texts take the
// futures detail rows' title and value styles.
Item {
    id: root
    property string title
    property string value
    property string valueName
    property string tip
    property real topGap: 0
    property bool detailStyles: false
    readonly property textStyle titleStyle: FuturesTextStyles.titleTextStyle(AppTheme.colors)
    readonly property textStyle valueStyle: FuturesTextStyles.valueTextStyle(AppTheme.colors)
    signal tipTapped()
    implicitHeight: Math.max(titleText.implicitHeight, valueText.implicitHeight) + root.topGap

    Text {
        id: titleText
        objectName: root.valueName.length > 0 ? root.valueName + "Title" : ""
        anchors.bottom: parent.bottom
        width: Math.max(0, Math.min(implicitWidth, root.width * 0.6))
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: root.title
        font.family: root.titleStyle.fontFamily
        font.pointSize: ScreenUtil.spFont(root.detailStyles ? root.titleStyle.fontSize : 12)
        color: root.detailStyles ? root.titleStyle.color : AppTheme.colors.textSecondary
        DashedUnderlinePainter {
            visible: root.tip.length > 0
            anchors.top: parent.bottom
            anchors.topMargin: 1
            width: parent.width
            dashWidth: 3
            dashSpace: 2
            thickness: 0.5
            color: AppTheme.colors.border
        }
        TapHandler {
            enabled: root.tip.length > 0
            onTapped: root.tipTapped()
        }
    }
    Text {
        id: valueText
        objectName: root.valueName
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: Math.max(0, Math.min(implicitWidth, root.width - titleText.width - 16))
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: root.value
        font.family: root.valueStyle.fontFamily
        font.pointSize: ScreenUtil.spFont(root.detailStyles ? root.valueStyle.fontSize : 12)
        font.weight: root.detailStyles ? root.valueStyle.fontWeight : Font.Medium
        color: root.detailStyles ? root.valueStyle.color : AppTheme.colors.textPrimary
    }
}
