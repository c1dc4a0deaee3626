import QtQuick
import App
import App.features.trade

// The spot favourites being edited.
MarketEditStarListTab {
    keyName: "spot_star_"
    isFuture: false
}
