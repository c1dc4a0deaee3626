import QtQuick
import QtQuick.Layouts
import App

// The symbol line of futures sheets: the contract's name and kind, the side ("Open Long", "Close
// Short", ...) on a tint of its rise or fall colour, and a tag such as the margin mode and leverage.
RowLayout {
    id: root
    objectName: "futuresSymbolNameWidget"
    property string displayName
    property string contractTypeDesc
    property bool sideLong: true
    property string sideText
    property string tagText
    /// Names the parts for tests and callers: prefix + "Symbol", "Side", "Tag".
    property string partPrefix: "symbolName"
    readonly property color sideColor: root.sideLong ? AppTheme.colors.positive : AppTheme.colors.negative
    spacing: 6

    Text {
        objectName: root.partPrefix + "Symbol"
        Layout.fillWidth: true
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
        text: root.displayName + (root.contractTypeDesc.length > 0 ? " " + root.contractTypeDesc : "")
        font.pointSize: ScreenUtil.spFont(14)
        font.weight: Font.DemiBold
        color: AppTheme.colors.textPrimary
    }
    Rectangle {
        implicitWidth: sideLabel.implicitWidth + 8
        implicitHeight: sideLabel.implicitHeight + 4
        radius: 2
        color: Qt.rgba(root.sideColor.r, root.sideColor.g, root.sideColor.b, 0.1)
        Text {
            id: sideLabel
            objectName: root.partPrefix + "Side"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: root.sideText
            font.pointSize: ScreenUtil.spFont(11)
            color: root.sideColor
        }
    }
    Rectangle {
        visible: root.tagText.length > 0
        implicitWidth: tagLabel.implicitWidth + 8
        implicitHeight: tagLabel.implicitHeight + 4
        radius: 2
        color: AppTheme.colors.bgCommonSecondary
        Text {
            id: tagLabel
            objectName: root.partPrefix + "Tag"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: root.tagText
            font.pointSize: ScreenUtil.spFont(11)
            color: AppTheme.colors.textSecondary
        }
    }
}
