import QtQuick
import QtQuick.Layouts
import App

// "Position Entry Price Change History" of one copy-trade order's symbol and side.
Rectangle {
    id: root
    objectName: "futuresCopyTradeOpenPriceHistoryDialog"
    property int marketType: 2
    property var order: ({})
    property FuturesCopyTradeDialogState dialog: FuturesCopyTradeDialogState {
        marketType: root.marketType
        order: root.order
        Component.onCompleted: loadHistory()
    }
    implicitWidth: 375
    implicitHeight: column.implicitHeight + 16
    color: AppTheme.colors.pageSecondary
    radius: 10

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.preferredHeight: 52
            Text {
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: Lt.text("pos_change_title")
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.DemiBold
                color: AppTheme.colors.textPrimary
            }
            Text {
                objectName: "priceHistoryClose"
                text: "✕"
                font.pointSize: ScreenUtil.spFont(16)
                color: AppTheme.colors.textSecondary
                TapHandler { onTapped: Router.back() }
            }
        }
        ListView {
            id: entryList
            objectName: "priceHistoryList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, (root.Window.window ? root.Window.window.height : 667) / 2)
            clip: true
            interactive: contentHeight > height
            model: root.dialog.entries
            delegate: ColumnLayout {
                id: block
                required property var modelData
                required property int index
                width: ListView.view.width
                spacing: 0
                Item { implicitHeight: 10 }
                Repeater {
                    model: block.modelData.rows
                    delegate: RowLayout {
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 16
                        Layout.preferredHeight: 26
                        Text { textFormat: Text.PlainText; text: parent.modelData.title; font.pointSize: ScreenUtil.spFont(13); color: AppTheme.colors.textSecondary }
                        Item { Layout.fillWidth: true }
                        Text { objectName: "priceHistory_" + block.index + "_" + parent.index; textFormat: Text.PlainText; text: parent.modelData.value; font.pointSize: ScreenUtil.spFont(13); color: AppTheme.colors.textPrimary }
                    }
                }
                Rectangle { Layout.fillWidth: true; Layout.topMargin: 6; implicitHeight: 1; color: AppTheme.colors.dividerColor }
            }
        }
        Rectangle {
            objectName: "priceHistoryOk"
            Layout.fillWidth: true
            Layout.margins: 16
            implicitHeight: 40
            radius: 20
            color: AppTheme.colors.themeNormal
            Text { anchors.centerIn: parent; text: Lt.text("i_know"); font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium; color: AppTheme.colors.bgCommonPrimary }
            TapHandler { onTapped: Router.back() }
        }
    }
}
