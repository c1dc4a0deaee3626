import QtQuick
import App
import App.features.account

// "/login/scanRetry": the scanned web sign-in code has expired; scan again or leave.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "scanLoginRetryPage"
    controllerType: "ScanLoginController"

    appBar: Component {
        CommonAppBar {
            leading: Component {
                Item {
                    implicitWidth: 24
                    implicitHeight: 24
                    StyledText {
                        objectName: "scanRetryClose"
                        anchors.centerIn: parent
                        text: "\u2715"
                        pixelSize: 18
                        color: AppTheme.colors.textPrimary
                    }
                    MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: page.ctl.close() }
                }
            }
        }
    }

    Column {
        x: 16
        y: 48
        width: parent.width - 32
        spacing: 12
        StyledText {
            objectName: "expiredTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("expired_qr_code")
            weight: "bold"
            pixelSize: 22
            color: AppTheme.colors.textPrimary
        }
        StyledText {
            pixelSize: 14
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Lt.text("tips_expired_qr_code")
            color: AppTheme.colors.textSecondary
        }
    }

    Column {
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        spacing: 12
        AuthButton {
            objectName: "scanRetryCancel"
            text: Lt.text("cancel")
            active: false
            onPressed: page.ctl.close()
        }
        AuthButton {
            objectName: "scanAgain"
            text: Lt.text("ravu_scan_qr_code")
            onPressed: page.ctl.scanAgain()
        }
    }
}
