import QtQuick
import App

// The physical card product of the card centre: its face, the fee, ATM and limit rows, the pledge tip
// whose "Punta ora >>" leads to staking, the activation fee or the stakers' free card, and
// "Get a card now".
RavuCardProductPanel {
    physical: true
}
