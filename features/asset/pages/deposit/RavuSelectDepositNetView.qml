import QtQuick
import App

// The network page's body: the tip, then one row per network of the currency; a usable row picks it.
Item {
    id: root
    property QtObject ctl: null
    property var params: ({})
    property bool offAndTo: false

    // A long network list scrolls.
    Flickable {
        objectName: "netPageScroller"
        anchors.fill: parent
        contentHeight: netColumn.implicitHeight + 12 + 16 + ScreenUtil.bottomSafeInset
        clip: true
        boundsBehavior: Flickable.StopAtBounds
    Column {
        id: netColumn
        x: 16
        y: 12
        width: root.width - 32
        spacing: 8
        RavuTipsWidget {
            width: parent ? parent.width : 0
            message: Lt.text("select_deposit_net_tips")
            margin: ({ left: 0, right: 0, top: 0, bottom: 0 })
        }
        Repeater {
            model: root.ctl.networks
            Item {
                required property var modelData
                objectName: "netPageRow" + modelData.index
                width: parent ? parent.width : 0
                height: 64
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Row {
                        spacing: 8
                        Text {
                            objectName: "netPageName" + modelData.index
                            textFormat: Text.PlainText
                            text: modelData.name
                            color: AppTheme.colors.textPrimary
                            opacity: modelData.usable ? 1 : 0.5
                            font.pointSize: ScreenUtil.spFont(16)
                            font.weight: Font.Medium
                            lineHeightMode: Text.FixedHeight
                            lineHeight: 1.5 * ScreenUtil.fontPixels(font)
                        }
                        Rectangle {
                            visible: !modelData.usable
                            anchors.verticalCenter: parent.verticalCenter
                            width: tag.implicitWidth + 8
                            height: tag.implicitHeight + 4
                            radius: 4
                            color: Qt.rgba(0xFC / 255, 0x49 / 255, 0x5C / 255, 0.1)
                            Text {
                                textFormat: Text.PlainText
                                id: tag
                                objectName: "netPageUnavailable" + modelData.index
                                anchors.centerIn: parent
                                text: Lt.text("feature_unavailable")
                                color: "#FC495C"
                                font.pointSize: ScreenUtil.spFont(12)
                            }
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: modelData.pageMinText
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                }
                ThemedImage {
                    visible: modelData.selected && !root.offAndTo
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    source: "assets/ravu_images/icon_cycle_select_box.svg"
                }
                TapHandler {
                    enabled: modelData.usable
                    onTapped: root.ctl.chooseNetwork(modelData.index, false, root.params)
                }
            }
        }
    }
    }
}
