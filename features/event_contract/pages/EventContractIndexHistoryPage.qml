import QtQuick
import App

// "/trade/event-contract/index-history": the recorded index prices of one symbol within one minute,
// oldest first; the chips choose the minute (last three calendar days) and the symbol.
BasePage {
    id: page
    property string routeName
    objectName: "eventContractIndexHistoryPage"
    controllerType: "EventContractIndexHistoryController"
    createController: true
    deleteOnClose: true
    readonly property QtObject ctl: page.safeController
    readonly property var rows: page.ctl ? page.ctl.items : []

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("event_contract_index_history_title")
            backCallback: function() { Router.back() }
        }
    }

    component FilterChip: Rectangle {
        id: chip
        property string label
        signal tapped()
        height: ScreenUtil.h(28)
        width: Math.min(chipRow.implicitWidth + ScreenUtil.w(24), ScreenUtil.w(200))
        radius: height / 2
        color: AppTheme.colors.bg3
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: ScreenUtil.w(4)
            Text {
                objectName: chip.objectName + "Label"
                width: Math.min(implicitWidth, ScreenUtil.w(200) - ScreenUtil.w(24) - arrow.width - chipRow.spacing)
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: chip.label
                elide: Text.ElideRight
                maximumLineCount: 1
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(12)
                font.weight: Font.Medium
            }
            ThemedImage {
                id: arrow
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(12)
                height: ScreenUtil.w(12)
                source: "assets/images/icon_arrow_down.svg"
                tint: AppTheme.colors.textSecondary
            }
        }
        TapHandler { onTapped: chip.tapped() }
    }

    Column {
        id: head
        width: parent.width
        Row {
            x: ScreenUtil.w(16)
            topPadding: ScreenUtil.h(12)
            bottomPadding: ScreenUtil.h(12)
            spacing: ScreenUtil.w(8)
            FilterChip {
                objectName: "ecIndexTimeChip"
                label: page.ctl ? page.ctl.selectedTimeText : ""
                onTapped: page.ctl.pickDateTime()
            }
            FilterChip {
                objectName: "ecIndexSymbolChip"
                label: page.ctl ? page.ctl.displaySymbol : ""
                onTapped: page.ctl.pickSymbol()
            }
        }
        Item {
            width: parent.width
            height: ScreenUtil.h(32)
            Text {
                x: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("time")
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(12)
            }
            Text {
                anchors.right: parent.right
                anchors.rightMargin: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("flutter_index_price")
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(12)
            }
        }
    }

    Item {
        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        LoadingIndicatorWidget {
            objectName: "ecIndexLoading"
            visible: page.ctl ? page.ctl.loading : true
            anchors.centerIn: parent
            running: visible
        }
        Text {
            objectName: "ecIndexEmpty"
            visible: page.ctl !== null && !page.ctl.loading && page.rows.length === 0
            anchors.centerIn: parent
            text: Lt.text("no_data")
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(14)
        }
        ListView {
            id: list
            objectName: "ecIndexList"
            anchors.fill: parent
            clip: true
            visible: page.ctl !== null && !page.ctl.loading && page.rows.length > 0
            model: page.rows
            delegate: Item {
                required property var modelData
                required property int index
                objectName: "ecIndexRow" + index
                width: list.width
                height: ScreenUtil.h(44)
                Rectangle {
                    visible: index > 0
                    width: parent.width
                    height: 1
                    color: AppTheme.colors.dividerColor
                }
                Text {
                    objectName: "ecIndexRowTime" + index
                    x: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: modelData.time
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Medium
                }
                Text {
                    objectName: "ecIndexRowPrice" + index
                    anchors.right: parent.right
                    anchors.rightMargin: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    textFormat: Text.PlainText
                    text: modelData.price
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Medium
                }
            }
            footer: Item { width: list.width; height: ScreenUtil.bottomSafeInset }
        }
    }
}
