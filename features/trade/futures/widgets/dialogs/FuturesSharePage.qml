import QtQuick
import App
import App.features.trade

// The position share sheet: the poster over a panel with what it reveals (leverage, profit, price),
// Download and Copy Link. The switches change the poster at once; the saved picture is the poster
// as shown.
Item {
    id: root
    objectName: "futuresSharePage"

    property var model: ({})
    property FuturesSharePageState sheet: FuturesSharePageState {
        model: root.model
        Component.onCompleted: start()
        onCloseRequested: Router.closeBottomSheet()
    }

    // The sheet has no card of its own: only the poster and the panel show.
    readonly property bool seeThrough: true
    implicitWidth: ScreenUtil.screenWidth
    implicitHeight: poster.height + 52 + panel.height

    FuturesPositionShareWidget {
        id: poster
        anchors.horizontalCenter: parent.horizontalCenter
        posterKey: root.sheet.posterKey
        model: root.model
        inviteCode: root.sheet.inviteCode
        inviteLink: root.sheet.inviteLink
        signedIn: root.sheet.signedIn
        showLeverage: root.sheet.showLeverage
        showPrice: root.sheet.showPrice
        showProfitAmount: root.sheet.showProfitAmount
    }

    component ShareButton: Rectangle {
        id: button
        property string icon
        property string label
        signal tapped()
        height: 44
        radius: 4
        color: AppTheme.colors.bgCommonSecondary
        Row {
            anchors.centerIn: parent
            spacing: 6
            ThemedImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                source: button.icon
                tint: AppTheme.colors.textPrimary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: button.label
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                color: AppTheme.colors.textPrimary
            }
        }
        TapHandler { onTapped: button.tapped() }
    }

    Rectangle {
        id: panel
        objectName: "futuresShareContainer"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 200 + ScreenUtil.bottomSafeInset
        radius: 8
        color: AppTheme.colors.bgCommonPrimary
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 8; color: parent.color }

        Column {
            x: 16
            y: 12
            width: parent.width - 32
            spacing: 12
            Item {
                width: parent.width
                height: 24
                ThemedImage {
                    objectName: "futuresShareClose"
                    anchors.right: parent.right
                    width: 24
                    height: 24
                    source: "assets/images/icon_close_dialog.svg"
                    tint: AppTheme.colors.textPrimary
                    TapHandler { onTapped: Router.closeBottomSheet() }
                }
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                elide: Text.ElideRight
                text: Lt.text("contract_share_select_remind")
                font.pointSize: ScreenUtil.spFont(13)
                color: AppTheme.colors.textSecondary
            }
            Row {
                spacing: 24
                AppCheckboxView {
                    objectName: "shareOptionLeverage"
                    checked: root.sheet.showLeverage
                    label: Lt.text("spot_leverage")
                    labelToken: "regular12textPrimary"
                    onChanged: (v) => root.sheet.showLeverage = v
                }
                AppCheckboxView {
                    objectName: "shareOptionProfit"
                    checked: root.sheet.showProfitAmount
                    label: Lt.text("contract_share_profit_loss_amount")
                    labelToken: "regular12textPrimary"
                    onChanged: (v) => root.sheet.showProfitAmount = v
                }
                AppCheckboxView {
                    objectName: "shareOptionPrice"
                    checked: root.sheet.showPrice
                    label: Lt.text("price")
                    labelToken: "regular12textPrimary"
                    onChanged: (v) => root.sheet.showPrice = v
                }
            }
            // 20 below the options: the column's 12 and 8 more.
            Row {
                objectName: "shareButtons"
                width: parent.width
                topPadding: 8
                spacing: 16
                ShareButton {
                    objectName: "futuresShareDownload"
                    width: (parent.width - 16) / 2
                    enabled: !root.sheet.saving
                    icon: "assets/images/common/icon_share_download.svg"
                    label: Lt.text("download_picture")
                    onTapped: root.sheet.funSave()
                }
                ShareButton {
                    objectName: "futuresShareCopyLink"
                    width: (parent.width - 16) / 2
                    icon: "assets/images/common/icon_share_copy.svg"
                    label: Lt.text("copy_link")
                    onTapped: root.sheet.copyLink()
                }
            }
        }
    }
}
