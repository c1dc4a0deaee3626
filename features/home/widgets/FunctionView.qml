import QtQuick
import App
import App.features.home

// The shortcut grid: the first eight shortcuts in at most two rows of four, each an icon with its
// corner badge over its name.
Item {
    id: root

    property HomeController home: null
    readonly property var items: root.home ? root.home.functionList : []
    readonly property real cell: (width - ScreenUtil.w(6) * 2 - 3 * ScreenUtil.w(4)) / 4

    // A fresh query each build, so the shortcut icons are never served from an old cache.
    function appendTimestamp(url) {
        return url + (url.indexOf("?") >= 0 ? "&ts=" : "?ts=") + Date.now()
    }
    function _handleItemTap(item) {
        if (root.home) root.home.openFunction(item.index)
    }

    objectName: "functionView"
    visible: root.items.length > 0
    implicitHeight: visible ? grid.implicitHeight + ScreenUtil.h(10) : 0

    Column {
        id: grid
        x: ScreenUtil.w(6)
        spacing: ScreenUtil.h(8)
        Repeater {
            model: Math.ceil(root.items.length / 4)
            Row {
                id: gridRow
                required property int index
                spacing: ScreenUtil.w(4)
                Repeater {
                    model: root.items.slice(gridRow.index * 4, gridRow.index * 4 + 4)
                    Item {
                        id: tile
                        required property var modelData
                        objectName: "functionItem" + modelData.index
                        width: root.cell
                        height: icon.height + ScreenUtil.h(6) + name.height
                        Rectangle {
                            id: icon
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: ScreenUtil.w(48); height: width
                            radius: ScreenUtil.r(11)
                            color: "transparent"
                            border.width: 1
                            border.color: AppTheme.colors.bg2
                            readonly property string path: AppTheme.isDarkMode ? tile.modelData.nightIcon : tile.modelData.dayIcon
                            UiIcon {
                                visible: icon.path.startsWith("assets")
                                anchors.fill: parent
                                name: visible ? icon.path : ""
                            }
                            NetWorkImage {
                                visible: !icon.path.startsWith("assets")
                                anchors.centerIn: parent
                                width: ScreenUtil.w(44); height: width
                                radius: ScreenUtil.r(10)
                                url: visible ? root.appendTimestamp(icon.path) : ""
                                placeholder: Component { ImagePlaceholderWidget { radius: ScreenUtil.r(10) } }
                            }
                        }
                        Rectangle {
                            objectName: "functionBadge" + tile.modelData.index
                            visible: tile.modelData.newLabel.length > 0
                            readonly property bool shortLabel: tile.modelData.newLabel.length < 4
                            width: shortLabel ? ScreenUtil.w(50) : ScreenUtil.w(70)
                            height: ScreenUtil.h(14)
                            x: shortLabel ? tile.width - ScreenUtil.w(8) - width : tile.width + ScreenUtil.w(2) - width
                            y: -ScreenUtil.h(7)
                            radius: ScreenUtil.r(6)
                            color: AppTheme.colors.badgeColor
                            // The square bottom-left corner.
                            Rectangle { width: parent.radius; height: parent.radius; anchors.left: parent.left; anchors.bottom: parent.bottom; color: parent.color }
                            StyledText {
                                anchors.centerIn: parent
                                text: tile.modelData.newLabel.substring(0, 5)
                                weight: "medium"
                                pixelSize: ScreenUtil.sp(8)
                                color: AppTheme.colors.textWhiteFixed
                            }
                        }
                        StyledText {
                            id: name
                            anchors.top: icon.bottom
                            anchors.topMargin: ScreenUtil.h(6)
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            lineHeightMode: Text.FixedHeight
                            lineHeight: 1.2 * ScreenUtil.fontPixels(font)
                            text: tile.modelData.name
                            weight: "medium"
                            pixelSize: 12
                            color: AppTheme.colors.textPrimary
                        }
                        MouseArea { anchors.fill: parent; onClicked: root._handleItemTap(tile.modelData) }
                    }
                }
            }
        }
    }
}
