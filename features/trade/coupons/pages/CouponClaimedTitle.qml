import QtQuick
import App

// The congratulation dialog's title: the close icon, then the text with its amount picked out.
Column {
    id: root
    objectName: "couponClaimedTitle"
    property string title
    property string amount
    width: parent ? parent.width : 280
    spacing: ScreenUtil.w(4)
    CustomInkWell {
        objectName: "couponClaimedClose"
        anchors.right: parent.right
        implicitWidth: ScreenUtil.w(24)
        implicitHeight: ScreenUtil.w(24)
        onTap: Router.closeDialog()
        SafeSvgAsset { anchors.fill: parent; path: "assets/images/icon_close_dialog.svg"; colorFilter: AppTheme.colors.textPrimary }
    }
    Text {
        objectName: "couponClaimedTitleText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        // Rich text: the amount is semi-bold (600), which the styled-text subset cannot weigh.
        textFormat: Text.RichText
        font.family: AppTheme.fontFamily
        font.pointSize: ScreenUtil.spFont(16)
        color: AppTheme.colors.textPrimary
        readonly property string escapedAmount: root.amount.replace(/&/g, "&amp;").replace(/</g, "&lt;")
        text: SafeMarkup.styled(root.title.replace(/&/g, "&amp;").replace(/</g, "&lt;")
                  .replace(escapedAmount, "<span style=\"color:#00D98D; font-weight:600\">" + escapedAmount + "</span>"))
    }
}
