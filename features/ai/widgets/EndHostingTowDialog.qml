import QtQuick
import App
import App.features.ai

// Ending custody of orders already at the top earnings tier.
EndHostingConfirmCard {
    objectName: "endHostingTowDialog"
}
