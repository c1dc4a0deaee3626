import QtQuick
import App

// The body of the auto buy/sell fee explanation: the text with the level name highlighted, then a
// line that opens the fee-rate page.
Column {
    id: root
    property string desc
    property string level
    property string detail
    property var feeRates: ({})

    objectName: "financeFeeExplainContent"
    width: parent ? parent.width : ScreenUtil.w(300)
    spacing: 15

    function escaped(text) { return text.replace(/&/g, "&amp;").replace(/</g, "&lt;") }

    StyledText {
        objectName: "financeFeeExplainDesc"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        text: SafeMarkup.styled(root.level === "" ? root.escaped(root.desc)
                                : root.escaped(root.desc).split(root.escaped(root.level))
                                      .join("<font color='#00ADCB'>" + root.escaped(root.level) + "</font>"))
        pixelSize: ScreenUtil.sp(14)
        color: AppTheme.colors.textPrimary
    }
    Row {
        id: line
        objectName: "financeFeeExplainRates"
        spacing: 0
        readonly property int at: root.level === "" ? -1 : root.detail.indexOf(root.level)
        StyledText {
            anchors.verticalCenter: parent.verticalCenter
            text: line.at < 0 ? root.detail.trim() : root.detail.slice(0, line.at)
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textSecondary
        }
        StyledText {
            anchors.verticalCenter: parent.verticalCenter
            visible: line.at >= 0
            text: root.level
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textPrimary
        }
        SafeSvgAsset {
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(12)
            height: ScreenUtil.w(12)
            path: "assets/images/common/ic_arrow_right.svg"
        }
        TapHandler {
            onTapped: {
                // The dialog goes first: closing it after the push would close the pushed page.
                const rates = root.feeRates
                Router.closeDialog()
                Router.push("/webView", rates)
            }
        }
    }
}
