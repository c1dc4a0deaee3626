import QtQuick
import App

// "/ravu/visa/deduction/order" (by link only): the fixed order in which currencies are charged.
BasePage {
    id: page
    objectName: "visaDeductionOrderPage"
    // A fixed table drawn in black on white in either theme.
    backgroundColor: "#FFFFFF"
    readonly property var entries: [["USDT", true, false, true], ["USDQ", false, true, true], ["MVT", false, true, false]]

    appBar: Component {
        CommonAppBar {
            title: "Deduction Order"
            titleColor: "#000000"
            backgroundColor: "#FFFFFF"
            statusBarColor: "#FFFFFF"
            leading: Component {
                NewBackButton {
                    objectName: "commonAppBarBack"
                    color: "#000000"
                    tapCallback: function() { Router.back() }
                }
            }
        }
    }

    Flickable {
        objectName: "visaDeductionBody"
        anchors.fill: parent
        contentHeight: table.height + ScreenUtil.h(32)
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: table
            x: ScreenUtil.w(16)
            y: ScreenUtil.h(16)
            width: parent.width - ScreenUtil.w(32)
            spacing: ScreenUtil.h(16)
            Row {
                width: parent.width
                Repeater {
                    model: ["Currency", "Top", "Move Up", "Move Down"]
                    Text {
                        required property string modelData
                        required property int index
                        width: index === 0 ? parent.width * 0.4 : parent.width * 0.2
                        textFormat: Text.PlainText
                        text: modelData
                        color: "#BDBDBD"
                        font.pointSize: ScreenUtil.pxFont(12)
                    }
                }
            }
            Repeater {
                model: page.entries
                Row {
                    required property var modelData
                    required property int index
                    objectName: "visaDeductionRow" + index
                    width: parent.width
                    Text {
                        width: parent.width * 0.4
                        textFormat: Text.PlainText
                        text: modelData[0]
                        color: "#000000"
                        font.pointSize: ScreenUtil.pxFont(14)
                        font.weight: Font.Bold
                    }
                    Repeater {
                        id: moves
                        property var flags: parent.modelData
                        model: ["icon_deduction_top", "icon_deduction_up", "icon_deduction_down"]
                        Item {
                            required property string modelData
                            required property int index
                            width: parent.width * 0.2
                            height: ScreenUtil.w(20)
                            ThemedImage {
                                objectName: "visaDeductionMove" + index
                                anchors.verticalCenter: parent.verticalCenter
                                width: ScreenUtil.w(16)
                                height: ScreenUtil.w(16)
                                source: "assets/images/card/" + modelData + ".svg"
                                tint: moves.flags[index + 1] ? "#000000" : "#BDBDBD"
                            }
                        }
                    }
                }
            }
        }
    }
}
