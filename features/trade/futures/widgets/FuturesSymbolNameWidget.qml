import QtQuick
import App
import App.features.trade

// The symbol line of futures sheets: the shared symbol header with the contract's name and kind, the
// side ("Open Long", "Close Short", ...) on a tint of its rise or fall colour, and a tag such as the
// margin mode and leverage.
Item {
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
    implicitWidth: header.implicitWidth
    implicitHeight: header.implicitHeight

    CalculatorHeaderSymbol {
        id: header
        anchors.verticalCenter: parent.verticalCenter
        maxWidth: root.width
        partPrefix: root.partPrefix
        symbolName: root.displayName
        // The kind follows the name directly, as in every symbol header.
        contractType: root.contractTypeDesc
        tagText: root.sideText
        tagColor: root.sideColor
        greyTagText: root.tagText
    }
}
