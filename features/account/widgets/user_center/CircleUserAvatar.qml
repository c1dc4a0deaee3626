import QtQuick
import App

// The user's picture in a circle; the default head while it loads, fails or has no address.
NetWorkImage {
    id: root

    property string imageUrl

    objectName: "circleUserAvatar"
    width: ScreenUtil.w(64)
    height: ScreenUtil.w(64)
    url: root.imageUrl
    radius: width / 2
    placeholder: Component {
        ThemedImage {
            // The head picture has no dark variant: the light one stands in for it.
            source: AppThemeData.asset("assets/image/light/icon_head.png")
            fallbackSource: "assets/image/light/icon_head.png"
            fit: "cover"
        }
    }
}
