import QtQuick
import App

// One tile of the service page: the icon in its circle with the hot or new tag, the name below.
// Stateless: the page gives the fields and hears the tap.
Item {
    id: root

    property string name: ""
    property string iconPath: ""
    property bool isHot: false
    property bool isNew: false
    signal tapped()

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
                UiIcon {
                    visible: root.iconPath.startsWith("assets")
                    anchors.centerIn: parent
                    width: ScreenUtil.w(22); height: width
                    name: visible ? root.iconPath : ""
                }
                NetWorkImage {
                    visible: !root.iconPath.startsWith("assets")
                    anchors.centerIn: parent
                    width: ScreenUtil.w(22); height: width
                    url: visible ? root.iconPath : ""
                }
                ThemedImage {
                    objectName: "functionItemTag"
                    visible: root.isHot
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.rightMargin: -8
                    width: ScreenUtil.r(22)
                    height: ScreenUtil.r(18)
                    source: AppThemeData.asset("assets/images/home/ic_home_function_item_hot_tag.svg")
                }
                ThemedImage {
                    objectName: "functionItemNewTag"
                    visible: root.isNew
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.rightMargin: root.isHot ? -8 + ScreenUtil.r(22) : -8
                    width: ScreenUtil.r(24)
                    height: ScreenUtil.r(18)
                    source: AppThemeData.asset("assets/images/home/ic_home_function_item_new_tag.svg")
                }
            }
            StyledText {
                objectName: "functionItemName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: root.name
                pixelSize: 12
                color: AppTheme.colors.textPrimary
            }
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
