import QtQuick
import App

// The fading background behind the team home's app bar.
Item {
    id: root
    objectName: "financeTeamAssetToolbarImage"
    height: ScreenUtil.h(240)
    Rectangle {
        width: parent.width
        height: ScreenUtil.h(210)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(AppTheme.colors.brand.r, AppTheme.colors.brand.g, AppTheme.colors.brand.b, 0.18) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    ThemedImage {
        anchors.right: parent.right
        y: ScreenUtil.h(5)
        width: ScreenUtil.w(160)
        height: ScreenUtil.h(160)
        opacity: 0.5
        source: "assets/images/finance/bg_finance_team.svg"
        tint: AppTheme.colors.brand
    }
}
