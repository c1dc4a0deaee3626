import QtQuick
import App

// "/home/inviteSettingPage": the user's invite codes, and "Add New Invitation Link" while fewer
// than 20 are loaded.
BasePage {
    id: page
    property string routeName
    objectName: "inviteCodeListPage"
    controllerType: "InviteCodeListController"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    readonly property QtObject ctl: page.safeController

    appBar: Component {
        CommonAppBar {
            objectName: "inviteCodeListAppBar"
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("invite_settings")
            backCallback: function() { Router.back() }
        }
    }

    Item {
        anchors.fill: parent
        PagingListWidget {
            objectName: "inviteCodeList"
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.topMargin: 12
            controllerType: "InviteCodeListController"
            // The last card scrolls clear of the pinned add button.
            bottomSpace: 120 + ScreenUtil.bottomSafeInset
            itemBuilder: Component { InviteCodeItemWidget {} }
        }
        BottomButtonWidget {
            objectName: "addInviteCodeButton"
            label: Lt.text("add_new_invite_link")
            enabledFlag: page.ctl ? page.ctl.enableToCreate : false
            bottomInset: ScreenUtil.bottomSafeInset
            onTapped: page.ctl.openAddSheet()
        }
    }
}
