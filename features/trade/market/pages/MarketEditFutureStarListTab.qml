import QtQuick
import App

// The futures favourites being edited.
MarketEditStarListTab {
    keyName: "future_star_"
    isFuture: true
}
