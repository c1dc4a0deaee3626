import QtQuick
import App
import App.features.home

// Rows of one result or hot list, laid out in the page's own scroll (the list does not scroll).
Column {
    id: root

    property HomeSearchController ctl: null
    property var model: null
    property bool future: false

    Repeater {
        model: root.model
        delegate: SearchProductItem {
            required symbol
            required baseText
            required quoteText
            required hasSpans
            required baseRich
            required quoteRich
            required pairRich
            required isPerpetual
            required priceText
            required changeText
            required changeSign
            required isStar
            width: root.width
            future: root.future
            onTapped: root.ctl.openSymbol(root.future, symbol)
            onStarTapped: root.ctl.toggleStar(root.future, symbol)
        }
    }
}
