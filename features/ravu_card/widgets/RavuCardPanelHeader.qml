import QtQuick
import QtQuick.Shapes

// The switch strip's ground: a 375 by 50 panel with rounded top corners and a smooth notch in the
// middle of its top edge, scaled uniformly to fit the item, centred, and filled top to bottom from
// the first colour to the second.
Item {
    id: root
    property color topColor: "#ECF6F3"
    property color bottomColor: "white"
    readonly property real fit: Math.min(root.width / 375, root.height / 50)

    Shape {
        objectName: "ravuCardPanelHeaderShape"
        width: 375
        height: 50
        x: (root.width - 375 * root.fit) / 2
        y: (root.height - 50 * root.fit) / 2
        transformOrigin: Item.TopLeft
        scale: root.fit
        // Drawn through a layer so the software scene graph keeps it inside the scrolled page.
        layer.enabled: true
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 0.8; x2: 0; y2: 49.2
                GradientStop { position: 0; color: root.topColor }
                GradientStop { position: 1; color: root.bottomColor }
            }
            PathSvg {
                path: "M188 18.8C193.243 18.8 197.986 16.6527 201.395 13.1915C201.945 12.6331 202.5 12.0587 203.06 11.48L203.065 11.4746C205.573 8.88186 208.164 6.20616 210.98 4.17094C213.79 2.14102 216.756 0.8 220 0.8H363C369.186 0.8 374.2 5.81442 374.2 12V49.2H0.8V32V12C0.8 5.89417 6.7302 0.8 13 0.8H156C159.244 0.8 162.21 2.14102 165.02 4.17094C167.836 6.20615 170.427 8.88184 172.935 11.4746C173.496 12.0551 174.053 12.6314 174.605 13.1915C178.014 16.6527 182.757 18.8 188 18.8Z"
            }
        }
    }
}
