import QtQuick
import QtQuick.Layouts
import App

// "Margin Mode": the cross and isolated cards, the current one outlined.
Rectangle {
    id: root
    objectName: "switchMarginModeSheet"
    property SwitchMarginModeSheetController controller
    implicitWidth: 375
    implicitHeight: column.implicitHeight + 32
    color: AppTheme.colors.pageSecondary
    radius: 12

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 12
        Rectangle { Layout.alignment: Qt.AlignHCenter; width: 30; height: 3; radius: 1.5; color: AppTheme.colors.textSecondary }
        Text {
            Layout.preferredHeight: 48
            verticalAlignment: Text.AlignVCenter
            text: Lt.text("futures_adjust_leverage_text7")
            font.pointSize: ScreenUtil.spFont(18)
            font.weight: Font.Bold
            color: AppTheme.colors.textPrimary
        }
        Repeater {
            model: [{ title: "full_warehouse_new", desc: "futures_adjust_leverage_text5" }, { title: "futures_isolated", desc: "futures_adjust_leverage_text6" }]
            delegate: Rectangle {
                required property var modelData
                required property int index
                readonly property bool current: root.controller && (root.controller.crossSelected === (index === 0))
                objectName: index === 0 ? "marginModeCross" : "marginModeIsolated"
                Layout.fillWidth: true
                Layout.preferredHeight: texts.implicitHeight + 24
                radius: 8
                color: "transparent"
                border.width: 1
                border.color: current ? AppTheme.colors.textPrimary : AppTheme.colors.dividerPrimary
                Column {
                    id: texts
                    x: 12; y: 12
                    width: parent.width - 24
                    spacing: 4
                    Text { textFormat: Text.PlainText; text: Lt.text(modelData.title); font.pointSize: ScreenUtil.spFont(16); color: AppTheme.colors.textPrimary }
                    Text {
                        width: parent.width
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: Lt.text(modelData.desc)
                        font.pointSize: ScreenUtil.spFont(12)
                        color: AppTheme.colors.textSecondary
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: root.controller.choose(index) }
            }
        }
    }
}
