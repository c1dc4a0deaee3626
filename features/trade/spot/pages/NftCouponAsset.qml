import QtQuick
import QtQuick.Layouts
import App

// The asset tab of a note market: a header, then one row per note (or the empty state).
Column {
    id: root
    objectName: "nftCouponAsset"
    property var notes: []
    property bool signedIn: false
    readonly property bool hasNotes: signedIn && notes && notes.length > 0

    Item {
        objectName: "notesHeader"
        width: root.width
        height: ScreenUtil.h(40)
        Text {
            x: ScreenUtil.w(16)
            anchors.verticalCenter: parent.verticalCenter
            text: "Softnote"
            font.pointSize: ScreenUtil.spFont(14)
            font.weight: Font.Medium
            color: AppTheme.colors.textPrimary
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: ScreenUtil.w(16)
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(17)
            Repeater {
                model: [Lt.text("wallet_recharge"), Lt.text("wallet_withdrawal_f"), Lt.text("records")]
                delegate: Text {
                    required property string modelData
                    textFormat: Text.PlainText
                    text: modelData
                    font.pointSize: ScreenUtil.spFont(12)
                    color: AppTheme.colors.themeNormal
                }
            }
        }
    }
    Rectangle { width: root.width; height: 1; color: AppTheme.colors.dividerColor }
    Repeater {
        model: root.hasNotes ? root.notes : []
        delegate: Column {
            required property var modelData
            objectName: "noteRow"
            width: root.width
            Item {
                width: root.width
                height: ScreenUtil.h(50)
                Row {
                    x: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(6)
                    Text {
                        textFormat: Text.PlainText
                        text: modelData.nftId
                        font.pointSize: ScreenUtil.spFont(13)
                        color: modelData.available ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                    }
                    TipsText {
                        objectName: "noteFrozenTag"
                        visible: !modelData.available
                        message: Lt.text("frozen")
                        level: "warn"
                        fontSize: ScreenUtil.sp(10)
                    }
                }
                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: modelData.amount + " " + modelData.name
                    font.pointSize: ScreenUtil.spFont(13)
                    color: modelData.available ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                }
            }
            Rectangle { width: root.width; height: 1; color: AppTheme.colors.dividerColor }
        }
    }
    // Signed out or no notes: the app's empty placeholder, in its plain form.
    EmptyDataWidget {
        objectName: "notesEmpty"
        visible: !root.hasNotes
        width: root.width
    }
}
