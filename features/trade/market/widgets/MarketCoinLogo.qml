import QtQuick
import App

// A coin's round 24 × 24 logo; the empty-coin picture while it loads, when it fails and without a URL.
NetWorkImage {
    id: root

    objectName: "marketCoinLogo"
    width: ScreenUtil.w(24)
    height: ScreenUtil.w(24)
    radius: ScreenUtil.w(12)
    placeholder: ThemedImage {
        objectName: "marketCoinLogoEmpty"
        width: ScreenUtil.w(24)
        height: ScreenUtil.w(24)
        source: ImageLoader.emptyCoin(root).source
    }
}
