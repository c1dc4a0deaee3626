import QtQuick
import App

// A preview of one rise/fall colour scheme: two sample rows with their change chips, and a radio.
Item {
    id: root

    property bool selected: false
    /// Previews the green-for-rises scheme (else red for rises), whatever scheme is in force.
    property bool isGreenUp: true

    signal tap()

    width: parent ? parent.width : 375
    height: box.height + ScreenUtil.h(24)

    TapHandler { onTapped: root.tap() }

    // A sample of a scheme, not a live price: its chips keep the scheme's own colours whatever
    // scheme is in force.
    readonly property color firstChip: root.isGreenUp ? AppTheme.colors.cyan3 : AppTheme.colors.red3
    readonly property color secondChip: root.isGreenUp ? AppTheme.colors.red3 : AppTheme.colors.cyan3

    Rectangle {
        id: box
        x: ScreenUtil.w(16)
        y: ScreenUtil.h(8)
        width: parent.width - ScreenUtil.w(32)
        height: panel.height + ScreenUtil.h(24)
        radius: ScreenUtil.r(16)
        color: AppTheme.colors.pageSecondary
        border.width: 1
        border.color: root.selected ? AppTheme.colors.themeNormal : AppTheme.colors.border

        Rectangle {
            id: panel
            x: ScreenUtil.w(12)
            y: ScreenUtil.h(12)
            // The box's inner space, the 16 gap and the 16 radio.
            width: parent.width - ScreenUtil.w(24 + 32)
            height: lines.implicitHeight + ScreenUtil.h(32)
            radius: ScreenUtil.r(12)
            color: AppTheme.colors.pageTertiary
            Column {
                id: lines
                x: ScreenUtil.w(24)
                y: ScreenUtil.h(16)
                width: parent.width - ScreenUtil.w(48)
                spacing: ScreenUtil.h(16)
                Repeater {
                    model: [{ "coin": "BTC", "change": "+4.15%", "first": true }, { "coin": "ETH", "change": "-0.93%", "first": false }]
                    Item {
                        id: line
                        required property var modelData
                        width: lines.width
                        height: ScreenUtil.h(32)
                        StyledText {
                            id: coin
                            anchors.verticalCenter: parent.verticalCenter
                            text: line.modelData.coin
                            weight: "medium"
                            pixelSize: ScreenUtil.sp(16)
                            color: AppTheme.colors.textPrimary
                        }
                        Rectangle {
                            objectName: "colorCardBar"
                            anchors.left: coin.right
                            anchors.leftMargin: ScreenUtil.w(34)
                            anchors.right: chip.left
                            anchors.rightMargin: ScreenUtil.w(8)
                            height: ScreenUtil.h(32)
                            radius: ScreenUtil.r(4)
                            color: AppTheme.colors.inputHovered
                        }
                        Rectangle {
                            id: chip
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: chipText.implicitWidth + ScreenUtil.w(16)
                            height: chipText.implicitHeight + ScreenUtil.h(12)
                            radius: ScreenUtil.r(8)
                            color: line.modelData.first ? root.firstChip : root.secondChip
                            StyledText {
                                id: chipText
                                anchors.centerIn: parent
                                text: line.modelData.change
                                weight: "medium"
                                color: AppTheme.colors.textOnBtn
                            }
                        }
                    }
                }
            }
        }
        ThemedImage {
            objectName: "colorCardRadio"
            anchors.right: parent.right
            anchors.rightMargin: ScreenUtil.w(12)
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(16)
            height: ScreenUtil.w(16)
            source: AppThemeData.asset(root.selected ? "assets/ravu_images/home/check_on.svg" : "assets/ravu_images/account/pref_select_off.svg")
        }
    }
}
