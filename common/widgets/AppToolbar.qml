import QtQuick
import App

// A simpler bar with a row of icon actions on the right (deposit, withdrawal, asset pages).
//   AppToolbar { title: "..."; rightIcons: [ToolbarIconData { icon: "assets/image/svg/icon_question.svg"; size: 18; onTap: ... }] }
Item {
    id: root

    property string title
    property Component titleWidget: null
    property Component leading: null
    property Component trailing: null
    property list<ToolbarIconData> rightIcons
    property real toolbarHeight: ScreenUtil.h(48)
    property bool includeStatusBar: true
    property bool showBottomLine: false

    readonly property real topInset: root.includeStatusBar ? ScreenUtil.statusBarHeight : 0

    objectName: "appToolbar"
    implicitWidth: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: root.topInset + root.toolbarHeight + (root.showBottomLine ? ScreenUtil.h(0.5) : 0)

    Rectangle {
        objectName: "appToolbarBottomLine"
        visible: root.showBottomLine
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: ScreenUtil.h(0.5)
        color: AppTheme.colors.dividerColor
    }

    Item {
        id: row
        y: root.topInset
        width: parent.width
        height: root.toolbarHeight

        readonly property real titleWidth: Math.min(root.titleWidget !== null ? titleLoader.implicitWidth : titleText.implicitWidth,
                                                    ScreenUtil.w(210))
        readonly property real sideWidth: Math.max(0, (width - titleWidth - 2 * ScreenUtil.w(12)) / 2)

        Item {
            objectName: "appToolbarLeading"
            width: row.sideWidth
            height: parent.height
            clip: true

            Loader {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                sourceComponent: root.leading !== null ? root.leading : defaultBack
            }
        }

        Item {
            objectName: "appToolbarTitle"
            x: row.sideWidth + ScreenUtil.w(12)
            width: row.titleWidth
            height: parent.height
            clip: true

            Loader {
                id: titleLoader
                anchors.centerIn: parent
                active: root.titleWidget !== null
                sourceComponent: root.titleWidget
            }

            TokenText {
                id: titleText
                objectName: "appToolbarTitleText"
                visible: root.titleWidget === null
                anchors.centerIn: parent
                width: Math.min(implicitWidth, ScreenUtil.w(210))
                token: "semiBold16textPrimary"
                text: root.title
                maximumLineCount: 1
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
        }

        Item {
            objectName: "appToolbarTrailing"
            anchors.right: parent.right
            width: row.sideWidth
            height: parent.height
            clip: true

            Loader {
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                sourceComponent: root.trailing !== null ? root.trailing
                               : (root.rightIcons && root.rightIcons.length > 0 ? iconRow : null)
            }
        }
    }

    Component {
        id: defaultBack

        CustomInkWell {
            objectName: "appToolbarBack"
            width: ScreenUtil.w(48)
            height: ScreenUtil.w(48)
            onTap: WidgetUtils.popHybrid()

            ThemedImage {
                x: ScreenUtil.w(12)
                y: ScreenUtil.w(12)
                width: ScreenUtil.w(24)
                height: ScreenUtil.w(24)
                source: "assets/images/common/icon_nav_back_new.svg"
                tint: AppTheme.colors.textPrimary
            }
        }
    }

    Component {
        id: iconRow

        Row {
            objectName: "appToolbarIcons"
            rightPadding: ScreenUtil.w(10)

            Repeater {
                model: root.rightIcons

                delegate: CustomInkWell {
                    id: iconTap

                    required property var modelData
                    required property int index
                    readonly property real iconSize: iconTap.modelData.size

                    objectName: "appToolbarIcon_" + iconTap.index
                    width: ScreenUtil.w(iconTap.iconSize) + 2 * ScreenUtil.w(6)
                    height: ScreenUtil.w(iconTap.iconSize) + 2 * ScreenUtil.h(AppBars.toolbarIconVerticalPadding(iconTap.iconSize))
                    onTap: iconTap.modelData.tap()

                    ThemedImage {
                        x: ScreenUtil.w(6)
                        y: ScreenUtil.h(AppBars.toolbarIconVerticalPadding(iconTap.iconSize))
                        width: ScreenUtil.w(iconTap.iconSize)
                        height: ScreenUtil.w(iconTap.iconSize)
                        source: iconTap.modelData.icon
                        tint: AppTheme.colors.textPrimary
                    }
                }
            }
        }
    }
}
