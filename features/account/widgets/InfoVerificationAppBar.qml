import QtQuick
import App

// The questionnaire's app bar: its title over "Unbind Google Authenticator".
CommonAppBar {
    id: bar
    property string titleKey: "info_verification_title"
    leading: Component { NewBackButton {} }
    toolbarHeight: 52
    titleWidget: Component {
        Column {
            StyledText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Lt.text(bar.titleKey)
                weight: "semiBold"
                pixelSize: 16
                color: AppTheme.colors.textPrimary
            }
            StyledText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Lt.text("verify_security_item_subtitle_unbind_google_authenticator")
                pixelSize: 10
                color: AppTheme.colors.textSecondary
            }
        }
    }
}
