import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The head of futures bottom sheets: the handle, the title and the symbol line.
ColumnLayout {
    id: root
    objectName: "futuresSheetTitleWidget"
    property string title
    property alias displayName: symbolLine.displayName
    property alias contractTypeDesc: symbolLine.contractTypeDesc
    property alias sideLong: symbolLine.sideLong
    property alias sideText: symbolLine.sideText
    property alias tagText: symbolLine.tagText
    property alias partPrefix: symbolLine.partPrefix
    spacing: 12

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        width: 30
        height: 3
        radius: 1.5
        color: AppTheme.colors.textSecondary
    }
    // 8 under the handle, then the 12 of the column above the title.
    Text {
        objectName: root.partPrefix + "Title"
        Layout.fillWidth: true
        Layout.topMargin: 8
        textFormat: Text.PlainText
        text: root.title
        elide: Text.ElideRight
        font.pointSize: ScreenUtil.spFont(17)
        font.weight: Font.Medium
        color: AppTheme.colors.textPrimary
    }
    FuturesSymbolNameWidget {
        id: symbolLine
        Layout.fillWidth: true
    }
}
