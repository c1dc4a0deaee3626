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
        textFormat: Text.StyledText
        font.family: AppTheme.fontFamily
        font.pointSize: ScreenUtil.spFont(16)
        color: AppTheme.colors.textPrimary
        readonly property string escapedAmount: root.amount.replace(/&/g, "&amp;").replace(/</g, "&lt;")
        text: SafeMarkup.styled(root.title.replace(/&/g, "&amp;").replace(/</g, "&lt;")
                  .replace(escapedAmount, "<font color=\"#00D98D\"><b>" + escapedAmount + "</b></font>"))
    }
}
