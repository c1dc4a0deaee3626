import QtQuick
import App
import App.features.home

// "About": the help-centre cards of the "HOME_HELP" slot, each a picture, a title and a description.
Column {
    id: root

    property HomeController home: null
    readonly property var cards: root.home ? root.home.banners.homeHelpBannerList : []

    objectName: "homeHelpBanner"
    visible: root.cards.length > 0
    height: visible ? implicitHeight : 0
    topPadding: ScreenUtil.h(24)
    spacing: ScreenUtil.h(12)

    StyledText {
        objectName: "homeHelpTitle"
        x: ScreenUtil.w(16)
        // The product name follows the word directly, as the design writes it.
        text: Lt.text("about") + "Morventa"
        weight: "semiBold"
        pixelSize: 16
        color: AppTheme.colors.textPrimary
    }

    Column {
        x: ScreenUtil.w(16)
        width: root.width - 2 * ScreenUtil.w(16)
        spacing: ScreenUtil.h(12)
        // Every card, the last one too, is followed by 12.
        bottomPadding: ScreenUtil.h(12)
        Repeater {
            model: root.cards
            Rectangle {
                id: card
                required property var modelData
                required property int index
                readonly property string picture: AppTheme.isDarkMode ? (modelData.blackPic || modelData.pic) : (modelData.pic || modelData.blackPic)
                objectName: "homeHelpCard" + index
                width: parent.width
                height: cardRow.implicitHeight + ScreenUtil.w(24)
                radius: ScreenUtil.r(6)
                color: AppTheme.colors.cardBg1
                border.width: 1
                border.color: AppTheme.colors.borderDefault
                Row {
                    id: cardRow
                    objectName: "homeHelpCardRow" + card.index
                    x: ScreenUtil.w(12); y: ScreenUtil.w(12)
                    width: parent.width - 2 * ScreenUtil.w(12)
                    spacing: ScreenUtil.w(12)
                    NetWorkImage {
                        visible: card.picture.length > 0
                        width: ScreenUtil.w(40); height: width
                        url: card.picture
                        placeholder: Component { Rectangle { color: AppTheme.colors.bg2 } }
                    }
                    Column {
                        width: parent.width - (card.picture.length > 0 ? ScreenUtil.w(52) : 0)
                        spacing: ScreenUtil.h(4)
                        StyledText {
                            visible: text.length > 0
                            width: parent.width
                            elide: Text.ElideRight
                            text: card.modelData.title
                            weight: "semiBold"
                            pixelSize: 14
                            color: AppTheme.colors.textPrimary
                        }
                        StyledText {
                            visible: text.length > 0
                            width: parent.width
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            text: card.modelData.desc
                            weight: "bold"
                            pixelSize: 12
                            color: AppTheme.colors.textSecondary
                        }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (card.modelData.url.length > 0) root.home.openLink(card.modelData.url, Lt.text("help_center"))
                }
            }
        }
    }
}
