import QtQuick
import App
import App.features.asset

// "/withdraw/addressBook": saved on-chain addresses and internal accounts; a tap picks one.
BasePage {
    id: page
    objectName: "withdrawAddressBookPage"
    property string routeName
    property var routeArguments
    property QtObject ctl: WithdrawServices.make("addressBook", page, routeArguments || ({}))
    Component.onDestruction: if (ctl) WithdrawServices.release("addressBook", ctl)

    appBar: Component {
        AppToolbar {
            objectName: "withdrawBookBar"
            title: Lt.text("withdraw_address_book")
            rightIcons: [
                ToolbarIconData {
                    icon: "assets/ravu_images/asset/spotorder.svg"
                    size: 18
                    onTap: page.ctl.openRecords()
                }
            ]
        }
    }

    // The body, fully shown again after another page covered it (an address added): reload.
    property real shownFraction: 0
    VisibilityDetector {
        objectName: "withdrawBookBody"
        anchors.fill: parent
        onVisibleFractionChanged: {
            if (visibleFraction === 1 && page.shownFraction === 0 && page.ctl)
                page.ctl.reload()
            if (visibleFraction === 0 || visibleFraction === 1)
                page.shownFraction = visibleFraction
        }
    }

    Row {
        id: tabs
        x: 16
        spacing: 24
        height: 40
        Repeater {
            model: ["withdraw_type_chain", "withdraw_type_internal"]
            Item {
                required property var modelData
                required property int index
                objectName: "withdrawBookTab" + index
                width: label.width
                height: 40
                Text {
                    id: label
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: Lt.text(modelData)
                    color: page.ctl && page.ctl.tab === index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(15)
                    font.weight: page.ctl && page.ctl.tab === index ? Font.Medium : Font.Normal
                }
                Rectangle {
                    visible: page.ctl && page.ctl.tab === index
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 16
                    height: 3
                    radius: 1
                    color: AppTheme.colors.btnPrimary
                }
                TapHandler { onTapped: views.currentIndex = index }
            }
        }
    }
    Rectangle {
        id: divider
        anchors.top: tabs.bottom
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerPrimary
    }

    // One view per tab, side by side; a swipe or a tab tap moves between them.
    ListView {
        id: views
        objectName: "withdrawBookViews"
        anchors.top: divider.bottom
        anchors.bottom: addButton.top
        anchors.bottomMargin: 8
        width: parent.width
        clip: true
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 200
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: page.ctl ? page.ctl.tab : 0
        onCurrentIndexChanged: if (page.ctl) page.ctl.selectTab(currentIndex)
        model: 2
        delegate: WithdrawAdressBookTab {
            required property int index
            objectName: "withdrawBookTab" + (index === 0 ? "Chain" : "Internal")
            width: views.width
            height: views.height
            type: index
            ctl: page.ctl
        }
    }

    XTextButton {
        id: addButton
        objectName: "withdrawBookAdd"
        x: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 + ScreenUtil.bottomSafeInset
        width: parent.width - 32
        height: 48
        backgroundColor: AppTheme.colors.btnPrimary
        onPressed: page.ctl.openAddAddress()
        Text {
            textFormat: Text.PlainText
            text: Lt.text("withdraw_add_address")
            color: AppTheme.colors.textOnButton
            font.pointSize: ScreenUtil.spFont(15)
            font.weight: Font.Medium
        }
    }
}
