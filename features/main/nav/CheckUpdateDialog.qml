import QtQuick
import App
import App.features.account

// The tab shell's update offer: the about page's update card on a transparent dialog. An optional
// update also has "Don't Show Again" and "Cancel"; a forced one only "Update".
Item {
    id: root
    objectName: "checkUpdateDialog"

    property string latestVersion
    property string description
    property string url
    property bool optional: true

    width: card.width
    height: card.height

    AboutCheckUpdate {
        id: card
        versionInfo: ({ url: root.url, description: root.description, alertType: root.optional ? null : 0 })
        latestVersion: root.latestVersion
        showNotShowAgain: root.optional
    }
}
