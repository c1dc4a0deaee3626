import QtQuick
import App.features.account

// Card 6 of the authenticator tutorial.
GATutorialCard {
    index: 5
}
