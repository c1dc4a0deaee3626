import QtQuick
import App.features.account

// Card 1 of the authenticator tutorial.
GATutorialCard {
    index: 0
}
