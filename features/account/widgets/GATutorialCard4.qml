import QtQuick
import App.features.account

// Card 4 of the authenticator tutorial.
GATutorialCard {
    index: 3
}
