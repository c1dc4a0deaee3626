import QtQuick
import App

// The spot favourites being edited.
MarketEditStarListTab {
    keyName: "spot_star_"
    isFuture: false
}
