import QtQuick
import App
import App.features.home

// Every result of one market as a scrolling list, or the empty text.
Item {
    id: root

    property HomeSearchController ctl: null
    property bool future: false
    readonly property var model: root.ctl ? (root.future ? root.ctl.futureSearchList : root.ctl.spotSearchList) : null

    EmptyDataWidget {
        objectName: root.objectName + "Empty"
        visible: !root.model || root.model.count === 0
        width: root.width
        topSpace: ScreenUtil.h(60)
        message: Lt.text("search_empty_tips")
    }
    ListView {
        objectName: root.objectName + "List"
        anchors.fill: parent
        clip: true
        visible: !!root.model && root.model.count > 0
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
            width: ListView.view.width
            future: root.future
            onTapped: root.ctl.openSymbol(root.future, symbol)
            onStarTapped: root.ctl.toggleStar(root.future, symbol)
        }
    }
}
