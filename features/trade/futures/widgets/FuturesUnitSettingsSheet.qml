import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The four units of "Unit Settings" (the shared bottom dialog draws the handle and the title); a tap
// makes that unit the market's and closes.
Item {
    id: root
    objectName: "futuresUnitSettingsSheet"
    property alias marketType: unitState.marketType
    FuturesUnitSettingsDialogState { id: unitState }
    implicitWidth: 375
    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 12
        // At most 80 % of the screen; the rows scroll when taller.
        Flickable {
            id: rowsScroll
            objectName: "futuresUnitRowsScroll"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(rowsColumn.implicitHeight, ScreenUtil.screenHeight * 0.8)
            contentHeight: rowsColumn.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ColumnLayout {
                id: rowsColumn
                width: rowsScroll.width
                spacing: 12
                Repeater {
                    model: unitState.rows
                    delegate: SelectableContainerTx {
                        id: option
                        required property var modelData
                        required property int index
                        objectName: "futuresUnit_" + modelData.code
                        Layout.fillWidth: true
                        Layout.preferredHeight: texts.implicitHeight + 24
                        selected: modelData.code === unitState.unitType
                        onTap: unitState.choose(modelData.code)
                        Column {
                            id: texts
                            x: 12
                            y: 12
                            width: option.width - 24
                            spacing: 4
                            Text {
                                width: parent.width
                                textFormat: Text.PlainText
                                text: option.modelData.title
                                maximumLineCount: 2
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                                font.pointSize: ScreenUtil.spFont(14)
                                font.weight: Font.Medium
                                color: AppTheme.colors.textPrimary
                            }
                            Text {
                                width: parent.width
                                textFormat: Text.PlainText
                                text: option.modelData.desc
                                maximumLineCount: 3
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                                font.pointSize: ScreenUtil.spFont(12)
                                color: option.selected ? AppTheme.colors.textSecondary : AppTheme.colors.textTertiary
                            }
                        }
                    }
                }
            }
        }
    }
}
