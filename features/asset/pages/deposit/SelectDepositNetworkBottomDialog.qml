import QtQuick
import QtQuick.Window
import App

// The network sheet: usable networks first, a divider before the closed ones; a tap on a usable
// one fetches its address.
Rectangle {
    id: root
    objectName: "selectDepositNetworkSheet"
    property QtObject controller: null
    property var params: ({})
    property var backgroundColor: undefined
    property bool enableDrag: true
    property bool isScrollControlled: false
    readonly property var rows: controller ? controller.networks : []

    width: parent ? parent.width : 375
    readonly property real screenHeight: Window.height > 0 ? Window.height : ScreenUtil.screenHeight
    // 16 under the list, above the bottom safe area.
    implicitHeight: column.implicitHeight + 16 + ScreenUtil.bottomSafeInset
    height: Math.min(implicitHeight, screenHeight - ScreenUtil.h(76))
    color: AppTheme.colors.pageSecondary
    radius: 12
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: root.radius
        color: root.color
    }

    // A network list longer than the sheet scrolls inside it.
    Flickable {
        id: scroller
        objectName: "selectDepositNetworkScroller"
        width: parent.width
        height: root.height
        contentHeight: column.implicitHeight + 16 + ScreenUtil.bottomSafeInset
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: parent.width
            spacing: 12
            topPadding: 8
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 36
                height: 4
                radius: 2
                color: AppTheme.colors.dividerPrimary
            }
            Text {
                x: 16
                width: parent.width - 32
                elide: Text.ElideRight
                text: Lt.text("deposit_select_network_name")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(18)
                font.weight: Font.DemiBold
            }
            Rectangle {
                x: 16
                width: parent.width - 32
                height: tips.implicitHeight + 16
                radius: 8
                color: AppTheme.colors.warningBg
                ThemedImage {
                    x: 10
                    y: 8
                    width: 16
                    height: 16
                    source: "assets/images/common/net_info.svg"
                    tint: AppTheme.colors.warningDefault
                }
                Text {
                    textFormat: Text.PlainText
                    id: tips
                    x: 32
                    y: 8
                    width: parent.width - 42
                    wrapMode: Text.Wrap
                    text: Lt.text("select_network_tips")
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
            Repeater {
                model: root.rows
                Column {
                    required property var modelData
                    x: 16
                    width: root.width - 32
                    spacing: 8
                    Rectangle {
                        visible: modelData.dividerBefore
                        width: parent.width
                        height: visible ? 1 : 0
                        color: AppTheme.colors.dividerPrimary
                    }
                    Rectangle {
                        objectName: "networkRow" + modelData.index
                        width: parent.width
                        height: rowColumn.implicitHeight + 24
                        radius: 10
                        color: modelData.usable ? AppTheme.colors.bgCommonSecondary : AppTheme.colors.inputBgDisabled
                        border.width: modelData.selected ? 1 : 0
                        border.color: AppTheme.colors.btnPrimary
                        Column {
                            id: rowColumn
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 4
                            Text {
                                objectName: "networkName" + modelData.index
                                textFormat: Text.PlainText
                                text: modelData.name
                                color: modelData.selected ? AppTheme.colors.btnPrimary
                                     : modelData.usable ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                                font.pointSize: ScreenUtil.spFont(16)
                                font.weight: Font.Medium
                            }
                            Text {
                                textFormat: Text.PlainText
                                text: modelData.confirmText
                                color: modelData.usable ? AppTheme.colors.textSecondary : AppTheme.colors.textTertiary
                                font.pointSize: ScreenUtil.spFont(12)
                            }
                            Text {
                                textFormat: Text.PlainText
                                text: modelData.minText
                                color: modelData.usable ? AppTheme.colors.textSecondary : AppTheme.colors.textTertiary
                                font.pointSize: ScreenUtil.spFont(12)
                            }
                        }
                        Text {
                            objectName: "networkUnavailable" + modelData.index
                            visible: !modelData.usable
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: Lt.text("feature_unavailable")
                            color: AppTheme.colors.textTertiary
                            font.pointSize: ScreenUtil.spFont(11)
                        }
                        TapHandler {
                            enabled: modelData.usable
                            onTapped: root.controller.chooseNetwork(modelData.index, true, root.params)
                        }
                    }
                }
            }
        }
    }
}
