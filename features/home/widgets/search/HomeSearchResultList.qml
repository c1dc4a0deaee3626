import QtQuick
import App

// Rows of one result or hot list, laid out in the page's own scroll (the list does not scroll).
Column {
    id: root

    property HomeSearchController ctl: null
    property var model: null
    property bool future: false

    Repeater {
        model: root.model
        delegate: SearchProductItem {
            required property string symbol
            required property string baseText
            required property string quoteText
            required property bool hasSpans
            required property string baseRich
            required property string quoteRich
            required property string pairRich
            required property bool isPerpetual
            required property string priceText
            required property string changeText
            required property int changeSign
            required property bool isStar
            width: root.width
            future: root.future
            onTapped: root.ctl.openSymbol(root.future, symbol)
            onStarTapped: root.ctl.toggleStar(root.future, symbol)
        }
    }
}
