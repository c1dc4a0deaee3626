import QtQuick
import App

// Back and the page's forward button, side by side at the bottom of the upload and address pages.
Item {
    id: root

    property string nextObjectName
    property string nextLabel
    property bool nextEnabled: false
    signal next()

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    height: ScreenUtil.w(68)

    Row {
        x: ScreenUtil.w(16)
        y: ScreenUtil.w(12)
        spacing: ScreenUtil.w(12)
        readonly property real cell: (root.width - ScreenUtil.w(32 + 12)) / 2
        XTextButton {
            objectName: "ravuKycBack"
            width: parent.cell
            height: ScreenUtil.w(44)
            radius: ScreenUtil.r(6)
            outlined: true
            onPressed: Router.back()
            StyledText { text: Lt.text("previous"); color: AppTheme.colors.textPrimary; pixelSize: ScreenUtil.sp(15); weight: "medium" }
        }
        XTextButton {
            objectName: root.nextObjectName
            width: parent.cell
            height: ScreenUtil.w(44)
            radius: ScreenUtil.r(6)
            enabled: root.nextEnabled
            backgroundColor: AppTheme.colors.btnPrimary
            disabledColor: AppTheme.colors.btnPrimaryDisabled
            onPressed: root.next()
            StyledText { text: root.nextLabel; color: AppTheme.colors.textOnButton; pixelSize: ScreenUtil.sp(15); weight: "medium" }
        }
    }
}
