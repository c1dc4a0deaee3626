import QtQuick
import App

// A contract's Info tab on the K-line page: the coin's introduction ("Token Info", only when the
// contract names a coin) and the contract's own figures.
AppTabController {
    id: root

    property string symbol: ""
    property string marketType: ""
    property string coin: ""
    property var infoRows: []

    objectName: "futuresKLineInformationPage"
    titles: root.coin.length > 0 ? [Lt.text("k_line_coin_info_title"), Lt.text("futures_contract_info")]
                                 : [Lt.text("futures_contract_info")]
    pages: root.coin.length > 0 ? [tokenC, contractC] : [contractC]

    Component {
        id: tokenC
        CoinIntroductionPage {
            coin: root.coin
            isEtf: false
        }
    }
    Component {
        id: contractC
        Flickable {
            objectName: "klineInfoTab"
            contentHeight: infoColumn.implicitHeight + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: infoColumn
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12
                Repeater {
                    model: root.infoRows
                    delegate: Item {
                        required property var modelData
                        required property int index
                        objectName: "klineInfoRow_" + index
                        width: infoColumn.width
                        height: 20
                        Text {
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: modelData.caption
                            font.family: AppTheme.fontFamily
                            font.pointSize: ScreenUtil.spFont(12)
                            color: AppTheme.colors.textSecondary
                        }
                        Text {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width * 0.6
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideMiddle
                            textFormat: Text.PlainText
                            text: modelData.value
                            font.family: AppTheme.fontFamily
                            font.pointSize: ScreenUtil.spFont(12)
                            color: AppTheme.colors.textPrimary
                        }
                    }
                }
            }
        }
    }
}
