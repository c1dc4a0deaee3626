import QtQuick
import App

// The pair's live figures: last price and change on the left, 24-hour high, low and volumes on
// the right. `card` is the controller's tickerCard texts.
Item {
    id: root
    objectName: "optionsTickerCard"
    property var card: ({})
    readonly property color changeColor: root.card.changeColor === "positive" ? AppTheme.colors.positive
                                         : root.card.changeColor === "negative" ? AppTheme.colors.negative
                                         : "#8E8D92"
    width: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: Math.max(left.implicitHeight, right.implicitHeight) + ScreenUtil.w(24)

    component Cell: Column {
        property string title
        property string value
        width: Math.min(ScreenUtil.screenWidth * 0.22, ScreenUtil.w(90))
        spacing: ScreenUtil.w(2)
        StyledText { width: parent.width; text: parent.title; pixelSize: ScreenUtil.sp(10); color: AppTheme.colors.textSecondary; elide: Text.ElideRight }
        StyledText { width: parent.width; text: parent.value; pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.textPrimary; elide: Text.ElideRight }
    }

    Column {
        id: left
        x: ScreenUtil.w(16)
        y: ScreenUtil.w(12)
        width: root.width - right.width - ScreenUtil.w(40)
        spacing: ScreenUtil.w(4)
        StyledText {
            objectName: "optionsTickerPrice"
            width: parent.width
            text: root.card.price || "-"
            weight: "bold"
            pixelSize: ScreenUtil.sp(24)
            color: root.changeColor
            elide: Text.ElideRight
        }
        StyledText {
            objectName: "optionsTickerChange"
            width: parent.width
            text: root.card.change || "-"
            pixelSize: ScreenUtil.sp(12)
            color: root.changeColor
            elide: Text.ElideRight
        }
    }
    Row {
        id: right
        anchors.right: parent.right
        anchors.rightMargin: ScreenUtil.w(16)
        y: ScreenUtil.w(12)
        spacing: ScreenUtil.w(8)
        Column {
            spacing: ScreenUtil.w(6)
            Cell { title: root.card.highTitle || ""; value: root.card.high || "-" }
            Cell { title: root.card.baseVolTitle || ""; value: root.card.baseVol || "-" }
        }
        Column {
            spacing: ScreenUtil.w(6)
            Cell { title: root.card.lowTitle || ""; value: root.card.low || "-" }
            Cell { title: root.card.quoteVolTitle || ""; value: root.card.quoteVol || "-" }
        }
    }
}
