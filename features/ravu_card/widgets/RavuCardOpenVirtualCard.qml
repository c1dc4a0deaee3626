import QtQuick
import App

// The virtual card product of the card centre: its face (badged when recommended), the fee and limit
// rows, the first deposit, the activation fee and "Get a card now" (greyed once a virtual card is held,
// still tappable).
RavuCardProductPanel {
    physical: false
}
