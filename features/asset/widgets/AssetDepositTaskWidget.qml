import QtQuick
import App
import App.features.asset

// In place of the overview for a signed-in user without a first deposit: the invitation, the
// Deposit button and the guide rows the back end configures. Pulling re-checks the first deposit.
Item {
    id: root
    property QtObject firstDeposit: AssetServices.firstDeposit()
    readonly property var banners: root.firstDeposit ? root.firstDeposit.assetGuideBanners : []
    objectName: "assetDepositTaskWidget"

    readonly property QtObject asset: AssetServices.asset()

    PullToRefresh {
        anchors.fill: parent
        controller: root.asset ? root.asset.depositTaskRefreshController : null
        onRefresh: if (root.asset) root.asset.refreshDepositTask()
        ListView {
            anchors.fill: parent
            boundsBehavior: Flickable.DragOverBounds
            model: 1
            delegate: Column {
                width: ListView.view.width
                spacing: 16
                topPadding: 16
                ThemedImage {
                    objectName: "depositTaskPicture"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: ScreenUtil.w(180)
                    height: ScreenUtil.w(120)
                    source: "assets/ravu_images/asset/deposit_background.png"
                }
                Text {
                    textFormat: Text.PlainText
                    x: 24
                    width: parent.width - 48
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: Lt.text("asset_deposit_journey")
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(18)
                    font.weight: Font.DemiBold
                }
                Rectangle {
                    objectName: "depositTaskButton"
                    x: 16
                    width: parent.width - 32
                    height: 44
                    radius: 22
                    color: AppTheme.colors.btnPrimary
                    Row {
                        anchors.centerIn: parent
                        spacing: 4
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: Lt.text("do_charge")
                            color: AppTheme.colors.textOnBtn
                            font.pointSize: ScreenUtil.spFont(15)
                            font.weight: Font.DemiBold
                        }
                        ThemedImage {
                            objectName: "depositTaskArrow"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            source: "assets/image/svg/arrow_right.svg"
                            tint: AppTheme.colors.textOnBtn
                        }
                    }
                    TapHandler { onTapped: AssetServices.openDeposit("asset_overview_deposit_click") }
                }
                // The guide rows sit 6 apart, closer than the blocks above them.
                Column {
                    objectName: "depositGuideRows"
                    width: parent.width
                    spacing: 6
                Repeater {
                    model: root.banners
                    Rectangle {
                        required property var modelData
                        required property int index
                        objectName: "depositGuideRow" + index
                        x: 16
                        width: parent.width - 32
                        height: 68
                        radius: 12
                        color: "transparent"
                        border.width: 0.5
                        border.color: AppTheme.colors.borderDefault
                        Rectangle {
                            id: frame
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            width: 44
                            height: 44
                            radius: 8
                            color: "transparent"
                            border.width: 0.5
                            border.color: AppTheme.colors.borderDefault
                            NetWorkImage {
                                id: guidePicture
                                anchors.centerIn: parent
                                width: 32
                                height: 32
                                url: AppTheme.isDarkMode ? (modelData.blackPic || modelData.pic) : (modelData.pic || modelData.blackPic)
                                placeholder: ThemedImage {
                                    width: 32
                                    height: 32
                                    source: ImageLoader.emptyImg(guidePicture).source
                                }
                            }
                        }
                        Column {
                            anchors.left: frame.right
                            anchors.leftMargin: 12
                            anchors.right: chevron.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            Text {
                                width: parent.width
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                text: modelData.title || ""
                                color: AppTheme.colors.textPrimary
                                font.pointSize: ScreenUtil.spFont(14)
                                font.weight: Font.DemiBold
                            }
                            Text {
                                width: parent.width
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                text: modelData.desc || ""
                                color: AppTheme.colors.textSecondary
                                font.pointSize: ScreenUtil.spFont(12)
                            }
                        }
                        ThemedImage {
                            id: chevron
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 14
                            source: "assets/ravu_images/asset/chevron_right.svg"
                            tint: AppTheme.colors.textSecondary
                        }
                        TapHandler { onTapped: AssetServices.openUrl(modelData.url || "") }
                    }
                }
                }
            }
        }
    }
}
