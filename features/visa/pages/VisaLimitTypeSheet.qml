import QtQuick
import App

// The limit period: daily or monthly.
Column {
    id: sheet
    objectName: "visaLimitTypeSheet"
    property QtObject controller: null
    width: parent ? parent.width : 375
    Repeater {
        model: [["daily", Lt.text("visa_limit_2")], ["monthly", Lt.text("visa_limit_3")]]
        Item {
            required property var modelData
            required property int index
            objectName: "visaLimitOption_" + modelData[0]
            width: sheet.width
            height: 56
            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: modelData[1]
                color: sheet.controller && sheet.controller.limitType === modelData[0] ? AppTheme.colors.btnPrimary : AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.pxFont(15)
            }
            Rectangle { visible: index === 0; anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
            TapHandler {
                onTapped: {
                    if (sheet.controller) sheet.controller.updateLimitInfo(modelData[0])
                    Router.closeBottomSheet()
                }
            }
        }
    }
}
