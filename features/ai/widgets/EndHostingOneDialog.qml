import QtQuick
import App

// Ending custody before the top earnings tier: how many days remain and what the next tier pays.
EndHostingConfirmCard {
    objectName: "endHostingOneDialog"
}
