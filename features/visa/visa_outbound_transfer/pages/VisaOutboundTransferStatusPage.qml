import QtQuick
import App
import App.features.visa

// "/ravu/visa/outbound/status": one order's outcome; Back leaves the whole flow (or, from the
// recent list, this page only).
BasePage {
    id: page
    objectName: "visaOutboundStatusPage"
    property var routeArguments
    readonly property QtObject status: VisaOutboundServices.statusView(page, page.routeArguments)

    appBar: Component { VisaOutboundTransferAppBar { backAction: function() { page.status.finish() } } }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: ScreenUtil.h(48)
        width: parent.width - 48
        spacing: 12
        ThemedImage {
            objectName: "visaOutboundStatusImage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenUtil.w(72)
            height: width
            // The clock has a drawing of its own for the dark theme; the other two read on both.
            source: AppTheme.isDarkMode && page.status.image.endsWith("_processing.png")
                    ? page.status.image.replace("_processing.png", "_processing_dark.png") : page.status.image
        }
        Text {
            objectName: "visaOutboundStatusAmount"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: page.status.amount
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.pxFont(24)
            font.weight: Font.Bold
        }
        Text {
            objectName: "visaOutboundStatusTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: page.status.title
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.pxFont(16)
            font.weight: Font.Medium
        }
        Text {
            objectName: "visaOutboundStatusDescription"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: page.status.description
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.pxFont(13)
        }
    }

    VisaOutboundButton {
        objectName: "visaOutboundStatusBack"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        // The bar keeps clear of the bottom safe area.
        anchors.bottomMargin: 16 + ScreenUtil.bottomSafeInset
        text: Lt.text("back")
        onTapped: page.status.finish()
    }
}
