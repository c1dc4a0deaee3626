import QtQuick
import App.features.account

// Card 3 of the authenticator tutorial.
GATutorialCard {
    index: 2
}
