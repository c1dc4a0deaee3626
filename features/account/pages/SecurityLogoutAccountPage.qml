import QtQuick
import App
import App.features.account

// "/security/logoutAccount": what to settle before closing the account, what closing means, and
// the two agreements that unlock "Delete account".
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "securityLogoutAccountPage"
    controllerType: "SecurityLogoutAccountController"

    appBar: Component {
        CommonAppBar {
            title: Lt.text("ravu_close_account")
            leading: Component { NewBackButton {} }
        }
    }

    component Box: Rectangle {
        default property alias lines: boxColumn.data
        width: parent.width
        height: boxColumn.implicitHeight + 24
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: AppTheme.colors.dividerPrimary
        Column {
            id: boxColumn
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 10
        }
    }

    component Line: Row {
        property alias text: lineText.text
        width: parent.width
        spacing: 8
        ThemedImage {
            objectName: "closeAccountLineBox"
            width: 12
            height: 12
            y: 3
            source: AppTheme.isDarkMode ? "assets/ravu_images/kyc/icon-checkbox-box_black.svg" : "assets/ravu_images/kyc/icon-checkbox-box.svg"
        }
        StyledText {
            id: lineText
            width: parent.width - 20
            wrapMode: Text.Wrap
            pixelSize: 13
            color: AppTheme.colors.textSecondary
        }
    }

    component Tick: Item {
        id: tick
        property bool checked: false
        property string text
        signal toggled(bool value)
        width: parent.width
        height: box.implicitHeight
        CustomCheckbox {
            id: box
            objectName: tick.objectName + "Box"
            width: tick.width
            initialValue: tick.checked
            checkedPicture: AppThemeData.asset("assets/images/common/ic_radio_checked.svg")
            uncheckedPicture: AppThemeData.asset("assets/images/common/ic_radio_unchecked.svg")
            labelComponent: StyledText {
                objectName: tick.objectName + "Text"
                width: tick.width - 24
                wrapMode: Text.Wrap
                text: tick.text
                pixelSize: 13
                color: AppTheme.colors.textPrimary
            }
            onChanged: (value) => tick.toggled(value)
        }
        // Follows the controller: a new value draws the tick again, also after a tap.
        Binding { target: box; property: "value"; value: tick.checked }
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: bottomArea.height + 24
        contentHeight: info.implicitHeight + 32
        clip: true
        Column {
            id: info
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12
            StyledText {
                width: parent.width
                wrapMode: Text.Wrap
                objectName: "closeAccountBeforeHeading"
                text: Lt.text("tips_before_close_account")
                weight: "medium"
                pixelSize: 14
                color: AppTheme.colors.textPrimary
            }
            Box {
                Line { text: Lt.text("tips_before_close_account_content1") }
                Line { text: Lt.text("tips_before_close_account_content2") }
                Line { text: Lt.text("tips_before_close_account_content3") }
            }
            StyledText {
                width: parent.width
                wrapMode: Text.Wrap
                text: Lt.text("tips_after_close_account")
                weight: "medium"
                pixelSize: 14
                color: AppTheme.colors.textPrimary
            }
            Box {
                Line { text: Lt.text("ravu_tips_after_close_account_content2") }
                Line { text: Lt.text("ravu_tips_after_close_account_content3") }
            }
        }
    }

    Column {
        id: bottomArea
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        spacing: 12
        Box {
            Tick {
                objectName: "agree1"
                checked: page.ctl ? page.ctl.agree1 : false
                text: Lt.text("tips_understand_consequences_after_close_account")
                onToggled: (value) => page.ctl.changeAgree1(value)
            }
            Tick {
                objectName: "agree2"
                checked: page.ctl ? page.ctl.agree2 : false
                text: Lt.text("tips_know_my_account_balance") + " " + (page.ctl ? page.ctl.totalUsdtAmount : "0")
                      + " USDT" + Lt.text("tips_know_my_account_balance2")
                onToggled: (value) => page.ctl.changeAgree2(value)
            }
        }
        // The shared button itself: off (and deaf to taps) until both ticks are on.
        XTextButton {
            id: closeButton
            objectName: "closeAccountButton"
            width: parent.width
            height: 48
            radius: 24
            enabled: page.ctl ? page.ctl.agree1 && page.ctl.agree2 : false
            backgroundColor: AppTheme.colors.textPrimary
            onPressed: page.ctl.handleConfirm()
            StyledText {
                pixelSize: 14
                objectName: "closeAccountButtonLabel"
                width: Math.min(implicitWidth, closeButton.width - ScreenUtil.w(24))
                elide: Text.ElideRight
                maximumLineCount: 1
                text: Lt.text("close_account")
                weight: "medium"
                color: closeButton.enabled ? AppTheme.colors.textOnBtn : AppTheme.colors.textSecondary
            }
        }
    }
}
