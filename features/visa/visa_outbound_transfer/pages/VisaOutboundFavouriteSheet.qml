import QtQuick
import App
import App.features.visa

// The frequent payees: a tap on a payee answers its index (the flow fills the form with it); the
// bin asks before deleting, and the sheet stays open on the reloaded list.
Item {
    id: sheet
    objectName: "visaOutboundFavouriteSheet"
    readonly property QtObject flow: VisaOutboundServices.flow("")
    readonly property var payees: sheet.flow ? sheet.flow.view.payees || [] : []
    width: parent ? parent.width : ScreenUtil.w(375)
    readonly property real maxListHeight: ScreenUtil.screenHeight / 2
    implicitHeight: Math.min(content.implicitHeight, sheet.maxListHeight) + 16
    height: implicitHeight

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: 16
        contentHeight: content.implicitHeight
        interactive: contentHeight > height
        clip: true
        Column {
            id: content
            x: 16
            width: sheet.width - 32
            // The recipient page's empty placeholder: picture, 8, the text; 12 above and below.
            Column {
                objectName: "visaOutboundFavouriteEmpty"
                visible: sheet.payees.length === 0
                width: parent.width
                topPadding: 12
                bottomPadding: 12
                spacing: 8
                ThemedImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 64
                    height: 64
                    source: "assets/images/visa/empty_data.svg"
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    text: Lt.text("no_data")
                    color: AppTheme.colors.textTertiary
                    font.pointSize: ScreenUtil.pxFont(13)
                }
            }
            Repeater {
                model: sheet.payees
                Item {
                    required property var modelData
                    required property int index
                    objectName: "visaOutboundFavourite" + index
                    width: content.width
                    height: Math.max(ScreenUtil.h(56), info.implicitHeight + 16)
                    ThemedImage {
                        id: bin
                        objectName: "visaOutboundFavouriteDelete" + index
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        source: "assets/images/visa/icon_delete_bin_line.svg"
                        tint: AppTheme.colors.textSecondary
                        TapHandler { onTapped: sheet.flow.removeFavourite(index) }
                    }
                    Item {
                        objectName: "visaOutboundFavouriteBody" + index
                        anchors.left: bin.right
                        anchors.leftMargin: 12
                        anchors.right: parent.right
                        height: parent.height
                        Column {
                            id: info
                            width: parent.width
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            Text {
                                objectName: "visaOutboundFavouriteName" + index
                                width: parent.width
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                text: modelData.name
                                color: AppTheme.colors.textPrimary
                                font.pointSize: ScreenUtil.pxFont(16)
                            }
                            Text {
                                objectName: "visaOutboundFavouriteAccount" + index
                                visible: (modelData.account || "").trim().length > 0
                                width: parent.width
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                text: (modelData.account || "").trim()
                                color: AppTheme.colors.textSecondary
                                font.pointSize: ScreenUtil.pxFont(12)
                            }
                        }
                        TapHandler { onTapped: Router.closeBottomSheet(index) }
                    }
                }
            }
        }
    }
}
