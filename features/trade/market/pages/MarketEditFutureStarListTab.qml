import QtQuick
import App
import App.features.trade

// The futures favourites being edited.
MarketEditStarListTab {
    keyName: "future_star_"
    isFuture: true
}
