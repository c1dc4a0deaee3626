import QtQuick
import App

// After a provider sign-in that found phone accounts ("/login/phoneMerge"): pick one to merge, or
// sign up with the provider's e-mail.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "phoneMergePage"
    controllerType: "PhoneMergeController"

    appBar: Component { CommonAppBar {} }

    Component.onCompleted: if (page.ctl) page.ctl.setArguments(page.routeArguments || {})

    // A long list scrolls above the buttons instead of running under them.
    Flickable {
        objectName: "mergeList"
        anchors.top: parent.top
        anchors.bottom: buttons.top
        anchors.bottomMargin: 12
        width: parent.width
        clip: true
        contentHeight: mergeColumn.implicitHeight + 8
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: mergeColumn
            x: 16
            y: 8
            width: parent.width - 32
            spacing: 12
            StyledText { width: parent.width; wrapMode: Text.Wrap; text: Lt.text("select_phone_to_merge"); weight: "bold"; pixelSize: ScreenUtil.sp(20); color: AppTheme.colors.white78 }
            StyledText { width: parent.width; wrapMode: Text.Wrap; text: Lt.text("merge_phone_description"); color: AppTheme.colors.textSecondary }
            Repeater {
                model: page.ctl ? page.ctl.showMobiles : []
                delegate: Rectangle {
                    id: row
                    required property string modelData
                    required property int index
                    readonly property bool selected: page.ctl && page.ctl.selectedIndex === index
                    objectName: "mergeRow"
                    width: parent.width
                    height: 52
                    radius: 8
                    color: AppTheme.colors.cardBg1
                    border.width: row.selected ? 1 : 0
                    border.color: AppTheme.colors.textPrimary
                    SafeSvgAsset {
                        objectName: "mergeRowPhone"
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        path: "assets/images/account/ic_security_info_mobile.svg"
                        colorFilter: AppTheme.colors.textSecondary
                    }
                    StyledText { x: 40; anchors.verticalCenter: parent.verticalCenter; text: row.modelData; color: AppTheme.colors.textPrimary }
                    ExImage {
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        name: row.selected ? "icon_check_fill" : "icon_check_circle_unselect"
                        args: ({ "width": 18, "height": 18 })
                    }
                    MouseArea { anchors.fill: parent; onClicked: page.ctl.selectedIndex = row.index }
                }
            }
        }

    }

    Row {
        id: buttons
        x: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: parent.width - 32
        spacing: 12
        XTextButton {
            objectName: "doNotMerge"
            width: (parent.width - 12) / 2
            height: 48
            radius: 24
            backgroundColor: AppTheme.colors.bg3
            onPressed: page.ctl._handleNoMerge()
            StyledText { text: Lt.text("do_not_merge"); weight: "medium"; color: AppTheme.colors.textPrimary }
        }
        XTextButton {
            objectName: "merge"
            width: (parent.width - 12) / 2
            height: 48
            radius: 24
            backgroundColor: AppTheme.colors.textPrimary
            onPressed: page.ctl._handleMerge()
            StyledText { text: Lt.text("account_merge"); weight: "medium"; color: AppTheme.colors.textOnBtn }
        }
    }
}
