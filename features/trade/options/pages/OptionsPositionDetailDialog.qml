import QtQuick
import App
import App.features.trade

// The position just opened: the pair and entry price, the period's countdown, then "Confirming"
// while the order is polled until settled. Closing it stops the poll.
Column {
    id: root
    objectName: "optionsPositionDetailDialog"
    property QtObject controller
    property var order: ({})
    property int seconds: 30
    property bool confirming: false

    width: parent ? parent.width : ScreenUtil.screenWidth
    topPadding: ScreenUtil.w(8)
    bottomPadding: ScreenUtil.w(24)
    spacing: ScreenUtil.w(12)

    Component.onDestruction: if (root.controller) root.controller.closePosition()

    Rectangle {
        objectName: "optionsPositionCard"
        x: ScreenUtil.w(16)
        width: root.width - ScreenUtil.w(32)
        height: cardColumn.implicitHeight + ScreenUtil.w(24)
        radius: ScreenUtil.w(4)
        color: "transparent"
        border.width: 0.5
        border.color: AppTheme.colors.dividerColor
        Column {
            id: cardColumn
            x: ScreenUtil.w(12)
            y: ScreenUtil.w(12)
            spacing: ScreenUtil.w(6)
            Row {
                spacing: ScreenUtil.w(6)
                NetWorkImage { id: coinLogo; objectName: "optionsPositionCoinLogo"; width: ScreenUtil.w(18); height: ScreenUtil.w(18); radius: ScreenUtil.w(9); url: root.order.logo || ""; placeholder: ThemedImage { width: coinLogo.width; height: coinLogo.height; source: ImageLoader.emptyCoin(coinLogo).source } }
                StyledText { text: root.order.pair || ""; weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
            }
            StyledText {
                objectName: "optionsPositionPrice"
                text: root.order.rawPrice || ""
                weight: "semiBold"
                pixelSize: ScreenUtil.sp(24)
                color: AppTheme.colors.textPrimary
            }
        }
    }

    CountdownTimerCircularWidget {
        objectName: "optionsPositionCountdown"
        visible: !root.confirming
        anchors.horizontalCenter: parent.horizontalCenter
        seconds: root.seconds
        onFinished: {
            root.confirming = true
            if (root.controller)
                root.controller.queryCompletedOrder()
        }
    }
    LoadingDotsTextWidget {
        objectName: "optionsPositionConfirming"
        visible: root.confirming
        anchors.horizontalCenter: parent.horizontalCenter
        text: Lt.text("options_confirming")
        textToken: "bold18textPrimary"
    }

    OptionsOrderRows { order: root.order; showProfit: true }

    XTextButton {
        objectName: "optionsPositionContinue"
        x: ScreenUtil.w(16)
        width: root.width - ScreenUtil.w(32)
        height: ScreenUtil.w(40)
        radius: ScreenUtil.w(6)
        backgroundColor: AppTheme.colors.btnPrimary
        onPressed: Router.closeBottomSheet()
        StyledText { text: Lt.text("btn_continue"); weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textOnButton }
    }
}
