import QtQuick
import App

// The fixed-height bar of the trading and chart pages: back arrow, centred title or widget, actions
// on the right, and an optional bottom part.
Rectangle {
    id: root

    property string title
    property Component centerWidget: null
    property list<Component> actions
    property Component bottomWidget: null

    objectName: "appNavBar"
    implicitWidth: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: ScreenUtil.statusBarHeight + 44 + (bottomLoader.item ? bottomLoader.item.implicitHeight : 0)
    color: AppTheme.colors.bgCommonPrimary

    Behavior on color {
        ColorAnimation {
            duration: 200
        }
    }

    Item {
        id: bar
        y: ScreenUtil.statusBarHeight
        width: parent.width
        height: 44

        CustomInkWell {
            objectName: "appNavBarBack"
            width: 48
            height: 50
            anchors.verticalCenter: parent.verticalCenter
            onTap: WidgetUtils.popHybrid()

            ThemedImage {
                anchors.centerIn: parent
                width: ScreenUtil.w(24)
                height: ScreenUtil.w(24)
                source: "assets/images/common/icon_nav_back_new.svg"
                tint: AppTheme.colors.white78
            }
        }

        Loader {
            anchors.centerIn: parent
            sourceComponent: root.centerWidget
        }

        AppBarTitle {
            objectName: "appNavBarTitle"
            visible: root.title.length > 0
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * 48)
            text: root.title
        }

        Row {
            objectName: "appNavBarActions"
            visible: root.actions.length > 0
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter

            Repeater {
                model: root.actions.length

                delegate: Loader {
                    id: action
                    required property int index
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    sourceComponent: root.actions[action.index]
                }
            }
        }
    }

    Loader {
        id: bottomLoader
        anchors.top: bar.bottom
        width: parent.width
        sourceComponent: root.bottomWidget
    }
}
