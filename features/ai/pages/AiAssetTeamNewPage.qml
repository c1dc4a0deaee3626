import QtQuick
import App
import App.features.ai

// The team's members and orders alone, over a controller of its own: filters, search and paging
// here leave the AI tab's lists as they are.
BasePage {
    id: root

    readonly property var ai: root.safeController

    objectName: "aiAssetTeamNewPage"
    controllerType: "AIAssetController"
    controllerTag: "ai_asset_team_new_page"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    appBar: Component { CommonAppBar { title: Lt.text("my_invitation"); showBottomLine: false } }

    // After the first frame, unless the page is already gone.
    Component.onCompleted: Qt.callLater(function() { if (root.safeController) root.safeController.loadTeamLists() })

    Flickable {
        objectName: "aiAssetTeamNewScroll"
        anchors.fill: parent
        contentHeight: lists.height + ScreenUtil.w(24)
        clip: true
        AiTeamLists {
            id: lists
            width: parent.width
            ai: root.ai
            boldSelected: true
        }
    }
}
