import QtQuick
import App

// A one-line symbol title: the name with its contract type, a coloured tag (always laid out, empty
// when it has no text) and a grey tag (only with a text).
//   CalculatorHeaderSymbol { symbolName: "BTCUSDT"; contractType: " Perpetual"; tagText: "Long"; tagColor: AppTheme.colors.positive }
Row {
    id: root

    property string symbolName
    property string contractType
    property string greyTagText
    property string tagText
    property color tagColor: "transparent"
    /// The room the row may take; the name is cut with an ellipsis to fit. None by default.
    property real maxWidth: -1
    /// Names the three texts for a caller with several headers: prefix + "Symbol", "Side", "Tag".
    property string partPrefix: ""

    objectName: "calculatorHeaderSymbol"
    spacing: ScreenUtil.w(4)

    Text {
        objectName: root.partPrefix.length > 0 ? root.partPrefix + "Symbol" : "calculatorHeaderName"
        anchors.verticalCenter: parent.verticalCenter
        width: root.maxWidth > 0 ? Math.max(0, Math.min(implicitWidth, root.maxWidth - tag.width - grey.width - 2 * root.spacing))
                                 : implicitWidth
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
        text: root.symbolName + root.contractType
        color: AppTheme.colors.textPrimary
        font.family: AppTheme.fontFamily
        font.weight: Font.DemiBold
        font.pointSize: ScreenUtil.spFont(14)
    }
    Rectangle {
        id: tag
        objectName: "calculatorHeaderTag"
        anchors.verticalCenter: parent.verticalCenter
        width: tagLabel.implicitWidth + ScreenUtil.w(8)
        height: tagLabel.implicitHeight + ScreenUtil.h(4)
        radius: ScreenUtil.r(4)
        color: Qt.rgba(root.tagColor.r, root.tagColor.g, root.tagColor.b, root.tagColor.a * 0.1)
        Text {
            id: tagLabel
            objectName: root.partPrefix.length > 0 ? root.partPrefix + "Side" : ""
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: root.tagText
            color: root.tagColor
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.spFont(10)
        }
    }
    Rectangle {
        id: grey
        objectName: "calculatorHeaderGreyTag"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.greyTagText.length > 0
        width: visible ? greyLabel.implicitWidth + ScreenUtil.w(8) : 0
        height: greyLabel.implicitHeight + ScreenUtil.h(4)
        radius: ScreenUtil.r(4)
        color: AppTheme.colors.pageTertiary
        TokenText {
            id: greyLabel
            objectName: root.partPrefix.length > 0 ? root.partPrefix + "Tag" : ""
            anchors.centerIn: parent
            token: "regular10textPrimary"
            text: root.greyTagText
        }
    }
}
