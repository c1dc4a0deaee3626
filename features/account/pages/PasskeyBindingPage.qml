import QtQuick
import App
import App.features.account

// "/account/passkeyBinding": the offer to add a passkey right after an account was entered.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "passkeyBindingPage"
    controllerType: "PasskeyBindingController"

    appBar: Component { CommonAppBar { showLeading: false } }

    Component.onCompleted: if (page.ctl) page.ctl.setArguments(page.routeArguments || {})

    component Feature: Row {
        id: feature
        property string mark
        property string title
        property string line
        width: parent.width
        spacing: 14
        Item {
            width: 44
            height: 44
            // The theme's variant: "_dark" in the dark theme.
            SafeSvgAsset { objectName: "passkeyFeatureIcon"; anchors.centerIn: parent; width: 28; height: 28; path: AppThemeData.asset(feature.mark) }
        }
        Column {
            width: parent.width - 58
            spacing: 4
            StyledText { width: parent.width; wrapMode: Text.Wrap; text: feature.title; weight: "semiBold"; pixelSize: ScreenUtil.sp(15); color: AppTheme.colors.textPrimary }
            StyledText { width: parent.width; wrapMode: Text.Wrap; text: feature.line; pixelSize: ScreenUtil.sp(13); color: AppTheme.colors.textSecondary }
        }
    }

    Column {
        x: 16
        y: 8
        width: parent.width - 32
        spacing: 28
        StyledText {
            text: Lt.text("add_passkey")
            weight: "semiBold"
            pixelSize: ScreenUtil.sp(24)
            color: AppTheme.colors.textPrimary
        }
        Feature { mark: "assets/images/account/passkey_bind_a.svg"; title: Lt.text("login_without_password"); line: Lt.text("use_biometric_auth") }
        Feature { mark: "assets/images/account/passkey_bind_b.svg"; title: Lt.text("available_on_all_devices"); line: Lt.text("login_from_any_device") }
        Feature { mark: "assets/images/account/passkey_bind_c.svg"; title: Lt.text("double_protection"); line: Lt.text("anti_phishing") }
    }

    Column {
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        spacing: 12
        AuthButton {
            objectName: "passkeyBind"
            width: parent.width
            text: Lt.text("bind")
            onPressed: page.ctl.bind()
        }
        AuthButton {
            objectName: "passkeySkip"
            width: parent.width
            text: Lt.text("skip")
            backgroundColor: AppTheme.colors.btnSecondary
            textColor: AppTheme.colors.textPrimary
            onPressed: page.ctl._handleSkip()
        }
    }
}
