import QtQuick
import App

// "Service": every shortcut as a tile, four to a row.
BasePage {
    id: root

    readonly property HomeFunctionController ctl: root.controller

    objectName: "homeFunctionPage"
    controllerType: "HomeFunctionController"
    deleteOnClose: false
    backgroundColor: AppTheme.colors.pagePrimary

    appBar: Component {
        CommonAppBar {
            title: Lt.text("home_function_page_title")
            leading: Component { NewBackButton {} }
        }
    }

    GridView {
        id: grid
        objectName: "homeFunctionGrid"
        x: ScreenUtil.w(6)
        y: ScreenUtil.h(12)
        width: parent.width - 2 * ScreenUtil.w(6)
        height: parent.height - ScreenUtil.h(24)
        cellWidth: width / 4
        cellHeight: ScreenUtil.h(85) + ScreenUtil.w(8)
        interactive: contentHeight > height
        model: root.ctl ? root.ctl.allFunctionList : []
        delegate: Item {
            id: cell
            required property var modelData
            objectName: "homeFunctionTile" + modelData.index
            width: grid.cellWidth
            height: grid.cellHeight
            readonly property string icon: AppTheme.isDarkMode ? modelData.nightIcon : modelData.dayIcon
            Rectangle {
                anchors.fill: parent
                anchors.margins: ScreenUtil.w(4)
                radius: ScreenUtil.w(8)
                color: "transparent"
                border.width: 1
                border.color: AppTheme.colors.bg2
                Column {
                    anchors.centerIn: parent
                    width: parent.width - ScreenUtil.w(12)
                    spacing: ScreenUtil.h(6)
                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 45; height: 45
                        Rectangle { anchors.fill: parent; radius: width / 2; color: AppTheme.colors.bg2 }
                        ThemedImage {
                            visible: cell.icon.startsWith("assets")
                            anchors.centerIn: parent
                            width: ScreenUtil.w(22); height: width
                            source: visible ? cell.icon : ""
                        }
                        NetWorkImage {
                            visible: !cell.icon.startsWith("assets")
                            anchors.centerIn: parent
                            width: ScreenUtil.w(22); height: width
                            url: visible ? cell.icon : ""
                        }
                        Rectangle {
                            visible: cell.modelData.isHot || cell.modelData.isNew
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.rightMargin: -8
                            width: tag.implicitWidth + 6
                            height: 14
                            radius: 4
                            color: cell.modelData.isHot ? AppTheme.colors.badgeColor : AppTheme.colors.brand
                            StyledText {
                                id: tag
                                anchors.centerIn: parent
                                text: cell.modelData.isHot ? "HOT" : "NEW"
                                weight: "medium"
                                pixelSize: 8
                                color: AppTheme.colors.textWhiteFixed
                            }
                        }
                    }
                    StyledText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        text: cell.modelData.name
                        pixelSize: ScreenUtil.sp(12)
                        color: AppTheme.colors.textPrimary
                    }
                }
            }
            MouseArea { anchors.fill: parent; onClicked: root.ctl.openFunction(cell.modelData.index) }
        }
    }
}
