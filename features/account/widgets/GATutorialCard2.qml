import QtQuick
import App.features.account

// Card 2 of the authenticator tutorial.
GATutorialCard {
    index: 1
}
