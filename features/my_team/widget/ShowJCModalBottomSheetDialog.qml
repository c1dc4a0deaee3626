import QtQuick
import App

// The team-performance date filter as a bottom sheet: the header row with the title above the
// caller's filter view, lifted above the keyboard.
Item {
    id: sheet
    objectName: "showJCModalBottomSheetDialog"

    property string title
    property url filterViewUrl
    property var filterViewProperties: ({})
    /// The height the opener asks for; the sheet is always 330 high (scaled), whatever is given.
    property real sheetHeight: 330
    readonly property real builtHeight: ScreenUtil.h(330)
    property alias filterView: loader.item
    readonly property real keyboardInset: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0

    width: parent ? parent.width : 375
    height: builtHeight + keyboardInset

    Rectangle {
        anchors.fill: parent
        radius: ScreenUtil.r(20)
        color: AppTheme.colors.bgCommonPrimary

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }
    }

    // The title row with 20 around it; the view fills the rest and keeps its own margins.
    MyDialogTitle {
        id: header
        objectName: "showJCModalBottomSheetTitle"
        x: ScreenUtil.w(20); y: ScreenUtil.h(20)
        width: sheet.width - ScreenUtil.w(40)
        title: sheet.title
    }

    Loader {
        id: loader
        objectName: "showJCModalBottomSheetFilter"
        y: header.y + header.height + ScreenUtil.h(20)
        width: sheet.width
        height: sheet.builtHeight - y
    }

    Component.onCompleted: loader.setSource(sheet.filterViewUrl, sheet.filterViewProperties)
}
