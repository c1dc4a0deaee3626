import QtQuick
import QtQuick.Layouts
import App

// "Select Type" of the bonus bills, closed with the chosen kind's index.
Rectangle {
    id: root
    objectName: "futuresContractGiftFilterSheet"
    property var labels: []
    property int current: 0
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
        spacing: 0
        Text {
            Layout.bottomMargin: 12
            text: Lt.text("ai_stake_text_097")
            font.pointSize: ScreenUtil.spFont(18)
            font.weight: Font.DemiBold
            color: AppTheme.colors.textPrimary
        }
        Repeater {
            model: root.labels
            delegate: Item {
                required property int index
                required property string modelData
                objectName: "giftFilter_" + index
                Layout.fillWidth: true
                height: 48
                Text {
                    objectName: "giftFilterText_" + index
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: modelData
                    font.pointSize: ScreenUtil.spFont(14)
                    color: index === root.current ? AppTheme.colors.btnPrimary : AppTheme.colors.textPrimary
                }
                MouseArea { anchors.fill: parent; onClicked: Router.back(index) }
            }
        }
    }
}
