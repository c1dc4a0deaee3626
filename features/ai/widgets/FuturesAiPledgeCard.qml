import QtQuick
import App
import App.features.ai
import App.features.asset

// The AI pledge figures on the futures trade body, which loads this card by name. `body` is the
// trade body's state: its card gate says when the figures load and when they clear.
VeVozPledgeOverviewCard {
    id: root

    property QtObject body: null
    readonly property bool shown: pledge.shown

    texts: pledge.texts
    cardPadding: ({ "left": 16, "top": 16, "right": 16, "bottom": 0 })
    showHeader: false
    showGuideButtons: false
    isLoading: false

    onBodyChanged: if (root.body && root.body.cardsOpen) pledge.refresh()

    FuturesPledgeCardState { id: pledge }

    Connections {
        target: root.body
        function onCardsRequested(open) {
            if (open)
                pledge.refresh()
            else
                pledge.clear()
        }
    }
}
