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
        x: 16
        y: 20
        width: parent.width - 32
        spacing: 16
        InputField {
            objectName: "debugProxyIp"
            width: parent.width
            hintText: "代理ip（比如192.168.3.124）"
            maxLength: 50
            text: page.ctl ? page.ctl.ip : ""
            onChanged: (text) => { if (page.ctl) page.ctl.ip = text }
        }
        InputField {
            objectName: "debugProxyPort"
            width: parent.width
            hintText: "代理端口（比如8888）"
            maxLength: 50
            text: page.ctl ? page.ctl.port : ""
            onChanged: (text) => { if (page.ctl) page.ctl.port = text }
        }
        Row {
            // 26 above the buttons: the column's 16 and 10 more.
            objectName: "debugButtons"
            topPadding: 10
            width: parent.width
            spacing: 10
            Repeater {
                model: [{ "label": "关闭代理", "name": "debugCloseProxy" }, { "label": "设置代理", "name": "debugSetProxy" }]
                XTextButton {
                    id: button
                    required property var modelData
                    required property int index
                    objectName: modelData.name
                    width: (parent.width - 10) / 2
                    height: 40
                    radius: 30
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
