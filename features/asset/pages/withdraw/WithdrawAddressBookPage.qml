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

    VisibilityDetector {
        id: header
        objectName: "withdrawBookFilter"
        anchors.top: divider.bottom
        anchors.topMargin: 8
        x: 16
        width: filterRow.width + 16
        height: page.ctl && page.ctl.tab === 0 ? 28 : 0
        visible: height > 0
        onVisibleFractionChanged: if (visibleFraction === 1 && page.ctl) page.ctl.reload()
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: AppTheme.colors.bgCommonSecondary
            Row {
                id: filterRow
                anchors.centerIn: parent
                spacing: 4
                Text {
                    objectName: "withdrawBookFilterName"
                    textFormat: Text.PlainText
                    text: page.ctl ? page.ctl.filterName : ""
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(12)
                }
                ThemedImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    source: "assets/images/icon_arrow_down_w12.svg"
                    tint: AppTheme.colors.textSecondary
                }
            }
            TapHandler { onTapped: page.ctl.openCurrencyFilter() }
        }
    }

    ListView {
        id: list
        objectName: "withdrawBookList"
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.bottom: addButton.top
        anchors.bottomMargin: 8
        width: parent.width
        clip: true
        spacing: 8
        model: page.ctl ? page.ctl.rows : []
        delegate: Rectangle {
            required property var modelData
            required property int index
            objectName: "withdrawBookRow" + index
            x: 16
            width: list.width - 32
            height: entry.height + 24
            radius: 8
            color: AppTheme.colors.bgCommonSecondary
            Column {
                id: entry
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 4
                Item {
                    width: parent.width
                    height: 20
                    Row {
                        spacing: 6
                        Text {
                            objectName: "withdrawBookRowName" + index
                            textFormat: Text.PlainText
                            text: modelData.name
                            opacity: modelData.suspended ? 0.5 : 1
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(14)
                            font.weight: Font.Medium
                        }
                        Rectangle {
                            visible: page.ctl && page.ctl.tab === 0 && modelData.currency !== ""
                            width: cur.width + 8
                            height: cur.height + 2
                            radius: 3
                            color: AppTheme.colors.pageTertiary
                            Text {
                                id: cur
                                anchors.centerIn: parent
                                textFormat: Text.PlainText
                                text: modelData.currency
                                color: AppTheme.colors.textSecondary
                                font.pointSize: ScreenUtil.spFont(10)
                            }
                        }
                    }
                    ThemedImage {
                        objectName: "withdrawBookRowMore" + index
                        anchors.right: parent.right
                        width: 20
                        height: 20
                        source: "assets/ravu_images/ic-more.svg"
                        tint: AppTheme.colors.textSecondary
                        TapHandler { onTapped: page.ctl.openMore(index) }
                    }
                }
                Text {
                    objectName: "withdrawBookRowReceiver" + index
                    width: parent.width
                    wrapMode: Text.WrapAnywhere
                    textFormat: Text.PlainText
                    text: modelData.receiver
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(12)
                }
                Text {
                    visible: modelData.memo !== ""
                    textFormat: Text.PlainText
                    text: "Tag: " + modelData.memo
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
                Text {
                    visible: page.ctl && page.ctl.tab === 0
                    textFormat: Text.PlainText
                    text: Lt.text("deposit_network") + ": " + modelData.chain
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
                Text {
                    objectName: "withdrawBookRowSuspended" + index
                    visible: modelData.suspended
                    textFormat: Text.PlainText
                    text: modelData.suspendText
                    color: AppTheme.colors.accentError
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
            // The pick area leaves out the more icon: a press there reaches no other handler.
            Item {
                anchors.fill: parent
                anchors.rightMargin: 44
                TapHandler { onTapped: page.ctl.pick(index) }
            }
        }
        EmptyDataWidget {
            objectName: "withdrawBookEmpty"
            visible: !!page.ctl && page.ctl.loaded && list.count === 0
            width: list.width
        }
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
