import QtQuick
import App

// A member's round picture; the default head while it loads and when it fails.
NetWorkImage {
    id: root
    objectName: "financeTeamAvatar"
    // A circle: both sides follow the width factor.
    width: ScreenUtil.w(38)
    height: width
    radius: width / 2
    placeholder: ThemedImage {
        width: root.width
        height: root.height
        source: ImageLoader.emptyUserHomeHead(root).source
    }
}
