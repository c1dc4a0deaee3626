import QtQuick
import App

// A preview of one rise/fall colour scheme: two sample rows with their change chips, and a radio.
Item {
    id: root

    property bool selected: false
    /// Previews the green-for-rises scheme (else red for rises), whatever scheme is in force; not named
    /// after the app's own rise/fall choice, which no look may read.
    property bool greenScheme: true

    signal tap()

    width: parent ? parent.width : 375
    height: box.height + 24

    TapHandler { onTapped: root.tap() }

    // A sample of a scheme, not a live price: its chips keep the scheme's own colours whatever
    // scheme is in force.
    readonly property color firstChip: root.greenScheme ? AppTheme.colors.cyan3 : AppTheme.colors.red3
    readonly property color secondChip: root.greenScheme ? AppTheme.colors.red3 : AppTheme.colors.cyan3

    Rectangle {
        id: box
        x: 16
        y: 8
        width: parent.width - 32
        height: panel.height + 24
        radius: 16
        color: AppTheme.colors.pageSecondary
        border.width: 1
        border.color: root.selected ? AppTheme.colors.themeNormal : AppTheme.colors.border

        Rectangle {
            id: panel
            x: 12
            y: 12
            width: parent.width - 24 - 32
            height: lines.implicitHeight + 32
            radius: 12
            color: AppTheme.colors.pageTertiary
            Column {
                id: lines
                x: 24
                y: 16
                width: parent.width - 48
                spacing: 16
                Repeater {
                    model: [{ "coin": "BTC", "change": "+4.15%", "first": true }, { "coin": "ETH", "change": "-0.93%", "first": false }]
                    Item {
                        id: line
                        required property var modelData
                        width: lines.width
                        height: 32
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
                            anchors.leftMargin: 34
                            anchors.right: chip.left
                            anchors.rightMargin: 8
                            height: 32
                            radius: 4
                            color: AppTheme.colors.inputHovered
                        }
                        Rectangle {
                            id: chip
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: chipText.implicitWidth + 16
                            height: chipText.implicitHeight + 12
                            radius: 8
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
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: AppThemeData.asset(root.selected ? "assets/ravu_images/home/check_on.svg" : "assets/ravu_images/account/pref_select_off.svg")
        }
    }
}
