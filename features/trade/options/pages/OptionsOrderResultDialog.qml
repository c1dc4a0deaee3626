import QtQuick
import App
import App.features.trade

// The settled order: whether the prediction was right and what came back.
Rectangle {
    id: root
    objectName: "optionsOrderResultDialog"
    property var order: ({})
    // What the sheet opener hands every sheet page.
    property bool enableDrag: false
    property bool isScrollControlled: true
    readonly property color incomeColor: root.order.incomeColor === "positive" ? AppTheme.colors.positive : AppTheme.colors.negative

    width: parent ? parent.width : ScreenUtil.screenWidth
    height: content.implicitHeight + Math.max(ScreenUtil.bottomSafeInset, Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0)
    color: AppTheme.colors.dialogBackground
    radius: ScreenUtil.w(12)
    // Square at the bottom: only the top corners are rounded.
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }

    Column {
        id: content
        width: root.width
        topPadding: ScreenUtil.w(20)
        spacing: ScreenUtil.w(12)

        Rectangle {
            objectName: "optionsResultCard"
            x: ScreenUtil.w(16)
            width: root.width - ScreenUtil.w(32)
            height: ScreenUtil.w(44)
            radius: 4
            color: "transparent"
            border.width: 0.5
            border.color: AppTheme.colors.dividerColor
            Row {
                x: ScreenUtil.w(12)
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenUtil.w(6)
                NetWorkImage { id: coinLogo; objectName: "optionsResultCoinLogo"; width: ScreenUtil.w(18); height: ScreenUtil.w(18); radius: ScreenUtil.w(9); url: root.order.logo || ""; placeholder: ThemedImage { width: coinLogo.width; height: coinLogo.height; source: ImageLoader.emptyCoin(coinLogo).source } }
                StyledText { text: root.order.pair || ""; weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
            }
        }
        SafeSvgAsset {
            objectName: root.order.isWin ? "optionsResultWin" : "optionsResultFail"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenUtil.w(144)
            height: ScreenUtil.w(144)
            path: root.order.isWin ? "assets/images/trade/options_win_icon.svg" : "assets/images/trade/options_fail_icon.svg"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            StyledText {
                objectName: "optionsResultProfit"
                anchors.baseline: unit.baseline
                text: root.order.capitalProfit || ""
                weight: "semiBold"
                pixelSize: ScreenUtil.sp(28)
                color: root.incomeColor
            }
            StyledText { id: unit; text: root.order.currency || ""; weight: "bold"; pixelSize: ScreenUtil.sp(18); color: root.incomeColor }
        }
        StyledText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.order.isWin ? Lt.text("options_prediction_correct") : Lt.text("options_prediction_incorrect")
            pixelSize: ScreenUtil.sp(14)
            color: AppTheme.colors.textPrimary
        }
        OptionsOrderRows { order: root.order }
        XTextButton {
            objectName: "optionsResultContinue"
            x: ScreenUtil.w(16)
            width: root.width - ScreenUtil.w(32)
            height: ScreenUtil.w(40)
            radius: ScreenUtil.w(6)
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: Router.closeBottomSheet()
            StyledText { text: Lt.text("btn_continue"); weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textOnButton }
        }
    }
}
