import QtQuick
import App
import App.features.home

// The AI products as a sideways row of cards, long-term and flexible products first: name, two
// tags, the maximum yearly yield and a picture. Shown to everyone while there are products.
Column {
    id: root

    property HomeController home: null
    readonly property var products: root.home ? root.home.aiProductList : []

    objectName: "aiProductRecommendation"
    visible: root.products.length > 0
    height: visible ? implicitHeight : 0
    topPadding: ScreenUtil.h(16)
    spacing: ScreenUtil.h(12)

    StyledText {
        x: 16
        text: Lt.text("home_ai_product_recommendation")
        weight: "semiBold"
        pixelSize: ScreenUtil.sp(16)
        color: AppTheme.colors.textPrimary
    }

    ListView {
        objectName: "aiProductCards"
        width: root.width
        height: ScreenUtil.h(149)
        orientation: ListView.Horizontal
        leftMargin: 16
        rightMargin: 16
        spacing: ScreenUtil.w(12)
        clip: true
        model: root.products
        delegate: Rectangle {
            id: card
            required property var modelData
            required property int index
            objectName: "aiProductCard" + index
            width: ScreenUtil.w(205)
            height: ScreenUtil.h(149)
            radius: ScreenUtil.r(8)
            color: "transparent"
            border.width: 1
            border.color: card.modelData.placeholder ? AppTheme.colors.dividerSecondary : AppTheme.colors.bg2

            Column {
                visible: !card.modelData.placeholder
                x: 12; y: 12
                width: parent.width - 24
                spacing: ScreenUtil.h(6)
                StyledText {
                    objectName: "aiProductName"
                    width: parent.width
                    elide: Text.ElideRight
                    text: card.modelData.name
                    weight: "bold"
                    pixelSize: ScreenUtil.sp(14)
                    color: AppTheme.colors.textPrimary
                }
                // The two tags scroll sideways when they do not fit.
                Flickable {
                    objectName: "aiProductTags"
                    width: parent.width
                    height: tagRow.height
                    contentWidth: tagRow.width
                    interactive: contentWidth > width
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                Row {
                    id: tagRow
                    spacing: 6
                    Repeater {
                        model: [card.modelData.tag1, card.modelData.tag2]
                        Rectangle {
                            required property string modelData
                            width: tag.implicitWidth + 8
                            height: tag.implicitHeight + 4
                            radius: ScreenUtil.r(2)
                            color: Qt.rgba(0, 0xBD / 255, 0xDE / 255, 0.1)
                            StyledText {
                                id: tag
                                anchors.centerIn: parent
                                text: parent.modelData
                                pixelSize: ScreenUtil.sp(10)
                                color: "#00BDDE"
                            }
                        }
                    }
                }
                }
                Item {
                    width: parent.width
                    height: ScreenUtil.h(80)
                    Column {
                        spacing: 2
                        StyledText {
                            objectName: "aiProductYieldLabel"
                            // One line beside the picture, cut with an ellipsis.
                            width: Math.min(implicitWidth, card.width - 24 - ScreenUtil.w(80) - 4)
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            text: Lt.text("home_max_annual_yield_rate")
                            pixelSize: ScreenUtil.sp(11)
                            color: AppTheme.colors.textSecondary
                        }
                        StyledText {
                            objectName: "aiProductYield"
                            text: card.modelData.yieldText + "%"
                            weight: "semiBold"
                            pixelSize: ScreenUtil.sp(22)
                            color: "#00BDDE"
                        }
                        Rectangle {
                            width: ScreenUtil.h(64)
                            height: ScreenUtil.h(26)
                            radius: height / 2
                            color: "transparent"
                            border.width: 0.5
                            border.color: "#00ADCB"
                            StyledText {
                                anchors.centerIn: parent
                                text: Lt.text("ai_text_text_6b0531")
                                pixelSize: ScreenUtil.sp(12)
                                color: "#00BDDE"
                            }
                        }
                    }
                    ThemedImage {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: ScreenUtil.w(80); height: ScreenUtil.h(56)
                        source: card.modelData.image
                    }
                }
            }
            Column {
                visible: card.modelData.placeholder
                x: 12; y: 16
                spacing: 10
                Repeater {
                    model: 4
                    Rectangle { required property int index; width: 120 - index * 20; height: 10; radius: 2; color: AppTheme.colors.bg3 }
                }
                // The light line picture in both themes.
                ExImage { objectName: "aiProductPlaceholderLine"; name: "icon_def_line" }
            }
            MouseArea {
                anchors.fill: parent
                enabled: !card.modelData.placeholder
                onClicked: root.home.openAiProduct(card.modelData.id)
            }
        }
    }
}
