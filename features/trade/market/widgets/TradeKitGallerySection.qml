import QtQuick
import App
import App.features.trade

// The widget gallery's section for the trade kit: alerts, wheel pickers, date filters, choice
// sheets, amount fields, selection controls and the small components, with sample data.
Column {
    id: root

    objectName: "tradeKitGallerySection"
    width: parent ? parent.width : 375
    spacing: ScreenUtil.h(12)

    component Title: TokenText {
        width: root.width
        leftPadding: ScreenUtil.w(16)
        topPadding: ScreenUtil.h(12)
        token: "semiBold14textSecondary"
    }
    component Inset: Item {
        default property alias content: holder.data
        width: root.width
        height: holder.childrenRect.height
        Item {
            id: holder
            x: ScreenUtil.w(16)
            width: parent.width - 2 * ScreenUtil.w(16)
            height: childrenRect.height
        }
    }
    component Backdrop: Rectangle {
        width: root.width
        color: AppTheme.colors.pagePrimary
    }

    Title { text: "Trade alerts" }
    Backdrop {
        height: alerts.height + ScreenUtil.h(24)
        Column {
            id: alerts
            x: ScreenUtil.w(24)
            y: ScreenUtil.h(12)
            spacing: ScreenUtil.h(12)
            AlertBasic { objectName: "galleryAlertBasic"; alert: TradeKit.gallerySample("basic") }
            AlertBasic { objectName: "galleryAlertV2"; alert: TradeKit.gallerySample("v2") }
        }
    }
    AlertBasic { objectName: "galleryAlertBottom"; alert: TradeKit.gallerySample("bottom") }

    Title { text: "Wheel date picker" }
    DatePickerForDate {
        objectName: "galleryDatePicker"
        width: root.width
        height: implicitHeight
        initialDateTime: new Date(2026, 2, 15)
    }

    Inset {
        DatePickerComponent {
            objectName: "galleryRangePicker"
            width: parent.width
            pickerState: TradeKit.gallerySample("range")
        }
    }

    Title { text: "Date filters" }
    DateTimeFilterView { objectName: "galleryDateFilter"; width: root.width; height: implicitHeight }
    DateTimeFilterView2 { objectName: "galleryDateFilter2"; width: root.width; height: implicitHeight }

    Title { text: "Choice sheets" }
    Items { objectName: "galleryItemChoose"; width: root.width; chooser: TradeKit.gallerySample("items") }
    Inset {
        DropListView {
            objectName: "galleryDropList"
            width: ScreenUtil.w(180)
            title: "Order type"
            items: [{ text: "Limit" }, { text: "Market" }]
        }
    }
    Rectangle {
        width: root.width
        height: dropListColumn.implicitHeight
        color: AppTheme.colors.pageSecondary
        Column {
            id: dropListColumn
            width: root.width
            DropListDialogTitle { x: ScreenUtil.w(16); title: "Order type" }
            DropListDialog {
                width: root.width
                items: [{ text: "Limit", description: "Buy or sell at a set price or better." }, { text: "Market", description: "Fill at once at the best price." }]
            }
        }
    }
    ShowModalBottomSheetDialog { objectName: "galleryTitledSheet"; width: root.width; height: 400; title: "Margin mode" }

    Title { text: "Amount fields" }
    Inset {
        Column {
            spacing: ScreenUtil.h(12)
            FocusAmountField { width: ScreenUtil.w(200); step: "1"; minimum: "1"; maximum: "125"; suffix: "X"; initialValue: "10" }
            FuturesInputView { width: ScreenUtil.w(300); label: "Price"; unit: "USDT"; text: "64250.5" }
            FuturesInputView { width: ScreenUtil.w(300); enabled: false; label: "Market price"; unit: "USDT" }
        }
    }

    Title { text: "Selection controls and tabs" }
    Inset {
        Column {
            width: parent.width
            spacing: ScreenUtil.h(12)
            BuySellButton { width: parent.width; positiveLabel: "Buy"; negativeLabel: "Sell" }
            MultiSelectorTabWidget { width: parent.width; options: ["1m", "5m", "15m", "1h", "4h", "1D"]; selectedOptions: ["1h"] }
            MultiSelectorTabWidget { compact: true; multiple: true; options: ["MA", "EMA", "BOLL", "SAR"]; selectedOptions: ["MA", "BOLL"] }
            Row {
                spacing: ScreenUtil.w(16)
                AppCheckbox { checked: true; label: "Don't remind me again" }
                RavuAppCheckbox { value: true; style: 1 }
                AppSwitch { value: true }
                AppDropdownButton { text: "Limit order" }
            }
            Row {
                spacing: ScreenUtil.w(16)
                AppCheckboxUnderlineView { checked: true; label: "Reduce-only" }
                AppCheckboxTxUnderlineView { checked: false; label: "Post only" }
                CustomCheckbox { initialValue: true; label: "Remember" }
            }
            AppTabController { width: parent.width; topInset: 0; height: ScreenUtil.h(90); titles: ["Spot", "Futures", "Demo"]
                               pages: [ Component { TokenText { text: "Spot page" } }, Component { TokenText { text: "Futures page" } } ] }
        }
    }

    Title { text: "Flash-sale banner" }
    Inset {
        SeckillBannerSwiper {
            width: parent.width
            activities: [{ activityId: "a1", activityName: "AI Bot flash sale", status: 1, saleStatus: 1, startTime: new Date(2026, 0, 31, 20, 0).getTime(), nowTime: 0, nextStartTime: 0 }]
        }
    }

    Title { text: "Small trade components" }
    Inset {
        Column {
            width: parent.width
            spacing: ScreenUtil.h(10)
            DashLine { width: parent.width; color: AppTheme.colors.textTertiary }
            TitleValueRowWidget { width: parent.width; title: "Fee"; titleTappable: true; value: "0.1 USDT" }
            TitleValueRowWidget2 { width: parent.width; title: "Amount"; value: "0.5 BTC" }
            Row {
                spacing: ScreenUtil.w(16)
                StrokeCircle { }
                CustomRoundedRectSliderTrackShape { width: ScreenUtil.w(200); trackHeight: 2.5; position: 0.4; anchors.verticalCenter: parent.verticalCenter }
            }
            IntoShimmer { Item { width: ScreenUtil.w(240); height: ScreenUtil.h(16) } }
            IntoContainer { color: AppTheme.colors.cardBg1; margin: 8; TokenText { text: "IntoContainer" } }
            MeasureSize { TokenText { text: "MeasureSize" } }
            TradeFloatingWidget {
                width: parent.width; height: ScreenUtil.h(60); spotHintShown: true
                spotHint: Component { Rectangle { color: AppTheme.colors.bg3; TokenText { anchors.centerIn: parent; token: "regular12textSecondary"; text: "Minimum order 5 USDT" } } }
                Rectangle { anchors.fill: parent; color: AppTheme.colors.cardBg1 }
            }
            Item {
                width: parent.width
                height: 60
                Flickable { id: galleryList; anchors.fill: parent; contentY: 1000; contentHeight: 2000 }
                BackToTopWidget { flickable: galleryList; shown: true }
            }
        }
    }
}
