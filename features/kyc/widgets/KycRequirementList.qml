import QtQuick
import App

// Requirement lines: a tick and a text each.
Column {
    id: root
    property var keys: []
    spacing: 12
    Repeater {
        model: root.keys
        Row {
            spacing: 8
            width: root.width
            ExImage { name: "icon_kyc_ing"; width: 16; height: 16 }
            StyledText {
                width: parent.width - 24
                wrapMode: Text.Wrap
                text: Lt.text(modelData)
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textSecondary
            }
        }
    }
}
