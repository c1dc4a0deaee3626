import QtQuick
import App

// One earn row of the search (in the All tab or not). Earn pairs have no source in this app, so no
// list ever holds one of these rows.
Item {
    id: root

    property var item: ({})
    property bool inAllTab: false

    objectName: "financeSearchItem"
    width: parent ? parent.width : 0
    height: ScreenUtil.h(56)

    StyledText {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        text: root.item.name || ""
        weight: "medium"
        pixelSize: ScreenUtil.sp(14)
        color: AppTheme.colors.textPrimary
    }
}
