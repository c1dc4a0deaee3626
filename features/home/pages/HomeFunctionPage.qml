import QtQuick
import App
import App.features.home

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
        delegate: FunctionItem {
            id: cell
            required property var modelData
            objectName: "homeFunctionTile" + modelData.index
            width: grid.cellWidth
            height: grid.cellHeight
            name: modelData.name
            iconPath: AppTheme.isDarkMode ? modelData.nightIcon : modelData.dayIcon
            isHot: modelData.isHot
            isNew: modelData.isNew
            onTapped: root.ctl.openFunction(cell.modelData.index)
        }
    }
}
