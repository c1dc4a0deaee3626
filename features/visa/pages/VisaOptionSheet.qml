import QtQuick
import App

// A list of one-line choices; the marked one in the primary colour with a tick. Closes with the
// chosen row's index.
ListView {
    id: sheet
    objectName: "visaOptionSheet"
    property var options: []
    width: parent ? parent.width : 375
    height: parent ? parent.height : contentHeight
    implicitHeight: Math.min(contentHeight, ScreenUtil.h(480))
    clip: true
    model: sheet.options
    delegate: Item {
        required property var modelData
        required property int index
        objectName: "visaOption" + index
        width: sheet.width
        height: ScreenUtil.h(52)
        Text {
            x: ScreenUtil.w(16)
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - ScreenUtil.w(64)
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: modelData.title
            color: modelData.selected ? AppTheme.colors.btnPrimary : AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.pxFont(15)
        }
        ThemedImage {
            visible: modelData.selected
            anchors.right: parent.right
            anchors.rightMargin: ScreenUtil.w(16)
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(16)
            height: ScreenUtil.w(16)
            source: "assets/image/svg/icon_sheet_select.svg"
            tint: AppTheme.colors.btnPrimary
        }
        TapHandler { onTapped: Router.closeBottomSheet(index) }
    }
}
