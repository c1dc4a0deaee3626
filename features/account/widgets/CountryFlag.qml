import QtQuick
import App

// A country's flag from the network, clipped to a circle; the shared empty-country picture while it
// loads, when it fails and when the country has none.
NetWorkImage {
    id: root

    property real size: 18

    objectName: "countryFlag"
    width: root.size
    height: root.size
    radius: root.size / 2
    placeholder: Component {
        Rectangle {
            objectName: "countryFlagPlaceholder"
            radius: width / 2
            color: ImageLoader.emptyCountry(root).color
        }
    }
}
