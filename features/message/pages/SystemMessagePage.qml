import QtQuick
import App

// "/home/message/systemMessageList": the letters of one notice kind, page by page; a tap opens a
// letter and marks it read, the app bar marks all read or opens the notification settings.
BasePage {
    id: page

    property var routeParameters: ({})
    readonly property alias ctl: listController

    objectName: "systemMessagePage"

    MessageListController { id: listController }

    Component.onCompleted: listController.start(page.routeParameters.type || "")

    appBar: Component {
        CommonAppBar {
            title: page.routeParameters.title || ""
            action: Component {
                Row {
                    spacing: 15
                    CustomInkWell {
                        objectName: "markAllRead"
                        width: 22
                        height: 22
                        onTap: listController.setAllRead()
                        ThemedImage {
                            anchors.fill: parent
                            source: "assets/ravu_images/account/user_home_clear.svg"
                            tint: AppTheme.colors.textPrimary
                        }
                    }
                    CustomInkWell {
                        objectName: "noticeSettings"
                        width: 18
                        height: 22
                        onTap: listController.openSettings()
                        ThemedImage {
                            anchors.centerIn: parent
                            width: 18
                            height: 18
                            source: "assets/ravu_images/message/settings.svg"
                            tint: AppTheme.colors.textPrimary
                        }
                    }
                }
            }
        }
    }

    MessageListView {
        anchors.fill: parent
        controller: listController
    }
}
