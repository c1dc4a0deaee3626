import QtQuick
import App
import App.features.trade

// A coin's Info tab: the name line, then the native, aggregator or ETF rows, the aggregator's
// notice or the introduction. Rows shimmer until a source answers.
Flickable {
    id: root
    objectName: "coinIntroductionPage"
    property string coin: ""
    property bool isEtf: false
    property var etfNetAssetController: null
    readonly property alias pageState: st

    contentHeight: column.implicitHeight + 32
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    CoinIntroductionPageState {
        id: st
        coin: root.coin
        isEtf: root.isEtf
        etfNetAssetController: root.etfNetAssetController
    }
    Component.onCompleted: st.start()

    Column {
        id: column
        x: 16
        y: 16
        width: root.width - 32

        Row {
            objectName: "coinIntroName"
            spacing: 4
            height: 22
            // The default coin picture while loading, without a URL and on failure.
            NetWorkImage {
                objectName: "coinIntroLogo"
                width: 22
                height: 22
                radius: 11
                anchors.verticalCenter: parent.verticalCenter
                url: st.logo
                placeholder: ThemedImage {
                    width: 22
                    height: 22
                    source: ImageLoader.emptyCoin(root).source
                }
            }
            Text {
                objectName: "coinIntroCurrencyName"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: st.currencyName
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.pxFont(16)
                font.weight: Font.Medium
                color: AppTheme.colors.textPrimary
            }
            Text {
                objectName: "coinIntroSubtitle"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: st.subtitle
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.pxFont(12)
                color: AppTheme.colors.textTertiary
            }
        }
        Item { width: 1; height: st.aggregatorView ? 24 : 20 }

        Column {
            width: parent.width
            spacing: 16
            Repeater {
                model: st.rows
                delegate: Item {
                    required property var modelData
                    required property int index
                    objectName: "coinIntroRow_" + index
                    width: column.width
                    height: 20
                    IntoShimmer {
                        visible: !st.hasModel
                        anchors.fill: parent
                    }
                    Text {
                        id: caption
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        // The value keeps its own width; the label takes what is left.
                        width: Math.max(0, parent.width - value.width - 8)
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: modelData.caption
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.pxFont(14)
                        color: AppTheme.colors.textSecondary
                    }
                    Text {
                        id: value
                        objectName: "coinIntroValue_" + index
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width)
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                        text: modelData.value
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.pxFont(14)
                        font.weight: Font.Medium
                        color: AppTheme.colors.textPrimary
                    }
                }
            }
        }

        // 30 under the native rows, 20 under the aggregator's and the ETF's.
        Item { width: 1; height: st.aggregatorView || st.isEtf ? 20 : 30 }
        Text {
            objectName: "coinIntroTips"
            visible: st.aggregatorView
            width: parent.width
            wrapMode: Text.Wrap
            text: Lt.text("k_line_introduction_tips")
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.pxFont(12)
            lineHeightMode: Text.FixedHeight
            lineHeight: 1.73 * ScreenUtil.fontPixels(font)
            color: AppTheme.colors.textTertiary
        }
        Item { width: 1; height: 12; visible: intro.visible }
        Text {
            id: intro
            objectName: "coinIntroText"
            visible: st.introduction.length > 0
            width: parent.width
            wrapMode: Text.Wrap
            // Styled text: no scripts run; a tapped link opens nothing.
            textFormat: Text.StyledText
            text: SafeMarkup.styled(st.introduction)
            linkColor: AppTheme.colors.themeNormal
            onLinkActivated: {}
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.pxFont(14)
            lineHeightMode: Text.FixedHeight
            lineHeight: 1.4 * ScreenUtil.fontPixels(font)
            color: AppTheme.colors.textPrimary
        }
        Item { width: 1; height: 30 }
    }
}
