import QtQuick
import App
import App.features.account

// "/account/passkeyManagement": the signed-in user's passkeys; add one for this device or delete.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "passkeyManagementPage"
    controllerType: "PasskeyManagementController"

    appBar: Component { CommonAppBar { leading: Component { NewBackButton {} } } }

    StyledText {
        id: heading
        x: 16
        y: 8
        text: Lt.text("passkey_biometric")
        weight: "semiBold"
        pixelSize: ScreenUtil.sp(24)
        color: AppTheme.colors.textPrimary
    }

    ListView {
        id: list
        objectName: "passkeyList"
        x: 16
        width: parent.width - 32
        anchors.top: heading.bottom
        anchors.topMargin: 16
        anchors.bottom: addButton.top
        anchors.bottomMargin: 16
        clip: true
        spacing: 12
        visible: page.ctl ? !page.ctl.loading : false
        model: page.ctl ? page.ctl.passkeys : []
        delegate: Rectangle {
            id: row
            required property var modelData
            objectName: "passkeyRow"
            width: list.width
            height: 64
            radius: 8
            color: AppTheme.colors.cardBg1
            Column {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 72
                spacing: 4
                StyledText {
                    objectName: "passkeyTitle"
                    width: parent.width
                    elide: Text.ElideRight
                    text: row.modelData.title
                    weight: "medium"
                    pixelSize: ScreenUtil.sp(15)
                    color: AppTheme.colors.textPrimary
                }
                StyledText {
                    objectName: "passkeyDate"
                    visible: row.modelData.date.length > 0
                    text: row.modelData.date
                    pixelSize: ScreenUtil.sp(12)
                    color: AppTheme.colors.textSecondary
                }
            }
            Item {
                objectName: "passkeyDelete"
                anchors.right: parent.right
                width: 48
                height: parent.height
                SafeSvgAsset { anchors.centerIn: parent; width: 20; height: 20; path: "assets/image/svg/delete_passing_key.svg" }
                MouseArea { anchors.fill: parent; onClicked: page.ctl.askDelete(row.modelData.id) }
            }
        }
    }

    Column {
        objectName: "noPasskey"
        anchors.centerIn: list
        spacing: 12
        visible: page.ctl ? !page.ctl.loading && list.count === 0 : false
        SafeSvgAsset {
            objectName: "noPasskeyIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 80
            path: "assets/image/svg/no_passkey_icon.svg"
        }
        StyledText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("no_passkey")
            pixelSize: ScreenUtil.sp(14)
            color: AppTheme.colors.textSecondary
        }
    }

    AuthButton {
        id: addButton
        objectName: "addPasskey"
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: Lt.text("add_passkey")
        onPressed: page.ctl.add()
    }
}
