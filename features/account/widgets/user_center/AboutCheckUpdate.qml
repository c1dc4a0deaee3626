import QtQuick
import App

// The "new version" card: the latest version, the release notes, Cancel for an update that may be
// declined, and Update, which opens the store page.
Item {
    id: root

    property string routeName
    property var versionInfo: ({})
    property string latestVersion
    property bool showNotShowAgain: false
    readonly property bool declinable: root.versionInfo.alertType === undefined || root.versionInfo.alertType === null
                                       || root.versionInfo.alertType !== 0
    readonly property QtObject aboutCtl: about.safeController
    readonly property QtObject checkCtl: check.safeController

    objectName: "aboutCheckUpdate"
    width: ScreenUtil.w(343)
    height: card.y + card.height

    PageControllerBinding { id: about; typeName: "PreferenceAboutController"; createController: false; deleteOnClose: false }
    PageControllerBinding { id: check; typeName: "CheckUpdateController"; createController: false; deleteOnClose: false }

    Rectangle {
        id: card
        y: ScreenUtil.h(34)
        width: parent.width
        height: column.implicitHeight + ScreenUtil.h(60 + 24)
        radius: ScreenUtil.r(8)
        color: AppTheme.colors.pageSecondary

        ThemedImage {
            y: ScreenUtil.h(2)
            width: parent.width
            height: ScreenUtil.h(60)
            fit: "cover"
            source: "assets/ravu_images/account/upgrade_bg.png"
        }

        Column {
            id: column
            x: ScreenUtil.w(24)
            y: ScreenUtil.h(60)
            width: parent.width - ScreenUtil.w(48)
            spacing: 0
            StyledText {
                objectName: "aboutCheckUpdateTitle"
                text: Lt.text("app_discover_new_version")
                weight: "bold"
                pixelSize: ScreenUtil.sp(16)
                color: AppTheme.colors.textPrimary
            }
            StyledText {
                objectName: "aboutCheckUpdateVersion"
                text: root.latestVersion
                color: AppTheme.colors.textSecondary
            }
            Item { width: 1; height: ScreenUtil.h(8) }
            StyledText {
                objectName: "aboutCheckUpdateContent"
                width: parent.width
                wrapMode: Text.Wrap
                text: Lt.text("update_content") + ":\n" + (root.versionInfo.description ? root.versionInfo.description : "")
                color: AppTheme.colors.textSecondary
            }
            Row {
                objectName: "aboutCheckUpdateNotShowAgain"
                visible: root.showNotShowAgain
                topPadding: ScreenUtil.h(8)
                spacing: ScreenUtil.w(6)
                Rectangle {
                    width: ScreenUtil.w(16)
                    height: ScreenUtil.w(16)
                    radius: ScreenUtil.r(3)
                    border.width: 1
                    border.color: AppTheme.colors.border
                    color: root.checkCtl && root.checkCtl.notShowAgain ? AppTheme.colors.themeNormal : "transparent"
                }
                StyledText { text: Lt.text("cancel_tips"); color: AppTheme.colors.textSecondary }
                TapHandler { onTapped: if (root.checkCtl) root.checkCtl.toggleNotShowAgain() }
            }
            Item { width: 1; height: ScreenUtil.h(24) }
            Row {
                width: parent.width
                spacing: ScreenUtil.w(16)
                Rectangle {
                    objectName: "aboutCheckUpdateCancel"
                    visible: root.declinable
                    width: (parent.width - parent.spacing) / 2
                    height: ScreenUtil.h(40)
                    radius: ScreenUtil.r(20)
                    color: AppTheme.colors.btnSecondary
                    border.width: 1
                    border.color: AppTheme.colors.border
                    StyledText { anchors.centerIn: parent; text: Lt.text("cancel"); weight: "medium"; color: AppTheme.colors.textPrimary }
                    TapHandler { onTapped: Router.closeDialog() }
                }
                Rectangle {
                    objectName: "aboutCheckUpdateUpdate"
                    width: root.declinable ? (parent.width - parent.spacing) / 2 : parent.width
                    height: ScreenUtil.h(40)
                    radius: ScreenUtil.r(20)
                    color: AppTheme.colors.btnPrimary
                    StyledText { anchors.centerIn: parent; text: Lt.text("update"); weight: "medium"; color: AppTheme.colors.textOnBtn }
                    TapHandler {
                        onTapped: {
                            const url = root.versionInfo.url ? root.versionInfo.url : ""
                            if (root.aboutCtl) {
                                root.aboutCtl.launchAppStore(url, root.declinable)
                            } else if (root.checkCtl) {
                                // The tab shell's offer: no about page behind it.
                                if (root.declinable)
                                    Router.closeDialog()
                                root.checkCtl.openStore()
                            }
                        }
                    }
                }
            }
        }
    }
}
