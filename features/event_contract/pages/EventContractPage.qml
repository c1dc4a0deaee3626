import QtQuick
import App

// "/trade/event-contract": pair header with the live index price, the prediction periods, the
// stake with its range and the paying account, payout and bonus of both directions, HIGHER and
// LOWER, and the open and settled positions. The contract tab hosts it with its own controller.
BasePage {
    id: page
    property string routeName
    objectName: "eventContractPage"
    controllerType: "EventContractController"
    createController: true
    deleteOnClose: true
    readonly property QtObject ctl: page.safeController
    readonly property bool closedMarket: page.ctl ? page.ctl.exchangeClosed : false

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("event_contract_title")
            backCallback: function() { Router.back() }
        }
    }

    Flickable {
        id: scroll
        objectName: "eventContractScroll"
        anchors.fill: parent
        contentHeight: column.height + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 16
            width: parent.width - 32
            topPadding: 12
            spacing: 12

            // The reward fund: balance, progress counters and the winners' marquee.
            EventContractRewardFundModule {
                id: rewardModule
                x: -16
                width: column.width + 32
                ctl: page.ctl
            }

            Rectangle {
                objectName: "ecMarketClosed"
                visible: page.closedMarket
                width: parent.width
                height: visible ? 36 : 0
                radius: 6
                color: AppTheme.colors.bgCommonSecondary
                Text {
                    anchors.centerIn: parent
                    text: Lt.text("event_contract_market_closed")
                    color: AppTheme.colors.negative
                    font.pointSize: ScreenUtil.spFont(13)
                }
            }

            // Pair header: symbol picker and the index price.
            Item {
                width: parent.width
                height: 56
                Text {
                    id: symbolText
                    objectName: "ecSymbol"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    text: page.ctl ? page.ctl.displaySymbol : ""
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(18)
                    font.weight: Font.Bold
                    MouseArea {
                        objectName: "ecSymbolButton"
                        anchors.fill: parent
                        onClicked: symbolSheet.visible = !symbolSheet.visible
                    }
                }
                Text {
                    objectName: "ecIndexPrice"
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    text: page.ctl ? page.ctl.indexPriceText : "--"
                    color: AppTheme.colors.positive
                    font.pointSize: ScreenUtil.spFont(20)
                    font.weight: Font.Bold
                }
            }

            Column {
                id: symbolSheet
                objectName: "ecSymbolSheet"
                visible: false
                width: parent.width
                Repeater {
                    model: page.ctl ? page.ctl.symbols : []
                    delegate: Item {
                        objectName: "ecSymbolRow" + index
                        width: symbolSheet.width
                        height: 40
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.displaySymbol
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(14)
                        }
                        Text {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.higherRate + " / " + modelData.lowerRate
                            color: AppTheme.colors.textSecondary
                            font.pointSize: ScreenUtil.spFont(12)
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: { page.ctl.selectSymbol(modelData.apiSymbol); symbolSheet.visible = false }
                        }
                    }
                }
            }

            Text {
                text: Lt.text("event_contract_prediction_period_sheet_title")
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(12)
            }
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: page.ctl ? page.ctl.periodLabels : []
                    delegate: Rectangle {
                        objectName: "ecPeriod" + index
                        readonly property bool chosen: page.ctl && page.ctl.selectedPeriodIndex === index
                        width: periodText.implicitWidth + 24
                        height: 32
                        radius: 4
                        color: chosen ? AppTheme.colors.themeNormal : AppTheme.colors.bgCommonSecondary
                        Text {
                            id: periodText
                            anchors.centerIn: parent
                            text: modelData
                            color: parent.chosen ? AppTheme.colors.textOnBtn : AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(13)
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: page.ctl.selectPeriod(index)
                        }
                    }
                }
            }

            Text {
                text: Lt.text("event_contract_instant_prediction_title")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(15)
                font.weight: Font.Bold
            }
            Rectangle {
                width: parent.width
                height: 44
                radius: 6
                color: AppTheme.colors.inputBackground
                TextInput {
                    id: stakeInput
                    objectName: "ecStakeInput"
                    anchors.left: parent.left
                    anchors.right: unit.left
                    anchors.margins: 12
                    anchors.verticalCenter: parent.verticalCenter
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(15)
                    text: page.ctl ? page.ctl.quantityText : ""
                    onTextEdited: page.ctl.quantityText = text
                    Text {
                        visible: !stakeInput.text.length
                        text: Lt.text("enter_count")
                        color: AppTheme.colors.textTertiary
                        font: stakeInput.font
                    }
                }
                Text {
                    id: unit
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: "USDT"
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(14)
                }
            }
            // The welfare coupon of the next order: opens the coupon list as a picker.
            Rectangle {
                objectName: "ecWelfareCouponRow"
                width: parent.width
                height: 40
                radius: 6
                color: AppTheme.colors.bgCommonSecondary
                visible: page.ctl ? page.ctl.signedIn : false
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("event_contract_welfare_coupon_label")
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(13)
                }
                Text {
                    objectName: "ecWelfareCouponValue"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: (page.ctl ? page.ctl.selectedCouponLabel : "") + "  \u203A"
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(13)
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: page.ctl.openCouponPicker()
                }
            }
            Text {
                objectName: "ecRangeLabel"
                text: page.ctl ? page.ctl.rangeLabel : ""
                color: AppTheme.colors.textTertiary
                font.pointSize: ScreenUtil.spFont(12)
            }
            Item {
                width: parent.width
                height: 24
                Text {
                    objectName: "ecAvailable"
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.ctl ? page.ctl.availableText : ""
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
                Text {
                    objectName: "ecSwitchAccount"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("event_contract_balance_switch")
                    color: AppTheme.colors.brand
                    font.pointSize: ScreenUtil.spFont(12)
                    MouseArea {
                        anchors.fill: parent
                        onClicked: page.ctl.accountType = page.ctl.accountType === 0 ? 1 : 0
                    }
                }
            }
            Item {
                width: parent.width
                height: 40
                Column {
                    Text {
                        objectName: "ecHigherRate"
                        text: Lt.text("event_contract_pay_rate_prefix") + " " + (page.ctl ? page.ctl.higherRateText : "")
                        color: AppTheme.colors.positive
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                    Text {
                        objectName: "ecHigherBonus"
                        text: Lt.text("event_contract_estimated_bonus_prefix") + " " + (page.ctl ? page.ctl.higherBonusText : "")
                        color: AppTheme.colors.positive
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                }
                Column {
                    anchors.right: parent.right
                    Text {
                        objectName: "ecLowerRate"
                        anchors.right: parent.right
                        text: Lt.text("event_contract_pay_rate_prefix") + " " + (page.ctl ? page.ctl.lowerRateText : "")
                        color: AppTheme.colors.negative
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                    Text {
                        objectName: "ecLowerBonus"
                        anchors.right: parent.right
                        text: Lt.text("event_contract_estimated_bonus_prefix") + " " + (page.ctl ? page.ctl.lowerBonusText : "")
                        color: AppTheme.colors.negative
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                }
            }
            Row {
                width: parent.width
                spacing: 12
                Repeater {
                    model: [true, false]
                    delegate: Rectangle {
                        objectName: modelData ? "ecHigherButton" : "ecLowerButton"
                        width: (column.width - 12) / 2
                        height: 44
                        radius: 6
                        color: page.closedMarket ? AppTheme.colors.bgButtonGray
                                                 : (modelData ? AppTheme.colors.positive : AppTheme.colors.negative)
                        Text {
                            anchors.centerIn: parent
                            text: Lt.text(modelData ? "options_direction_bullish" : "options_direction_bearish")
                            color: page.closedMarket ? AppTheme.colors.textTertiary : AppTheme.colors.white
                            font.pointSize: ScreenUtil.spFont(15)
                            font.weight: Font.Bold
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: !page.closedMarket
                            onClicked: page.ctl.submit(modelData)
                        }
                    }
                }
            }

            // Positions: "Predicting" cards count down; "Completed" rows page on.
            Item {
              width: parent.width
              height: positionTabs.height
              ThemedImage {
                objectName: "ecPositionsHistoryIcon"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(20)
                height: ScreenUtil.w(20)
                source: "assets/images/common/icon_description.svg"
                tint: AppTheme.colors.textPrimary
                TapHandler {
                    margin: 8
                    onTapped: page.ctl.onPositionHistoryIconTap()
                }
              }
              Row {
                id: positionTabs
                spacing: 24
                Repeater {
                    model: [Lt.message("event_contract_positions_tab_predicting", [page.ctl ? page.ctl.openPositions.count : 0]),
                            Lt.text("event_contract_positions_tab_completed")]
                    delegate: Text {
                        objectName: "ecPositionsTab" + index
                        text: modelData
                        color: page.ctl && page.ctl.positionTabIndex === index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(15)
                        font.weight: page.ctl && page.ctl.positionTabIndex === index ? Font.Bold : Font.Normal
                        MouseArea {
                            anchors.fill: parent
                            onClicked: page.ctl.positionTabIndex = index
                        }
                    }
                }
            }
            }
            ListView {
                id: positions
                objectName: "ecPositions"
                width: parent.width
                visible: page.ctl ? page.ctl.positionTabIndex === 0 : true
                height: visible ? Math.max(contentHeight, 60) : 0
                interactive: false
                spacing: 8
                model: page.ctl ? page.ctl.openPositions : null
                delegate: Rectangle {
                    objectName: "ecOpenCard" + index
                    width: positions.width
                    height: 64
                    radius: 6
                    color: AppTheme.colors.bgCommonSecondary
                    Text {
                        x: 12; y: 8
                        text: model.symbol + "  " + model.directionText
                        color: model.isHigher ? AppTheme.colors.positive : AppTheme.colors.negative
                        font.pointSize: ScreenUtil.spFont(13)
                        font.weight: Font.Bold
                    }
                    Text {
                        objectName: "ecCardRight" + index
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        y: 8
                        text: page.ctl && page.ctl.positionTabIndex === 0 ? model.countdownText : model.pnlText
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(13)
                    }
                    Text {
                        objectName: "ecCardStrike" + index
                        x: 12
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8
                        text: Lt.text("event_contract_open_price_label") + " " + model.strikeText + "   " + model.indexText
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8
                        text: model.stakeText
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                }
                Text {
                    objectName: "ecPositionsEmpty"
                    anchors.centerIn: parent
                    visible: positions.count === 0
                    text: Lt.text("event_contract_no_records")
                    color: AppTheme.colors.textTertiary
                    font.pointSize: ScreenUtil.spFont(13)
                }
            }
            // Settled positions: the same cell as the transaction history.
            ListView {
                id: closedList
                objectName: "ecClosedPositions"
                width: parent.width
                visible: page.ctl ? page.ctl.positionTabIndex === 1 : false
                height: visible ? Math.max(contentHeight, 60) : 0
                interactive: false
                model: page.ctl ? page.ctl.closedPositions : null
                delegate: EventContractClosedPositionCell {
                    objectName: "ecClosedRow" + index
                    width: closedList.width
                }
                Text {
                    objectName: "ecPositionsEmpty"
                    anchors.centerIn: parent
                    visible: closedList.visible && closedList.count === 0
                    text: Lt.text("event_contract_no_records")
                    color: AppTheme.colors.textTertiary
                    font.pointSize: ScreenUtil.spFont(13)
                }
            }
            Text {
                objectName: "ecLoadMore"
                visible: page.ctl && page.ctl.positionTabIndex === 1 && page.ctl.closedHasMore && closedList.count > 0
                text: Lt.text("event_contract_no_more_data")
                color: AppTheme.colors.brand
                font.pointSize: ScreenUtil.spFont(12)
                MouseArea {
                    anchors.fill: parent
                    onClicked: page.ctl.loadMoreClosed()
                }
            }
        }
    }

    // The lottery flow, anchored below the reward fund module.
    EventContractRewardOverlay {
        id: rewardOverlay
        anchors.fill: parent
        panelTop: scroll.contentY >= 0 ? rewardModule.mapToItem(rewardOverlay, 0, rewardModule.height).y
                                       : rewardModule.mapToItem(rewardOverlay, 0, rewardModule.height).y
    }

    // The lottery waits for the page to be on screen, with the app in the foreground.
    readonly property bool onScreen: page.visible && Qt.application.state !== Qt.ApplicationSuspended
                                     && Qt.application.state !== Qt.ApplicationHidden
    onOnScreenChanged: if (page.ctl) { page.onScreen ? page.ctl.onEventContractPageEntered() : page.ctl.onEventContractPageLeft() }
    // The gift panel opens below the reward fund module: the page goes back to its top first.
    Connections {
        target: EventContractRewardFlow
        function onChanged() { if (EventContractRewardFlow.phase === "countdown") scroll.contentY = 0 }
    }
    Timer {
        // The controller appears after the page: report the first visibility once it is there.
        interval: 0
        running: page.ctl !== null && page.onScreen
        onTriggered: page.ctl.onEventContractPageEntered()
    }
    Component.onDestruction: if (page.ctl) page.ctl.onEventContractPageLeft()

    // The order confirmation with "Don't show again".
    Binding {
        target: page.ctl ? page.ctl.openPositions : null
        property: "ticking"
        value: page.visible
        when: page.ctl !== null
    }

    Rectangle {
        id: confirmSheet
        objectName: "ecConfirmSheet"
        visible: page.ctl ? page.ctl.confirmationOpen : false
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 200
        color: AppTheme.colors.dialogBackground
        property bool dontShow: false
        Column {
            x: 16; y: 16
            width: parent.width - 32
            spacing: 12
            Text {
                text: Lt.text("event_contract_order_confirm_popup")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.Bold
            }
            Text {
                text: (page.ctl && page.ctl.confirmationIsHigher ? Lt.text("options_direction_bullish") : Lt.text("options_direction_bearish"))
                      + "  " + (page.ctl ? page.ctl.quantityText : "") + " USDT"
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(14)
            }
            Text {
                objectName: "ecDontShowAgain"
                text: (confirmSheet.dontShow ? "\u2611 " : "\u2610 ") + Lt.text("event_contract_dont_show_again_next")
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(13)
                MouseArea {
                    anchors.fill: parent
                    onClicked: confirmSheet.dontShow = !confirmSheet.dontShow
                }
            }
            Row {
                spacing: 12
                Rectangle {
                    objectName: "ecConfirmCancel"
                    width: 120; height: 40; radius: 6
                    color: AppTheme.colors.bgCommonSecondary
                    Text { anchors.centerIn: parent; text: Lt.text("cancel"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14) }
                    MouseArea { anchors.fill: parent; onClicked: page.ctl.cancelOrderConfirmation() }
                }
                Rectangle {
                    objectName: "ecConfirmOk"
                    width: 120; height: 40; radius: 6
                    color: AppTheme.colors.btnPrimary
                    Text { anchors.centerIn: parent; text: Lt.text("confirm"); color: AppTheme.colors.textOnBtn; font.pointSize: ScreenUtil.spFont(14) }
                    MouseArea { anchors.fill: parent; onClicked: page.ctl.confirmOrder(page.ctl.quantityText, confirmSheet.dontShow) }
                }
            }
        }
    }
}
