import QtQuick
import App

// A member's round picture; the default head while it loads and when it fails.
NetWorkImage {
    id: root
    objectName: "financeTeamAvatar"
    width: 38
    height: 38
    radius: 19
    placeholder: ThemedImage {
        width: root.width
        height: root.height
        source: ImageLoader.emptyUserHomeHead(root).source
    }
}
