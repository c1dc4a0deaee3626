import QtQuick
import App

// The standard top bar: back arrow (or a leading slot), a centred title and an action slot. The bar
// ends on a whole physical pixel; side slots have a minimum width so the title stays centred.
Item {
    id: root

    property string title
    property Component titleWidget: null
    property Component leading: null
    property bool showLeading: true
    property var backCallback: null
    property real backIconSize: ScreenUtil.w(24)
    property string titleToken: "bold16textPrimary"
    property Component action: null
    property real leadingMinWidth: ScreenUtil.w(24)
    property var actionMinWidth: undefined
    property int sideWidthFactor: 2
    property real toolbarHeight: 48
    property color backgroundColor: "transparent"
    property color statusBarColor: "transparent"
    property real leftPadding: ScreenUtil.w(12)
    property real rightPadding: ScreenUtil.w(12)
    property real topPadding: ScreenUtil.w(6)
    property real bottomPadding: ScreenUtil.w(6)
    property bool showBottomLine: false
    property real bottomLineWidth: 0.5
    property color bottomLineColor: "#14000000"
    /// The title's colour when a bar draws its own foreground; the token's colour otherwise.
    property var titleColor: undefined
    property Component decoration: null
    property real statusBarHeight: ScreenUtil.statusBarHeight
    property real devicePixelRatio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1

    readonly property real rightMinWidth: root.actionMinWidth !== undefined && root.actionMinWidth !== null
                                          ? root.actionMinWidth : root.leadingMinWidth

    function slotWidth(content, minWidth) {
        const maxWidth = root.sideWidthFactor * (minWidth + ScreenUtil.w(8))
        return Math.min(Math.max(content, minWidth), maxWidth)
    }

    objectName: "commonAppBar"
    implicitWidth: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: AppBars.commonAppBarHeight(root.statusBarHeight, root.toolbarHeight, root.showBottomLine,
                                               root.bottomLineWidth, root.devicePixelRatio)

    Rectangle {
        anchors.fill: parent
        color: root.showBottomLine ? "transparent" : root.backgroundColor
    }

    Loader {
        anchors.fill: parent
        active: root.showBottomLine && root.decoration !== null
        sourceComponent: root.decoration
    }

    Rectangle {
        objectName: "commonAppBarBottomLine"
        visible: root.showBottomLine && root.decoration === null
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: root.bottomLineWidth
        color: root.bottomLineColor
    }

    Rectangle {
        objectName: "commonAppBarStatusBar"
        width: parent.width
        height: root.statusBarHeight
        color: root.statusBarColor
    }

    Rectangle {
        id: bar
        objectName: "commonAppBarBar"
        y: root.statusBarHeight
        width: parent.width
        height: root.toolbarHeight
        color: root.backgroundColor

        Item {
            id: inner
            anchors.fill: parent
            anchors.leftMargin: root.leftPadding
            anchors.rightMargin: root.rightPadding
            anchors.topMargin: root.topPadding
            anchors.bottomMargin: root.bottomPadding

            Item {
                id: leftSlot
                objectName: "commonAppBarLeading"
                width: root.slotWidth(leadingLoader.item ? leadingLoader.item.implicitWidth : 0, root.leadingMinWidth)
                height: parent.height

                Loader {
                    id: leadingLoader
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    sourceComponent: root.leading !== null ? root.leading : (root.showLeading ? backButton : null)
                }
            }

            Item {
                id: rightSlot
                objectName: "commonAppBarAction"
                anchors.right: parent.right
                width: root.slotWidth(actionLoader.item ? actionLoader.item.implicitWidth : 0, root.rightMinWidth)
                height: parent.height

                Loader {
                    id: actionLoader
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    sourceComponent: root.action
                }
            }

            Item {
                objectName: "commonAppBarTitleArea"
                anchors.left: leftSlot.right
                anchors.right: rightSlot.left
                anchors.leftMargin: ScreenUtil.w(8)
                anchors.rightMargin: ScreenUtil.w(8)
                height: parent.height

                Loader {
                    anchors.centerIn: parent
                    active: root.titleWidget !== null
                    sourceComponent: root.titleWidget
                }

                TokenText {
                    objectName: "commonAppBarTitle"
                    visible: root.titleWidget === null
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width)
                    token: root.titleToken
                    color: root.titleColor !== undefined ? root.titleColor : textStyle.color
                    text: root.title
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
            }
        }
    }

    Component {
        id: backButton

        NewBackButton {
            objectName: "commonAppBarBack"
            tapCallback: root.backCallback
            iconSize: root.backIconSize
        }
    }
}
