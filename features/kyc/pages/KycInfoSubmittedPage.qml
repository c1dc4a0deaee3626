import QtQuick
import App

// "/kyc/kycInfoSubmittedPage": where verification stands, in one of four outcomes, with the
// review reason, the customer-service link and, once verified, the reset entry.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    readonly property int shownState: page.ctl ? page.ctl.displayState : 0
    readonly property bool failed: page.shownState === 0 || page.shownState === 3

    objectName: "kycInfoSubmittedPage"
    controllerType: "KycInfoSubmittedController"

    appBar: Component {
        CommonAppBar {
            title: ""
            backCallback: function() { page.ctl.leave() }
        }
    }

    Component.onCompleted: if (page.ctl) page.ctl.start(page.routeParameters || {})

    ActivitySpinner {
        objectName: "kycSubmittedLoading"
        anchors.centerIn: parent
        radius: 20
        color: AppTheme.colors.textPrimary
        visible: page.ctl ? page.ctl.isLoading : true
    }

    Column {
        objectName: "kycSubmittedBody"
        visible: page.ctl ? !page.ctl.isLoading : false
        x: 16
        y: 16 + 80 // the page's padding, then the gap above the picture
        width: parent.width - 32

        ExImage {
            objectName: "kycSubmittedImage"
            anchors.horizontalCenter: parent.horizontalCenter
            name: page.ctl ? page.ctl.imageName : "review_refuse"
            width: 120
            height: 120
        }
        Item { width: 1; height: 24 }
        StyledText {
            objectName: "kycSubmittedTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.ctl ? Lt.text(page.ctl.titleKey) : ""
            weight: "semiBold"
            pixelSize: 24
            color: AppTheme.colors.textPrimary
        }
        StyledText {
            objectName: "kycSubmittedReason"
            visible: page.ctl ? page.ctl.reviewFailedReason !== "" : false
            topPadding: 12
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.ctl ? page.ctl.reviewFailedReason : ""
            pixelSize: 14
            color: AppTheme.colors.paletteGrey
        }
        Text {
            id: description
            objectName: "kycSubmittedDescription"
            readonly property string full: page.ctl ? (page.ctl.displayState, page.ctl.description()) : ""
            readonly property string link: Lt.text("online_service")
            readonly property int at: page.failed ? description.full.indexOf(description.link) : -1
            topPadding: 16
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.pxFont(14)
            color: AppTheme.colors.paletteGrey
            textFormat: description.at >= 0 ? Text.StyledText : Text.PlainText
            linkColor: "#007AFF"
            text: description.at < 0 ? description.full
                  : SafeMarkup.styled(description.full.substring(0, description.at) + "<a href=\"online\">" + description.link + "</a>"
                                      + description.full.substring(description.at + description.link.length))
            onLinkActivated: page.ctl.openOnlineService()
        }
        Item { width: 1; height: 24; visible: page.shownState === 2 }
        Rectangle {
            objectName: "kycResetEntry"
            visible: page.shownState === 2
            width: parent.width
            height: visible ? resetColumn.height + 32 : 0
            radius: 12
            color: AppTheme.colors.cardBg1
            Column {
                id: resetColumn
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12
                Rectangle {
                    objectName: "kycResetApply"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: resetRow.implicitWidth + 48
                    height: 36
                    radius: 18
                    color: AppTheme.colors.bgCommonPrimary
                    Row {
                        id: resetRow
                        anchors.centerIn: parent
                        spacing: 4
                        StyledText {
                            id: resetLabel
                            anchors.verticalCenter: parent.verticalCenter
                            text: Lt.text("kyc_reset_apply")
                            weight: "medium"
                            pixelSize: 12
                            color: AppTheme.colors.textPrimary
                        }
                        ExImage {
                            objectName: "kycResetApplyArrow"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            name: "arrow_right_small"
                            args: ({ color: AppTheme.colors.textPrimary })
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: page.ctl.applyReset() }
                }
                Column {
                    width: parent.width
                    spacing: 4
                    StyledText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: Lt.text("kyc_reset_tip")
                        pixelSize: 12
                        color: AppTheme.colors.textSecondary
                    }
                    StyledText {
                        objectName: "kycResetNotice"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: Lt.text("kyc_reset_notice_once")
                        pixelSize: 12
                        color: "#FC495C"
                    }
                }
            }
        }
    }
    KycPillButton {
        objectName: "kycSubmittedButton"
        visible: page.ctl ? !page.ctl.isLoading : false
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 + ScreenUtil.bottomSafeInset
        x: 16
        width: parent.width - 32
        backgroundColor: AppTheme.colors.textPrimary
        labelPixelSize: 16
        label: page.ctl ? Lt.text(page.ctl.buttonKey) : ""
        onPressed: page.ctl.leave()
    }
}
