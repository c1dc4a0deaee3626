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
    height: 68

    Row {
        x: 16
        y: 12
        spacing: 12
        readonly property real cell: (root.width - 32 - 12) / 2
        XTextButton {
            objectName: "ravuKycBack"
            width: parent.cell
            height: 44
            radius: 6
            outlined: true
            onPressed: Router.back()
            StyledText { text: Lt.text("previous"); color: AppTheme.colors.textPrimary; pixelSize: ScreenUtil.sp(15); weight: "medium" }
        }
        XTextButton {
            objectName: root.nextObjectName
            width: parent.cell
            height: 44
            radius: 6
            enabled: root.nextEnabled
            backgroundColor: AppTheme.colors.btnPrimary
            disabledColor: AppTheme.colors.btnPrimaryDisabled
            onPressed: root.next()
            StyledText { text: root.nextLabel; color: AppTheme.colors.textOnButton; pixelSize: ScreenUtil.sp(15); weight: "medium" }
        }
    }
}
