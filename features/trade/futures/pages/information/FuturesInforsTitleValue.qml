import QtQuick
import App

// A title at the start and its value at the end, both on the bottom line. A title with a tip is
// underlined with dashes and opens the tip when tapped. With detailStyles the texts take the
// futures detail rows' title and value styles; with ruleStyles (the K-line tab's trading rules) the
// title is the secondary 14 and the value a medium 14, the dashes 3 long and 1 thick.
Item {
    id: root
    property string title
    property string value
    property string valueName
    property string tip
    property real topGap: 0
    property bool detailStyles: false
    property bool ruleStyles: false
    /// A title box of this width, the title wrapping inside it; otherwise the title's own width.
    property real titleBoxWidth: -1
    readonly property bool styled: detailStyles || ruleStyles
    readonly property textStyle titleStyle: FuturesTextStyles.titleTextStyle(AppTheme.colors)
    readonly property textStyle valueStyle: FuturesTextStyles.valueTextStyle(AppTheme.colors)
    signal tipTapped()
    implicitHeight: Math.max(titleText.implicitHeight, valueText.implicitHeight) + root.topGap

    Text {
        id: titleText
        objectName: root.valueName.length > 0 ? root.valueName + "Title" : ""
        anchors.bottom: parent.bottom
        width: root.titleBoxWidth > 0 ? Math.min(root.titleBoxWidth, root.width)
                                      : Math.max(0, Math.min(implicitWidth, root.width * 0.6))
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: root.title
        font.family: root.titleStyle.fontFamily
        font.pointSize: ScreenUtil.spFont(root.styled ? root.titleStyle.fontSize : 12)
        color: root.styled ? root.titleStyle.color : AppTheme.colors.textSecondary
        DashedUnderlinePainter {
            objectName: root.valueName.length > 0 ? root.valueName + "Underline" : ""
            visible: root.tip.length > 0
            anchors.top: parent.bottom
            anchors.topMargin: 1
            // As long as the title's widest line.
            width: root.ruleStyles ? Math.min(parent.width, parent.contentWidth) : parent.width
            dashWidth: 3
            dashSpace: root.ruleStyles ? 3 : 2
            thickness: root.ruleStyles ? 1 : 0.5
            color: root.ruleStyles ? AppTheme.colors.textSecondary : AppTheme.colors.border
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
        font.pointSize: ScreenUtil.spFont(root.styled ? root.valueStyle.fontSize : 12)
        font.weight: root.ruleStyles ? Font.Medium : root.detailStyles ? root.valueStyle.fontWeight : Font.Medium
        color: root.styled ? root.valueStyle.color : AppTheme.colors.textPrimary
    }
}
