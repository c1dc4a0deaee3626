import QtQuick
import App
import App.features.asset
import App.features.user_guide

// The total block of the overview, spot and futures tabs: title with the eye (and the records
// icon), the big figure with the valuation selector, the fiat line, the action buttons.
Column {
    id: root
    property QtObject asset: null
    property string figure: "--"
    property string fiatLine: ""
    property bool showRecords: false
    /// [{icon, caption, primary, name}]
    property var actions: []
    property string namePrefix: "asset"
    /// Marks the selector and the actions as the account tour's targets (the overview only).
    property bool introAnchors: false
    readonly property var introSteps: ({ "deposit": "assetsRechargeBtn", "withdraw": "assetsWithdrawBtn",
                                         "transfer": "assetsTransferBtn" })
    signal titleTapped()
    /// The selector became fully visible with the app in front (the first time, and after each return).
    signal selectorShown()
    signal currencyTapped()
    signal recordsTapped()
    signal actionTapped(string name)

    readonly property bool hidden: root.asset ? root.asset.hideAssetAmount : false
    width: parent ? parent.width : 375
    spacing: 8
    topPadding: 16
    bottomPadding: 16

    Item {
        x: 16
        width: root.width - 32
        height: 22
        Row {
            objectName: root.namePrefix + "TotalTitle"
            spacing: 6
            anchors.verticalCenter: parent.verticalCenter
            Text {
                text: Lt.text("home_est_total_value")
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(14)
            }
            ThemedImage {
                objectName: root.namePrefix + "Eye"
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                source: root.hidden ? "assets/ravu_images/asset/eye_hide.svg" : "assets/ravu_images/asset/eye_show.svg"
                tint: AppTheme.colors.textSecondary
            }
            TapHandler { onTapped: root.titleTapped() }
        }
        ThemedImage {
            objectName: root.namePrefix + "Records"
            visible: root.showRecords
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: "assets/ravu_images/asset/record.svg"
            tint: AppTheme.colors.textPrimary
            TapHandler { onTapped: root.recordsTapped() }
        }
    }
    Item {
        x: 16
        width: root.width - 32
        height: figure.height
        AutoSizeText {
            id: figure
            objectName: root.namePrefix + "TotalFigure"
            width: parent.width - selector.width - 6
            text: root.hidden ? "******" : root.figure
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(28)
            font.weight: Font.Bold
        }
        LifecycleWrapper {
            id: selector
            key: "asset_intro_account_key"
            x: Math.min(figure.contentWidth, figure.width) + 6
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            width: selectorRow.width
            height: selectorRow.height
            onBecameVisible: root.selectorShown()
            Row {
                id: selectorRow
                objectName: root.namePrefix + "CurrencySelector"
                IntroStepWidget.key: root.introAnchors ? "assetsRateSwitch" : ""
                spacing: 2
                Text {
                    textFormat: Text.PlainText
                    text: root.asset ? root.asset.cryptoCode : "USDT"
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(14)
                }
                ThemedImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    source: "assets/ravu_images/asset/caret_down.svg"
                    tint: AppTheme.colors.textPrimary
                }
                TapHandler { onTapped: root.currencyTapped() }
            }
        }
    }
    AutoSizeText {
        objectName: root.namePrefix + "FiatLine"
        x: 16
        width: root.width - 32
        text: root.fiatLine
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(13)
    }
    Row {
        x: 16
        width: root.width - 32
        topPadding: 8
        Repeater {
            model: root.actions
            // Each action fills its slot of the row; the slot is the tap area.
            CustomInkWell {
                required property var modelData
                objectName: root.namePrefix + "ActionSlot_" + modelData.name
                width: (root.width - 32) / Math.max(1, root.actions.length)
                height: action.implicitHeight
                onTap: root.actionTapped(modelData.name)
                AssetActionIconText {
                    id: action
                    objectName: root.namePrefix + "Action_" + modelData.name
                    IntroStepWidget.key: root.introAnchors ? (root.introSteps[modelData.name] || "") : ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    icon: modelData.icon
                    caption: modelData.caption
                    // The leading action is the brand colour with a white icon in both themes.
                    backgroundColor: modelData.primary ? AppTheme.colors.brand : "transparent"
                    borderColor: modelData.primary ? AppTheme.colors.brand : AppTheme.colors.borderDefault
                    iconColor: modelData.primary ? "#FFFFFFFF" : AppTheme.colors.textPrimary
                }
            }
        }
    }
    Rectangle {
        width: root.width
        height: 1
        color: AppTheme.colors.dividerColor
    }
}
