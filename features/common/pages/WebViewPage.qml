import QtQuick
import App
import App.features.common
import Ravu.WebView

// The in-app browser of "/webView" (and, with inApp, of "/inAppWebView"): a web view with a thin
// progress line and a top bar whose buttons follow the page shown. Only its own buttons or the
// page's bridge close it.
BasePage {
    id: page
    objectName: "webViewPage"

    property var routeArguments
    property int routeKey: 0
    property string routeName
    property bool inApp: false

    readonly property WebViewPageState state: pageState
    readonly property color barForeground: pageState.forceDark ? "#FFFFFF" : AppTheme.colors.textPrimary

    backgroundColor: AppTheme.colors.bgCommonPrimary
    appBar: pageState.showAppBar ? barComponent : null

    WebViewPageState {
        id: pageState
        inApp: page.inApp
        routeKey: page.routeKey
    }

    Component.onCompleted: pageState.start(page.routeArguments)

    Component {
        id: barComponent

        CommonAppBar {
            objectName: "webViewAppBar"
            title: pageState.title
            titleColor: page.barForeground
            backgroundColor: page.inApp ? "transparent" : (pageState.forceDark ? "#131516" : AppTheme.colors.bgCommonPrimary)
            statusBarColor: backgroundColor
            leadingMinWidth: ScreenUtil.w(54)
            leading: Component {
                Row {
                    spacing: ScreenUtil.w(6)

                    CustomInkWell {
                        objectName: "webViewBack"
                        width: ScreenUtil.w(24)
                        height: ScreenUtil.w(24)
                        onTap: pageState.tapBack()
                        ThemedImage {
                            anchors.fill: parent
                            source: "assets/images/common/icon_nav_back.svg"
                            tint: page.barForeground
                        }
                    }

                    CustomInkWell {
                        objectName: "webViewClose"
                        width: ScreenUtil.w(24)
                        height: ScreenUtil.w(24)
                        onTap: pageState.tapClose()
                        ThemedImage {
                            anchors.fill: parent
                            source: "assets/images/icon_close_dialog.svg"
                            tint: page.barForeground
                        }
                    }
                }
            }
            actionMinWidth: ScreenUtil.w(24)
            action: Component {
                // The main page puts 10 between buttons; the in-app page puts 16 after share and
                // after help, the last one included.
                Row {
                    CustomInkWell {
                        objectName: "webViewShare"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: pageState.showShare
                        width: shareIcon.width
                        height: shareIcon.height
                        onTap: pageState.tapShare()
                        ExImage { id: shareIcon; name: "ic_share_app_new" }
                    }
                    Item {
                        objectName: "webViewShareGap"
                        visible: pageState.showShare && (page.inApp || pageState.showHelp || pageState.showHistory)
                        width: page.inApp ? ScreenUtil.w(16) : ScreenUtil.w(10)
                        height: 1
                    }

                    CustomInkWell {
                        objectName: "webViewHelp"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: pageState.showHelp
                        width: ScreenUtil.w(20)
                        height: ScreenUtil.w(20)
                        onTap: pageState.tapHelp()
                        ExImage { anchors.fill: parent; name: "icon_webview_question" }
                    }
                    Item {
                        objectName: "webViewHelpGap"
                        visible: pageState.showHelp && (page.inApp || pageState.showHistory)
                        width: page.inApp ? ScreenUtil.w(16) : ScreenUtil.w(10)
                        height: 1
                    }

                    CustomInkWell {
                        objectName: "webViewHistory"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: pageState.showHistory
                        width: ScreenUtil.w(24)
                        height: ScreenUtil.w(24)
                        onTap: pageState.tapHistory()

                        ExImage {
                            visible: pageState.historyIsFundPool
                            anchors.centerIn: parent
                            name: "icon_jjc_tips"
                        }
                        ThemedImage {
                            visible: !pageState.historyIsFundPool
                            anchors.fill: parent
                            source: "assets/ravu_images/deposit/history.svg"
                            tint: page.barForeground
                        }
                    }
                }
            }
        }
    }

    Item {
        anchors.fill: parent

        WebViewHost {
            objectName: "webViewHost"
            anchors.fill: parent
            controller: pageState.webViewController
        }

        Rectangle {
            objectName: "webViewProgress"
            visible: pageState.progress < 100
            width: parent.width
            height: ScreenUtil.w(2)
            color: AppTheme.colors.bg2

            Rectangle {
                width: parent.width * pageState.progress / 100
                height: parent.height
                color: "#01BD8D"
            }
        }
    }
}
