import QtQuick
import App

// One tab of the address book: the on-chain tab's currency filter, then the entries of the tab's kind.
Item {
    id: root
    property QtObject ctl: null
    /// 0: on-chain entries with the currency filter; 1: internal accounts.
    property int type: 0

    VisibilityDetector {
        id: header
        objectName: "withdrawBookFilter"
        anchors.top: parent.top
        anchors.topMargin: 8
        x: 16
        width: filterRow.width + 16
        height: root.type === 0 ? 28 : 0
        visible: height > 0
        onVisibleFractionChanged: if (visibleFraction === 1 && root.ctl && root.ctl.tab === 0) root.ctl.reload()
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
                    text: root.ctl ? root.ctl.filterName : ""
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
            TapHandler { onTapped: root.ctl.openCurrencyFilter() }
        }
    }

    ListView {
        id: list
        objectName: "withdrawBookList"
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        spacing: 8
        // Both tabs read the one list; only the tab of its kind shows it.
        model: root.ctl && root.ctl.tab === root.type ? root.ctl.rows : []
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
                            visible: root.type === 0 && modelData.currency !== ""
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
                        TapHandler { onTapped: root.ctl.openMore(index) }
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
                    visible: root.type === 0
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
                TapHandler { onTapped: root.ctl.pick(index) }
            }
        }
        EmptyDataWidget {
            objectName: "withdrawBookEmpty"
            visible: !!root.ctl && root.ctl.tab === root.type && root.ctl.loaded && list.count === 0
            width: list.width
        }
    }
}
