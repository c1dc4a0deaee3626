import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// "TP/SL Type": what partial and whole-position TP/SL do, with "Don't Show Again" when offered.
Rectangle {
    id: root
    objectName: "futuresTpSlModeWidget"
    property bool offerDontShowAgain: false
    property FuturesTpSlModeWidgetState mode: FuturesTpSlModeWidgetState {}
    implicitWidth: ScreenUtil.screenWidth * 0.85
    implicitHeight: column.implicitHeight + 40
    // Fades in with its veil.
    readonly property int openTransitionMs: 300
    radius: 12
    color: AppTheme.colors.pageSecondary

    component Paragraph: Text {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        font.pointSize: ScreenUtil.spFont(13)
        color: AppTheme.colors.textSecondary
    }

    ColumnLayout {
        id: column
        x: 20
        y: 20
        width: root.width - 40
        spacing: 10
        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: Lt.text("futures_stop_loss_mode")
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.DemiBold
                color: AppTheme.colors.textPrimary
            }
            SafeSvgAsset {
                objectName: "futuresTpSlModeClose"
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                path: "assets/images/icon_close_dialog.svg"
                colorFilter: AppTheme.colors.textPrimary
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: Router.back() }
            }
        }
        Text { text: Lt.text("futures_partial_position"); font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium; color: AppTheme.colors.textPrimary }
        Paragraph { text: Lt.text("futures_fixed_quantity_content") }
        Text { text: Lt.text("futures_all_position"); font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium; color: AppTheme.colors.textPrimary }
        Paragraph { text: Lt.text("futures_all_position_content") }
        Paragraph { text: Lt.text("futures_stop_loss_content") }
        AppCheckboxView {
            objectName: "futuresTpSlModeNoPrompt"
            visible: root.offerDontShowAgain
            checked: root.mode.noPrompt
            label: Lt.text("futures_no_more_prompts")
            onChanged: root.mode.flip()
        }
        Rectangle {
            objectName: "futuresTpSlModeOk"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Layout.topMargin: 6
            radius: 20
            color: AppTheme.colors.btnPrimary
            Text {
                anchors.centerIn: parent
                text: Lt.text("ok")
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                color: AppTheme.colors.btnWhite
            }
            MouseArea { anchors.fill: parent; onClicked: Router.back() }
        }
    }
}
