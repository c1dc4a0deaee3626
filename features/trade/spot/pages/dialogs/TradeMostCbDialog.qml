import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App
import App.features.trade

// The price warning: a limit price more than 5 % on the wrong side of the last price.
Rectangle {
    id: root
    objectName: "tradeMostCbDialog"
    property int side: 0
    property bool ticked: false
    implicitWidth: 311
    implicitHeight: column.implicitHeight + 40
    radius: 12
    color: AppTheme.colors.dialogBackground

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12
        Text {
            objectName: "mostTipText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.side !== 0 ? Lt.text("small_last_price_tips") : Lt.text("bigger_last_price_tips")
            font.pointSize: ScreenUtil.spFont(15)
            color: AppTheme.colors.textPrimary
        }
        AppCheckboxView {
            objectName: "mostTipCheck"
            Layout.fillWidth: true
            checked: root.ticked
            label: Lt.text("hour_no_tips")
            onChanged: (v) => root.ticked = v
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Button {
                objectName: "mostCancel"
                Layout.fillWidth: true
                text: Lt.text("cancel")
                onClicked: Router.back({"confirmed": false})
            }
            Button {
                objectName: "mostConfirm"
                Layout.fillWidth: true
                text: Lt.text("confirm")
                onClicked: Router.back({"confirmed": true, "checked": root.ticked})
            }
        }
    }
}
