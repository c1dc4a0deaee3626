import QtQuick
import QtQuick.Controls
import App
import App.features.home

// The flash-news timeline at the end of the home list: a title with its refresh button, the items
// grouped by day on a dotted time line, a loading row while the next page comes and an end marker.
// A tap on an item opens its detail page. Takes no space while the back end's switch is off.
Item {
    id: root

    property HomeController home: null
    readonly property bool enabledByServer: !!root.home && root.home.flashNewsEnabled
    readonly property var rows: root.home ? root.home.flashNewsList : []
    /// The top of the highest day header built, in this widget's coordinates: Infinity while none
    /// is built, -1 when there are no days at all (the page pins the header from there).
    function firstDayTop() {
        let top = Infinity
        let days = 0
        for (let i = 0; i < root.rows.length; ++i) {
            if (!root.rows[i].dayHeader)
                continue
            ++days
            const built = list.itemAtIndex(i)
            if (built)
                top = Math.min(top, list.y + built.y)
        }
        return days === 0 ? -1 : top
    }

    /// The day the pinned header names, with lines in this widget's coordinates: of the built day
    /// groups whose label line (their top, the top space, then 16 + 16) lies above bottomLine and
    /// whose bottom lies below headerLine, the one with the highest label line; null when none.
    function dayReaching(headerLine, bottomLine) {
        const groups = []
        let firstTop = Infinity
        for (let i = 0; i < root.rows.length; ++i) {
            if (!root.rows[i].dayHeader)
                continue
            let last = i
            while (last < root.rows.length - 1 && !root.rows[last].lastOfDay)
                ++last
            const head = list.itemAtIndex(i)
            const tail = list.itemAtIndex(last)
            if (!head || !tail)
                continue
            const top = list.y + head.y
            groups.push({ day: root.rows[i].dayText, top: top, bottom: list.y + tail.y + tail.height })
            firstTop = Math.min(firstTop, top)
        }
        let picked = null
        let pickedLine = Infinity
        for (const g of groups) {
            const label = g.top + (g.top === firstTop ? ScreenUtil.h(11) : ScreenUtil.h(24)) + ScreenUtil.h(16) + ScreenUtil.h(16)
            if (label < bottomLine && g.bottom > headerLine && label < pickedLine) {
                picked = g.day
                pickedLine = label
            }
        }
        return picked
    }

    objectName: "flashNewsWidget"
    visible: root.enabledByServer
    implicitHeight: visible ? content.implicitHeight : 0

    Column {
        id: content
        width: parent.width

        // The title row heads the news list only; the skeleton draws a bar in its place.
        Item {
            objectName: "flashNewsTitleRow"
            visible: root.rows.length > 0
            width: parent.width
            height: visible ? ScreenUtil.h(44) : 0
            StyledText {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("flash_news_title")
                weight: "semiBold"
                pixelSize: ScreenUtil.sp(18)
                color: AppTheme.colors.textPrimary
            }
            FlashNewsWidgetRefreshButton {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                controller: root.home
                onTap: root.home.refreshFlashNewsAndScrollToTop()
            }
        }

        // First load with nothing stored: skeleton rows.
        Column {
            objectName: "flashNewsSkeleton"
            visible: !!root.home && root.home.isLoadingFlashNews && root.rows.length === 0
            x: 16
            width: parent.width - 32
            spacing: ScreenUtil.h(16)
            topPadding: ScreenUtil.h(12)
            RavuBaseSkeleton.LineWidget { objectName: "flashNewsSkeletonTitle"; width: 100; height: 18 }
            Repeater {
                model: parent.visible ? 5 : 0
                Row {
                    spacing: 12
                    RavuBaseSkeleton.LineWidget { width: 40; height: 12 }
                    Column {
                        spacing: 6
                        RavuBaseSkeleton.LineWidget { width: content.width - 100; height: 12 }
                        RavuBaseSkeleton.LineWidget { width: (content.width - 100) * 0.6; height: 12 }
                    }
                }
            }
        }

        EmptyDataWidget {
            objectName: "flashNewsEmpty"
            visible: !!root.home && !root.home.isLoadingFlashNews && root.rows.length === 0
            width: parent.width
            topSpace: ScreenUtil.h(40)
            bottomSpace: ScreenUtil.h(40)
            message: Lt.text("no_data")
        }

        ListView {
            id: list
            objectName: "flashNewsList"
            width: parent.width
            height: contentHeight
            interactive: false
            // A count model read by index: a live change of a coin updates the items in place, where a
            // list model would build every item again on each ticker frame.
            model: root.rows.length
            delegate: Item {
                id: item
                required property int index
                readonly property var modelData: root.rows[item.index] ?? ({})
                objectName: "flashNewsItem" + index
                width: list.width
                height: body.y + body.height + (item.modelData.lastOfDay ? 0 : ScreenUtil.h(16))

                // The day header above the first item of each day.
                Item {
                    id: dayHeader
                    width: parent.width
                    height: item.modelData.dayHeader
                            ? (item.modelData.firstGroup ? ScreenUtil.h(11) : ScreenUtil.h(24)) + (item.modelData.dayText !== "" ? dayText.height : dayBar.height) + ScreenUtil.h(16)
                            : 0
                    visible: item.modelData.dayHeader
                    StyledText {
                        id: dayText
                        x: 16
                        y: item.modelData.firstGroup ? ScreenUtil.h(11) : ScreenUtil.h(24)
                        visible: item.modelData.dayText !== ""
                        text: item.modelData.dayText
                        weight: "medium"
                        pixelSize: ScreenUtil.sp(14)
                        color: AppTheme.colors.textPrimary
                    }
                    // A day without a date: a grey bar in the text's place.
                    Rectangle {
                        id: dayBar
                        objectName: "flashNewsDayPlaceholder"
                        visible: item.modelData.dayHeader && item.modelData.dayText === ""
                        x: 16
                        y: dayText.y
                        width: ScreenUtil.w(80)
                        height: ScreenUtil.h(14)
                        radius: 4
                        color: AppTheme.colors.bg3
                    }
                }

                // The time line: a dot and a dashed line down to the next item of the day.
                Canvas {
                    id: line
                    x: 16
                    y: dayHeader.height
                    width: 6
                    height: item.height - dayHeader.height
                    objectName: "flashNewsTimeline"
                    // A placeholder item is its grey bars only.
                    visible: !item.modelData.placeholder
                    readonly property color dotColor: "#FFEAEBEC"
                    readonly property color lineColor: "#FFEAEBEC"
                    readonly property real dotAreaHeight: ScreenUtil.sp(12)
                    readonly property bool showLine: !item.modelData.lastOfDay
                    onDotColorChanged: requestPaint()
                    onHeightChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        const dotArea = line.dotAreaHeight
                        ctx.fillStyle = line.dotColor
                        ctx.beginPath()
                        ctx.arc(2.5, dotArea / 2, 2.5, 0, 2 * Math.PI)
                        ctx.fill()
                        if (!line.showLine || height <= dotArea)
                            return
                        ctx.strokeStyle = line.lineColor
                        ctx.lineWidth = 1
                        for (let y = dotArea; y < height; y += 8) {
                            ctx.beginPath()
                            ctx.moveTo(2.5, y)
                            ctx.lineTo(2.5, Math.min(y + 4, height))
                            ctx.stroke()
                        }
                    }
                }

                Column {
                    id: body
                    x: 16 + ScreenUtil.w(20)
                    y: dayHeader.height
                    width: parent.width - x - 16
                    spacing: ScreenUtil.h(6)
                    StyledText {
                        visible: !item.modelData.placeholder
                        text: item.modelData.timeText
                        pixelSize: ScreenUtil.sp(12)
                        color: AppTheme.colors.textSecondary
                    }
                    StyledText {
                        objectName: "flashNewsItemTitle"
                        visible: !item.modelData.placeholder
                        width: parent.width
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        text: item.modelData.title
                        weight: "medium"
                        pixelSize: ScreenUtil.sp(14)
                        color: AppTheme.colors.textPrimary
                    }
                    Rectangle {
                        objectName: "flashNewsCoinChip"
                        visible: !item.modelData.placeholder && item.modelData.coinSymbol !== ""
                        width: chip.implicitWidth + 12
                        height: chip.implicitHeight + 6
                        radius: 4
                        // Fixed green and red here, not the user's rise/fall colours; a live figure keeps its own.
                        color: item.modelData.rising ? "#1A00C853" : "#1AD32F2F" // fixed side colour
                        StyledText {
                            id: chip
                            anchors.centerIn: parent
                            text: item.modelData.coinSymbol + " " + item.modelData.changeText
                            pixelSize: ScreenUtil.sp(12)
                            color: item.modelData.live ? ChangeColors.of(item.modelData.sign)
                                                       : item.modelData.rising ? "#FF00C853" : "#FFD32F2F" // fixed side colour
                        }
                    }
                    // The item's coins with a live USDT pair (three at most): a tap opens its K-line.
                    Flow {
                        visible: !item.modelData.placeholder && (item.modelData.chips || []).length > 0
                        width: parent.width
                        spacing: 6
                        Repeater {
                            model: (item.modelData.chips || []).length
                            Rectangle {
                                id: coinChip
                                required property int index
                                readonly property var modelData: (item.modelData.chips || [])[coinChip.index] ?? ({})
                                objectName: "flashNewsCurrencyChip" + index
                                width: coinRow.implicitWidth + 12
                                height: coinRow.implicitHeight + 6
                                radius: 4
                                color: AppTheme.colors.borderDefault
                                Row {
                                    id: coinRow
                                    anchors.centerIn: parent
                                    spacing: 4
                                    StyledText {
                                        text: coinChip.modelData.label
                                        pixelSize: ScreenUtil.sp(12)
                                        color: AppTheme.colors.textPrimary
                                    }
                                    StyledText {
                                        text: coinChip.modelData.changeText
                                        pixelSize: ScreenUtil.sp(12)
                                        color: ChangeColors.of(coinChip.modelData.sign)
                                    }
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: root.home.openHotCoin(coinChip.modelData.symbol)
                                }
                            }
                        }
                    }
                    // A placeholder item: grey bars.
                    Column {
                        visible: item.modelData.placeholder
                        spacing: 6
                        Rectangle { width: body.width * 0.3; height: 12; radius: 4; color: AppTheme.colors.bg3 }
                        Rectangle { width: body.width; height: 12; radius: 4; color: AppTheme.colors.bg3 }
                        Rectangle { width: body.width * 0.6; height: 12; radius: 4; color: AppTheme.colors.bg3 }
                    }
                }

                MouseArea {
                    // The whole row, time line included; under the body, so the coin chips take their own taps.
                    z: -1
                    x: line.x
                    y: body.y
                    width: body.x + body.width - line.x
                    height: item.height - body.y
                    enabled: !item.modelData.placeholder && item.modelData.id !== ""
                    onClicked: root.home.openFlashNews(item.modelData.id)
                }
            }
        }

        Item {
            objectName: "flashNewsLoadingMore"
            width: parent.width
            height: visible ? ScreenUtil.h(40) : 0
            visible: !!root.home && root.home.isLoadingFlashNews && root.home.flashNewsHasMore && root.rows.length > 0
            CircularProgressIndicator { anchors.centerIn: parent; size: 20; lineWidth: 2; color: AppTheme.colors.brand }
        }

        Item {
            objectName: "flashNewsEnd"
            width: parent.width
            height: visible ? ScreenUtil.h(40) : 0
            visible: !!root.home && !root.home.flashNewsHasMore && root.rows.length > 0
            StyledText {
                anchors.centerIn: parent
                text: Lt.text("my_team_text_28")
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textTertiary
            }
        }
    }
}
