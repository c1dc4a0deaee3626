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
    Component.onCompleted: if (ctl) ctl.reload()
    Component.onDestruction: if (ctl) WithdrawServices.release("addressBook", ctl)

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : 375
            title: Lt.text("withdraw_address_book")
            backCallback: function() { Router.back() }
            action: Component {
                ThemedImage {
                    objectName: "withdrawBookRecords"
                    width: 18
                    height: 18
                    source: "assets/ravu_images/asset/spotorder.svg"
                    tint: AppTheme.colors.textPrimary
                    TapHandler { onTapped: page.ctl.openRecords() }
                }
            }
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
                TapHandler { onTapped: page.ctl.selectTab(index) }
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

    WithdrawAdressBookTab {
        objectName: "withdrawBookTab"
        anchors.top: divider.bottom
        anchors.bottom: addButton.top
        anchors.bottomMargin: 8
        width: parent.width
        ctl: page.ctl
    }

    XTextButton {
        id: addButton
        objectName: "withdrawBookAdd"
        x: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: parent.width - 32
        height: 48
        backgroundColor: AppTheme.colors.btnPrimary
        onPressed: page.ctl.openAddAddress()
        Text {
            text: Lt.text("withdraw_add_address")
            color: AppTheme.colors.textOnButton
            font.pointSize: ScreenUtil.spFont(15)
            font.weight: Font.Medium
        }
    }
}
