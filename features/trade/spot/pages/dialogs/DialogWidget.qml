import QtQuick
import App
import App.features.trade

// The notice for tokens whose supply is rebased daily: the rebase schedule in UTC+8, "Confirm" and
// "Do Not Show Again Today".
Column {
    id: root
    /// The lower-case token code.
    property string coin: "xfr"
    readonly property string code: root.coin.toUpperCase()

    function fill(key, first, second) {
        return Lt.format(key, second === undefined ? [first] : [first, second])
    }

    objectName: "coinTipsDialog"
    width: parent ? parent.width : 311
    topPadding: ScreenUtil.h(22)
    spacing: 0

    SpotCoinTips { id: tips }

    Text {
        objectName: "coinTipsTitle"
        x: ScreenUtil.w(32)
        width: root.width - 2 * ScreenUtil.w(32)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: root.fill("coin_content1", root.code)
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(16)
        font.weight: Font.DemiBold
    }
    Flickable {
        width: root.width
        height: ScreenUtil.h(250)
        clip: true
        contentHeight: body.implicitHeight + 2 * ScreenUtil.h(16)
        Column {
            id: body
            x: ScreenUtil.w(16); y: ScreenUtil.h(16)
            width: root.width - 2 * ScreenUtil.w(16)
            spacing: 0
            // Each paragraph carries the gap below it.
            component Para: Text {
                textFormat: Text.PlainText
                width: body.width
                bottomPadding: ScreenUtil.h(10)
                wrapMode: Text.Wrap
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(13)
            }
            Para { text: root.fill("coin_content2", root.code); bottomPadding: ScreenUtil.h(12) }
            Para { text: Lt.text("coin_content3"); font.bold: true; color: AppTheme.colors.textPrimary }
            Para { objectName: "coinTipsSupply"; text: root.fill("coin_content4", tips.supplyTime(root.coin)); bottomPadding: ScreenUtil.h(4) }
            Para { text: Lt.text("coin_content5"); font.pointSize: ScreenUtil.spFont(11) }
            Para { objectName: "coinTipsPause"; text: root.fill("coin_content6", root.code, tips.pauseTime(root.coin)) }
            Para { text: root.fill("coin_content7", root.code) }
            Para { text: root.fill("coin_content8", root.code) }
            Para { text: root.fill("coin_content9", root.code) }
            Para { text: Lt.text("coin_content10"); bottomPadding: 0 }
        }
    }
    Rectangle {
        objectName: "coinTipsConfirm"
        x: ScreenUtil.w(20)
        width: root.width - 2 * ScreenUtil.w(20)
        height: ScreenUtil.h(40)
        radius: ScreenUtil.r(5)
        color: AppTheme.colors.btnPrimary
        Text {
            anchors.centerIn: parent
            text: Lt.text("confirm")
            color: AppTheme.colors.textOnBtn
            font.pointSize: ScreenUtil.spFont(14)
        }
        MouseArea { anchors.fill: parent; onClicked: Router.closeDialog() }
    }
    Text {
        objectName: "coinTipsNotToday"
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: ScreenUtil.h(12)
        bottomPadding: ScreenUtil.h(12)
        text: Lt.text("today_no_show")
        color: AppTheme.colors.textTertiary
        font.pointSize: ScreenUtil.spFont(12)
        MouseArea {
            anchors.fill: parent
            onClicked: {
                tips.doNotShowToday(root.coin)
                Router.closeDialog()
            }
        }
    }
}
