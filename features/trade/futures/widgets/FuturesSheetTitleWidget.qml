import QtQuick
import QtQuick.Layouts
import App

// The title block of futures sheets: the handle bar, the title, then the symbol line with the
// side label on a tint of the side colour and the margin tag.
ColumnLayout {
    id: root
    objectName: "futuresSheetTitleWidget"
    property string title
    property string symbolName
    property string contractType
    property string baseCoin
    property bool isLong: true
    property string sideText
    property string tagText
    spacing: 0

    Rectangle { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 8; Layout.bottomMargin: 8; width: 30; height: 3; radius: 1.5; color: AppTheme.colors.textSecondary }
    Text {
        objectName: "sheetTitle"
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 12
        text: root.title
        font.pointSize: ScreenUtil.spFont(18)
        font.weight: Font.Medium
        color: AppTheme.colors.textPrimary
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 12
        spacing: 6
        Text {
            objectName: "sheetSymbol"
            Layout.maximumWidth: Math.max(0, root.width - 200)
            elide: Text.ElideRight
            // A display name may carry the contract type already.
            text: root.symbolName.endsWith(root.contractType) ? root.symbolName : root.symbolName + root.contractType
            font.pointSize: ScreenUtil.spFont(14)
            font.weight: Font.DemiBold
            color: AppTheme.colors.textPrimary
        }
        Rectangle {
            readonly property color sideColor: root.isLong ? AppTheme.colors.positive : AppTheme.colors.negative
            implicitWidth: sideLabel.implicitWidth + 8
            implicitHeight: sideLabel.implicitHeight + 4
            radius: 2
            color: Qt.rgba(sideColor.r, sideColor.g, sideColor.b, 0.1)
            Text { id: sideLabel; objectName: "sheetSide"; anchors.centerIn: parent; text: root.sideText; font.pointSize: ScreenUtil.spFont(11); color: parent.sideColor }
        }
        Rectangle {
            visible: root.tagText.length > 0
            implicitWidth: tagLabel.implicitWidth + 8
            implicitHeight: tagLabel.implicitHeight + 4
            radius: 2
            color: AppTheme.colors.bgCommonSecondary
            Text { id: tagLabel; objectName: "sheetTag"; anchors.centerIn: parent; text: root.tagText; font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.textSecondary }
        }
        Item { Layout.fillWidth: true }
    }
}
