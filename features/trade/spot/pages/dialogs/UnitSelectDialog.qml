import QtQuick
import QtQuick.Layouts
import App

// The "Unit Settings" sheet's content (the sheet carries the title): the amount in the base currency (index 0) or the quote currency (index 1).
Rectangle {
    id: root
    objectName: "unitSelectDialog"
    property string currentUnit
    property string quoteUnit
    property string baseUnit
    implicitWidth: 375
    implicitHeight: column.implicitHeight + 2 * ScreenUtil.w(16) + ScreenUtil.h(8)
    color: AppTheme.colors.pageSecondary
    radius: ScreenUtil.r(12)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: ScreenUtil.w(16)
        spacing: ScreenUtil.h(16)
        RowLayout {
            Layout.fillWidth: true
            spacing: ScreenUtil.w(12)
            Repeater {
                model: [{"title": Lt.text("count"), "unit": root.baseUnit},
                        {"title": Lt.text("spot_entrust_amount_title"), "unit": root.quoteUnit}]
                delegate: SelectableContainer {
                    id: option
                    required property var modelData
                    required property int index
                    objectName: index === 0 ? "unitBase" : "unitQuote"
                    Layout.fillWidth: true
                    Layout.preferredHeight: ScreenUtil.h(56)
                    selected: modelData.unit === root.currentUnit
                    unselectedColor: AppTheme.colors.pageTertiary
                    onTap: Router.closeBottomSheet({"index": index})
                    Column {
                        x: (parent.width - width) / 2
                        y: (ScreenUtil.h(56) - height) / 2
                        spacing: ScreenUtil.h(2)
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            textFormat: Text.PlainText
                            text: modelData.title
                            font.pointSize: ScreenUtil.spFont(12)
                            color: option.selected ? AppTheme.colors.themeNormal : AppTheme.colors.textSecondary
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            textFormat: Text.PlainText
                            text: modelData.unit
                            font.pointSize: ScreenUtil.spFont(14)
                            color: option.selected ? AppTheme.colors.themeNormal : AppTheme.colors.textSecondary
                        }
                    }
                }
            }
        }
    }
}
