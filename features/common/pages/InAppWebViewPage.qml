import QtQuick
import App
import App.features.common

// The second web page ("/inAppWebView"): the same page with its top bar always shown.
WebViewPage {
    objectName: "inAppWebViewPage"
    inApp: true
}
