import QtQuick
import App

// The fading background behind the team home's app bar.
Item {
    id: root
    objectName: "financeTeamAssetToolbarImage"
    height: 240
    Rectangle {
        width: parent.width
        height: 210
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(AppTheme.colors.brand.r, AppTheme.colors.brand.g, AppTheme.colors.brand.b, 0.18) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    ThemedImage {
        anchors.right: parent.right
        y: 5
        width: 160
        height: 160
        opacity: 0.5
        source: "assets/images/finance/bg_finance_team.svg"
        tint: AppTheme.colors.brand
    }
}
