import QtQuick
import QtQuick.Shapes

// The coupon body's ticket shape: its rectangle with rounded right corners, less two circles of the
// notch radius centred on its top-left and bottom-left corners, filled in the body's colour. The
// shape follows the item's size. (Drawn as a fill: the software scene graph has no masks.)
Shape {
    id: root
    // Drawn through a layer: the software scene graph draws a bare shape past the clips of a
    // scrolled list, over the sheet's buttons; a layer's picture stays inside them.
    layer.enabled: true

    property real radius: 8
    property real cornerRadius: 8
    property color color: "#FFFFFFFF"

    ShapePath {
        strokeWidth: -1
        fillColor: root.color
        startX: root.radius
        startY: 0
        PathLine { x: root.width - root.cornerRadius; y: 0 }
        PathArc { x: root.width; y: root.cornerRadius; radiusX: root.cornerRadius; radiusY: root.cornerRadius }
        PathLine { x: root.width; y: root.height - root.cornerRadius }
        PathArc { x: root.width - root.cornerRadius; y: root.height; radiusX: root.cornerRadius; radiusY: root.cornerRadius }
        PathLine { x: root.radius; y: root.height }
        PathArc { x: 0; y: root.height - root.radius; radiusX: root.radius; radiusY: root.radius; direction: PathArc.Counterclockwise }
        PathLine { x: 0; y: root.radius }
        PathArc { x: root.radius; y: 0; radiusX: root.radius; radiusY: root.radius; direction: PathArc.Counterclockwise }
    }
}
