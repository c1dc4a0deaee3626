import QtQuick
import App

// "/preference/debug", test build only: the HTTP proxy used from the next start.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "debugPage"
    controllerType: "DebugController"

    appBar: Component { AppToolbar { title: "代理设置" } }

    Column {
        objectName: "debugForm"
        visible: page.ctl ? page.ctl.isQaFlavor : false
        x: ScreenUtil.w(16)
        y: ScreenUtil.h(20)
        width: parent.width - ScreenUtil.w(32)
        spacing: ScreenUtil.h(16)
        InputField {
            objectName: "debugProxyIp"
            width: parent.width
            hintText: "代理ip（比如192.168.3.124）"
            maxLength: 50
            text: page.ctl ? page.ctl.ipController : ""
            onChanged: (text) => { if (page.ctl) page.ctl.ipController = text }
        }
        InputField {
            objectName: "debugProxyPort"
            width: parent.width
            hintText: "代理端口（比如8888）"
            maxLength: 50
            text: page.ctl ? page.ctl.portController : ""
            onChanged: (text) => { if (page.ctl) page.ctl.portController = text }
        }
        Row {
            // 26 above the buttons: the column's 16 and 10 more.
            objectName: "debugButtons"
            topPadding: ScreenUtil.h(26) - parent.spacing
            width: parent.width
            spacing: ScreenUtil.w(10)
            Repeater {
                model: [{ "label": "关闭代理", "name": "debugCloseProxy" }, { "label": "设置代理", "name": "debugSetProxy" }]
                XTextButton {
                    id: button
                    required property var modelData
                    required property int index
                    objectName: modelData.name
                    width: (parent.width - parent.spacing) / 2
                    height: ScreenUtil.h(40)
                    radius: ScreenUtil.r(30)
                    backgroundColor: AppTheme.colors.btnPrimary
                    StyledText {
                        text: button.modelData.label
                        weight: "semiBold"
                        pixelSize: ScreenUtil.sp(16)
                        color: AppTheme.colors.textOnBtn
                    }
                    onPressed: button.index === 0 ? page.ctl.closeProxy() : page.ctl.setProxy()
                }
            }
        }
    }
}
