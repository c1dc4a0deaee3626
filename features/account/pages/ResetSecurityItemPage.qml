import QtQuick
import App
import App.features.account

// "/security/resetSecurityItem": which security item to reset. Only the authenticator can be reset
// here, and only when it is bound and switched on; the other two rows are shown as unavailable.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "resetSecurityItemPage"
    controllerType: "ResetSecurityItemController"

    Component.onCompleted: if (page.ctl) page.ctl.onReady()

    appBar: Component {
        CommonAppBar {
            title: Lt.text("reset_security_item_title")
            leading: Component { NewBackButton {} }
        }
    }

    component MethodRow: Item {
        id: row
        property int method
        property string text
        property bool choosable: false
        readonly property bool marked: page.ctl ? page.ctl.selectedMethod === row.method : row.method === 0
        width: parent.width
        height: label.implicitHeight + 20
        Rectangle {
            id: radio
            objectName: row.objectName + "Radio"
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            radius: 9
            color: "transparent"
            border.width: 1.5
            border.color: row.choosable ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
            Rectangle {
                anchors.centerIn: parent
                width: 10
                height: 10
                radius: 5
                visible: row.marked
                color: radio.border.color
            }
        }
        StyledText {
            id: label
            anchors.left: radio.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.Wrap
            text: row.text
            // A fixed 16, not scaled with the screen.
            pixelSize: 16
            color: row.choosable ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
        }
        MouseArea { anchors.fill: parent; onClicked: if (row.choosable) page.ctl.tapMethod(row.method) }
    }

    Column {
        id: content
        x: 16
        y: 24
        width: parent.width - 32
        StyledText {
            width: parent.width
            wrapMode: Text.Wrap
            text: Lt.text("reset_security_item_choose_method")
            pixelSize: ScreenUtil.sp(14)
            color: AppTheme.colors.textPrimary
        }
        Item { width: 1; height: 16 }
        MethodRow {
            objectName: "phoneRow"
            method: 0
            text: Lt.text("reset_security_item_phone_unavailable_comingsoon")
        }
        MethodRow {
            objectName: "emailRow"
            method: 1
            text: Lt.text("reset_security_item_email_unavailable_comingsoon")
        }
        MethodRow {
            objectName: "googleRow"
            method: 2
            choosable: true
            visible: page.ctl ? page.ctl.isGoogleResettable : false
            text: Lt.text("reset_security_item_google_unavailable_apply_reset")
        }
    }

    Rectangle {
        objectName: "lockWarning"
        x: 16
        width: parent.width - 32
        anchors.bottom: confirm.top
        anchors.bottomMargin: 16
        height: warnText.implicitHeight + 24
        radius: 8
        color: "#1AFECA39"
        SafeSvgAsset { x: 12; y: 12; width: 16; height: 16; path: "assets/images/common/icon_tip.svg" }
        StyledText {
            id: warnText
            x: 34
            y: 12
            width: parent.width - 46
            wrapMode: Text.Wrap
            text: Lt.text("reset_security_item_warning_24h_lock")
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.warningDefault
        }
    }

    AuthButton {
        id: confirm
        objectName: "resetConfirm"
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: Lt.text("sure")
        active: page.ctl ? page.ctl.confirmEnabled : false
        onPressed: page.ctl.confirm()
    }
}
