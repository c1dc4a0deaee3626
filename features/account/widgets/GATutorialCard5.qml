import QtQuick
import App.features.account

// Card 5 of the authenticator tutorial.
GATutorialCard {
    index: 4
}
