import QtQuick
import App
import App.features.asset
import App.features.home

// The asset summary: a guest's invitation, a signed-in user's deposit nudge, or the total balance
// with the hide toggle, the add-funds button and the balance-history chart. Every face starts with
// the no-connection strip while no network is reported.
Item {
    id: root

    property HomeController home: null
    // The figures, the valuation and the hide flag are the assets tab's own, so both show the same.
    readonly property QtObject asset: AssetServices.asset()
    readonly property bool hidden: !!root.asset && root.asset.hideAssetAmount
    readonly property bool signedIn: !!root.home && root.home.isLogin
    readonly property bool noDeposit: root.signedIn && root.home.hasFirstDeposit === false
    readonly property string face: !root.signedIn ? "guest" : root.noDeposit ? "noDeposit" : "funded"

    objectName: "ravuUserAsset"
    implicitHeight: content.implicitHeight + 16

    Column {
        id: content
        x: 16
        y: 8
        width: parent.width - 32
        spacing: 12

        Rectangle {
            objectName: "homeNetError"
            visible: !!root.home && root.home.netType === ""
            width: parent.width
            height: visible ? 32 : 0
            radius: 8
            color: Qt.rgba(0xEF / 255, 0x45 / 255, 0x4A / 255, 0.1)
            Row {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                ThemedImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14; height: 14
                    source: "assets/image/svg/icon_trade_info.svg"
                    tint: "#EF454A"
                }
                StyledText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("network_none_connection")
                    pixelSize: 12
                    color: "#EF454A"
                }
            }
        }

        // Guest and no-deposit faces.
        Column {
            objectName: root.face === "guest" ? "homeGuestFace" : "homeNoDepositFace"
            visible: root.face !== "funded"
            width: parent.width
            spacing: 8

            StyledText {
                objectName: "homeAssetTitle"
                width: parent.width
                wrapMode: Text.WordWrap
                text: root.face === "guest" ? Lt.text("home_smart_investment_journey") : Lt.text("home_one_step_away_from_profit")
                weight: "semiBold"
                pixelSize: 20
                color: AppTheme.colors.textPrimary
            }
            StyledText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: root.face === "guest" ? Lt.text("home_register_unlock_ai_strategy") : Lt.text("home_complete_deposit_start_ai")
                weight: "medium"
                pixelSize: 12
                color: AppTheme.colors.textSecondary
            }
            Item { width: 1; height: 4 }
            HomeProgressSteps {
                width: parent.width
                depositActive: root.face === "noDeposit"
                progressPercent: root.face === "noDeposit" ? 0.49 : 0.09
            }
            Item { width: 1; height: 4 }
            Rectangle {
                objectName: "homeStartButton"
                width: parent.width
                height: 44
                radius: 22
                color: "#00BDDE"
                StyledText {
                    anchors.centerIn: parent
                    text: root.face === "guest" ? Lt.text("home_page_start_the_journey") : Lt.text("home_deposit_now")
                    weight: "semiBold"
                    pixelSize: 14
                    color: AppTheme.colors.textWhiteFixed
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        root.home.logEvent("home_guest_start_click")
                        if (root.face === "guest")
                            root.home.openRoute("/login")
                        else
                            root.home.openDeposit()
                    }
                }
            }
        }

        // Funded face, with its chart: never built for a guest.
        KeepAliveWrapper {
            objectName: "homeFundedFace"
            visible: root.face === "funded"
            wanted: root.signedIn
            width: parent.width
            sourceComponent: Column {
                spacing: 4

                Row {
                    spacing: 4
                    StyledText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Lt.text("home_est_total_value")
                        pixelSize: 12
                        color: "#808080"
                    }
                    ExImage {
                        objectName: "homeEyeToggle"
                        anchors.verticalCenter: parent.verticalCenter
                        name: root.hidden ? "icon_eye_hide" : "icon_eye_show"
                        MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: if (root.asset) root.asset.toggleHideAssetAmount() }
                    }
                }

                Item {
                    width: parent.width
                    height: Math.max(totalRow.height, addFunds.height)
                    Row {
                        id: totalRow
                        width: parent.width - addFunds.width - 8
                        spacing: 8
                        StyledText {
                            id: total
                            objectName: "homeTotalText"
                            width: Math.min(implicitWidth, totalRow.width - code.width - 8)
                            text: root.hidden ? "******" : (root.asset ? root.asset.totalAssetAmount : "--")
                            weight: "bold"
                            pixelSize: 32
                            fontSizeMode: Text.HorizontalFit
                            minimumPointSize: ScreenUtil.pxFont(12)
                            lineHeightMode: Text.FixedHeight
                            lineHeight: 1.0 * ScreenUtil.fontPixels(font)
                            color: AppTheme.colors.textPrimary
                        }
                        Row {
                            id: code
                            objectName: "homeValuationCode"
                            anchors.baseline: total.baseline
                            spacing: 2
                            StyledText {
                                objectName: "homeValuationCodeText"
                                text: root.asset ? root.asset.cryptoCode : "USDT"
                                weight: "semiBold"
                                pixelSize: 12
                                color: AppTheme.colors.textPrimary
                                // The valuation sheet (BTC or USDT, and the fiat of the line below);
                                // the arrow beside the code is part of the target.
                                MouseArea {
                                    anchors.fill: parent
                                    anchors.margins: -8
                                    anchors.rightMargin: -18
                                    onClicked: AssetServices.openValuationSheet()
                                }
                            }
                            ThemedImage {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 8; height: 8
                                source: "assets/ravu_images/common/icon-arrow-down.svg"
                                tint: AppTheme.colors.textPrimary
                            }
                        }
                    }
                    Rectangle {
                        id: addFunds
                        objectName: "homeAddFunds"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(76, addText.implicitWidth + 24)
                        height: 28
                        radius: 16
                        color: "#00ADCB"
                        StyledText {
                            id: addText
                            anchors.centerIn: parent
                            text: Lt.text("home_add_funds")
                            weight: "medium"
                            pixelSize: 12
                            color: AppTheme.colors.textWhiteFixed
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                root.home.logEvent("home_deposit_click")
                                root.home.openDeposit()
                            }
                        }
                    }
                }

                StyledText {
                    objectName: "homeFiatText"
                    text: root.asset ? root.asset.totalFiatLine(root.asset.totalAssetFiatCurrencyAmount) : "--"
                    weight: "medium"
                    pixelSize: 12
                    color: AppTheme.colors.textSecondary
                }

                Item { width: 1; height: 8 }
                AssetTrendChartWidget { width: parent.width; home: root.home; fiatCode: root.asset ? root.asset.fiatCode : "USD" }
            }
        }
    }
}
