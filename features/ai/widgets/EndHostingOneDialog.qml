import QtQuick
import App
import App.features.ai

// Ending custody before the top earnings tier: how many days remain and what the next tier pays.
EndHostingConfirmCard {
    objectName: "endHostingOneDialog"
}
