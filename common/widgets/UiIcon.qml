import QtQuick
import App

// One icon of the UI icon set, by the name a screen gives it ("futures_transfer"), or by an asset
// path whose file name is that name ("assets/image/light/futures_transfer.svg"). The set is bundled
// when scripts/install-deps fetched it; without it, or for a name it lacks, the asset path is drawn
// when the app has it, else a plain rounded outline, so a screen never shows an empty hole.
Item {
    id: root

    property string name
    /// Tint of the line icon; a transparent colour keeps the file's own colours.
    property color color: AppTheme.colors.textPrimary

    readonly property string iconName: {
        const base = root.name.substring(root.name.lastIndexOf("/") + 1)
        return base.endsWith(".svg") ? base.slice(0, -4) : base
    }
    readonly property bool drawn: picture.status === ThemedImage.Ready

    objectName: "uiIcon_" + iconName
    implicitWidth: 20
    implicitHeight: 20

    ThemedImage {
        id: picture
        objectName: "uiIconPicture"
        anchors.fill: parent
        source: root.iconName.length > 0 ? "qrc:/icons/ui/" + root.iconName + ".svg" : ""
        fallbackSource: root.name.startsWith("assets/") ? root.name : ""
        tint: root.color
        fit: "contain"
    }

    Rectangle {
        objectName: "uiIconPlaceholder"
        visible: !root.drawn && root.iconName.length > 0
        anchors.centerIn: parent
        width: Math.round(parent.width * 0.8)
        height: width
        radius: width / 4
        color: "transparent"
        border.width: Math.max(1, Math.round(parent.width / 12))
        border.color: root.color.a > 0 ? root.color : AppTheme.colors.textSecondary
    }
}
