import QtQuick
import App
import App.features.trade

// The zoom style sheet: bar chart or line chart when zoomed out, each a picture with a radio mark.
Rectangle {
    id: root

    readonly property KlineParamsState params: KlineSettingsStore.params
    readonly property int scaleStyle: root.params ? root.params.scaleStyle : 1

    objectName: "scaleStyleDialog"
    implicitWidth: parent ? parent.width : 375
    implicitHeight: column.implicitHeight
    color: AppTheme.colors.bgCommonPrimary
    radius: 16
    // Only the top corners are rounded: the sheet sits on the screen's bottom edge.
    Rectangle {
        objectName: "scaleStyleSquareBottom"
        z: -1
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.radius
        color: parent.color
    }

    component Choice: Column {
        id: choice
        property string label
        property string asset
        property bool selected
        signal chosen()
        width: root.width
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: choice.label
            color: AppTheme.colors.textTertiary
            font.family: AppTheme.fontFamily
            font.pixelSize: 12
        }
        // 10 below the label, then the box's own margin of 10 on every side.
        Item { width: 1; height: 10 + 10 }
        CustomInkWell {
            objectName: choice.objectName + "Box"
            x: 10
            width: parent.width - 20
            // The inner inset of 12 is at the sides only: the picture fills the box's height.
            height: picture.height
            onTap: if (!choice.selected) choice.chosen()
            Rectangle {
                anchors.fill: parent
                radius: 12
                color: AppTheme.colors.pageTertiary
                border.width: 1
                border.color: choice.selected && !AppThemeData.isDarkMode ? AppTheme.colors.textPrimary : "transparent"
            }
            ThemedImage {
                id: picture
                objectName: choice.objectName + "Picture"
                x: 12
                width: parent.width - 24 - 12 - 16
                height: width * 90 / 260
                source: AppThemeData.asset(choice.asset)
                recolor: ({ "#17C186": AppTheme.colors.positive, "#FD5760": AppTheme.colors.negative })
            }
            ThemedImage {
                objectName: choice.objectName + "Radio"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                source: AppThemeData.asset(choice.selected ? "assets/images/common/ic_radio_checked.svg" : "assets/images/common/ic_radio_unchecked.svg")
            }
        }
        Item { width: 1; height: 10 + 20 }
    }

    Column {
        id: column
        width: parent.width
        Item {
            width: parent.width
            height: 52
            Text {
                textFormat: Text.PlainText
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("kline_zoom_style")
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.pixelSize: 16
                font.weight: Font.Medium
            }
            CustomInkWell {
                objectName: "scaleStyleClose"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                onTap: Router.closeBottomSheet()
                ThemedImage {
                    anchors.fill: parent
                    source: "assets/images/icon_close_dialog.svg"
                    tint: AppTheme.colors.textPrimary
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
        Item { width: 1; height: 17 }
        Choice {
            objectName: "scaleHistogram"
            label: Lt.text("histogram")
            asset: "assets/images/trade/scale_histogram_img.svg"
            selected: root.scaleStyle === 0
            onChosen: root.params.updateScaleStyle(0)
        }
        Choice {
            objectName: "scaleLine"
            label: Lt.text("line_chart")
            asset: "assets/images/trade/scale_line_chart_img.svg"
            selected: root.scaleStyle === 1
            onChosen: root.params.updateScaleStyle(1)
        }
        Item { width: 1; height: 30 }
    }
}
