import QtQuick
import QtQuick.Layouts
import App

// "General settings" of the futures screen: its entries four to a row, closed with the chosen
// entry's kind.
Rectangle {
    id: root
    objectName: "futuresMoreSheet"
    /// [{type, title, icon}]
    property var entries: []
    property int couponCount: 0
    implicitWidth: 375
    implicitHeight: column.implicitHeight + 40
    color: AppTheme.colors.pageSecondary
    radius: 12

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 20
        spacing: 16
        Text {
            text: Lt.text("trade_general")
            font.pointSize: ScreenUtil.spFont(18)
            font.weight: Font.DemiBold
            color: AppTheme.colors.textPrimary
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 4
            rowSpacing: 16
            columnSpacing: 8
            Repeater {
                model: root.entries
                delegate: Item {
                    id: entry
                    required property var modelData
                    objectName: "futuresMore_" + modelData.type
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 90
                    Rectangle {
                        id: icon
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 48; height: 48; radius: 24
                        color: "transparent"
                        border.width: 1
                        border.color: AppTheme.colors.dividerPrimary
                        UiIcon {
                            anchors.centerIn: parent
                            width: 20; height: 20
                            name: entry.modelData.icon || ""
                            // The remove-favourite star is drawn filled in the favourite colour.
                            color: name === "futures_cancelFavorites" ? AppTheme.colors.paletteYellow : AppTheme.colors.textPrimary
                        }
                    }
                    Text {
                        anchors.top: icon.bottom
                        anchors.topMargin: 8
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                        text: entry.modelData.title
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.pointSize: ScreenUtil.spFont(12)
                        color: AppTheme.colors.textSecondary
                    }
                    MouseArea { anchors.fill: parent; onClicked: Router.back(entry.modelData.type) }
                }
            }
        }
    }
}
