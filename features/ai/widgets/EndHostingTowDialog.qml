import QtQuick
import App

// Ending custody of orders already at the top earnings tier.
EndHostingConfirmCard {
    objectName: "endHostingTowDialog"
}
