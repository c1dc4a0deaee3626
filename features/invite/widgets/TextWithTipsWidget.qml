import QtQuick
import App

// A label with a dotted underline and, 6 below, its value. Tapping the label explains it.
Column {
    id: root
    property string text
    property string tipsTitle
    property string tipsText
    property string secondTips
    property string value
    property bool isBold: false
    property real maxWidth: ScreenUtil.w(170)
    property int maxLines: 1
    property var textColor: undefined

    spacing: 6

    InviteShareActions { id: actions }

    Item {
        width: Math.min(label.implicitWidth, root.maxWidth)
        height: label.height + 3
        StyledText {
            id: label
            objectName: "tipsLabel"
            width: Math.min(implicitWidth, root.maxWidth)
            text: root.text
            elide: Text.ElideRight
            maximumLineCount: root.maxLines
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textSecondary
        }
        Row {
            y: label.height + 1
            spacing: 2
            clip: true
            width: label.width
            Repeater {
                model: Math.ceil(label.width / 4)
                Rectangle { width: 2; height: 1; color: AppTheme.colors.textSecondary }
            }
        }
        CustomInkWell {
            objectName: "tipsLabelTap"
            anchors.fill: parent
            onTap: actions.showTips(root.tipsTitle.length > 0 ? root.tipsTitle : root.text, root.tipsText, root.secondTips)
        }
    }
    StyledText {
        objectName: "tipsValue"
        visible: root.value.length > 0
        width: root.maxWidth
        elide: Text.ElideRight
        text: root.value
        weight: root.isBold ? "bold" : "medium"
        pixelSize: ScreenUtil.sp(16)
        color: root.textColor !== undefined ? root.textColor : AppTheme.colors.textPrimary
    }
}
