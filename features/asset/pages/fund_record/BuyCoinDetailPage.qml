import QtQuick
import App

// "/asset/fundRecord/buyCoinDetail": the layout of a crypto purchase's detail. No purchase record is
// bound to it yet, so every value is the empty placeholder whatever the page is opened with.
BasePage {
    id: page
    objectName: "buyCoinDetailPage"
    property var routeArguments
    // The coin of the bound purchase; none is bound.
    readonly property string unit: ""

    appBar: Component {
        CommonAppBar {
            title: Lt.text("asset_buy_coin_detail")
            backCallback: function() { Router.back() }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: body.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            x: 16
            y: 24
            width: parent.width - 32
            spacing: 8
            ThemedImage {
                objectName: "buyCoinDetailStatusIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 45
                height: 45
                source: "assets/images/common/ic_status_progress.svg"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                text: Lt.text("quantity")
                color: AppTheme.colors.textTertiary
                font.pointSize: ScreenUtil.spFont(12)
            }
            Text {
                objectName: "buyCoinDetailAmount"
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                // A zero amount reads "-"; with nothing bound the amount is zero.
                text: "-" + (page.unit === "" ? "" : " " + page.unit)
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(24)
                font.weight: Font.Bold
            }
            Item { width: 1; height: 8 }
            Rectangle { width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
            Item { width: 1; height: 8 }

            Repeater {
                model: [
                    { key: "coin", value: "", teal: true, oneLine: false },
                    { key: "asset_buy_coin_payment_channel", value: "-", teal: false, oneLine: false },
                    { key: "asset_buy_coin_payment_amount", value: "- " + page.unit, teal: false, oneLine: false },
                    { key: "price", value: "- " + page.unit, teal: false, oneLine: false },
                    { key: "deposit_network", value: "-", teal: false, oneLine: false },
                    { key: "deposit_account", value: "-", teal: false, oneLine: false },
                    { key: "deposit_address", value: "-", teal: false, oneLine: true },
                    // No link is bound, so the TxID is neither underlined nor tappable.
                    { key: "transaction_hash", value: "-", teal: false, oneLine: false },
                    { key: "date", value: "", teal: false, oneLine: false }
                ]
                Item {
                    required property var modelData
                    required property int index
                    objectName: "buyCoinDetailRow" + index
                    width: body.width
                    height: Math.max(30, value.implicitHeight)
                    Text {
                        id: label
                        objectName: "buyCoinDetailRowLabel" + index
                        textFormat: Text.PlainText
                        text: Lt.text(modelData.key)
                        color: AppTheme.colors.textTertiary
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                    Text {
                        id: value
                        objectName: "buyCoinDetailRowValue" + index
                        anchors.left: label.right
                        anchors.leftMargin: 20
                        anchors.right: parent.right
                        horizontalAlignment: Text.AlignRight
                        wrapMode: modelData.oneLine ? Text.NoWrap : Text.WrapAnywhere
                        maximumLineCount: modelData.oneLine ? 1 : 3
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: modelData.value.trim()
                        color: modelData.teal ? AppTheme.colors.paletteTeal : AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                }
            }
        }
    }
}
