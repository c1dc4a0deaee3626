import QtQuick
import App

// "/redPackageHistory": sent and claimed packets on two tabs; each list pages on at its end.
BasePage {
    id: page
    property string routeName
    objectName: "redPackageHistoryPage"
    controllerType: "RedPackageHistoryController"
    readonly property QtObject ctl: page.safeController
    readonly property int tab: page.ctl ? page.ctl.currentTab : 0

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("red_package_history")
            backCallback: function() { Router.back() }
        }
    }

    Row {
        id: tabs
        x: ScreenUtil.w(16)
        height: ScreenUtil.h(44)
        spacing: ScreenUtil.w(24)
        Repeater {
            model: [Lt.text("red_package_send"), Lt.text("red_package_receive")]
            delegate: Item {
                objectName: "historyTab" + index
                width: label.implicitWidth
                height: tabs.height
                Text {
                    id: label
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: modelData
                    color: page.tab === index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(15)
                    font.weight: page.tab === index ? Font.Bold : Font.Normal
                }
                Rectangle {
                    visible: page.tab === index
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    width: ScreenUtil.w(28)
                    height: ScreenUtil.h(2)
                    color: AppTheme.colors.textPrimary
                }
                MouseArea { anchors.fill: parent; onClicked: page.ctl.switchTab(index) }
            }
        }
    }
    Rectangle { id: divider; y: tabs.height; width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }

    ListView {
        id: list
        objectName: "historyList"
        anchors.fill: parent
        anchors.topMargin: divider.y + 1
        anchors.leftMargin: ScreenUtil.w(16)
        anchors.rightMargin: ScreenUtil.w(16)
        clip: true
        spacing: ScreenUtil.w(12)
        header: Item { height: 16 }
        footer: Item { height: 16 }
        model: page.ctl ? page.ctl.rows : []
        delegate: RedPackageItemRow {
            objectName: "historyRow" + index
            width: list.width
            bordered: true
            showSender: page.tab !== 0
            item: modelData
            onTapped: page.ctl.openRow(index)
        }
        onAtYEndChanged: if (atYEnd && count > 0 && page.ctl) page.ctl.loadMore()
    }
    // The area under the tabs; the empty view sits in its middle.
    Item {
        id: emptyArea
        objectName: "historyEmptyArea"
        y: divider.y + divider.height
        width: parent.width
        height: parent.height - y
        EmptyDataWidget {
            objectName: "historyEmpty"
            visible: list.count === 0
            anchors.centerIn: parent
            width: parent.width
            message: Lt.text(page.tab === 0 ? "red_package_no_send_record" : "red_package_no_receive_record")
        }
    }
}
