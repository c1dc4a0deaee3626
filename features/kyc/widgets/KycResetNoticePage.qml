import QtQuick
import App

// The reset flow's notice pages: an image, a title, a description and "OK" that goes back.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    property string barTitle
    property string imageName
    property string titleKey
    property string description

    appBar: Component { CommonAppBar { title: page.barTitle } }

    Column {
        x: 16
        y: 80
        width: parent.width - 32
        spacing: 16
        ExImage { anchors.horizontalCenter: parent.horizontalCenter; name: page.imageName; width: 120; height: 120 }
        // 24 under the picture with the column's 16.
        Item { width: 1; height: 8 }
        StyledText {
            objectName: "kycResetNoticeTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Lt.text(page.titleKey)
            weight: "semiBold"
            pixelSize: 24
            color: AppTheme.colors.textPrimary
        }
        StyledText {
            objectName: "kycResetNoticeText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(294, parent.width)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.description
            pixelSize: 14
            color: AppTheme.colors.textSecondary
        }
    }
    KycPillButton {
        objectName: "kycResetNoticeOk"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 + ScreenUtil.bottomSafeInset
        x: 16
        width: parent.width - 32
        height: 40
        label: Lt.text("ok")
        onPressed: Router.back()
    }
}
