import QtQuick
import App
import App.features.account

// Sign-up's first step ("/register/registerCountry"): the country or region of residence.
BasePage {
    id: page

    property string routeName
    readonly property var ctl: page.safeController

    objectName: "registerCountryPage"
    controllerType: "RegisterCountryController"

    appBar: Component {
        CommonAppBar {
            leadingMinWidth: 48
            leading: Component {
                CustomInkWell {
                    objectName: "registerCountryBack"
                    implicitWidth: 48
                    implicitHeight: 48
                    onTap: WidgetUtils.popHybrid()
                    ThemedImage {
                        objectName: "registerCountryBackIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        source: "assets/images/common/icon_nav_back.svg"
                        width: 24
                        height: 24
                        tint: AppTheme.colors.textPrimary
                    }
                }
            }
            action: Component {
                StyledText {
                    objectName: "registerCountryLogin"
                    text: Lt.text("login")
                    weight: "medium"
                    elide: Text.ElideRight
                    color: AppTheme.colors.textPrimary
                    MouseArea { anchors.fill: parent; onClicked: page.ctl.toLogin() }
                }
            }
        }
    }

    Column {
        x: 16
        y: 8
        width: parent.width - 32
        spacing: 16
        WelcomeTitle {}
        StyledText { text: Lt.text("country_region"); weight: "medium"; color: AppTheme.colors.white78 }
        Rectangle {
            objectName: "registerCountrySelector"
            width: parent.width
            height: 48
            radius: 4
            color: AppTheme.colors.bgGrey
            Row {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                CountryFlag { url: page.ctl && page.ctl.selectedCountry.flag ? page.ctl.selectedCountry.flag : "" }
                StyledText {
                    objectName: "registerCountryName"
                    text: page.ctl ? page.ctl.selectedCountryLabel : "--"
                    color: AppTheme.colors.textPrimary
                }
            }
            SafeSvgAsset {
                objectName: "residenceCountryArrow"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                path: "assets/images/common/ic_arrow_down.svg"
                colorFilter: AppTheme.colors.textPrimary
            }
            MouseArea { anchors.fill: parent; onClicked: page.ctl.selectCountry() }
        }
        XTextButton {
            objectName: "registerCountryNext"
            width: parent.width
            radius: 8
            backgroundColor: AppTheme.colors.textPrimary
            onPressed: page.ctl.next()
            StyledText { objectName: "registerCountryNextLabel"; text: Lt.text("next"); weight: "semiBold"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.whiteBlack }
        }
    }
}
